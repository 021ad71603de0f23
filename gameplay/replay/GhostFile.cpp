/*
 * Ties a ghost to its run at both ends: keepIfBest writes one only for the run the archive now
 * holds as best, and forBest checks the loaded ghost against that run again. The second check
 * matters because run and ghost are separate files, and a new best can be kept without its ghost.
 */
#include "replay/GhostFile.h"

#include <system_error>

#include "engine/store/DurableFile.h"
#include "replay/FileBytes.h"
#include "replay/GhostFormat.h"
#include "replay/RunArchive.h"
#include "replay/RunRecord.h"

namespace replay {
std::filesystem::path GhostFile::bestGhostPath(const RunArchive& archive, int level) {
  std::filesystem::path p = archive.bestRunPath(level);
  p.replace_extension(".ghost");
  return p;
}

bool GhostFile::save(const std::filesystem::path& file, const GhostTrack& track,
                     std::string& error) {
  return engine::DurableFile::replace(file, GhostFormat::write(track), error);
}

std::optional<GhostTrack> GhostFile::load(const std::filesystem::path& file, std::string& error) {
  std::string bytes;
  if (!readFileBytes(file, GhostFormat::kMaxBytes, bytes, error)) return std::nullopt;
  GhostTrack track;
  if (!GhostFormat::read(bytes, track, error)) {
    error = file.string() + ": " + error;
    return std::nullopt;
  }
  return track;
}

bool GhostFile::keepIfBest(const RunArchive& archive, const RunRecord& run, const GhostTrack& track,
                           std::string& error) {
  error.clear();
  // True here means no failure, not that a file was written; an empty or foreign track is simply
  // skipped.
  if (track.empty() || !track.belongsTo(run)) return true;
  std::string bestError;
  const std::optional<RunRecord> best = archive.best(run.level, bestError);
  // The records themselves are compared, not just their levels.
  if (!best || !(*best == run)) return true;
  return save(bestGhostPath(archive, run.level), track, error);
}

std::optional<GhostTrack> GhostFile::forBest(const RunArchive& archive, int level,
                                             std::string& error) {
  error.clear();
  const std::filesystem::path file = bestGhostPath(archive, level);
  std::error_code ec;
  // An existence check that fails is treated like a missing file, with error left empty.
  if (!std::filesystem::exists(file, ec)) return std::nullopt;
  std::optional<GhostTrack> track = load(file, error);
  if (!track) return std::nullopt;
  std::string bestError;
  const std::optional<RunRecord> best = archive.best(level, bestError);
  if (!best || track->level != level || !track->belongsTo(*best)) {
    error = file.string() + ": not the ghost of the level's best run";
    return std::nullopt;
  }
  return track;
}

}  // namespace replay
