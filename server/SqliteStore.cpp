/*
 * Keeps the runs, their queue and the boards in one SQLite file, which a single server process
 * holds through a lock file. submit inserts a pending run and signals the verifiers; claim marks
 * the oldest one 'verifying' and hands it out as a job. Finishing the job stores the verdict and
 * the rider's best in one transaction, while dropping it unfinished queues the run again.
 * Connections are borrowed just for a method's own statements, so none is held while a run is
 * ridden.
 */
#include "server/SqliteStore.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>

namespace server {

struct SqliteStore::Connection {
  sqlite3* db = nullptr;
  // SQLite wants a handle closed even when opening it failed, and closing null does nothing, so
  // this covers both.
  ~Connection() { sqlite3_close_v2(db); }
};

namespace {

// A run goes from pending to verifying and then to accepted or refused, or back to pending if its
// job is dropped. The unique digest is what lets submit recognise a repeat, and bests_board has
// the order that top asks for.
constexpr const char* kSchema = R"(
CREATE TABLE IF NOT EXISTS runs (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  digest TEXT NOT NULL UNIQUE,
  name TEXT NOT NULL,
  level INTEGER NOT NULL,
  rider INTEGER NOT NULL,
  run BLOB NOT NULL,
  status TEXT NOT NULL DEFAULT 'pending',
  reason TEXT NOT NULL DEFAULT '',
  time REAL NOT NULL DEFAULT 0,
  stars INTEGER NOT NULL DEFAULT 0,
  money INTEGER NOT NULL DEFAULT 0,
  submitted TEXT NOT NULL,
  verified TEXT NOT NULL DEFAULT '');
CREATE INDEX IF NOT EXISTS runs_board ON runs(level, status, time);
CREATE INDEX IF NOT EXISTS runs_queue ON runs(status, id);
CREATE TABLE IF NOT EXISTS bests (
  level INTEGER NOT NULL,
  name TEXT NOT NULL,
  id INTEGER NOT NULL,
  time REAL NOT NULL,
  stars INTEGER NOT NULL,
  rider INTEGER NOT NULL,
  date TEXT NOT NULL,
  PRIMARY KEY (level, name));
CREATE INDEX IF NOT EXISTS bests_board ON bests(level, time, stars DESC, id);
)";

// Each rider name's best accepted run of a level, kept as runs are accepted, so that a board is
// an index range of ten rows however many runs the level has.
constexpr const char* kKeepBest = R"(
INSERT INTO bests(level, name, id, time, stars, rider, date)
  SELECT level, name, id, time, stars, rider, submitted FROM runs WHERE id = ?
ON CONFLICT(level, name) DO UPDATE SET
  id = excluded.id, time = excluded.time, stars = excluded.stars, rider = excluded.rider,
  date = excluded.date
WHERE excluded.time < bests.time
   OR (excluded.time = bests.time AND excluded.stars > bests.stars)
   OR (excluded.time = bests.time AND excluded.stars = bests.stars AND excluded.id < bests.id))";

// The message is copied into the exception before unwinding closes the handle that owns it. A null
// handle means SQLite could not allocate one.
[[noreturn]] void fail(sqlite3* db, const std::string& what) {
  throw std::runtime_error(what + ": " + (db ? sqlite3_errmsg(db) : "out of memory"));
}

// One prepared statement, finalized on every path.
class Statement {
 public:
  Statement(sqlite3* db, const char* sql) : db_(db) {
    if (sqlite3_prepare_v2(db, sql, -1, &statement_, nullptr) != SQLITE_OK) fail(db, "sqlite");
  }
  ~Statement() { sqlite3_finalize(statement_); }
  // An int fits the integer and the double overload equally well and would not compile, so callers
  // widen it with int64_t{...}.
  Statement& bind(int index, int64_t value) {
    sqlite3_bind_int64(statement_, index, value);
    return *this;
  }
  Statement& bind(int index, const std::string& value) {
    // SQLITE_TRANSIENT makes SQLite copy the bytes, so a temporary such as the result of utcNow()
    // may be bound.
    sqlite3_bind_text(statement_, index, value.data(), static_cast<int>(value.size()),
                      SQLITE_TRANSIENT);
    return *this;
  }
  Statement& bind(int index, double value) {
    sqlite3_bind_double(statement_, index, value);
    return *this;
  }
  // True while there is a row; false when done.
  bool step() {
    int result = sqlite3_step(statement_);
    if (result == SQLITE_ROW) return true;
    if (result == SQLITE_DONE) return false;
    fail(db_, "sqlite");
  }
  int stepResult() { return sqlite3_step(statement_); }
  int64_t integer(int column) { return sqlite3_column_int64(statement_, column); }
  double real(int column) { return sqlite3_column_double(statement_, column); }
  std::string text(int column) {
    // Read by pointer and length, so a zero byte inside a run does not cut it short. SQLite gives
    // null for NULL and for an empty blob; both become an empty string.
    const auto* data = static_cast<const char*>(sqlite3_column_blob(statement_, column));
    return data ? std::string(data, static_cast<size_t>(sqlite3_column_bytes(statement_, column)))
                : std::string();
  }

 private:
  sqlite3* db_;
  sqlite3_stmt* statement_ = nullptr;
};

void execute(sqlite3* db, const char* sql) {
  char* message = nullptr;
  if (sqlite3_exec(db, sql, nullptr, nullptr, &message) != SQLITE_OK) {
    // Copied first, because the message belongs to SQLite and has to be freed before the throw.
    std::string text = message ? message : "unknown error";
    sqlite3_free(message);
    throw std::runtime_error("sqlite: " + text);
  }
}

std::unique_ptr<SqliteStore::Connection> openConnection(const std::string& path) {
  auto connection = std::make_unique<SqliteStore::Connection>();
  // NOMUTEX drops SQLite's own locking of the connection, which relies on the pool lending each
  // one to a single thread at a time.
  int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
  if (sqlite3_open_v2(path.c_str(), &connection->db, flags, nullptr) != SQLITE_OK) {
    fail(connection->db, "cannot open the database " + path);
  }
  // Writers in other threads hold the file's write lock in turn; a statement waits up to 60
  // seconds for it instead of failing at once.
  sqlite3_busy_timeout(connection->db, 60000);
  // WAL lets the boards be read while runs are written; FULL syncs each commit, so an answered
  // submission survives a power cut as well as a killed process.
  execute(connection->db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;");
  return connection;
}

// SQLite stores the measured float as a double; read it back as the same float.
float storedTime(double value) {
  return static_cast<float>(value);
}

}  // namespace

// Holds a claimed run by id, without a connection. It calls back into the store when finished or
// destroyed, so it must not outlive the store.
class SqliteJob final : public ClaimedJob {
 public:
  SqliteJob(SqliteStore& store, int64_t id, std::string run)
      : store_(store), id_(id), run_(std::move(run)) {}
  ~SqliteJob() override {
    if (!finished_) store_.release(id_);
  }
  int64_t id() const override { return id_; }
  const std::string& run() const override { return run_; }
  void finish(const Measurement& verdict) override {
    store_.finish(id_, verdict);
    // Set only once the store has committed: if finish throws, the destructor still puts the run
    // back in the queue.
    finished_ = true;
  }

 private:
  SqliteStore& store_;
  int64_t id_;
  std::string run_;
  bool finished_ = false;
};

SqliteStore::SqliteStore(const std::string& path, int connections) {
  // Taken before the database is touched, because the reset of 'verifying' rows below is right
  // only if no other server is riding them. The kernel drops the lock when the process dies, so a
  // leftover .lock file blocks nobody, and O_CLOEXEC keeps programs started from here from holding
  // it.
  lockFd_ = ::open((path + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (lockFd_ < 0) throw std::runtime_error("cannot create " + path + ".lock");
  if (flock(lockFd_, LOCK_EX | LOCK_NB) != 0) {
    ::close(lockFd_);
    throw std::runtime_error("another server is using the database " + path);
  }
  std::unique_ptr<Connection> first = openConnection(path);
  execute(first->db, kSchema);
  // A run that a killed server was riding again goes back in the queue.
  execute(first->db, "UPDATE runs SET status='pending' WHERE status='verifying'");
  pool_ = std::make_unique<ConnectionPool<Connection>>(connections,
                                                       [path] { return openConnection(path); });
}

SqliteStore::~SqliteStore() {
  // The connections close before the lock is let go, so the next server cannot start while this
  // one still has the file open.
  pool_.reset();
  if (lockFd_ >= 0) ::close(lockFd_);
}

std::optional<int64_t> SqliteStore::submit(const NewSubmission& s) {
  auto connection = pool_->acquire();
  Statement insert(connection->db,
                   "INSERT INTO runs(digest, name, level, rider, run, submitted) VALUES "
                   "(?, ?, ?, ?, ?, ?) ON CONFLICT(digest) DO NOTHING RETURNING id");
  insert.bind(1, s.digest).bind(2, s.name).bind(3, int64_t{s.level}).bind(4, int64_t{s.rider});
  insert.bind(5, s.run).bind(6, utcNow());
  std::optional<int64_t> id;
  if (insert.step()) id = insert.integer(0);
  // Steps on to the end, so that the insert is complete and committed before a verifier is told
  // about it.
  while (insert.step()) {
  }
  // Skipped for a repeated digest, which adds no row and returns no id.
  if (id) notifyWork();
  return id;
}

std::optional<RunStatus> SqliteStore::status(int64_t id) {
  auto connection = pool_->acquire();
  Statement query(connection->db,
                  "SELECT status, reason, name, level, rider, time, stars, money, submitted "
                  "FROM runs WHERE id = ?");
  query.bind(1, id);
  if (!query.step()) return std::nullopt;
  RunStatus s;
  s.id = id;
  s.status = query.text(0);
  s.reason = query.text(1);
  s.name = query.text(2);
  s.level = static_cast<int>(query.integer(3));
  s.rider = static_cast<int>(query.integer(4));
  s.time = storedTime(query.real(5));
  s.stars = static_cast<int>(query.integer(6));
  s.money = static_cast<int>(query.integer(7));
  s.submitted = query.text(8);
  return s;
}

std::vector<BoardEntry> SqliteStore::top(int level, int count) {
  auto connection = pool_->acquire();
  Statement query(connection->db,
                  "SELECT id, time, stars, rider, name, date FROM bests WHERE level = ? "
                  "ORDER BY time, stars DESC, id LIMIT ?");
  query.bind(1, int64_t{level}).bind(2, int64_t{count});
  std::vector<BoardEntry> board;
  while (query.step()) {
    board.push_back({query.integer(0), storedTime(query.real(1)),
                     static_cast<int>(query.integer(2)), static_cast<int>(query.integer(3)),
                     query.text(4), query.text(5)});
  }
  return board;
}

std::optional<std::string> SqliteStore::acceptedRun(int64_t id) {
  auto connection = pool_->acquire();
  Statement query(connection->db, "SELECT run FROM runs WHERE id = ? AND status = 'accepted'");
  query.bind(1, id);
  if (!query.step()) return std::nullopt;
  return query.text(0);
}

std::unique_ptr<ClaimedJob> SqliteStore::claim() {
  auto connection = pool_->acquire();
  // Looked for first with a read, so that idle verifiers do not queue up for the write lock.
  {
    // In a block of its own so that this statement is finalized before the update. Left open, it
    // would keep an old snapshot, and SQLite refuses to write from one once another connection has
    // committed.
    Statement look(connection->db, "SELECT 1 FROM runs WHERE status = 'pending' LIMIT 1");
    if (!look.step()) return nullptr;
  }
  // Finding and marking the run is one statement, so two verifiers cannot get the same one. If
  // another took the last pending run since the look above, no row matches and the result is null.
  Statement query(connection->db,
                  "UPDATE runs SET status = 'verifying' WHERE id = (SELECT id FROM runs WHERE "
                  "status = 'pending' ORDER BY id LIMIT 1) RETURNING id, run");
  if (!query.step()) return nullptr;
  auto job = std::make_unique<SqliteJob>(*this, query.integer(0), query.text(1));
  while (query.step()) {
  }
  return job;
}

// Called from the job's destructor, so it must not throw. The condition on 'verifying' keeps a run
// that already has its verdict from being queued again.
void SqliteStore::release(int64_t id) {
  try {
    auto connection = pool_->acquire();
    Statement update(connection->db,
                     "UPDATE runs SET status = 'pending' WHERE id = ? AND status = 'verifying'");
    update.bind(1, id);
    update.step();
    notifyWork();
  } catch (const std::exception&) {
    // Left as 'verifying': the next start of the server puts it back in the queue.
  }
}

void SqliteStore::finish(int64_t id, const Measurement& v) {
  auto connection = pool_->acquire();
  // Takes the write lock at the start, so waiting for other writers happens here and not between
  // the two writes.
  execute(connection->db, "BEGIN IMMEDIATE");
  try {
    finishInTransaction(connection->db, id, v);
    execute(connection->db, "COMMIT");
  } catch (...) {
    // Ends the transaction before the connection returns to the pool, where the next BEGIN would
    // otherwise fail. The result is ignored so that the first error is the one the caller sees.
    sqlite3_exec(connection->db, "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

// Needs an open transaction, so that readers never see an accepted run without its effect on the
// board. Both statements are finalized on return, before the COMMIT.
void SqliteStore::finishInTransaction(sqlite3* db, int64_t id, const Measurement& v) {
  Statement update(db,
                   "UPDATE runs SET status = ?, reason = ?, time = ?, stars = ?, money = ?, "
                   "verified = ? WHERE id = ?");
  update.bind(1, std::string(v.accepted ? "accepted" : "refused")).bind(2, v.reason);
  update.bind(3, static_cast<double>(v.time)).bind(4, int64_t{v.stars}).bind(5, int64_t{v.money});
  update.bind(6, utcNow()).bind(7, id);
  update.step();
  if (v.accepted) {
    // Reads the row just updated, so it has to come second. Ties go to more stars, then to the
    // lower id: if run 9 holds the best and run 4 is accepted later with equal time and stars, 4
    // replaces it, so the order of verifying does not matter.
    Statement best(db, kKeepBest);
    best.bind(1, id);
    best.step();
  }
}

void SqliteStore::notifyWork() {
  std::lock_guard lock(workMutex_);
  ++wakeups_;
  work_.notify_all();
}

// The counter keeps a signal that came while nobody waited: one submission during a busy spell
// makes it 1, and the next call returns at once and leaves 0. With three threads waiting, one
// signal lets one through and the others wait on. After a timeout it is still 0, hence the check
// before the decrement.
void SqliteStore::waitForWork(int milliseconds) {
  std::unique_lock lock(workMutex_);
  if (wakeups_ == 0) {
    work_.wait_for(lock, std::chrono::milliseconds(milliseconds), [&] { return wakeups_ > 0; });
  }
  if (wakeups_ > 0) --wakeups_;
}

}  // namespace server
