#pragma once
// The rider's body trigger: turns what the rider touches into game events (finish, finish
// barrels, stars, checkpoints) or into a crash request. One instance on the rider's body
// trigger inside each bike copy. The class-wide flag lives for a run and is cleared by the
// level-state reset.
#include "engine/core/Behaviour.h"

namespace engine {
class SceneObject;
}

namespace game {

class CakeFactory;

class RiderTrigger : public engine::Behaviour {
 public:
  ENGINE_CLONEABLE(RiderTrigger)

  // The rider has hit the finish barrels in this run.
  static inline bool bFinishBarrel = false;

  CakeFactory* cakeFactory = nullptr;  // found at start on the object tagged "Cake"

  void onTriggerEnter(engine::Collider& other) override;

  // Collects a star touched by the rider or the bike: hides it, plays the pickup, pays
  // (level index x 10 + 10) and makes the star burst. Shared with RevezeObstacleTrigger.
  static void collectStar(engine::World& world, engine::SceneObject& star);

 protected:
  void start() override;
};

}  // namespace game
