#pragma once
// The barrel stack at the finish line (tag "FinishBarrel"): each child is a barrel with a
// BarrelBlast whose finishBarrel is set. No state.
#include "engine/core/Behaviour.h"

namespace game {

class Barrel_Finish : public engine::Behaviour {
 public:
  ENGINE_CLONEABLE(Barrel_Finish)

  // Explodes every barrel of the stack, in child order. Neither flings nor crashes the rider.
  void ExplodeAllBarrels();
};

}  // namespace game
