#pragma once
// Swings a template part between two local coordinates (x, or y) with an eased wave: from
// `start` to `end` in 10 / speed seconds, slowest at both ends, and back. Restarts from `start`
// whenever its object is enabled.
#include "engine/core/Behaviour.h"

namespace game {

class SmoothPingPong : public engine::Behaviour {
 public:
  ENGINE_CLONEABLE(SmoothPingPong)

  float start = 0.0f;
  float end = 0.0f;
  float speed = 1.0f;
  float timer = 0.0f;  // game seconds since last enabled
  bool bXAxis = true;  // false: along local y

  // Where the swing is after `seconds`: start + (end - start) x smooth-step of the wave.
  float valueAt(float seconds) const;

 protected:
  void onEnable() override;
  void update() override;
};

}  // namespace game
