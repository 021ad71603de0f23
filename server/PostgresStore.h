#pragma once
// The store past one machine: one PostgreSQL database shared by any number of server and
// worker processes. The queue is the runs table itself: a verifier claims the oldest pending run
// with FOR UPDATE SKIP LOCKED and holds that row lock, in an open transaction, while it rides the
// run again. A process that dies mid-job loses its connection, PostgreSQL rolls the claim back,
// and the run is pending again for the next verifier: no coordinator and no half-done job.
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "server/ConnectionPool.h"
#include "server/Store.h"

namespace server {

class PostgresStore final : public Store {
 public:
  PostgresStore(const std::string& uri, int connections);
  ~PostgresStore() override;

  std::optional<int64_t> submit(const NewSubmission& submission) override;
  std::optional<RunStatus> status(int64_t id) override;
  std::vector<BoardEntry> top(int level, int count) override;
  std::optional<std::string> acceptedRun(int64_t id) override;
  std::unique_ptr<ClaimedJob> claim() override;
  void notifyWork() override;
  void waitForWork(int milliseconds) override;

  struct Connection;

 private:
  void listen();

  std::string uri_;
  std::unique_ptr<ConnectionPool<Connection>> pool_;
  // Submissions on any machine NOTIFY the channel; one thread listens and wakes the verifiers.
  std::thread listener_;
  std::atomic<bool> stopping_{false};
  std::mutex workMutex_;
  std::condition_variable work_;
  int wakeups_ = 0;
};

}  // namespace server
