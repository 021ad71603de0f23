#pragma once
// A throttle-yard-server (or worker) started as a process of its own, for the tests and the
// benchmark: waits for the line that says it is ready, and stops it (SIGTERM, then SIGKILL)
// when destroyed, so that nothing is left running.
#include <sys/types.h>

#include <string>
#include <vector>

namespace server::testing {

class ServerProcess {
 public:
  // Throws std::runtime_error when it exits or says nothing within 60 s.
  ServerProcess(const std::string& executable, const std::vector<std::string>& args);
  ~ServerProcess();
  ServerProcess(const ServerProcess&) = delete;
  ServerProcess& operator=(const ServerProcess&) = delete;

  int port() const { return port_; }  // 0 for a worker
  std::string url() const { return "http://127.0.0.1:" + std::to_string(port_); }
  pid_t pid() const { return pid_; }
  // Kills it at once, as a crash or a power cut would, and waits for it.
  void kill9();
  // SIGTERM and wait; its exit status.
  int stop();

 private:
  pid_t pid_ = -1;
  int port_ = 0;
};

// A free TCP port on the loopback address.
int freeLoopbackPort();

}  // namespace server::testing
