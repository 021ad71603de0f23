#pragma once
// The rider's body trigger: turns what the rider touches into game events (finish, finish
// barrels, stars, checkpoints) or into a crash request. One instance on the rider's body
// trigger inside each bike copy; what it turns them into is announced (RunEvents). The
// class-wide flag lives for a run and is cleared by the level-state reset.
#include "engine/core/Behaviour.h"

namespace engine {
class SceneObject;
}

namespace game {

class RiderTrigger : public engine::Behaviour {
 public:
  ENGINE_CLONEABLE(RiderTrigger)

  // The rider has hit the finish barrels in this run.
  static inline bool bFinishBarrel = false;

  void onTriggerEnter(engine::Collider& other) override;

  // Collects a star touched by the rider or the bike: hides it, plays the pickup and announces
  // it (the level state pays level index x 10 + 10 and makes the star burst). Shared with
  // RevezeObstacleTrigger.
  static void collectStar(engine::World& world, engine::SceneObject& star);
};

}  // namespace game
