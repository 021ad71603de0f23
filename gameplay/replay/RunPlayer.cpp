#include "replay/RunPlayer.h"

#include <algorithm>
#include <limits>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "game/CakeFactory.h"
#include "game/LevelData.h"
#include "menus/TouchZone.h"
#include "props/PropClock.h"
#include "props/StarAnim.h"
#include "replay/PropPhase.h"
#include "replay/RunRecorder.h"
#include "shared/Tags.h"

namespace replay {
namespace {

// Frames the game may take to reach a state a replay waits for (screens opening, the level
// start behind the door wipe): far more than it needs, so a broken scene ends the replay.
constexpr int kMaxWaitFrames = 1200;
constexpr float kWaitFrameTime = 1.0f / 60.0f;

}  // namespace

RunPlayer::~RunPlayer() {
  // The recorded leans and throttle stood in for the keys: the keys drive again.
  world_.input().setAxisOverride("Vertical", std::numeric_limits<float>::quiet_NaN());
  world_.input().setAxisOverride("Horizontal", std::numeric_limits<float>::quiet_NaN());
  if (holdingInstructions_) game::TouchZone::bInstructionsDisplayed = instructionsWereDisplayed_;
  if (auto* clock = shiftedPropClock_ ? world_.findSystem<game::PropClock>() : nullptr)
    clock->follow();
}

bool RunPlayer::begin(const RunRecord& run, std::string& error) {
  run_ = run;
  next_ = 0;
  engine::SceneObject* cake = world_.findWithTag(game::Tags::cake);
  engine::SceneObject* controller = world_.findWithTag(game::Tags::gameController);
  game::LevelData* levelData = cake ? cake->getComponent<game::LevelData>() : nullptr;
  cakeFactory_ = cake ? cake->getComponent<game::CakeFactory>() : nullptr;
  recorder_ = cake ? cake->getComponent<RunRecorder>() : nullptr;
  touchZone_ = controller ? controller->getComponent<game::TouchZone>() : nullptr;
  if (!levelData || !cakeFactory_ || !recorder_ || !touchZone_) {
    error = "the game scene is not loaded";
    return false;
  }
  auto waitFor = [this](auto condition) {
    for (int i = 0; i < kMaxWaitFrames && !condition(); ++i) world_.runFrame(kWaitFrameTime);
    return condition();
  };
  if (!waitFor([this] { return touchZone_->doorOpened; })) {
    error = "the game never showed its first screen";
    return false;
  }
  if (run.frames.empty()) {
    error = "the run has no frames";
    return false;
  }
  recorder_->bRecording = false;
  if (!holdingInstructions_) {
    instructionsWereDisplayed_ = game::TouchZone::bInstructionsDisplayed;
    holdingInstructions_ = true;
  }
  game::TouchZone::bInstructionsDisplayed = true;
  recorder_->forcedSeed = run.seed;
  game::CakeFactory::iSelectedRider = run.rider;
  levelData->SetRevezeSpeed(run.rider);
  // The level is set up where it was in the ridden run's first frame, as a level button does:
  // placed at once, behind the screen the doors close on; the inputs then read as recorded.
  using P = engine::World::FramePoint;
  constexpr P kPoints[] = {P::Input, P::Update, P::Routines, P::Late, P::EndOfFrame};
  const int starts = recorder_->runStarts();
  world_.atNextFrame(kPoints[static_cast<int>(run.startPoint)],
                     [this, levelData, level = run.level] {
                       game::CakeFactory::iCurrentLevel = level;
                       // The clock first: the parts take their places as they are placed.
                       PropPhase::setClock(world_, run_);
                       shiftedPropClock_ = true;
                       levelData->LoadLevel();
                       PropPhase::turnParts(world_, run_);
                       touchZone_->ClickLevel();
                       apply(run_.frames.front().input);
                     });
  // The first frame, and a second when the level was set up after the first's late update.
  while (next_ < run_.frames.size() && recorder_->runStarts() == starts && next_ < 2) step();
  if (recorder_->runStarts() == starts) {
    error = "level " + std::to_string(run.level + 1) + " never started";
    return false;
  }
  return true;
}

void RunPlayer::apply(const RunInput& input) {
  // The pad's throttle and brake mean exactly what the throttle and brake buttons mean.
  touchZone_->bAccelerate = input.has(RunInput::kAccelerate) || input.has(RunInput::kJoystick2);
  touchZone_->bBrake = input.has(RunInput::kBrake) || input.has(RunInput::kJoystick1);
  touchZone_->bFlipBack = input.has(RunInput::kFlipBack);
  touchZone_->bFlipFront = input.has(RunInput::kFlipFront);
  world_.input().setAxisOverride("Vertical", input.vertical);
  world_.input().setAxisOverride("Horizontal", input.horizontal);
}

float RunPlayer::prepareNextFrame() {
  const RunFrame& frame = run_.frames[next_++];
  apply(frame.input);
  world_.time().setTimeScale(frame.timeScale);
  // Again where the bike reads them, so that a touch on the screen cannot change them.
  world_.atNextFrame(engine::World::FramePoint::Update,
                     [this, input = frame.input] { apply(input); });
  return frame.deltaTime;
}

bool RunPlayer::step() {
  if (next_ >= run_.frames.size() || !touchZone_) return false;
  world_.runFrame(prepareNextFrame());
  return true;
}

RunResult RunPlayer::result() const {
  RunResult r;
  r.finished = game::CakeFactory::bLevelComplete;
  r.crashed = game::CakeFactory::bLevelFail;
  if (cakeFactory_) {
    r.time = cakeFactory_->fMin * 60.0f + cakeFactory_->fSec + cakeFactory_->fMilliSec;
    r.money = std::max(0, cakeFactory_->iCurrentMoney);
  }
  r.stars = std::clamp(game::StarAnim::iStars, 0, 3);
  return r;
}

}  // namespace replay
