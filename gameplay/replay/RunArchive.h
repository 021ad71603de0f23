#pragma once
// The recorded runs kept in the data folder, under "runs/": the last finished run of each level
// and, apart from it, the best one ("level-07-last.tyrun", "level-07-best.tyrun"). Files are
// replaced atomically like the progress store, so a crash never leaves half a run, and the best
// run is only ever replaced by a better one. Stateless apart from its folder.
#include <filesystem>
#include <optional>
#include <string>

#include "replay/RunRecord.h"

namespace replay {

class RunArchive {
 public:
  explicit RunArchive(std::filesystem::path folder) : folder_(std::move(folder)) {}
  // The archive of the game's data folder.
  static RunArchive inDataFolder();

  std::filesystem::path lastRunPath(int level) const;
  std::filesystem::path bestRunPath(int level) const;

  // Keeps a finished run as the level's last run, and as its best run when it beats the one
  // kept. Returns false with a reason when a file could not be written.
  bool keep(const RunRecord& run, std::string& error) const;

  // The level's best run, or nothing when there is none or it cannot be read (then `error` says
  // why; a missing file leaves it empty).
  std::optional<RunRecord> best(int level, std::string& error) const;
  bool hasBest(int level) const;
  // Deletes what a writer killed in the middle of keeping a run left behind.
  void removeStaleTemporaries() const;

  // Reads any run file, refusing what is not a usable run with a one-line reason.
  static std::optional<RunRecord> load(const std::filesystem::path& file, std::string& error);
  static bool save(const std::filesystem::path& file, const RunRecord& run, std::string& error);

 private:
  std::filesystem::path folder_;
};

}  // namespace replay
