#pragma once
// Poses as the simulation sees them: a body's Bullet frame sits at its centre of mass, a
// collider's at its shape's centre. Runtime-internal, shared by the binding and the sync.
#include <algorithm>
#include <cstdint>

#include <btBulletDynamicsCommon.h>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Transform.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"

namespace engine::bullet {

struct Pose {
  glm::vec3 position{0.0f};
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
};

// The body's Bullet frame: the object's pose moved to the centre of mass.
inline Pose bodyFrame(const RigidBody& b, glm::vec3 objectPosition, glm::quat objectRotation) {
  return {objectPosition + objectRotation * b.centerOfMass(), objectRotation};
}
inline Pose bodyFrameFromTransform(const RigidBody& b) {
  const Transform& t = b.transform();
  return bodyFrame(b, t.position(), t.rotation());
}
inline Pose colliderWorldPose(const Collider& c) {
  const Transform& t = c.transform();
  return {t.transformPoint(c.center()), t.rotation()};
}
// The world pose (position, rotation) seen from frame.
inline Pose relativePose(const Pose& frame, glm::vec3 position, glm::quat rotation) {
  const glm::quat inv = glm::inverse(frame.rotation);
  return {inv * (position - frame.position), glm::normalize(inv * rotation)};
}
inline btTransform toBtPose(const Pose& p) {
  return toBt(p.position, p.rotation);
}

// Largest version along the chain from t up to (not including) stop: rises when the pose of t
// relative to stop changes.
inline uint64_t chainVersion(const Transform& t, const Transform* stop) {
  uint64_t v = 0;
  for (const Transform* p = &t; p && p != stop; p = p->parent()) v = std::max(v, p->version());
  return v;
}

}  // namespace engine::bullet
