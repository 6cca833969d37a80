// Test support: a Python HTTP server run as a child process on 127.0.0.1 for the length of one test.
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace testserver {

constexpr char kPython[] = "/usr/bin/python3";
constexpr int kStartWaitMs = 10000;
constexpr int kPollMs = 10;

inline std::string sourcePath(const std::string& relative) {
  return std::string(KIV_SOURCE_DIR) + "/" + relative;
}

// Starts `python3 script args... --port-file FILE` in the working directory
// (with the token in KIV_SCORE_TOKEN when given, its standard error into
// logFile when given) and waits until the script has written the port it
// listens on. Stopped with SIGTERM on destruction.
class ServerProcess {
 public:
  ServerProcess(const std::string& script, std::vector<std::string> args, const std::string& token = "",
                const std::string& logFile = "") {
    portFile_ = "server-" + std::to_string(counter()++) + ".port";
    args.insert(args.begin(), script);
    args.insert(args.begin(), kPython);
    args.push_back("--port-file");
    args.push_back(portFile_);
    pid_ = fork();
    if (pid_ < 0) throw std::runtime_error("fork failed");
    if (pid_ == 0) runChild(args, token, logFile);
    try {
      waitForPort();
    } catch (...) {
      stop();
      throw;
    }
  }
  ~ServerProcess() { stop(); }
  ServerProcess(const ServerProcess&) = delete;
  ServerProcess& operator=(const ServerProcess&) = delete;

  int port() const { return port_; }
  std::string baseUrl(const std::string& prefix = "/") const {
    return "http://127.0.0.1:" + std::to_string(port_) + prefix;
  }

 private:
  static int& counter() {
    static int n = 0;
    return n;
  }

  void stop() {
    kill(pid_, SIGTERM);
    int status = 0;
    waitpid(pid_, &status, 0);
  }

  [[noreturn]] static void runChild(const std::vector<std::string>& args, const std::string& token,
                                    const std::string& logFile) {
    if (!logFile.empty()) {
      int fd = open(logFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
      if (fd >= 0) dup2(fd, STDERR_FILENO);
    }
    if (token.empty()) {
      unsetenv("KIV_SCORE_TOKEN");
    } else {
      setenv("KIV_SCORE_TOKEN", token.c_str(), 1);
    }
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(kPython, argv.data());
    _exit(127);
  }

  void waitForPort() {
    for (int waited = 0; waited < kStartWaitMs; waited += kPollMs) {
      std::ifstream in(portFile_);
      if (in >> port_) return;
      int status = 0;
      if (waitpid(pid_, &status, WNOHANG) == pid_) throw std::runtime_error("server exited at start");
      std::this_thread::sleep_for(std::chrono::milliseconds(kPollMs));
    }
    throw std::runtime_error("server did not start");
  }

  pid_t pid_ = -1;
  int port_ = 0;
  std::string portFile_;
};

}  // namespace testserver
