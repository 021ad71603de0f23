#pragma once
// Where the service keeps submitted runs, their verdicts and the boards. Two kinds share this
// interface: SQLite in the server's data folder (one server process) and PostgreSQL (several
// servers and workers on several machines). Every call is safe from any thread.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace server {

// A run that passed the submission checks, waiting to be ridden again.
struct NewSubmission {
  std::string name;
  int level = 0;  // 0 to 19
  int rider = 0;
  std::string run;     // the run file in its canonical form
  std::string digest;  // SHA-256 of `run`, hex: an identical run is refused
};

// How riding the run again ended, as the verifier measured it.
struct Measurement {
  bool accepted = false;
  std::string reason;  // why it was refused
  float time = 0.0f;
  int stars = 0;
  int money = 0;
};

struct RunStatus {
  int64_t id = 0;
  std::string status;  // pending, verifying, accepted, refused
  std::string reason;
  std::string name;
  int level = 0;
  int rider = 0;
  float time = 0.0f;
  int stars = 0;
  int money = 0;
  std::string submitted;  // UTC, ISO 8601
};

struct BoardEntry {
  int64_t id = 0;
  float time = 0.0f;
  int stars = 0;
  int rider = 0;
  std::string name;
  std::string date;
};

// A job claimed from the queue. Dropping it without finish() puts the run back in the queue;
// a process that dies holding one leaves the run to be verified again.
class ClaimedJob {
 public:
  virtual ~ClaimedJob() = default;
  virtual int64_t id() const = 0;
  virtual const std::string& run() const = 0;
  virtual void finish(const Measurement& verdict) = 0;
};

class Store {
 public:
  virtual ~Store() = default;
  // The new run's id, or nothing when an identical run was submitted before.
  virtual std::optional<int64_t> submit(const NewSubmission& submission) = 0;
  virtual std::optional<RunStatus> status(int64_t id) = 0;
  // The best accepted run of each rider name, fastest first (more stars first at equal time).
  virtual std::vector<BoardEntry> top(int level, int count) = 0;
  // The file of an accepted run.
  virtual std::optional<std::string> acceptedRun(int64_t id) = 0;
  // The oldest pending run, or null when there is none.
  virtual std::unique_ptr<ClaimedJob> claim() = 0;
  // Wakes one waitForWork() caller, after a submission in this process.
  virtual void notifyWork() = 0;
  // Waits at most `milliseconds` for work to appear (or returns at once if it may be there).
  virtual void waitForWork(int milliseconds) = 0;
};

// "postgresql://..." or "postgres://..." opens PostgreSQL; anything else is a SQLite file path.
// Throws std::runtime_error with a one-line reason when the database cannot be opened.
std::unique_ptr<Store> openStore(const std::string& database, int connections);

// Current UTC time as ISO 8601 ("2027-01-02T12:50:22Z").
std::string utcNow();

}  // namespace server
