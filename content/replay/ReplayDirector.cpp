#include "content/replay/ReplayDirector.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "content/screens/ScreenKit.h"
#include "engine/ads/AdService.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiSystem.h"
#include "menus/Catalogue.h"
#include "menus/TouchZone.h"
#include "shared/Tags.h"

namespace content {
namespace {

using namespace content::kit;

constexpr float kWaitFrame = 1.0f / 60.0f;
constexpr float kSeekStepSeconds = 5.0f;
// A seek rides at most this many frames, or this long, between two window frames.
constexpr int kSeekSliceFrames = 240;
constexpr auto kSeekSliceTime = std::chrono::milliseconds(25);

std::string clockText(float seconds) {
  const int tenths = static_cast<int>(std::floor(std::max(0.0f, seconds) * 10.0f));
  char text[32];
  std::snprintf(text, sizeof text, "%02d:%02d.%d", tenths / 600, (tenths / 10) % 60, tenths % 10);
  return text;
}

void setDrawing(engine::World& world, bool on) {
  if (auto* renderer = world.findSystem<engine::Renderer>()) renderer->setDrawingEnabled(on);
}

ReplayDirector* gListening = nullptr;
std::optional<replay::RunRecord> gRequest;

}  // namespace

void requestReplay(const replay::RunRecord& run) {
  if (gListening) gRequest = run;
}

bool replaysAvailable() {
  return gListening != nullptr;
}

ReplayDirector::ReplayDirector(replay::RunRecord run, bool benchmark)
    : run_(std::move(run)), benchmark_(benchmark) {}

ReplayDirector::ReplayDirector() : idle_(true), fromGame_(true) {
  gListening = this;
}

ReplayDirector::~ReplayDirector() {
  if (gListening == this) gListening = nullptr;
  gRequest.reset();
}

void ReplayDirector::stop(engine::World& world) {
  if (!fromGame_) {
    world.requestQuit();
    return;
  }
  // Back to the game: its scene is built again from the saved progress, on its first screen.
  status_ = nullptr;
  scrub_ = nullptr;
  player_.reset();
  idle_ = true;
  started_ = false;
  paused_ = false;
  ended_ = false;
  backRequest_ = false;
  pauseRequests_ = 0;
  seekRequest_.reset();
  seekTarget_.reset();
  speedRequest_ = 0;
  speed_ = 1.0f;
  world.time().setTimeScale(1.0f);
  // The replay's level end wrote its money and stars into the store: the progress in memory
  // goes back to what it was, including what could not be saved yet (never what is on disk).
  auto& store = world.system<engine::KeyValueStore>();
  store.restore(std::move(progress_));
  store.setSavingEnabled(resumeSaving_);
  world.loadScene(world.activeSceneIndex());
  returnPending_ = cameFrom_.has_value();
  holdingKeys_ = true;
  holdKeysUntilReleased(world);
}

void ReplayDirector::holdKeysUntilReleased(engine::World& world) {
  // The key that ended the replay is let go in the game's scene: its release must not act there
  // too (Escape on the level-complete screen would go on to the main menu). A key is up as soon
  // as it is let go, but its release is read in the frame after: the keys come back one frame
  // later still. Held, not just pressed this frame: a player's press lasts several frames.
  const engine::Input& input = world.input();
  const bool held = input.key(engine::Key::Escape) || input.key(engine::Key::Backspace);
  if (held) {
    releaseFrames_ = 1;
  } else if (releaseFrames_ > 0) {
    --releaseFrames_;
  } else {
    holdingKeys_ = false;
  }
  // Set where the frame reads its input, after what the scene's own start-up asked for there.
  world.atNextFrame(engine::World::FramePoint::Input, [&world, enabled = !holdingKeys_] {
    engine::SceneObject* controller = world.findWithTag(game::Tags::gameController);
    if (auto* zone = controller ? controller->getComponent<game::TouchZone>() : nullptr)
      zone->bKeysEnabled = enabled;
  });
}

void ReplayDirector::returnToWhereItWasAsked(engine::World& world) {
  // Once the rebuilt scene has shown its first screen, before its doors have drawn anything
  // else: the screen the player left comes up in its place.
  if (world.activeSceneName() != "Game") return;
  engine::SceneObject* controller = world.findWithTag(game::Tags::gameController);
  auto* zone = controller ? controller->getComponent<game::TouchZone>() : nullptr;
  if (!zone || !zone->doorOpened) return;
  returnPending_ = false;
  if (!cameFrom_->restore(world))
    std::fprintf(stderr, "throttle-yard: the level-complete screen cannot be shown again\n");
  cameFrom_.reset();
}

float ReplayDirector::runTime(size_t frames) const {
  double t = 0.0;
  for (size_t i = 0; i < frames && i < run_.frames.size(); ++i) {
    t += static_cast<double>(run_.frames[i].deltaTime) * run_.frames[i].timeScale;
  }
  return static_cast<float>(t);
}

bool ReplayDirector::start(engine::World& world) {
  player_ = std::make_unique<replay::RunPlayer>(world);
  std::string error;
  setDrawing(world, false);
  const bool ok = player_->begin(run_, error);
  setDrawing(world, true);
  if (!ok) {
    std::fprintf(stderr, "throttle-yard: the replay cannot start: %s\n", error.c_str());
    failed_ = true;
    if (fromGame_) {
      stop(world);
      failed_ = false;
    } else {
      world.requestQuit();
    }
    return false;
  }
  // A replay is watched, not played: the interstitial its level start asked for is dropped, and
  // no ad shows over the run. The game's scene, built again when the replay ends, turns them on.
  if (auto* ads = engine::AdService::instance()) {
    engine::AdSettings off = ads->settings();
    off.enabled = false;
    ads->setSettings(std::move(off));
  }
  if (engine::SceneObject* controller = world.findWithTag(game::Tags::gameController)) {
    // Escape and R belong to the replay, not to the riding screen under it.
    if (auto* tz = controller->getComponent<game::TouchZone>()) tz->bKeysEnabled = false;
  }
  if (!benchmark_) buildOverlay(world);
  // Keys pressed before the replay began (the click that asked for it...) are not its own.
  if (!seekTarget_) forgetPresses(world);
  benchStart_ = std::chrono::steady_clock::now();
  return true;
}

void ReplayDirector::buildOverlay(engine::World& world) {
  engine::SceneObject* canvas = world.find("Canvas");
  if (!canvas) return;
  // The riding screen stays for its clock, money and progress; its controls give way to the
  // replay's.
  for (const char* control :
       {"Pause", "Restart", "FlyThrough", "LeanBack", "LeanFront", "Brake", "Throttle"}) {
    if (engine::SceneObject* o = world.find(std::string("Canvas/InGame/") + control)) {
      o->setActive(false);
    }
  }
  engine::SceneObject& root = screenRoot(world, "Replay", *canvas);
  // Nothing of the game under the replay takes a touch: only the replay's own controls do.
  fill(world, "Shield", root, glm::vec4(0.0f), true);
  // Just above the replay's controls: the riding screen's signs (SLOW DOWN!) keep the top.
  engine::SceneObject& top = panel(world, "Status", root, {0, 140}, {700, 56}, {0.5f, 0.0f});
  status_ = &caption(world, top, "REPLAY", 28, kGold);
  // 900 wide: inside the 960 of a 4:3 screen with a margin on each side.
  engine::SceneObject& bar = panel(world, "Controls", root, {0, 20}, {900, 110}, {0.5f, 0.0f});
  button(world, "Back", bar, {-365, 0}, {140, 80}, "BACK", kRed, [this] { backRequest_ = true; });
  button(world, "Pause", bar, {-220, 0}, {130, 80}, "❚❚ / ▶", kGreen, [this] { ++pauseRequests_; });
  button(world, "Slower", bar, {-110, 0}, {80, 80}, "−", kBlue, [this] { --speedRequest_; });
  button(world, "Faster", bar, {-20, 0}, {80, 80}, "+", kBlue, [this] { ++speedRequest_; });
  engine::SceneObject& scrubArea = widget(world, "Scrub", bar, {230, 0}, {360, 40});
  scrub_ = &scrubArea.addComponent<engine::Slider>();
  scrub_->fillColor = kOrange;
  scrub_->thumbSize = {40, 52};
  scrub_->thumbTexture = disc();
  scrub_->onChange = [this](float v) {
    seekRequest_ = static_cast<size_t>(v * static_cast<float>(run_.frames.size()));
  };
  updateOverlay(world);
}

void ReplayDirector::updateOverlay(engine::World& world) {
  if (!status_ || !player_) return;
  char numbers[96];
  std::snprintf(numbers, sizeof numbers, " %02d   %s / %s   %sx", run_.level + 1,
                clockText(runTime(player_->frame())).c_str(),
                clockText(runTime(run_.frames.size())).c_str(),
                speed_ == std::floor(speed_) ? std::to_string(static_cast<int>(speed_)).c_str()
                                             : (speed_ == 0.5f ? "0.5" : "0.25"));
  using game::Catalogue;
  std::string text = Catalogue::tr("REPLAY") + "  " + Catalogue::tr("LEVEL") + numbers;
  if (paused_) text += "   " + Catalogue::tr("PAUSED");
  if (ended_) text += "   " + Catalogue::tr("END");
  status_->setText(text);
  if (scrub_ && !scrub_->isDragging() && !run_.frames.empty()) {
    scrub_->setValueWithoutNotify(static_cast<float>(player_->frame()) /
                                  static_cast<float>(run_.frames.size()));
  }
  if (auto* renderer = world.findSystem<engine::Renderer>()) renderer->invalidate();
}

uint32_t ReplayDirector::newPresses(const engine::World& world, engine::Key key) {
  uint32_t& seen = seenPresses_[static_cast<size_t>(key)];
  const uint32_t now = world.input().keyPresses(key);
  const uint32_t presses = now - seen;
  seen = now;
  return presses;
}

void ReplayDirector::forgetPresses(const engine::World& world) {
  for (size_t k = 0; k < seenPresses_.size(); ++k)
    seenPresses_[k] = world.input().keyPresses(static_cast<engine::Key>(k));
}

void ReplayDirector::handleKeys(engine::World& world) {
  // Counted presses, not this frame's key state: at a higher speed several game frames run
  // between two looks, and a press seen by one of them would otherwise be lost.
  using engine::Key;
  pauseRequests_ += static_cast<int>(newPresses(world, Key::Space) + newPresses(world, Key::P));
  speedRequest_ += static_cast<int>(newPresses(world, Key::Up));
  speedRequest_ -= static_cast<int>(newPresses(world, Key::Down));
  if (newPresses(world, Key::Escape) + newPresses(world, Key::Backspace) > 0) backRequest_ = true;
  const uint32_t right = newPresses(world, Key::Right);
  const uint32_t left = newPresses(world, Key::Left);
  const bool home = newPresses(world, Key::Home) > 0;
  if (!player_) return;
  const size_t step = static_cast<size_t>(kSeekStepSeconds * 60.0f);
  size_t target = seekRequest_.value_or(seekTarget_.value_or(player_->frame()));
  if (home) target = 0;
  if (right > 0) target = std::min(run_.frames.size(), target + step * right);
  if (left > 0) target = target > step * left ? target - step * left : 0;
  if (home || right > 0 || left > 0) seekRequest_ = target;
}

void ReplayDirector::seekTo(engine::World& world, size_t frame) {
  frame = std::min(frame, run_.frames.size());
  if (!player_ || frame < player_->frame()) {
    // Back: the game scene is built again and the run ridden from its start.
    status_ = nullptr;
    scrub_ = nullptr;
    player_.reset();
    seekTarget_ = frame;  // keeps start() from forgetting presses made meanwhile
    world.loadScene(world.activeSceneIndex());
    setDrawing(world, false);
    for (int i = 0; i < 10 && world.activeSceneName() != "Game"; ++i) world.runFrame(kWaitFrame);
    setDrawing(world, true);
    if (!start(world)) {
      seekTarget_.reset();
      return;
    }
  }
  seekTarget_ = frame;
  budget_ = 0.0;
}

bool ReplayDirector::continueSeek(engine::World& world) {
  if (!seekTarget_ || !player_) return true;
  const auto until = std::chrono::steady_clock::now() + kSeekSliceTime;
  setDrawing(world, false);
  for (int i = 0; i < kSeekSliceFrames && player_->frame() + 1 < *seekTarget_; ++i) {
    if (!player_->step() || std::chrono::steady_clock::now() >= until) break;
  }
  setDrawing(world, true);
  const bool there = player_->frame() + 1 >= *seekTarget_ || player_->frame() >= run_.frames.size();
  if (there) seekTarget_.reset();
  ended_ = player_->frame() >= run_.frames.size();
  budget_ = 0.0;
  return there;
}

std::optional<float> ReplayDirector::clock(engine::World& world, float measured) {
  if (idle_) {
    if (holdingKeys_) holdKeysUntilReleased(world);
    if (returnPending_) returnToWhereItWasAsked(world);
    if (!gRequest) return measured;
    // A replay asked for by the game: a fresh game scene rides it.
    run_ = std::move(*gRequest);
    gRequest.reset();
    idle_ = false;
    failed_ = false;
    // Watching pays nothing and saves nothing: the progress is kept as it is now and put back
    // when the replay ends.
    auto& store = world.system<engine::KeyValueStore>();
    resumeSaving_ = store.savingEnabled();
    if (resumeSaving_) store.flush();
    progress_ = store.snapshot();
    store.setSavingEnabled(false);
    cameFrom_ = LevelCompletePicture::take(world);
    returnPending_ = false;
    world.loadScene(world.activeSceneIndex());
  }
  if (failed_) return measured;
  if (!started_) {
    // The start-up scene and the game's first screen pass as they always do.
    if (world.activeSceneName() != "Game") return measured;
    started_ = true;
    if (!start(world)) return measured;
  }
  if (!seekTarget_ &&
      (paused_ || (player_ && !benchmark_ && player_->frame() >= run_.frames.size()))) {
    // No frame runs while paused or at the end, so the replay cannot drift; the input is read
    // here instead, and the replay's own controls still take clicks.
    world.input().beginFrame();
    if (auto* ui = world.findSystem<engine::UiSystem>()) ui->onInput(world);
  }
  handleKeys(world);
  bool changed = false;
  if (backRequest_) {
    stop(world);
    return fromGame_ ? std::optional<float>(measured) : std::nullopt;
  }
  if (pauseRequests_ != 0) {
    if (pauseRequests_ % 2 != 0) paused_ = !paused_;
    pauseRequests_ = 0;
    changed = true;
  }
  if (speedRequest_ != 0) {
    for (; speedRequest_ > 0; --speedRequest_) speed_ = std::min(speed_ * 2.0f, kMaxSpeed);
    for (; speedRequest_ < 0; ++speedRequest_) speed_ = std::max(speed_ / 2.0f, kMinSpeed);
    changed = true;
  }
  if (seekRequest_) {
    const size_t target = *seekRequest_;
    seekRequest_.reset();
    seekTo(world, target);
  }
  if (!player_) return std::nullopt;
  if (seekTarget_) {
    // One slice of the seek a window frame; the held picture stays on screen meanwhile.
    continueSeek(world);
    updateOverlay(world);
    return std::nullopt;
  }
  if (benchmark_) {
    if (player_->frame() >= run_.frames.size()) {
      figures_.seconds =
          std::chrono::duration<double>(std::chrono::steady_clock::now() - benchStart_).count();
      ended_ = true;
      world.requestQuit();
      return std::nullopt;
    }
    // Every recorded frame is drawn, one a window frame, as fast as they come.
    ++figures_.frames;
    return player_->prepareNextFrame();
  }
  if (paused_ || player_->frame() >= run_.frames.size()) {
    ended_ = player_->frame() >= run_.frames.size();
    if (changed) updateOverlay(world);
    return std::nullopt;
  }
  // Real time times the speed decides how many recorded frames are due; all but the last run
  // without drawing.
  budget_ += static_cast<double>(std::min(measured, 0.25f)) * speed_;
  const float next = run_.frames[player_->frame()].deltaTime;
  if (budget_ < next) {
    if (changed) updateOverlay(world);
    return std::nullopt;
  }
  setDrawing(world, false);
  while (player_->frame() + 1 < run_.frames.size()) {
    const float dt = run_.frames[player_->frame()].deltaTime;
    const float after = run_.frames[player_->frame() + 1].deltaTime;
    if (budget_ < dt + after) break;
    budget_ -= dt;
    player_->step();
  }
  setDrawing(world, true);
  budget_ -= run_.frames[player_->frame()].deltaTime;
  updateOverlay(world);
  return player_->prepareNextFrame();
}

}  // namespace content
