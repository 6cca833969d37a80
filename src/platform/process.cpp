// Exclusive file creation, the process number and the quit signals, on POSIX and Windows.
#include "platform/process.h"

#include <fcntl.h>

#include <cerrno>
#include <csignal>
#ifdef _WIN32
#include <io.h>
#include <process.h>
#include <sys/stat.h>
#else
#include <pthread.h>
#include <signal.h>
#include <unistd.h>
#endif

#ifndef O_BINARY
#define O_BINARY 0
#endif

namespace platform {
namespace {

#ifndef _WIN32
constexpr int kNewFileMode = 0644;
#endif

volatile int* quitFlag = nullptr;
const char* const* filesToRemove = nullptr;
volatile std::sig_atomic_t signalsSeen = 0;

void removeFile(const char* name) {
#ifdef _WIN32
  _unlink(name);
#else
  unlink(name);
#endif
}

// Only async-signal-safe work: set a flag; on a repeated signal remove the
// files and die by the signal with its default action.
extern "C" void onQuitSignal(int number) {
  signalsSeen = signalsSeen + 1;
  // With no flag set there is nobody to tell, so even the first signal goes on to the removal
  // below.
  if (signalsSeen == 1 && quitFlag) {
    *quitFlag = 1;
    // Some systems reset a handler to the default once it has run; without this the second signal
    // could end the process before the files are removed.
    std::signal(number, onQuitSignal);
    return;
  }
  for (const char* const* name = filesToRemove; name && *name; ++name) {
    // An empty name marks an entry with no file to remove at the moment.
    if (**name) removeFile(*name);
  }
  // The default action must be back before the raise, or the signal would run this handler again
  // instead of ending the process.
  std::signal(number, SIG_DFL);
  std::raise(number);
}

}  // namespace

FILE* createFileExclusive(const char* name, bool* alreadyExists) {
  *alreadyExists = false;
#ifdef _WIN32
  int fd = _open(name, _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY, _S_IREAD | _S_IWRITE);
#else
  // O_EXCL makes the existence check and the creation one step, so of two processes trying the
  // same name only one succeeds.
  int fd = open(name, O_WRONLY | O_CREAT | O_EXCL | O_BINARY, kNewFileMode);
#endif
  if (fd < 0) {
    *alreadyExists = errno == EEXIST;
    return nullptr;
  }
#ifdef _WIN32
  FILE* file = _fdopen(fd, "wb");
  if (!file) _close(fd);
#else
  FILE* file = fdopen(fd, "wb");
  if (!file) close(fd);
#endif
  return file;
}

int processId() {
#ifdef _WIN32
  return _getpid();
#else
  return static_cast<int>(getpid());
#endif
}

bool quitSignalReceived() { return signalsSeen > 0; }

#ifdef _WIN32
void holdQuitSignals() {}
#else
namespace {
// The mask belongs to the calling thread and is inherited by threads it starts later, so holding
// and releasing must happen on the same thread.
void maskQuitSignals(int how) {
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, SIGTERM);
  sigaddset(&set, SIGINT);
  pthread_sigmask(how, &set, nullptr);
}
}  // namespace

void holdQuitSignals() { maskQuitSignals(SIG_BLOCK); }
#endif

void installQuitSignals(volatile int* flag, const char* const* files) {
  // The flag and the list are stored before the handlers are installed, and the signals are
  // unblocked last: one that was held back may be delivered during that very call.
  quitFlag = flag;
  filesToRemove = files;
  std::signal(SIGTERM, onQuitSignal);
  std::signal(SIGINT, onQuitSignal);
#ifndef _WIN32
  maskQuitSignals(SIG_UNBLOCK);
#endif
}

}  // namespace platform
