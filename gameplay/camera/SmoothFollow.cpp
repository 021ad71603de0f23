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

// The lead that leaves the target maxLookAheadShare of the half view from the middle, seen along
// `forward`: the target lies `lead` behind the followed point along x, so a yawed camera sees it
// nearer (or further) as well as to the side.
float SmoothFollow::mostLookAhead(glm::vec3 forward) const {
  const float halfWidth = viewHalfWidth();
  if (!(distance > 0.0f) || !(halfWidth > 0.0f)) return 0.0f;
  const float side = maxLookAheadShare * halfWidth / distance;  // share of the half view a metre
  const float straight = side * distance;
  const float across = std::abs(forward.z) + side * forward.x;
  // Looking back along the course the target recedes as it lags: no more than straight on, twice.
  if (across <= 0.5f * std::abs(forward.z) || across <= 1e-4f) return 2.0f * straight;
  return std::min(2.0f * straight, side * distance / across);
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

  if (lastTarget_ != t && lastTarget_ &&
      glm::distance(t->position(), lastTargetPosition_) > kNewRideDistance)
    lookAhead_ = 0.0f;
  if (lookAheadTime > 0.0f) {
    const float most = mostLookAhead(forward);
    const float wanted = std::clamp(targetSpeedX(*t, dt) * lookAheadTime, 0.0f, most);
    lookAhead_ += (wanted - lookAhead_) * engine::clamp01(lookAheadDamping * dt);
    // Eased in and out, but never past what keeps the target in the picture: a move that
    // brings the camera closer, or a narrower screen, takes the lead back at once.
    lookAhead_ = std::min(lookAhead_, most);
  } else {
    lookAhead_ = 0.0f;
  }
  lastTarget_ = t;
  lastTargetPosition_ = t->position();
  const glm::vec3 followed = t->position() + glm::vec3(lookAhead_, 0.0f, 0.0f);

  glm::vec3 p = followed - forward * distance;
  p.y = y;
  cam.setPosition(p);
  cam.lookAt(followed);
}

}  // namespace game
