/*
 * Loads a recorded run, rides it again in a World of its own and turns the outcome into one JSON
 * line and an exit status. The reason for a failure travels up in one string, which verifyRunFile
 * prints to err, so out carries nothing but the JSON.
 */
#include "content/replay/RunVerifier.h"

#include <ostream>

#include "content/replay/HeadlessGame.h"
#include "engine/core/World.h"
#include "replay/RunArchive.h"

namespace content {

bool resimulateRun(const replay::RunRecord& run, replay::RunResult& result, std::string& error) {
  engine::World world;
  if (!loadHeadlessGame(world)) {
    error = "the game scene did not load";
    return false;
  }
  replay::RunPlayer player(world);
  if (!player.begin(run, error)) return false;
  // step() does the riding and ends the loop by returning false; the result is read after that,
  // and stays untouched when loading or begin() fails.
  while (player.step()) {
  }
  result = player.result();
  return true;
}

int verifyRunFile(const std::string& path, std::ostream& out, std::ostream& err) {
  std::string error;
  std::optional<replay::RunRecord> run = replay::RunArchive::load(path, error);
  if (!run) {
    err << "throttle-yard: " << error << "\n";
    return 2;
  }
  replay::RunResult result;
  if (!resimulateRun(*run, result, error)) {
    err << "throttle-yard: " << path << ": " << error << "\n";
    return 2;
  }
  // Levels count from 0 in the record and from 1 in the output: level 4 prints as 5.
  out << "{\"level\":" << run->level + 1 << ",\"rider\":" << run->rider
      << ",\"finished\":" << (result.finished ? "true" : "false") << ",\"time\":" << result.time
      << ",\"money\":" << result.money << ",\"stars\":" << result.stars
      << ",\"recordedTime\":" << run->finishTime << ",\"recordedStars\":" << run->stars << "}\n";
  return result.finished ? 0 : 1;
}

}  // namespace content
