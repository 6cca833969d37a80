// Process-level file services: exclusive creation, the process number, and the quit signals.
#pragma once

#include <cstdio>

namespace platform {

// Creates the file for writing in binary mode only when no file of that name
// exists, so two processes never share it. Null when it exists or cannot be
// created; alreadyExists tells the two apart.
FILE* createFileExclusive(const char* name, bool* alreadyExists);

int processId();

// Holds SIGTERM and SIGINT back until installQuitSignals: the library installs
// handlers of its own while it starts (threads started meanwhile keep them
// held, so the signals reach a thread that runs ours).
void holdQuitSignals();

// Installs handlers for SIGTERM and SIGINT and lets held ones through. The first signal only sets *flag
// (the game polls it as it polls the close button, and shuts down normally);
// a second one removes the files named in *files (a null-terminated list of
// stable strings, read when the signal arrives) and ends the process by that
// signal.
void installQuitSignals(volatile int* flag, const char* const* files);
bool quitSignalReceived();

}  // namespace platform
