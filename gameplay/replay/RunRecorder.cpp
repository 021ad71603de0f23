/*
 * Samples the driving inputs and frame timing in each late update and builds a RunRecord from
 * them. A change in the level's start count drops the run in progress, reseeds the random
 * generator and, while recording is on, opens a new record. Later frames are appended until the
 * level is complete; finish() then passes the run and its ghost to the keep callbacks. Fixed
 * updates only carry out the physics restart that a level start asks for.
 */
#include "replay/RunRecorder.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/store/KeyValueStore.h"
#include "game/CakeFactory.h"
#include "game/LevelData.h"
#include "menus/TouchZone.h"
#include "props/PropClock.h"
#include "props/StarAnim.h"
#include "replay/GhostFile.h"
#include "replay/PropPhase.h"
#include "replay/RunArchive.h"
#include "replay/RunFormat.h"
#include "shared/PadActions.h"
#include "shared/Tags.h"

namespace replay {

void RunRecorder::start() {
  if (engine::SceneObject* cake = world().findWithTag(game::Tags::cake)) {
    levelData_ = cake->getComponent<game::LevelData>();
    cakeFactory_ = cake->getComponent<game::CakeFactory>();
  }
  if (engine::SceneObject* controller = world().findWithTag(game::Tags::gameController)) {
    touchZone_ = controller->getComponent<game::TouchZone>();
  }
  // Takes the present count as already seen, so only level starts after this point open a run.
  if (levelData_) seenLevelStarts_ = levelData_->iLevelStarts;
  // Callbacks set before start() runs stay in place; only empty ones get the data-folder defaults,
  // whose failures are just logged.
  if (!keepRun) {
    keepRun = [](const RunRecord& run) {
      std::string error;
      if (!RunArchive::inDataFolder().keep(run, error)) {
        engine::logWarning("the run could not be kept: " + error);
      }
    };
  }
  if (!keepGhost) {
    keepGhost = [](const RunRecord& run, const GhostTrack& track) {
      std::string error;
      if (!GhostFile::keepIfBest(RunArchive::inDataFolder(), run, track, error)) {
        engine::logWarning("the ghost of the run could not be kept: " + error);
      }
    };
  }
}

void RunRecorder::sampleGhost(bool force) {
  if (!levelData_ || !cakeFactory_) return;
  // The three parts add up to seconds: 1, 23 and 0.5 give 83.5.
  const float clock = cakeFactory_->fMin * 60.0f + cakeFactory_->fSec + cakeFactory_->fMilliSec;
  ghost_.sample(levelData_->goPlayer.get(), clock, force);
}

// Acts once per request: lateUpdate() raises the flag at a level start, and the next fixed update
// clears it and restarts the history.
void RunRecorder::fixedUpdate() {
  if (!restartPhysicsHistory_) return;
  restartPhysicsHistory_ = false;
  world().system<engine::PhysicsWorld>().restartSimulationHistory();
}

// Touch buttons and pad actions keep separate bits, so accelerate held on both gives 0x01 | 0x20 =
// 0x21. Without a touch zone the four button bits stay clear.
RunInput RunRecorder::readInput() const {
  RunInput input;
  if (touchZone_) {
    if (touchZone_->bAccelerate) input.buttons |= RunInput::kAccelerate;
    if (touchZone_->bBrake) input.buttons |= RunInput::kBrake;
    if (touchZone_->bFlipBack) input.buttons |= RunInput::kFlipBack;
    if (touchZone_->bFlipFront) input.buttons |= RunInput::kFlipFront;
  }
  const engine::Input& in = world().input();
  // The pad's brake and throttle, whichever pad inputs the player gave them.
  if (in.padAction(game::PadActions::brake)) input.buttons |= RunInput::kJoystick1;
  if (in.padAction(game::PadActions::throttle)) input.buttons |= RunInput::kJoystick2;
  input.vertical = std::clamp(in.axisRaw("Vertical"), -1.0f, 1.0f);
  input.horizontal = std::clamp(in.axisRaw("Horizontal"), -1.0f, 1.0f);
  return input;
}

void RunRecorder::lateUpdate() {
  const RunFrame thisFrame{world().time().unscaledDeltaTime(), world().time().frameTimeScale(),
                           readInput()};
  const int64_t frameNumber = world().time().frameCount();
  const double propClock = world().system<game::PropClock>().now(world());
  if (levelData_ && levelData_->iLevelStarts != seenLevelStarts_) {
    // A new level start ends whatever was being recorded without keeping it.
    seenLevelStarts_ = levelData_->iLevelStarts;
    // Counted even when nothing is recorded, because RunPlayer::begin() watches runStarts() to
    // learn that its level has started.
    ++runStarts_;
    run_.reset();
    // A forced seed serves one level start and is then cleared; otherwise a fresh one is drawn.
    // Seeding also happens with recording off, which is how a replay gets its run's random
    // sequence.
    const uint64_t seed = forcedSeed ? *forcedSeed : world().random().next();
    forcedSeed.reset();
    world().random().seed(seed);
    world().restartFixedStepPhase();
    restartPhysicsHistory_ = true;
    const int level = game::CakeFactory::iCurrentLevel;
    if (bRecording && level >= 0 && level < RunRecord::kLevelCount) {
      RunRecord run;
      run.level = level;
      run.rider = std::clamp(game::CakeFactory::iSelectedRider, 0, RunRecord::kRiderCount - 1);
      run.seed = seed;
      using P = engine::World::FramePoint;
      // Start counts as Update and Draw as EndOfFrame, since the record knows only five points.
      switch (levelData_->levelStartPoint) {
        case P::Update:
        case P::Start:
          run.startPoint = RunStartPoint::Update;
          break;
        case P::Routines:
          run.startPoint = RunStartPoint::Routines;
          break;
        case P::Late:
          run.startPoint = RunStartPoint::Late;
          break;
        case P::Draw:
        case P::EndOfFrame:
          run.startPoint = RunStartPoint::EndOfFrame;
          break;
        default:
          run.startPoint = RunStartPoint::Input;
          break;
      }
      // Set up after the last frame's late update: that frame is the run's first.
      const bool setUpLastFrame =
          levelData_->levelStartFrame < frameNumber && previousFrameNumber_ == frameNumber - 1;
      // A level set up at the end of frame 100 is noticed in frame 101, so the run opens with
      // both. The saved sample is used only if it came from frame 100.
      if (setUpLastFrame) run.frames.push_back(previousFrame_);
      run.frames.push_back(thisFrame);
      runGameSeconds_ = 0.0;
      for (const RunFrame& frame : run.frames) runGameSeconds_ += RunRecord::gameSeconds(frame);
      // The clock must belong to the run's first frame, hence the saved value when that was the
      // previous one.
      PropPhase::capture(world(), setUpLastFrame ? previousPropClock_ : propClock, run);
      run_ = std::move(run);
      ghost_.begin();
      sampleGhost(false);
    }
  } else if (run_) {
    runGameSeconds_ += RunRecord::gameSeconds(thisFrame);
    // Checked before appending, so the frame list never exceeds kMaxFrames. Once dropped, the run
    // stays empty and further frames are ignored until the next level start.
    if (run_->frames.size() >= RunFormat::kMaxFrames ||
        runGameSeconds_ > RunRecord::kMaxGameSeconds) {
      run_.reset();  // longer than any run worth keeping, and than the reader accepts
    } else {
      // Appended before the finish check, so the finishing frame is part of the record.
      run_->frames.push_back(thisFrame);
      sampleGhost(game::CakeFactory::bLevelComplete || game::CakeFactory::bLevelFail);
      // A crash does not end the recording: on levels with a checkpoint the run goes on from
      // there, and a run that never finishes is dropped at the next level start.
      if (game::CakeFactory::bLevelComplete) finish(RunOutcome::Finished);
    }
  }
  // Saved on every late update, recording or not, because the next one may find a level start that
  // belongs to this frame.
  previousFrame_ = thisFrame;
  previousFrameNumber_ = frameNumber;
  previousPropClock_ = propClock;
}

// Needs a run in progress. Emptying run_ here keeps later frames, where the level still counts as
// complete, from finishing it again.
void RunRecorder::finish(RunOutcome outcome) {
  RunRecord run = std::move(*run_);
  run_.reset();
  run.outcome = outcome;
  if (cakeFactory_) {
    run.finishTime = cakeFactory_->fMin * 60.0f + cakeFactory_->fSec + cakeFactory_->fMilliSec;
    run.money = std::max(0, cakeFactory_->iCurrentMoney);
  }
  run.stars = std::clamp(game::StarAnim::iStars, 0, 3);
  // A game that must not save (--no-save, a second copy on the same data folder) keeps no runs
  // either; the run can still be watched from the level-complete screen.
  const bool saving = world().system<engine::KeyValueStore>().savingEnabled();
  if (outcome == RunOutcome::Finished && saving && keepRun) keepRun(run);
  ghost_.track().takeIdentityOf(run);
  if (outcome == RunOutcome::Finished && saving && keepGhost) keepGhost(run, ghost_.track());
  // Moved last, because both callbacks and the ghost's identity still read the run above.
  last_ = std::move(run);
}

}  // namespace replay
