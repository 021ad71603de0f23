#pragma once
// The rider's trigger: turns the rider's touches into game events (stars, checkpoints,
// finish, crash). One instance on the rider.
#include "engine/core/Behaviour.h"

namespace game {

class RiderTrigger : public engine::Behaviour {
 public:
  ENGINE_CLONEABLE(RiderTrigger)

  // The rider has hit the finish barrels in this run.
  static inline bool bFinishBarrel = false;
};

}  // namespace game
