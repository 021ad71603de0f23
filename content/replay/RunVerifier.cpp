/*
 * Rides a recorded run again in a world of its own and turns its ending into a result, a line of
 * JSON and an exit status. The file check loads the record and hands it to the simulation, which
 * loads the game, begins the player and steps it until it reports no more. When a ghost is wanted,
 * a sampler reads the bike between steps and gives up its track after the last one.
 */
#include "content/replay/RunVerifier.h"

#include <ostream>

#include "content/replay/HeadlessGame.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "game/CakeFactory.h"
#include "game/LevelData.h"
#include "replay/GhostFile.h"
#include "replay/GhostSampler.h"
#include "replay/RunArchive.h"
#include "shared/Tags.h"

namespace content {
namespace {

// Samples the bike after every frame of the ride, as the recorder does in its late update, and
// the frame that reaches the finish last.
class GhostOfRide {
 public:
  // Looks the components up once, so it is built after the player has begun the run; without the
  // tagged object or either component no sample is taken.
  GhostOfRide(engine::World& world, const replay::RunRecord& run) : run_(run) {
    if (engine::SceneObject* cake = world.findWithTag(game::Tags::cake)) {
      levelData_ = cake->getComponent<game::LevelData>();
      cakeFactory_ = cake->getComponent<game::CakeFactory>();
    }
    sampler_.begin();
  }
  void sample() {
    if (done_ || !levelData_ || !cakeFactory_) return;
    // fMilliSec is added undivided, so it counts in seconds like the rest: 1, 23 and 0.5 give
    // 83.5.
    const float clock = cakeFactory_->fMin * 60.0f + cakeFactory_->fSec + cakeFactory_->fMilliSec;
    const bool finished = game::CakeFactory::bLevelComplete;
    // A failure is flagged to the sampler too, but only the finish sets done_, so sampling goes on
    // past a failure and stops after the finishing frame.
    sampler_.sample(levelData_->goPlayer.get(), clock, finished || game::CakeFactory::bLevelFail);
    done_ = finished;
  }
  replay::GhostTrack take() {
    // Moves the track out of the sampler, so it is called once, after the last sample.
    replay::GhostTrack track = std::move(sampler_.track());
    track.takeIdentityOf(run_);
    return track;
  }

 private:
  const replay::RunRecord& run_;
  game::LevelData* levelData_ = nullptr;
  game::CakeFactory* cakeFactory_ = nullptr;
  replay::GhostSampler sampler_;
  bool done_ = false;
};

}  // namespace

bool resimulateRun(const replay::RunRecord& run, replay::RunResult& result, std::string& error,
                   replay::GhostTrack* ghost) {
  engine::World world;
  if (!loadHeadlessGame(world)) {
    error = "the game scene did not load";
    return false;
  }
  replay::RunPlayer player(world);
  if (!player.begin(run, error)) return false;
  if (!ghost) {
    while (player.step()) {
    }
  } else {
    GhostOfRide sampling(world, run);
    sampling.sample();
    while (player.step()) sampling.sample();
    *ghost = sampling.take();
  }
  result = player.result();
  return true;
}

int verifyRunFile(const std::string& path, std::ostream& out, std::ostream& err,
                  const std::string& ghostFile) {
  std::string error;
  std::optional<replay::RunRecord> run = replay::RunArchive::load(path, error);
  if (!run) {
    err << "throttle-yard: " << error << "\n";
    return 2;
  }
  replay::RunResult result;
  replay::GhostTrack ghost;
  if (!resimulateRun(*run, result, error, ghostFile.empty() ? nullptr : &ghost)) {
    err << "throttle-yard: " << path << ": " << error << "\n";
    return 2;
  }
  // The level is printed one higher than it is stored, 0 as 1; an unfinished ride gets its line
  // too, before status 1 is returned.
  out << "{\"level\":" << run->level + 1 << ",\"rider\":" << run->rider
      << ",\"finished\":" << (result.finished ? "true" : "false") << ",\"time\":" << result.time
      << ",\"money\":" << result.money << ",\"stars\":" << result.stars
      << ",\"recordedTime\":" << run->finishTime << ",\"recordedStars\":" << run->stars << "}\n";
  if (!result.finished) return 1;
  if (!ghostFile.empty()) {
    if (ghost.empty()) {
      err << "throttle-yard: " << path << ": the ride left no ghost\n";
      return 2;
    }
    if (!replay::GhostFile::save(ghostFile, ghost, error)) {
      err << "throttle-yard: " << error << "\n";
      return 2;
    }
  }
  return 0;
}

}  // namespace content
