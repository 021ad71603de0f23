#pragma once
// A breakable part of a bike: when the bike is blown up it turns into a loose body flung from
// the explosion. No state.
#include <glm/vec3.hpp>

#include "engine/core/Behaviour.h"

namespace game {

class AddExplosionForce : public engine::Behaviour {
 public:
  ENGINE_CLONEABLE(AddExplosionForce)

  static constexpr float kForce = 450.0f;
  static constexpr float kRadius = 200.0f;

  // Gives the part a rigid body (when it has none) and a box collider, pushes it from
  // explosionPos and, when a second rig "Reveze(Clone)" exists, moves it under that rig.
  void BreakApart(glm::vec3 explosionPos);
};

}  // namespace game
