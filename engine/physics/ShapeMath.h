#pragma once
// Small helpers shared by the collider shapes: safe sizes and exact world boxes of rotated
// shapes. Runtime-internal.
#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/physics/Bounds.h"

namespace engine::shapes {

// Smallest half extent or radius a shape is built with: degenerate sizes would break the
// collision algorithms.
inline constexpr float kMinExtent = 0.001f;
// Bullet's default rounding of convex shapes.
inline constexpr float kDefaultMargin = 0.04f;

inline float positive(float v) {
  return std::max(std::abs(v), kMinExtent);
}
inline glm::vec3 absScale(glm::vec3 s) {
  return glm::abs(s);
}
inline int validAxis(int direction, int fallback) {
  return direction >= 0 && direction <= 2 ? direction : fallback;
}
// Largest of the two scale components across the axis (a round section's scale).
inline float crossScale(glm::vec3 s, int axis) {
  s = glm::abs(s);
  return axis == 0 ? std::max(s.y, s.z) : axis == 1 ? std::max(s.x, s.z) : std::max(s.x, s.y);
}
inline Bounds around(glm::vec3 centre, glm::vec3 half) {
  return Bounds{centre - half, centre + half};
}

// World box of a box with these half extents.
inline glm::vec3 boxHalfExtents(glm::quat rotation, glm::vec3 half) {
  const glm::mat3 r = glm::mat3_cast(rotation);
  glm::vec3 out(0.0f);
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) out[i] += std::abs(r[j][i]) * half[j];
  return out;
}

// World box of a segment of half length h along unit axis a, swept by a sphere or a disc of
// radius r (disc: a cylinder's section, perpendicular to the axis).
inline glm::vec3 sweptHalfExtents(glm::vec3 axis, float halfLength, float radius, bool disc) {
  glm::vec3 out;
  for (int i = 0; i < 3; ++i) {
    const float a = std::abs(axis[i]);
    const float across = disc ? std::sqrt(std::max(0.0f, 1.0f - a * a)) : 1.0f;
    out[i] = halfLength * a + radius * across;
  }
  return out;
}

inline glm::vec3 unitAxis(int axis) {
  glm::vec3 v(0.0f);
  v[axis] = 1.0f;
  return v;
}

}  // namespace engine::shapes
