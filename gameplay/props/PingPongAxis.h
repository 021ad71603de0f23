#pragma once
// Moves a template part back and forth along one local axis with a triangle wave on the game
// clock (PropClock): out pingPongLength units from its rest position and back, at `speed` units
// per second. The clock runs on through restarts and respawns, so a re-placed part resumes its
// cycle wherever the clock has it, and stands where the clock has it from the moment it is
// placed. Keeps the rest position it had when first enabled.
#include <glm/vec3.hpp>

#include "engine/core/Behaviour.h"

namespace game {

class PingPongAxis : public engine::Behaviour {
 public:
  ENGINE_CLONEABLE(PingPongAxis)

  int iAxis = 0;  // 0 = x, 1 = y, 2 = z; any other value: no motion
  float pingPongLength = 0.0f;
  float speed = 1.0f;
  int direction = 1;  // +1 towards the positive axis, -1 towards the negative
  glm::vec3 defaultPos{0.0f};

  // Triangle wave: 0 at t = 0, length at t = length, 0 at 2 x length, period 2 x length; 0 for
  // a length of 0 or less.
  static float PingPong(float t, float length);

 protected:
  void onEnable() override;
  void start() override;
  void update() override;

 private:
  void keepRestPosition();
  void followClock();
  bool hasRestPosition_ = false;
};

}  // namespace game
