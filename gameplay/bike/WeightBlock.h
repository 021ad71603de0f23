#pragma once
// A falling weight block's trigger: a rider or bike part that enters it is knocked away and the
// second bike rig ("Reveze(Clone)") crashes. No state.
#include "engine/core/Behaviour.h"

namespace game {

class WeightBlock : public engine::Behaviour {
 public:
  ENGINE_CLONEABLE(WeightBlock)

  void onTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
