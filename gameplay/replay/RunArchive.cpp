/*
 * Stores runs as files, with RunFormat making the text and DurableFile replacing the file. keep()
 * writes the last run first, then reads the best one back through best() and load() to decide
 * whether to replace it. No run is held between calls, so even hasBest() reads and checks the
 * whole file.
 */
#include "replay/RunArchive.h"

#include <cstdio>
#include <system_error>

#include "engine/store/DataPaths.h"
#include "engine/store/DurableFile.h"
#include "replay/FileBytes.h"
#include "replay/RunFormat.h"

namespace replay {
namespace {

// Levels count from 0 in code and from 1 in file names: level 6 gives "level-07-last.tyrun".
std::filesystem::path levelFile(const std::filesystem::path& folder, int level, const char* which) {
  char name[40];
  std::snprintf(name, sizeof name, "level-%02d-%s.tyrun", level + 1, which);
  return folder / name;
}

}  // namespace

RunArchive RunArchive::inDataFolder() {
  return RunArchive(engine::dataDirectory() / "runs");
}

std::filesystem::path RunArchive::lastRunPath(int level) const {
  return levelFile(folder_, level, "last");
}

std::filesystem::path RunArchive::bestRunPath(int level) const {
  return levelFile(folder_, level, "best");
}

bool RunArchive::save(const std::filesystem::path& file, const RunRecord& run, std::string& error) {
  return engine::DurableFile::replace(file, RunFormat::write(run), error);
}

std::optional<RunRecord> RunArchive::load(const std::filesystem::path& file, std::string& error) {
  std::string bytes;
  if (!readFileBytes(file, RunFormat::kMaxBytes, bytes, error)) return std::nullopt;
  RunRecord run;
  if (!RunFormat::read(bytes, run, error)) {
    error = file.string() + ": " + error;
    return std::nullopt;
  }
  return run;
}

bool RunArchive::keep(const RunRecord& run, std::string& error) const {
  if (run.level < 0 || run.level >= RunRecord::kLevelCount) {
    error = "no such level";
    return false;
  }
  // A failure here returns before the best run is looked at.
  if (!save(lastRunPath(run.level), run, error)) return false;
  std::string bestError;
  std::optional<RunRecord> best = this->best(run.level, bestError);
  // An unreadable best run is kept aside rather than overwritten, so nothing is lost unseen.
  if (!best && !bestError.empty()) {
    std::filesystem::path kept;
    // A file holding another level's run also sets bestError and is moved aside. If the move
    // fails, nothing is written over it.
    if (!engine::DurableFile::keepAside(bestRunPath(run.level), "unreadable", kept, error)) {
      return false;
    }
  }
  // Not beating the best is still a success, since the last run is already saved.
  if (!isBetterRun(run, best ? &*best : nullptr)) return true;
  return save(bestRunPath(run.level), run, error);
}

std::optional<RunRecord> RunArchive::best(int level, std::string& error) const {
  // keep() tells a missing file from an unreadable one by whether this stays empty.
  error.clear();
  std::error_code ec;
  if (!std::filesystem::exists(bestRunPath(level), ec)) return std::nullopt;
  std::optional<RunRecord> run = load(bestRunPath(level), error);
  // A file renamed from another level parses without complaint, so the level inside is compared
  // too.
  if (run && run->level != level) {
    error = bestRunPath(level).string() + ": holds a run of another level";
    return std::nullopt;
  }
  return run;
}

void RunArchive::removeStaleTemporaries() const {
  engine::DurableFile::removeStaleTemporariesIn(folder_);
}

bool RunArchive::hasBest(int level) const {
  std::string error;
  return best(level, error).has_value();
}

}  // namespace replay
