/*
 * Keeps the runs, their queue and the boards in PostgreSQL, reached through a pool of connections.
 * A run enters as a pending row, and a NOTIFY sent with that insert reaches the listening threads,
 * which wake verifiers waiting in waitForWork. claim turns the oldest unlocked row into a job that
 * keeps its own connection and open transaction until finish commits the verdict and the rider's
 * best together. The other queries hold a connection for one short transaction.
 */
#include "server/PostgresStore.h"

#include <chrono>
#include <pqxx/pqxx>
#include <stdexcept>

namespace server {

// libpqxx's connection, behind a name of ours so that the header needs none of libpqxx.
struct PostgresStore::Connection : pqxx::connection {
  using pqxx::connection::connection;
};

namespace {

// Used for LISTEN, through WakeUp, and for NOTIFY in submit; if the two differed, submissions
// would wake nobody.
constexpr const char* kChannel = "throttle_yard_runs";

// A run is pending until its verdict is committed, then accepted or refused; no status marks one
// that is being ridden. runs_queue indexes just the pending rows, so claiming stays quick as
// judged runs pile up, and bests_board has the order that top asks for.
constexpr const char* kSchema = R"(
CREATE TABLE IF NOT EXISTS runs (
  id BIGSERIAL PRIMARY KEY,
  digest TEXT NOT NULL UNIQUE,
  name TEXT NOT NULL,
  level INTEGER NOT NULL,
  rider INTEGER NOT NULL,
  run TEXT NOT NULL,
  status TEXT NOT NULL DEFAULT 'pending',
  reason TEXT NOT NULL DEFAULT '',
  time REAL NOT NULL DEFAULT 0,
  stars INTEGER NOT NULL DEFAULT 0,
  money INTEGER NOT NULL DEFAULT 0,
  submitted TEXT NOT NULL,
  verified TEXT NOT NULL DEFAULT '');
CREATE INDEX IF NOT EXISTS runs_board ON runs(level, status, time);
CREATE INDEX IF NOT EXISTS runs_queue ON runs(id) WHERE status = 'pending';
CREATE TABLE IF NOT EXISTS bests (
  level INTEGER NOT NULL,
  name TEXT NOT NULL,
  id BIGINT NOT NULL,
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
  SELECT level, name, id, time, stars, rider, submitted FROM runs WHERE id = $1
ON CONFLICT (level, name) DO UPDATE SET
  id = excluded.id, time = excluded.time, stars = excluded.stars, rider = excluded.rider,
  date = excluded.date
WHERE excluded.time < bests.time
   OR (excluded.time = bests.time AND excluded.stars > bests.stars)
   OR (excluded.time = bests.time AND excluded.stars = bests.stars AND excluded.id < bests.id))";

std::unique_ptr<PostgresStore::Connection> openConnection(const std::string& uri) {
  try {
    return std::make_unique<PostgresStore::Connection>(uri);
  } catch (const std::exception& e) {
    // The message may quote the address but never the password: libpq leaves it out.
    throw std::runtime_error(std::string("cannot connect to PostgreSQL: ") + e.what());
  }
}

// The claim is the row lock held by transaction_, which runs on the leased connection, so that
// connection stays out of the pool for as long as the job exists.
class PostgresJob final : public ClaimedJob {
 public:
  PostgresJob(ConnectionPool<PostgresStore::Connection>::Lease lease) : lease_(std::move(lease)) {}
  ~PostgresJob() override {
    // An unfinished job is rolled back with its transaction: the row is pending again.
    try {
      transaction_.reset();
    } catch (...) {
    }
  }
  // Takes the first pending run that no other transaction has locked: with 5, 6 and 7 pending and
  // 5 and 6 claimed elsewhere, it gets 7. False means no pending run is free, though some may
  // still be in other verifiers' hands.
  bool begin() {
    transaction_ = std::make_unique<pqxx::work>(*lease_);
    pqxx::result row = transaction_->exec(
        "SELECT id, run FROM runs WHERE status = 'pending' ORDER BY id LIMIT 1 "
        "FOR UPDATE SKIP LOCKED");
    if (row.empty()) return false;
    id_ = row[0][0].as<int64_t>();
    run_ = row[0][1].as<std::string>();
    return true;
  }
  int64_t id() const override { return id_; }
  const std::string& run() const override { return run_; }
  // Needs a begin that returned true, and works once, since the transaction is gone afterwards. If
  // a statement throws, nothing is committed and the destructor gives up the claim.
  void finish(const Measurement& v) override {
    transaction_->exec_params(
        "UPDATE runs SET status = $1, reason = $2, time = $3, stars = $4, money = $5, "
        "verified = $6 WHERE id = $7",
        std::string(v.accepted ? "accepted" : "refused"), v.reason, v.time, v.stars, v.money,
        utcNow(), id_);
    // kKeepBest copies time and stars from the runs row, so it has to follow the update, whose
    // values it sees inside the same transaction.
    if (v.accepted) transaction_->exec_params(kKeepBest, id_);
    transaction_->commit();
    transaction_.reset();
  }

 private:
  // Declared before transaction_ and so destroyed after it: the transaction must end before its
  // connection goes back to the pool.
  ConnectionPool<PostgresStore::Connection>::Lease lease_;
  std::unique_ptr<pqxx::work> transaction_;
  int64_t id_ = 0;
  std::string run_;
};

class WakeUp final : public pqxx::notification_receiver {
 public:
  WakeUp(pqxx::connection& connection, std::function<void()> wake)
      : pqxx::notification_receiver(connection, kChannel), wake_(std::move(wake)) {}
  // Runs inside await_notification, on the listening thread.
  void operator()(const std::string&, int) override { wake_(); }

 private:
  std::function<void()> wake_;
};

}  // namespace

PostgresStore::PostgresStore(const std::string& uri, int connections) : uri_(uri) {
  {
    std::unique_ptr<Connection> first = openConnection(uri);
    pqxx::work transaction(*first);
    // Servers and workers started together must not race to create the same table.
    transaction.exec("SELECT pg_advisory_xact_lock(742519)");
    transaction.exec(kSchema);
    // The commit also frees the advisory lock, so the next process to start finds the schema
    // already there.
    transaction.commit();
  }
  pool_ = std::make_unique<ConnectionPool<PostgresStore::Connection>>(
      connections, [uri] { return openConnection(uri); });
  // Started last: if a step above threw with the thread running, the destructor that joins it
  // would not run.
  listener_ = std::thread([this] { listen(); });
}

PostgresStore::~PostgresStore() {
  // Set before the join, or the listener would never leave its loop; while connected it looks at
  // the flag between waits of at most 200 ms.
  stopping_ = true;
  if (listener_.joinable()) listener_.join();
}

void PostgresStore::listen() {
  while (!stopping_) {
    try {
      pqxx::connection connection(uri_);
      // Declared after the connection, so it is unregistered before the connection closes.
      WakeUp receiver(connection, [this] { notifyWork(); });
      notifyWork();  // anything submitted while nobody listened
      while (!stopping_) connection.await_notification(0, 200000);
    } catch (const std::exception&) {
      // Lost the connection: the verifiers still poll; try again shortly.
      for (int i = 0; i < 10 && !stopping_; ++i) {
        // Ten short sleeps make up the one-second pause, so that a stop is noticed after about 100
        // ms.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
      }
    }
  }
}

std::optional<int64_t> PostgresStore::submit(const NewSubmission& s) {
  auto connection = pool_.get()->acquire();
  pqxx::work transaction(*connection);
  pqxx::result row = transaction.exec_params(
      "INSERT INTO runs(digest, name, level, rider, run, submitted) VALUES ($1, $2, $3, $4, $5, "
      "$6) ON CONFLICT (digest) DO NOTHING RETURNING id",
      s.digest, s.name, s.level, s.rider, s.run, utcNow());
  // No row came back because the digest is already stored; the caller gets no id and no verifier
  // is woken.
  if (row.empty()) return std::nullopt;
  // PostgreSQL delivers this at commit, so a woken verifier can already see the row. NOTIFY takes
  // no query parameters, hence the constant joined to the text.
  transaction.exec(std::string("NOTIFY ") + kChannel);
  transaction.commit();
  return row[0][0].as<int64_t>();
}

std::optional<RunStatus> PostgresStore::status(int64_t id) {
  auto connection = pool_->acquire();
  pqxx::read_transaction transaction(*connection);
  pqxx::result row = transaction.exec_params(
      "SELECT status, reason, name, level, rider, time, stars, money, submitted FROM runs "
      "WHERE id = $1",
      id);
  if (row.empty()) return std::nullopt;
  RunStatus s;
  s.id = id;
  s.status = row[0][0].as<std::string>();
  s.reason = row[0][1].as<std::string>();
  s.name = row[0][2].as<std::string>();
  s.level = row[0][3].as<int>();
  s.rider = row[0][4].as<int>();
  s.time = row[0][5].as<float>();
  s.stars = row[0][6].as<int>();
  s.money = row[0][7].as<int>();
  s.submitted = row[0][8].as<std::string>();
  // A claimed run is locked by its verifier; a pending row that is locked is being verified.
  return s;
}

std::vector<BoardEntry> PostgresStore::top(int level, int count) {
  auto connection = pool_->acquire();
  pqxx::read_transaction transaction(*connection);
  pqxx::result rows = transaction.exec_params(
      "SELECT id, time, stars, rider, name, date FROM bests WHERE level = $1 "
      "ORDER BY time, stars DESC, id LIMIT $2",
      level, count);
  std::vector<BoardEntry> board;
  for (const auto& row : rows) {
    board.push_back({row[0].as<int64_t>(), row[1].as<float>(), row[2].as<int>(), row[3].as<int>(),
                     row[4].as<std::string>(), row[5].as<std::string>()});
  }
  return board;
}

std::optional<std::string> PostgresStore::acceptedRun(int64_t id) {
  auto connection = pool_->acquire();
  pqxx::read_transaction transaction(*connection);
  pqxx::result row =
      transaction.exec_params("SELECT run FROM runs WHERE id = $1 AND status = 'accepted'", id);
  if (row.empty()) return std::nullopt;
  return row[0][0].as<std::string>();
}

// The job takes its connection with it. With 4 connections and 4 open jobs, a call to top waits in
// acquire until a job ends, so the pool must be larger than the number of runs ridden at once.
std::unique_ptr<ClaimedJob> PostgresStore::claim() {
  auto job = std::make_unique<PostgresJob>(pool_->acquire());
  if (!job->begin()) return nullptr;
  return job;
}

void PostgresStore::notifyWork() {
  std::lock_guard lock(workMutex_);
  ++wakeups_;
  work_.notify_all();
}

// May return with no work to do, after the timeout or when another verifier was quicker, so
// callers must still check what claim returns.
void PostgresStore::waitForWork(int milliseconds) {
  std::unique_lock lock(workMutex_);
  if (wakeups_ == 0) {
    work_.wait_for(lock, std::chrono::milliseconds(milliseconds), [&] { return wakeups_ > 0; });
  }
  if (wakeups_ > 0) --wakeups_;
}

}  // namespace server
