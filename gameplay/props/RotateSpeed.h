#pragma once
// Turns a template part about its local z axis at `speed` degrees per second of game time,
// keeping its angle in [0, 360). The angle is kept when the part is taken away and placed again
// (a restart, another level), so the part turns on from where it stood.
#include "engine/core/Behaviour.h"

namespace game {

class RotateSpeed : public engine::Behaviour {
 public:
  ENGINE_CLONEABLE(RotateSpeed)

  float speed = 20.0f;  // degrees per second
  float angle = 0.0f;   // degrees, in [0, 360)

  // The angle the part had when it was last placed (enabled): where a run's record starts it.
  float angleWhenPlaced() const { return angleWhenPlaced_; }
  // Stands the part at `degrees` at once (a replay placing it as its run found it).
  void turnTo(float degrees);

 protected:
  void onEnable() override;
  void update() override;

 private:
  float angleWhenPlaced_ = 0.0f;
};

}  // namespace game
