#pragma once
// Makes the garage open on a newly affordable rider. The class-wide flags carry the choice
// from the end-of-level notice to the garage.
#include "engine/core/Behaviour.h"

namespace game {

class GarageBlink : public engine::Behaviour {
 public:
  ENGINE_CLONEABLE(GarageBlink)

  // The garage is to open on rider 1 / on rider 2.
  static inline bool bGarage1 = false;
  static inline bool bGarage2 = false;
};

}  // namespace game
