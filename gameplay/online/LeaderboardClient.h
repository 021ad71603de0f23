#pragma once
// The game's side of the leaderboard service (docs/server.md). Every call returns at once: the
// requests go out on a thread of the client's own and their answers are collected with poll(),
// once a frame, so the network never holds a frame up. Submissions go through the outbox in the
// data folder first; what could not be sent is sent again every half minute and on the next
// start. Without a reachable server the client says so in one line (statusLine) and the game
// goes on as before.
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "online/SubmissionOutbox.h"

namespace online {

struct BoardRow {
  int place = 0;
  int64_t id = 0;
  float time = 0.0f;
  int stars = 0;
  int rider = 0;
  std::string name;
  std::string date;
};

struct Reply {
  enum class Kind {
    Submitted,  // a queued run reached the server (`id`), or it had it already (status 409)
    Refused,    // the server will never take the queued run: `error` says why; it was dropped
    Verdict,    // `verdict` is pending, accepted or refused (with `error`); `time`, `stars`
    Board,      // `level`'s `board`
    RunFile,    // `id`'s run file in `runFile` (at most kMaxRunFileBytes), for the ghost
    Failed,     // a request found no server or an error: `error`
  };
  Kind kind = Kind::Failed;
  // What a Failed reply had asked for: Verdict, Board or RunFile (Submitted for the outbox).
  Kind asked = Kind::Failed;
  int httpStatus = 0;
  int64_t id = 0;
  int level = 0;  // 1 to 20
  std::string verdict;
  float time = 0.0f;
  int stars = 0;
  std::vector<BoardRow> board;
  std::string runFile;
  std::string error;
};

class LeaderboardClient {
 public:
  // A downloaded run file is refused past this size (a real run is a few KiB; the server takes
  // none over 1 MiB unless told otherwise) or when it takes longer than this to come.
  static constexpr size_t kMaxRunFileBytes = size_t{4} << 20;
  static constexpr std::chrono::seconds kRunFileDeadline{30};

  // `dataFolder` holds the outbox. The outbox is sent at once if it holds anything.
  LeaderboardClient(std::string serverUrl, const std::filesystem::path& dataFolder);
  // Waits for the request in flight (a few seconds at worst), drops the rest; queued runs stay
  // in the outbox.
  ~LeaderboardClient();
  LeaderboardClient(const LeaderboardClient&) = delete;
  LeaderboardClient& operator=(const LeaderboardClient&) = delete;

  // Keeps the run in the outbox and sends it. False (with `error`) when it could not be kept.
  bool submit(const std::string& playerName, const std::string& runFile, std::string& error);
  void requestVerdict(int64_t id);
  void requestBoard(int level, int count = 10);
  void requestRunFile(int64_t id);

  // The answers that arrived since the last call.
  std::vector<Reply> poll();
  // Empty while the server answers; else one line, e.g. "no server reachable at http://...".
  std::string statusLine() const;
  // Runs still waiting in the outbox.
  size_t unsent() const;

 private:
  using Task = std::function<void()>;
  void enqueue(Task task);
  void work();
  void sendOutbox();
  void deliver(Reply reply);
  void reachable(bool yes);

  const std::string url_;
  SubmissionOutbox outbox_;
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Task> tasks_;
  std::vector<Reply> replies_;
  std::string statusLine_;
  bool stopping_ = false;
  bool outboxDue_ = true;
  size_t unsent_ = 0;
  std::thread thread_;
};

}  // namespace online
