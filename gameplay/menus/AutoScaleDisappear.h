#pragma once
// A notice that scales in with the "no money" sound and hides itself after 1 s of game time
// (frozen while paused).
#include "engine/core/Behaviour.h"

namespace game {

class AutoScaleDisappear : public engine::Behaviour {
 public:
  ENGINE_CLONEABLE(AutoScaleDisappear)

  float fTimer = 1.0f;  // seconds left before the notice hides itself

  // Restarts the notice; also run when it is shown.
  void ResetScale();

 protected:
  void onEnable() override;
  void update() override;
};

}  // namespace game
