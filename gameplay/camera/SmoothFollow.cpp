#include "camera/SmoothFollow.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/CloneMap.h"
#include "engine/core/MathUtil.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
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

namespace {
// A new target this far from the last one is another bike (a level start or respawn), not the
// same ride seen through another part (the crash hands the camera to the rider's hips).
constexpr float kNewRideDistance = 10.0f;
}  // namespace

float SmoothFollow::targetSpeedX(engine::Transform& t, float dt) {
  // The body the target rides on moves in physics steps, not frames: its velocity is steadier
  // than the target's frame-to-frame motion.
  for (engine::Transform* o = &t; o; o = o->parent())
    if (auto* body = o->gameObject().getComponent<engine::RigidBody>()) return body->velocity().x;
  return dt > 0.0f && lastTarget_ == &t ? (t.position().x - lastTargetPosition_.x) / dt : 0.0f;
}

float SmoothFollow::viewHalfWidth() const {
  const auto* view = gameObject().getComponent<engine::Camera>();
  const glm::vec2 screen(world().screen().width, world().screen().height);
  if (!view || screen.y <= 0.0f) return 0.0f;
  return distance * std::tan(glm::radians(view->fieldOfView) * 0.5f) * view->aspect(screen);
}

void SmoothFollow::lateUpdate() {
  engine::Transform* t = target.get();
  if (!t) return;
  engine::Transform& cam = transform();
  const float dt = world().time().deltaTime();

  if (lastTarget_ != t && lastTarget_ &&
      glm::distance(t->position(), lastTargetPosition_) > kNewRideDistance)
    lookAhead_ = 0.0f;
  if (lookAheadTime > 0.0f) {
    const float most = maxLookAheadShare * viewHalfWidth();
    const float wanted = std::clamp(targetSpeedX(*t, dt) * lookAheadTime, 0.0f, most);
    lookAhead_ += (wanted - lookAhead_) * engine::clamp01(lookAheadDamping * dt);
  } else {
    lookAhead_ = 0.0f;
  }
  lastTarget_ = t;
  lastTargetPosition_ = t->position();
  const glm::vec3 followed = t->position() + glm::vec3(lookAhead_, 0.0f, 0.0f);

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
  glm::vec3 p = followed - forward * distance;
  p.y = y;
  cam.setPosition(p);
  cam.lookAt(followed);
}

}  // namespace game
