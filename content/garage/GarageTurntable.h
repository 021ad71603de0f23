#pragma once
// Turns the garage's stand slowly about its upright axis, so the rider on display shows his bike
// from every side. Runs on real time: the garage is a menu and never paused. Comes to rest when
// the game is left alone, like every menu backdrop.
#include "content/scenery/LeftAlone.h"
#include "engine/core/Behaviour.h"

namespace content {

class GarageTurntable : public engine::Behaviour {
 public:
  ENGINE_CLONEABLE(GarageTurntable)

  float degreesPerSecond = 24.0f;

 protected:
  void update() override;

 private:
  LeftAlone alone_;
};

}  // namespace content
