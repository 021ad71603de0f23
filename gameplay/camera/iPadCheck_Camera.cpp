/*
 * Widens the view of the camera on its own object once, at start, on near-square screens.
 */
#include "camera/iPadCheck_Camera.h"

#include <cmath>

#include <glm/trigonometric.hpp>

#include "camera/ScreenFit.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"

namespace game {

void iPadCheck_Camera::start() {
  if (!ScreenFit::nearSquare(ScreenFit::ratio(world()))) return;
  auto* cam = gameObject().getComponent<engine::Camera>();
  if (!cam) return;
  if (cam->projection == engine::Projection::Orthographic) {
    cam->orthographicSize = kTabletSize;
    return;
  }
  // Scaling goes through the tangent because view height is proportional to it, not to the angle:
  // 60 degrees becomes about 73.8.
  const float half = std::tan(glm::radians(cam->fieldOfView) * 0.5f) * kTabletSize;
  cam->fieldOfView = glm::degrees(2.0f * std::atan(half));
}

}  // namespace game
