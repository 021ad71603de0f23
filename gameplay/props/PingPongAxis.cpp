/*
 * Computes the position afresh from the clock and the rest position each time, so no error builds
 * up and skipped frames do not matter.
 */
#include "props/PingPongAxis.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "props/PropClock.h"

namespace game {

float PingPongAxis::PingPong(float t, float length) {
  // Written as a negated test so that a NaN length gives 0 as well.
  if (!(length > 0.0f) || !std::isfinite(t)) return 0.0f;
  const float period = 2.0f * length;
  float u = std::fmod(t, period);
  // fmod keeps the sign of t. For length 2 and t = -1, u becomes 3 and the result is 2 - |3 - 2| =
  // 1.
  if (u < 0.0f) u += period;
  return length - std::fabs(u - length);
}

void PingPongAxis::keepRestPosition() {
  // Enabled again in mid-swing, the part would otherwise take its displaced position for the rest
  // position.
  if (hasRestPosition_) return;
  defaultPos = transform().localPosition();
  hasRestPosition_ = true;
}

void PingPongAxis::onEnable() {
  keepRestPosition();
  followClock();
}

void PingPongAxis::start() {
  keepRestPosition();
}

void PingPongAxis::update() {
  followClock();
}

void PingPongAxis::followClock() {
  if (iAxis < 0 || iAxis > 2) return;
  const float t = static_cast<float>(world().system<PropClock>().now(world())) * speed;
  glm::vec3 p = defaultPos;
  p[iAxis] += static_cast<float>(direction) * PingPong(t, pingPongLength);
  transform().setLocalPosition(p);
}

}  // namespace game
