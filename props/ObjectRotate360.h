#pragma once
// Turns a template part about its own x axis at `speed` hundred degrees per second of game time.
#include "engine/core/Behaviour.h"

namespace game {

class ObjectRotate360 : public engine::Behaviour {
 public:
  ENGINE_CLONEABLE(ObjectRotate360)

  float speed = 0.0f;  // hundreds of degrees per second

 protected:
  void update() override;
};

}  // namespace game
