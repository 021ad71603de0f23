/*
 * Polls the ride's static crash flag and blast counter every frame and turns a change since the
 * last frame into a rumble request. The same update pauses a ride through TouchZone when the
 * gamepad is lost.
 */
#include "menus/PadFeedback.h"

#include "bike/MotorcycleController.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/store/KeyValueStore.h"
#include "menus/TouchZone.h"
#include "props/BarrelBlast.h"

namespace game {

bool PadFeedback::enabledIn(engine::World& world) {
  return world.system<engine::KeyValueStore>().getInt(kSettingKey, 1) != 0;
}

void PadFeedback::setEnabledIn(engine::World& world, bool on) {
  auto& store = world.system<engine::KeyValueStore>();
  store.setInt(kSettingKey, on ? 1 : 0);
  store.flush();
}

void PadFeedback::start() {
  touchZone_ = gameObject().getComponent<TouchZone>();
  // Starting from the current values keeps earlier crashes and blasts from rumbling now.
  wasCrashed_ = MotorcycleController::crashed;
  seenBlasts_ = BarrelBlast::blasts;
}

void PadFeedback::rumble(float strength, int milliseconds) {
  // Read at each request, so a changed setting counts from the next rumble.
  if (!enabledIn(world())) return;
  world().input().requestRumble(strength, milliseconds);
  ++rumbles_;
}

void PadFeedback::update() {
  const engine::Input& input = world().input();
  if (input.gamepadLost() && touchZone_ && touchZone_->menuState == MenuState::InGame)
    touchZone_->Pause();
  // A crash: the moment the rider is down.
  const bool crashed = MotorcycleController::crashed;
  if (crashed && !wasCrashed_) rumble(kCrashStrength, kCrashMilliseconds);
  wasCrashed_ = crashed;
  // A blast: every barrel that blows up.
  if (BarrelBlast::blasts != seenBlasts_) {
    // Catches up in one step: going from 2 to 5 blasts within a frame gives one rumble.
    seenBlasts_ = BarrelBlast::blasts;
    rumble(kBlastStrength, kBlastMilliseconds);
  }
}

}  // namespace game
