#include "props/SmoothPingPong.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "props/PingPongAxis.h"

namespace game {

float SmoothPingPong::valueAt(float seconds) const {
  const float u = PingPongAxis::PingPong(seconds / 10.0f * speed, 1.0f);
  return start + (end - start) * (u * u * (3.0f - 2.0f * u));
}

void SmoothPingPong::onEnable() {
  timer = 0.0f;
  // At `start` from the moment it is placed, not where it stood when last taken away.
  glm::vec3 p = transform().localPosition();
  (bXAxis ? p.x : p.y) = valueAt(0.0f);
  transform().setLocalPosition(p);
}

void SmoothPingPong::update() {
  timer += world().time().deltaTime();
  glm::vec3 p = transform().localPosition();
  (bXAxis ? p.x : p.y) = valueAt(timer);
  transform().setLocalPosition(p);
}

}  // namespace game
