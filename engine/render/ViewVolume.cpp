/*
 * Gives the culling test for a view and the light matrix for its shadows. The constructor turns a
 * view-projection matrix into six inward-facing planes for intersectsSphere; fitShadow wraps the
 * visible range in a sphere and fits the light's box around that.
 */
#include "engine/render/ViewVolume.h"

#include <algorithm>
#include <cmath>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/gtc/matrix_transform.hpp>

namespace engine {

ViewVolume::ViewVolume(const glm::mat4& m) {
  // glm stores columns, so a row has to be gathered across them.
  auto row = [&](int i) { return glm::vec4(m[0][i], m[1][i], m[2][i], m[3][i]); };
  const glm::vec4 r0 = row(0), r1 = row(1), r2 = row(2), r3 = row(3);
  planes_ = {r3 + r0, r3 - r0, r3 + r1, r3 - r1, r3 + r2, r3 - r2};
  for (glm::vec4& p : planes_) {
    // Unit normals make the plane test a true distance, comparable with a radius.
    const float len = glm::length(glm::vec3(p));
    if (len > 0) p /= len;
  }
}

bool ViewVolume::intersectsSphere(glm::vec3 c, float r) const {
  // May keep a sphere just outside a corner, but never drops a visible one.
  for (const glm::vec4& p : planes_)
    if (glm::dot(glm::vec3(p), c) + p.w < -r) return false;
  return true;
}

glm::mat4 ViewVolume::fitShadow(const glm::mat4& cameraToWorld, bool orthographic, float fovDegrees,
                                float orthoSize, float aspect, float distance,
                                glm::vec3 lightDirection, int mapSize) {
  const glm::vec3 camPos(cameraToWorld[3]);
  const glm::vec3 forward = glm::normalize(glm::vec3(cameraToWorld[2]));
  const float d = std::max(distance, 1.0f);
  float halfH = orthographic ? orthoSize : d * std::tan(glm::radians(fovDegrees) * 0.5f);
  const float halfW = halfH * std::max(aspect, 1e-3f);
  const glm::vec3 centre = camPos + forward * (d * 0.5f);
  // Doesn't depend on where the camera looks, so the shadow texels keep their size as it turns.
  const float radius = std::sqrt(0.25f * d * d + halfW * halfW + halfH * halfH);

  glm::vec3 L =
      glm::length(lightDirection) > 0 ? glm::normalize(lightDirection) : glm::vec3(0, -1, 0);
  // A light that is nearly vertical would be parallel to the usual up vector and break lookAt.
  const glm::vec3 up = std::fabs(L.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
  const glm::mat4 view = glm::lookAtLH(centre - L * (radius * 2.0f), centre, up);
  glm::mat4 proj = glm::orthoLH_NO(-radius, radius, -radius, radius, 0.0f, radius * 4.0f);

  // Snap: move the box so that the world origin lands on a texel corner.
  glm::mat4 vp = proj * view;
  const float half = static_cast<float>(std::max(mapSize, 1)) * 0.5f;
  glm::vec4 origin = vp * glm::vec4(0, 0, 0, 1);
  // From clip units to texels: on a 1024 map, 0.1 becomes 51.2 and rounds to 51, a shift of -0.2 /
  // 512. Whole-texel steps keep shadow edges from crawling as the camera moves.
  origin *= half;
  const glm::vec2 rounded(std::round(origin.x), std::round(origin.y));
  const glm::vec2 offset = (rounded - glm::vec2(origin)) / half;
  proj[3][0] += offset.x;
  proj[3][1] += offset.y;
  return proj * view;
}

}  // namespace engine
