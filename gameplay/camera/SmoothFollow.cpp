#include "camera/SmoothFollow.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/CloneMap.h"
#include "engine/core/MathUtil.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "shared/RunEvents.h"
#include "shared/Tags.h"

namespace game {

void SmoothFollow::remapReferences(const engine::CloneMap& map) {
  map.remap(target);
}

void SmoothFollow::awake() {
  RunEvents::of(world()).crashed.listen(*this, Listener::Camera, [this](const Crash& crash) {
    // The follow of the main camera, as the scene finds it by tag.
    const engine::SceneObject* camera = world().findWithTag(Tags::mainCamera);
    if (crash.ragdoll && camera == &gameObject() && camera->getComponent<SmoothFollow>() == this)
      target = crash.ragdoll;
  });
}

void SmoothFollow::lateUpdate() {
  engine::Transform* t = target.get();
  if (!t) return;
  engine::Transform& cam = transform();
  const float dt = world().time().deltaTime();

  const float wantedYaw = t->eulerAngles().y;
  const float wantedHeight = t->position().y + height;
  const glm::vec3 euler = cam.eulerAngles();
  float yaw = euler.y;
  float y = cam.position().y;

  // Angle interpolation the short way round the circle.
  yaw += engine::deltaAngle(yaw, wantedYaw) * engine::clamp01(rotationDamping * dt);
  y += (wantedHeight - y) * engine::clamp01(heightDamping * dt);

  const glm::vec3 forward =
      glm::angleAxis(glm::radians(yaw), glm::vec3(0, 1, 0)) * glm::vec3(0, 0, 1);
  glm::vec3 p = t->position() - forward * distance;
  p.y = y;
  cam.setPosition(p);
  cam.lookAt(t->position());
}

}  // namespace game
