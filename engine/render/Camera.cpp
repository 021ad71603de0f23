#include "engine/render/Camera.h"

#include <algorithm>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/RenderRegistry.h"

namespace engine {

glm::mat4 Camera::viewMatrix() const {
  const Transform& t = transform();
  // The inverse of the camera's pose without its scale: view space has x right, y up and z along
  // the camera's forward, the left-handed space the projections below expect.
  return glm::mat4_cast(glm::conjugate(t.rotation())) *
         glm::translate(glm::mat4(1.0f), -t.position());
}

glm::mat4 Camera::projectionMatrix(float aspect) const {
  aspect = aspect > 0 ? aspect : 1.0f;
  const float nearZ = std::max(nearClip, 1e-4f);
  const float farZ = std::max(farClip, nearZ + 1e-3f);
  if (projection == Projection::Orthographic) {
    const float h = orthographicSize;
    return glm::orthoLH_NO(-h * aspect, h * aspect, -h, h, nearZ, farZ);
  }
  return glm::perspectiveLH_NO(glm::radians(std::clamp(fieldOfView, 1.0f, 179.0f)), aspect, nearZ,
                               farZ);
}

float Camera::aspect(glm::vec2 screen) const {
  const float w = screen.x * viewport.width, h = screen.y * viewport.height;
  return h > 0 ? w / h : 1.0f;
}

glm::vec3 Camera::worldToScreenPoint(glm::vec3 world, glm::vec2 screen) const {
  const glm::mat4 view = viewMatrix();
  const glm::vec4 viewPos = view * glm::vec4(world, 1.0f);
  const glm::vec4 clip = projectionMatrix(aspect(screen)) * viewPos;
  const glm::vec3 ndc = clip.w != 0 ? glm::vec3(clip) / clip.w : glm::vec3(clip);
  const float vx = viewport.x * screen.x, vy = viewport.y * screen.y;
  const float vw = viewport.width * screen.x, vh = viewport.height * screen.y;
  const float px = vx + (ndc.x * 0.5f + 0.5f) * vw;
  const float pyBottom = vy + (ndc.y * 0.5f + 0.5f) * vh;
  return {px, screen.y - pyBottom, viewPos.z};
}

glm::vec3 Camera::screenToWorldPoint(glm::vec3 p, glm::vec2 screen) const {
  const float vx = viewport.x * screen.x, vy = viewport.y * screen.y;
  const float vw = viewport.width * screen.x, vh = viewport.height * screen.y;
  const float ndcX = vw > 0 ? ((p.x - vx) / vw) * 2 - 1 : 0;
  const float ndcY = vh > 0 ? (((screen.y - p.y) - vy) / vh) * 2 - 1 : 0;
  const glm::mat4 invProj = glm::inverse(projectionMatrix(aspect(screen)));
  // A point on the ray at view depth 1 (perspective) or the plane z = 0 (orthographic), then
  // scaled or moved to the wanted distance along the view.
  glm::vec3 viewPoint;
  if (projection == Projection::Orthographic) {
    glm::vec4 v = invProj * glm::vec4(ndcX, ndcY, 0, 1);
    viewPoint = glm::vec3(v.x / v.w, v.y / v.w, p.z);
  } else {
    glm::vec4 v = invProj * glm::vec4(ndcX, ndcY, 1, 1);
    glm::vec3 dir = glm::vec3(v) / v.w;
    viewPoint = dir * (p.z / dir.z);
  }
  return glm::vec3(glm::inverse(viewMatrix()) * glm::vec4(viewPoint, 1.0f));
}

void Camera::onEnable() {
  RenderRegistry::add(world().system<RenderRegistry>().cameras, this);
}
void Camera::onDisable() {
  if (auto* r = world().findSystem<RenderRegistry>()) RenderRegistry::remove(r->cameras, this);
}

}  // namespace engine
