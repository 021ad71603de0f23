#pragma once
// Removes a short-lived effect (an impact puff) after its time is up, in game time, so that a
// rag-doll tumbling down a slope does not leave hundreds of spent effects behind. Owns its
// countdown.
#include "engine/core/Behaviour.h"

namespace game {

class DestroyAfter : public engine::Behaviour {
 public:
  ENGINE_CLONEABLE(DestroyAfter)
  DestroyAfter() = default;
  explicit DestroyAfter(float s) : seconds(s) {}

  float seconds = 2.0f;

 protected:
  void update() override;

 private:
  float elapsed_ = 0.0f;
};

}  // namespace game
