#include "engine/core/MathUtil.h"

#include <cmath>

namespace engine {

glm::quat quatFromEuler(glm::vec3 e) {
  const glm::vec3 r = glm::radians(e);
  const glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
  const glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
  const glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
  return glm::normalize(qy * qx * qz);  // z first, then x, then y
}

glm::vec3 eulerFromQuat(glm::quat q) {
  // R = Ry * Rx * Rz; m[col][row] in glm.
  const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
  auto at = [&](int row, int col) { return m[col][row]; };
  const float sx = glm::clamp(-at(1, 2), -1.0f, 1.0f);
  float x = std::asin(sx);
  float y;
  float z;
  if (std::fabs(sx) < 0.99999f) {
    y = std::atan2(at(0, 2), at(2, 2));
    z = std::atan2(at(1, 0), at(1, 1));
  } else {
    // Gimbal lock: fold the z turn into y.
    z = 0.0f;
    y = std::atan2(-at(2, 0), at(0, 0));
  }
  return {wrapDegrees(glm::degrees(x)), wrapDegrees(glm::degrees(y)), wrapDegrees(glm::degrees(z))};
}

float wrapDegrees(float d) {
  float w = std::fmod(d, 360.0f);
  if (w < 0) w += 360.0f;
  if (w >= 360.0f) w -= 360.0f;
  // Values a hair below zero wrap to 360 - tiny; keep them in range and tidy near-360 to 0.
  if (w > 359.9999f) w = 0.0f;
  return w;
}

float deltaAngle(float a, float b) {
  float d = std::fmod(b - a, 360.0f);
  if (d > 180.0f) d -= 360.0f;
  if (d <= -180.0f) d += 360.0f;
  return d;
}

float moveTowards(float current, float target, float maxDelta) {
  if (std::fabs(target - current) <= maxDelta) return target;
  return current + (target > current ? maxDelta : -maxDelta);
}

float lerpUnclamped(float a, float b, float t) {
  return a + (b - a) * t;
}
float clamp01(float v) {
  return v < 0 ? 0 : (v > 1 ? 1 : v);
}
}  // namespace engine
