/*
 * Eases a camera towards a fixed offset from its target after jumping straight there at start, and
 * follows the crash target instead once the live bike has crashed.
 */
#include "bike/BikeSandboxCamera.h"

#include <algorithm>
#include <cmath>

#include "bike/MotorcycleController.h"
#include "engine/core/World.h"

namespace game {

void BikeSandboxCamera::start() {
  place(1.0f);
}

void BikeSandboxCamera::lateUpdate() {
  // Exponential easing keeps the pace independent of frame rate: with damping 6 and a 1/60 s
  // frame, the blend is about 0.095 of the remaining distance.
  place(1.0f - std::exp(-damping * world().time().deltaTime()));
}

void BikeSandboxCamera::place(float blend) {
  engine::SceneObject* target = nullptr;
  if (!crashedTargetPath.empty() && MotorcycleController::crashed)
    target = world().find(crashedTargetPath);
  if (!target) target = world().find(targetPath);
  if (!target) return;
  const glm::vec3 at = target->transform().position();
  const glm::vec3 goal = glm::vec3(at.x, std::max(at.y, 0.0f), 0.0f) + offset;
  engine::Transform& t = transform();
  t.setPosition(glm::mix(t.position(), goal, std::clamp(blend, 0.0f, 1.0f)));
  // The look point comes from the camera's own position, not the target's, so lagging behind does
  // not swing the view sideways.
  t.lookAt(glm::vec3(t.position().x - offset.x, t.position().y - offset.y, 0.0f) + lookOffset);
}

}  // namespace game
