#pragma once
// Threads that take runs from the store's queue and ride each one again in a child process,
// one child per thread at a time. Stops (finishing the runs in hand) when destroyed.
#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "server/ChildVerifier.h"
#include "server/Store.h"

namespace server {

class VerifierPool {
 public:
  VerifierPool(Store& store, std::string executable, VerifierLimits limits, int threads);
  ~VerifierPool();

 private:
  void work();

  Store& store_;
  const std::string executable_;
  const VerifierLimits limits_;
  std::atomic<bool> stopping_{false};
  std::vector<std::thread> threads_;
};

}  // namespace server
