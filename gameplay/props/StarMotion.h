#pragma once
// Spins a star pickup about its own y axis, 100 degrees per second of game time. No state.
#include "engine/core/Behaviour.h"

namespace game {

class StarMotion : public engine::Behaviour {
 public:
  ENGINE_CLONEABLE(StarMotion)
  static constexpr float kDegreesPerSecond = 100.0f;

 protected:
  void update() override;
};

}  // namespace game
