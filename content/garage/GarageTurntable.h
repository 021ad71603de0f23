#pragma once
// Turns the garage's stand slowly about its upright axis, so the rider on display shows his bike
// from every side. Runs on real time: the garage is a menu and never paused. No state besides
// its speed.
#include "engine/core/Behaviour.h"

namespace content {

class GarageTurntable : public engine::Behaviour {
 public:
  ENGINE_CLONEABLE(GarageTurntable)

  float degreesPerSecond = 24.0f;

 protected:
  void update() override;
};

}  // namespace content
