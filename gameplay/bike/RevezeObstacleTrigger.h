#pragma once
// The bike's own contact rules: running into an obstacle crashes it (unless the obstacle's name
// marks it as a middle piece, "Mid"), and a star the bike touches is collected. No state; one
// instance on the bike frame of each bike copy.
#include "engine/core/Behaviour.h"

namespace game {

class RevezeObstacleTrigger : public engine::Behaviour {
 public:
  ENGINE_CLONEABLE(RevezeObstacleTrigger)

  void onCollisionEnter(const engine::Collision& collision) override;
  void onTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
