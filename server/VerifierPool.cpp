/*
 * Each thread loops over claiming a run, having its own verifier ride it and storing the verdict,
 * until the destructor raises the shared flag. A failed attempt or an exception costs that thread
 * a one-second pause, not its life.
 */
#include "server/VerifierPool.h"

#include <chrono>
#include <iostream>

namespace server {

VerifierPool::VerifierPool(Store& store, std::string executable, VerifierLimits limits, int threads)
    : store_(store), executable_(std::move(executable)), limits_(limits) {
  for (int i = 0; i < threads; ++i) threads_.emplace_back([this] { work(); });
}

VerifierPool::~VerifierPool() {
  stopping_ = true;
  // One call wakes one waiter, hence one per thread. A thread that misses it sees the flag after
  // its wait of at most 500 ms.
  for (int i = 0; i < static_cast<int>(threads_.size()); ++i) store_.notifyWork();
  for (auto& thread : threads_) thread.join();
}

void VerifierPool::work() {
  VerifierProcess verifier(executable_, limits_);
  verifier.warmUp();
  while (!stopping_) {
    try {
      std::unique_ptr<ClaimedJob> job = store_.claim();
      if (!job) {
        store_.waitForWork(500);
        continue;
      }
      ChildVerdict verdict = verifier.verify(job->run());
      if (!verdict.judged) {
        // Dropping the job puts the run back in the queue for a later try.
        std::cerr << "throttle-yard-server: run " << job->id()
                  << " not verified yet: " << verdict.problem << "\n";
        // Released before the pause, so another thread can claim the run meanwhile.
        job.reset();
        std::this_thread::sleep_for(std::chrono::seconds(1));
        continue;
      }
      job->finish(verdict.measurement);
    } catch (const std::exception& e) {
      std::cerr << "throttle-yard-server: verifier: " << e.what() << "\n";
      std::this_thread::sleep_for(std::chrono::seconds(1));
    }
  }
}

}  // namespace server
