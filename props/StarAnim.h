#pragma once
// Shows the star rating on the level-complete screen. The rating is class-wide: the level
// state writes it when the run is scored.
#include "engine/core/Behaviour.h"

namespace game {

class StarAnim : public engine::Behaviour {
 public:
  ENGINE_CLONEABLE(StarAnim)

  // Star rating shown on the level-complete screen, 0 to 3.
  static inline int iStars = 0;
};

}  // namespace game
