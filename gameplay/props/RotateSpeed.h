#pragma once
// Turns a template part about its local z axis at `speed` degrees per second of game time,
// keeping its angle in [0, 360); it starts again from 0 each time the part is placed, so a
// level rides the same every time.
#include "engine/core/Behaviour.h"

namespace game {

class RotateSpeed : public engine::Behaviour {
 public:
  ENGINE_CLONEABLE(RotateSpeed)

  float speed = 20.0f;  // degrees per second
  float angle = 0.0f;   // degrees, in [0, 360)

 protected:
  void onEnable() override;
  void update() override;
};

}  // namespace game
