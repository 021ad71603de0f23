#pragma once
// The embedded store: one SQLite file in WAL mode, written with full syncs so that a run is on
// disk before its submission is answered. One server process uses a file at a time (it holds a
// lock beside it); at start it puts back in the queue any run a killed server was verifying.
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>

#include "server/ConnectionPool.h"
#include "server/Store.h"

struct sqlite3;

namespace server {

class SqliteStore final : public Store {
 public:
  SqliteStore(const std::string& path, int connections);
  ~SqliteStore() override;

  std::optional<int64_t> submit(const NewSubmission& submission) override;
  std::optional<RunStatus> status(int64_t id) override;
  std::vector<BoardEntry> top(int level, int count) override;
  std::optional<std::string> acceptedRun(int64_t id) override;
  std::unique_ptr<ClaimedJob> claim() override;
  void notifyWork() override;
  void waitForWork(int milliseconds) override;

  struct Connection;

 private:
  friend class SqliteJob;
  void release(int64_t id);
  void finish(int64_t id, const Measurement& verdict);
  static void finishInTransaction(sqlite3* db, int64_t id, const Measurement& verdict);

  int lockFd_ = -1;
  std::unique_ptr<ConnectionPool<Connection>> pool_;
  std::mutex workMutex_;
  std::condition_variable work_;
  int wakeups_ = 0;
};

}  // namespace server
