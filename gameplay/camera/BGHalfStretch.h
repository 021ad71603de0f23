#pragma once
// Like BGStretch for backgrounds that cover part of the screen: taller on near-square screens,
// 1.1007693 times wider on extra-wide ones, once at start. No state.
#include "engine/core/Behaviour.h"

namespace game {

class BGHalfStretch : public engine::Behaviour {
 public:
  ENGINE_CLONEABLE(BGHalfStretch)
  static constexpr float kWiden = 1.1007693f;

 protected:
  void start() override;
};

}  // namespace game
