/*
 * Keeps the queue as files in one folder, with no list in memory: add() writes a file, pending()
 * reads the folder afresh and remove() deletes the file an entry came from. The file name carries
 * the order, and the first newline in a file parts the name from the run.
 */
#include "online/SubmissionOutbox.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>

#include "engine/store/DurableFile.h"
#include "replay/RunFormat.h"

namespace online {

bool SubmissionOutbox::add(const std::string& playerName, const std::string& run,
                           std::string& error) {
  auto now = std::chrono::system_clock::now().time_since_epoch();
  long long micros = std::chrono::duration_cast<std::chrono::microseconds>(now).count();
  // The time orders the queue; the count keeps two runs queued in one microsecond apart.
  static std::atomic<unsigned> count{0};
  char name[64];
  // Zero padding makes the order of the names as text the same as their order in time, which the
  // sort in pending() relies on.
  std::snprintf(name, sizeof name, "%020lld-%04u.submit", micros, count++ % 10000);
  return engine::DurableFile::replace(folder_ / name, playerName + "\n" + run, error);
}

std::vector<QueuedSubmission> SubmissionOutbox::pending() const {
  std::vector<QueuedSubmission> queued;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder_, error)) {
    if (!entry.is_regular_file(error) || entry.path().extension() != ".submit") continue;
    std::string bytes, reason;
    if (engine::DurableFile::readAll(entry.path(), bytes, reason, replay::RunFormat::kMaxBytes) !=
        engine::DurableFile::ReadResult::Ok) {
      continue;
    }
    // Only the first newline splits, so the run may hold newlines itself; the player's name must
    // not.
    size_t newline = bytes.find('\n');
    if (newline == std::string::npos) continue;
    queued.push_back({entry.path(), bytes.substr(0, newline), bytes.substr(newline + 1)});
  }
  // A directory is listed in no particular order.
  std::sort(queued.begin(), queued.end(),
            [](const auto& a, const auto& b) { return a.file.filename() < b.file.filename(); });
  return queued;
}

void SubmissionOutbox::remove(const QueuedSubmission& submission) {
  std::error_code ignored;
  std::filesystem::remove(submission.file, ignored);
}

}  // namespace online
