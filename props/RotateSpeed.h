#pragma once
// Turns a template part about its local z axis at `speed` degrees per second of game time,
// keeping its angle in [0, 360) across re-placements.
#include "engine/core/Behaviour.h"

namespace game {

class RotateSpeed : public engine::Behaviour {
 public:
  ENGINE_CLONEABLE(RotateSpeed)

  float speed = 20.0f;  // degrees per second
  float angle = 0.0f;   // degrees, in [0, 360)

 protected:
  void update() override;
};

}  // namespace game
