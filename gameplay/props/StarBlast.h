#pragma once
// Sits on the burst effect a collected star leaves (CakeFactory.StarParticle) with its particle
// system, and destroys the effect once its last particle has died. No state.
#include "engine/core/Behaviour.h"

namespace game {

class StarBlast : public engine::Behaviour {
 public:
  ENGINE_CLONEABLE(StarBlast)

 protected:
  void update() override;
};

}  // namespace game
