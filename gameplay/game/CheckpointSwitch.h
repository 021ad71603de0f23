#pragma once
// The checkpoint of levels 11 to 20: a red lamp until the rider passes it, then a green one, a
// barrier plank that swings up about its local z axis and a switch sound. One instance on each
// checkpoint copy, switched when the rider passes it (RunEvents::checkpointReached); it owns only
// whether it has switched since it was last enabled, which the red lamp's activity tells. Placing
// the level (which activates the copy) re-arms it.
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

namespace game {

class CheckpointSwitch : public engine::Behaviour {
 public:
  ENGINE_CLONEABLE(CheckpointSwitch)

  CheckpointSwitch() = default;
  CheckpointSwitch(const CheckpointSwitch& other) = default;

  // Starts the switch routine once per placement; later calls do nothing.
  void SwitchToGreen();
  // The rider has passed it since it was placed (its red lamp is out).
  bool passed() const;
  // Lamps to green, the sound, then the plank lifted by 5 degrees a frame from -90 to 0 (18
  // frames), then one more frame.
  engine::Routine ActivateCheckpoint();

  void remapReferences(const engine::CloneMap& map) override;

  // --- scene wiring (on the checkpoint template) ---
  engine::SceneObject* redLight = nullptr;
  engine::SceneObject* greenLight = nullptr;
  engine::Transform* plank = nullptr;

 protected:
  // Red lamp on, green off, plank down at (0, 0, -90).
  void onEnable() override;
};

}  // namespace game
