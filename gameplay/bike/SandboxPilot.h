#pragma once
// A scripted rider for the bike's demonstrations and screenshots: holds the input axes as its
// timetable says (throttle from the start, lean back over the ramp, ...). Sandbox only; it acts
// through the same input axes a player uses. Owns its timetable.
#include <vector>

#include "engine/core/Behaviour.h"

namespace game {

class SandboxPilot : public engine::Behaviour {
 public:
  ENGINE_CLONEABLE(SandboxPilot)

  // From `at` seconds on, hold these axis values (until the next entry).
  struct Step {
    float at = 0.0f;
    float vertical = 0.0f;
    float horizontal = 0.0f;
  };
  std::vector<Step> steps;

 protected:
  void update() override;

 private:
  float elapsed_ = 0.0f;
};

}  // namespace game
