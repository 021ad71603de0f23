#pragma once
// The ghost of a level's best run on disk: "runs/level-07-best.ghost" beside
// "runs/level-07-best.tyrun" (in GhostFormat's bytes), replaced atomically and only when its run
// has just become the level's best. A file that is damaged, of another version
// or of another run than the best one is not used. Stateless.
#include <filesystem>
#include <optional>
#include <string>

#include "replay/GhostTrack.h"

namespace replay {

class RunArchive;
struct RunRecord;

class GhostFile {
 public:
  // Where the ghost of the level's best run is kept.
  static std::filesystem::path bestGhostPath(const RunArchive& archive, int level);

  static bool save(const std::filesystem::path& file, const GhostTrack& track, std::string& error);
  static std::optional<GhostTrack> load(const std::filesystem::path& file, std::string& error);

  // After `run` was offered to the archive: keeps `track` as the level's ghost when `run` is now
  // the level's best run, and leaves the kept ghost alone otherwise.
  static bool keepIfBest(const RunArchive& archive, const RunRecord& run, const GhostTrack& track,
                         std::string& error);
  // The ghost of the level's best run. Nothing when there is none; then `error` says why when a
  // file was there but could not be used (damaged, or of another run).
  static std::optional<GhostTrack> forBest(const RunArchive& archive, int level,
                                           std::string& error);
};

}  // namespace replay
