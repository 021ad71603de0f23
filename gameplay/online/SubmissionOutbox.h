#pragma once
// Runs waiting to be sent to the leaderboard, one file each in the data folder's
// "online/outbox/": the player's name on the first line, then the run file. A submission is
// written here (durably) before it is sent and removed once the server has answered for it, so a
// run submitted with no server reachable, or when the game quits, is sent on a later start.
// Files are named by the time they were queued, so they go out in order. Safe from one thread.
#include <filesystem>
#include <string>
#include <vector>

namespace online {

struct QueuedSubmission {
  std::filesystem::path file;
  std::string playerName;
  std::string run;
};

class SubmissionOutbox {
 public:
  explicit SubmissionOutbox(std::filesystem::path folder) : folder_(std::move(folder)) {}

  bool add(const std::string& playerName, const std::string& run, std::string& error);
  // Oldest first. Unreadable entries are skipped (and left for a person to look at).
  std::vector<QueuedSubmission> pending() const;
  void remove(const QueuedSubmission& submission);

 private:
  std::filesystem::path folder_;
};

}  // namespace online
