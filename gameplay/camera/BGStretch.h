#pragma once
// Fits a full-screen background picture to the screen's shape once, at start: taller on
// near-square screens, 1.2015384 times wider on extra-wide ones. Sits on the background's
// Sprite. No state.
#include "engine/core/Behaviour.h"

namespace game {

class BGStretch : public engine::Behaviour {
 public:
  ENGINE_CLONEABLE(BGStretch)
  static constexpr float kWiden = 1.2015384f;

 protected:
  void start() override;
};

}  // namespace game
