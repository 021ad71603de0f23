#pragma once
// Records every run as it is ridden: from the frame in which its level is set up, the frame
// time, the time scale and the driving inputs the bike reads (the four buttons of the riding
// screen, the "Vertical" and "Horizontal" axes, joystick 1 buttons 1 and 2), until the run is
// scored or fails for good. A finished run goes to the run archive (the level's last run, and its
// best when it beats the one kept). Sits on the game-state object (tag "Cake"); owns the run being
// recorded.
//
// At the start of each run, recorded or replayed, it also puts the game into the state every
// replay of that run starts from: the random generator is seeded with the run's seed, the next
// frame's fixed steps start afresh, and at the first of them (after the replaced bike is gone)
// the physics forgets its past. A replay in a fresh game then takes exactly the same steps. The
// record also keeps where the level's moving parts stood (replay/PropPhase), which the replay
// puts back.
//
// Beside the inputs it samples the live bike's pose against the level clock (the ghost track);
// a finished run that becomes the level's best keeps its track as the level's ghost.
#include <cstdint>
#include <functional>
#include <optional>

#include "engine/core/Behaviour.h"
#include "replay/GhostSampler.h"
#include "replay/RunRecord.h"

namespace game {
class CakeFactory;
class LevelData;
class TouchZone;
}  // namespace game

namespace replay {

class RunRecorder : public engine::Behaviour {
 public:
  ENGINE_CLONEABLE(RunRecorder)

  // Off: nothing is recorded or kept (a replay being watched, or a game that must not save).
  bool bRecording = true;
  // Where finished runs go; the game's data folder unless a test says otherwise.
  std::function<void(const RunRecord&)> keepRun;
  // Where a finished run's ghost track goes, after keepRun; by default beside the level's best
  // run when the run became it.
  std::function<void(const RunRecord&, const GhostTrack&)> keepGhost;

  // The run being recorded, if any.
  const std::optional<RunRecord>& current() const { return run_; }
  // The last run that ended (finished or failed), for the level-complete screen's replay.
  const std::optional<RunRecord>& lastRun() const { return last_; }
  // A level-complete screen shown again after its run was watched offers that run once more.
  void restoreLastRun(RunRecord run) { last_ = std::move(run); }
  // The ghost track of the run being recorded, or of the last one that ended.
  const GhostTrack& ghostTrack() const { return ghost_.track(); }

  // A replay asks for the seed of the run it replays; the next run start uses it once.
  std::optional<uint64_t> forcedSeed;
  // Level starts seen so far (RunPlayer waits for the one it asked for).
  int runStarts() const { return runStarts_; }

 protected:
  void start() override;
  void fixedUpdate() override;
  void lateUpdate() override;

 private:
  void finish(RunOutcome outcome);
  RunInput readInput() const;
  void sampleGhost(bool force);

  game::LevelData* levelData_ = nullptr;
  game::TouchZone* touchZone_ = nullptr;
  game::CakeFactory* cakeFactory_ = nullptr;
  // The frame before this one, in case a level is set up after the late update of a frame.
  RunFrame previousFrame_;
  int64_t previousFrameNumber_ = -1;
  double previousPropClock_ = 0.0;
  int seenLevelStarts_ = 0;
  int runStarts_ = 0;
  bool restartPhysicsHistory_ = false;
  std::optional<RunRecord> run_;
  double runGameSeconds_ = 0.0;  // the game time run_ covers
  std::optional<RunRecord> last_;
  GhostSampler ghost_;
};

}  // namespace replay
