#include "camera/CameraLust.h"

#include <cmath>

#include <glm/trigonometric.hpp>

#include "camera/CameraTarget.h"
#include "engine/core/MathUtil.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Slider.h"
#include "shared/ClassWideState.h"
#include "shared/LevelCount.h"
#include "shared/SceneNames.h"
#include "shared/Tags.h"
#include "sound/SoundControl.h"

namespace game {
namespace {

[[maybe_unused]] const bool kResetRegistered =
    ClassWideState::registerReset([] { CameraLust::bReady = false; });

// The live object with this name among the scene's roots: an object already asked to be
// destroyed (the bike replaced in this frame) does not count.
engine::SceneObject* liveRoot(const engine::World& world, std::string_view name) {
  for (engine::SceneObject* o : world.roots())
    if (o->name() == name && !o->isDestroyed()) return o;
  return nullptr;
}

}  // namespace

CameraLust::CameraLust(const CameraLust& other)
    : Behaviour(other),
      camStart(other.camStart),
      camSkip(other.camSkip),
      camScroll(other.camScroll) {}

float CameraLust::flightSeconds(int levelIndex) {
  return static_cast<float>(levelIndex) * 1.2f + 10.0f;
}

std::string CameraLust::flightPathName(int levelIndex) {
  return "Path" + std::to_string(levelIndex + 1);
}

std::string CameraLust::scrollPathName(int levelIndex) {
  return "PathScroll" + std::to_string(levelIndex + 1);
}

void CameraLust::onEnable() {
  bReady = false;
  fPercent = 0.0f;
}

void CameraLust::start() {
  show(false);
  if (camSkip) camSkip->setActive(false);
  if (camScroll) camScroll->setActive(false);
}

engine::Slider* CameraLust::scrollBar() const {
  if (!camScroll || camScroll->transform().childCount() == 0) return nullptr;
  return camScroll->transform().child(0)->gameObject().getComponentInChildren<engine::Slider>(true);
}

void CameraLust::show(bool on) {
  showing_ = on;
  auto* cam = gameObject().getComponent<engine::Camera>();
  if (cam) cam->setEnabled(on);
  // The follow camera's picture would be hidden under this one: draw only one of them.
  if (engine::SceneObject* main = world().findWithTag(Tags::mainCamera))
    if (auto* mainView = main->getComponent<engine::Camera>(); mainView && cam)
      mainView->setEnabled(!on);
}

void CameraLust::SetPath(int levelNum, glm::vec3 /*position*/) {
  auto& tweens = world().system<engine::TweenSystem>();
  const std::string flight = flightPathName(levelNum);
  const std::vector<glm::vec3> points = tweens.pathPoints(flight);
  // A level without an authored flight has nothing to show.
  if (points.empty()) return;

  CameraTarget::bDisableGameBGM = false;
  if (engine::SceneObject* s = world().findWithTag(Tags::sound))
    if (auto* sound = s->getComponent<SoundControl>()) sound->Play_Music_Game();

  if (camScroll) camScroll->setActive(false);
  if (engine::Slider* bar = scrollBar()) bar->setValueWithoutNotify(1.0f);

  path = flight;
  pathScroll = scrollPathName(levelNum);

  tweens.stopAll(gameObject());
  transform().setPosition(points.front());
  engine::TweenSettings settings;
  settings.ease = engine::Ease::Linear;
  settings.onComplete = [this] { CameraReady(); };
  flight_ = tweens.moveAlongPath(gameObject(), path, flightSeconds(levelNum), settings);

  if (camSkip) camSkip->setActive(true);
  if (camStart) camStart->setActive(false);
  flying_ = true;
  handedOver_ = false;
  bike_ = liveRoot(world(), SceneNames::liveBike);
  hadBike_ = bike_.get() != nullptr;
  lastPosition_ = points.front();
  yaw_ = 0.0f;
  show(true);
}

void CameraLust::StartFlyThrough() {
  const int level = shared::CakeFactory::iCurrentLevel;
  if (level < 0 || level >= kLevelCount) return;
  if (flying_ || !shared::MotorcycleController::isReady || shared::MotorcycleController::crashed)
    return;
  // A new flight over the level hands over again at its end.
  bReady = false;
  SetPath(level);
}

void CameraLust::ReadyToPlay() {
  handOver(true);
}

void CameraLust::CameraReady() {
  handOver(false);
}

engine::SceneObject* CameraLust::findBikeCameraTarget() const {
  if (engine::SceneObject* rig = liveRoot(world(), SceneNames::reveze))
    if (engine::SceneObject* t = rig->find("Bike_Body/CameraTarget")) return t;
  // The live bike of the level assembly.
  if (engine::SceneObject* bike = liveRoot(world(), SceneNames::liveBike))
    if (engine::SceneObject* t = bike->find("Body/CameraTarget")) return t;
  return nullptr;
}

void CameraLust::handOver(bool stopMove) {
  // Only a flight hands over; outside one (keypad 5 in the menus) there is nothing to skip.
  if (!flying_ || bReady) return;
  bReady = true;
  if (engine::SceneObject* t = findBikeCameraTarget())
    if (auto* target = t->getComponent<CameraTarget>()) target->SetScrollCamera();
  auto& tweens = world().system<engine::TweenSystem>();
  if (stopMove) tweens.stopAll(gameObject());
  flying_ = false;
  handedOver_ = true;
  shared::MotorcycleController::isReady = true;
  if (camSkip) camSkip->setActive(false);
  if (camScroll) camScroll->setActive(true);
  if (camStart) camStart->setActive(true);  // the flight can be watched again
  fPercent = 0.0f;
  tweens.putOnPath(gameObject(), pathScroll, fPercent);
}

void CameraLust::ScrollCamera() {
  if (!bReady || !showing_) return;
  engine::Slider* bar = scrollBar();
  if (!bar) return;
  fPercent = 1.0f - bar->value();
  world().system<engine::TweenSystem>().putOnPath(gameObject(), pathScroll, fPercent);
}

void CameraLust::closeView() {
  world().system<engine::TweenSystem>().stopAll(gameObject());
  flying_ = false;
  handedOver_ = false;
  if (camSkip) camSkip->setActive(false);
  if (camScroll) camScroll->setActive(false);
  if (camStart) camStart->setActive(true);
  show(false);
}

void CameraLust::update() {
  if (world().input().key(engine::Key::Keypad5)) ReadyToPlay();
  if (!showing_) return;
  // The view is up until the run starts (the bike no longer waits), the level is set up again
  // (a new bike) or the bike crashed.
  const bool bikeGone = hadBike_ && (!bike_ || bike_->isDestroyed());
  if (!shared::MotorcycleController::isReady || shared::MotorcycleController::crashed || bikeGone) {
    if (flying_) bReady = true;  // the run started during the flight: no hand-over after it
    // The hand-over pulled the follow camera back for the look along the course; the ride
    // itself starts in the level's start framing again.
    if (handedOver_ && !bikeGone)
      if (engine::SceneObject* t = findBikeCameraTarget())
        if (auto* target = t->getComponent<CameraTarget>())
          target->startRoutine(target->CameraMove(t->transform().localPosition(), kRideDistance,
                                                  kRideHeight, kRideYaw));
    closeView();
    return;
  }
  // Look a little the way the camera travels, easing in and out.
  const glm::vec3 p = transform().position();
  const float dt = world().time().deltaTime();
  if (dt > 0.0f) {
    const float vx = (p.x - lastPosition_.x) / dt;
    const float wanted = std::fmax(-14.0f, std::fmin(14.0f, vx * 0.9f));
    yaw_ += (wanted - yaw_) * engine::clamp01(2.0f * dt);
  }
  lastPosition_ = p;
  // Tilted down towards the riding line, wherever the path takes the camera.
  const float pitch = glm::degrees(std::atan2(p.y - kLookHeight, std::fmax(1.0f, -p.z)));
  transform().setEulerAngles({pitch, yaw_, 0.0f});
}

}  // namespace game
