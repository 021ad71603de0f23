#pragma once
// Rides submitted runs again, each in a child process of its own under CPU-time and memory
// limits and a wall-clock deadline, so that a run crafted to make the game spin, allocate or
// crash costs one child and never the server.
//
// Loading the game scene costs several times more than riding a run, so each verifier thread
// keeps a "verifier" process (this executable started with --verifier): it loads the game once
// and then forks a fresh child from that loaded state for every run. The verifier process is
// single-threaded, which makes the fork safe; the child rides the run, answers and exits.
#include <sys/types.h>

#include <cstddef>
#include <string>

#include "server/Store.h"

namespace server {

struct VerifierLimits {
  int cpuSeconds = 10;
  size_t memoryBytes = size_t{1} << 30;  // address space
  int wallSeconds = 35;
};

struct ChildVerdict {
  // False when no answer came for reasons of the machine (fork or exec failed, the verifier
  // process died): the run should be verified again later, not refused.
  bool judged = false;
  Measurement measurement;
  std::string problem;  // when not judged
};

// The server's side: one verifier process, started on first use and again after it dies.
class VerifierProcess {
 public:
  VerifierProcess(std::string executable, VerifierLimits limits);
  ~VerifierProcess();
  VerifierProcess(const VerifierProcess&) = delete;
  VerifierProcess& operator=(const VerifierProcess&) = delete;

  // Starts the verifier process now rather than on the first run (it takes a moment to load).
  void warmUp();
  ChildVerdict verify(const std::string& runText);

 private:
  bool start(std::string& problem);
  void stop();

  const std::string executable_;
  const VerifierLimits limits_;
  pid_t pid_ = -1;
  int toVerifier_ = -1;
  int fromVerifier_ = -1;
};

// The verifier process's side (--verifier): loads the game, then answers each run sent on `in`
// (a line with its length in bytes, then the bytes) with one JSON line on `out`. Returns when
// `in` closes; 3 when the game would not load.
int runVerifierProcess(int in, int out, const VerifierLimits& limits);

}  // namespace server
