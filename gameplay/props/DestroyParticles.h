#pragma once
// Destroys a finished particle effect: once the particle system on its object stops playing.
#include "engine/core/Behaviour.h"

namespace game {

class DestroyParticles : public engine::Behaviour {
 public:
  ENGINE_CLONEABLE(DestroyParticles)

 protected:
  void update() override;
};

}  // namespace game
