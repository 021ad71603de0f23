#pragma once
// Blinks the image on its own object: its drawing turns on and off every blinkTimer seconds of
// game time (frozen while paused).
#include "engine/core/Behaviour.h"

namespace game {

class BlinkUITexture : public engine::Behaviour {
 public:
  ENGINE_CLONEABLE(BlinkUITexture)

  float blinkTimer = 0.5f;  // half period
  float fTimer = 0.0f;      // time to the next change

 protected:
  void update() override;
};

}  // namespace game
