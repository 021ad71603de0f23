/*
 * Runs a checkpoint's change from red to green. A listener registered for every world gets the
 * reached checkpoint's object and calls SwitchToGreen, which starts the ActivateCheckpoint
 * routine. The red lamp's active flag is the state that SwitchToGreen and passed() test, and
 * onEnable sets it back, so enabling the object again arms it for another pass.
 */
#include "game/CheckpointSwitch.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/CloneMap.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "shared/RunEvents.h"
#include "sound/SoundControl.h"

namespace game {
namespace {

// The checkpoint the rider passes switches to green.
[[maybe_unused]] const bool kListensInEveryWorld = RunEvents::forEveryWorld([](RunEvents& events) {
  events.checkpointReached.listen(Listener::LevelState, [](engine::SceneObject& checkpoint) {
    if (auto* light = checkpoint.getComponent<CheckpointSwitch>()) light->SwitchToGreen();
  });
});

}  // namespace

void CheckpointSwitch::remapReferences(const engine::CloneMap& map) {
  map.remap(redLight);
  map.remap(greenLight);
  map.remap(plank);
}

void CheckpointSwitch::onEnable() {
  if (redLight) redLight->setActive(true);
  if (greenLight) greenLight->setActive(false);
  if (plank) plank->setLocalEulerAngles(glm::vec3(0.0f, 0.0f, -90.0f));
}

void CheckpointSwitch::SwitchToGreen() {
  // Once the routine has put the red lamp out, this test turns further calls away; without a red
  // lamp the switch never starts.
  if (redLight && redLight->activeSelf()) startRoutine(ActivateCheckpoint());
}

bool CheckpointSwitch::passed() const {
  return redLight && !redLight->activeSelf();
}

engine::Routine CheckpointSwitch::ActivateCheckpoint() {
  if (redLight) redLight->setActive(false);
  if (greenLight) greenLight->setActive(true);
  if (auto* source = gameObject().getComponent<engine::AudioSource>()) {
    source->setVolume(SoundControl::fSoundLevel);
    source->play();
  }
  while (plank) {
    const glm::vec3 e = plank->localEulerAngles();
    // Read back through a rotation, a plank that reached 0 may report 359.9999: that is 0.
    const float z = e.z > 359.99f ? 0.0f : e.z;
    // The -90 set by onEnable reads back as 270. Steps of 5 take it to 355, then 360, which reads
    // as about 0 and ends the loop.
    if (z < 270.0f || z >= 360.0f) break;
    plank->setLocalEulerAngles(glm::vec3(e.x, e.y, z + 5.0f));
    co_await engine::nextFrame();
  }
  co_await engine::nextFrame();
}

}  // namespace game
