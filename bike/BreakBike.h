#pragma once
// Breaks the bike apart when it is blown up. One instance per bike copy; the class-wide field
// holds the centre of the last explosion, written by the barrels.
#include <glm/vec3.hpp>

#include "engine/core/Behaviour.h"

namespace game {

class BreakBike : public engine::Behaviour {
 public:
  ENGINE_CLONEABLE(BreakBike)

  // Centre of the last explosion.
  static inline glm::vec3 explosionPosition{0.0f, 0.0f, 0.0f};
};

}  // namespace game
