/*
 * Wraps one Bullet rigid body as a scene component. The settings outlive the Bullet object, which
 * exists only between onEnable and onDisable; velocities and forces need it and do nothing or read
 * zero without it. Setters either act on the body directly, store a value, or flag a rebuild that
 * PhysicsWorld carries out later. A Transform describes the object's origin while Bullet's frame
 * sits at the centre of mass, so each pose going in or out is shifted by the rotated centre. Until
 * the body is in the Bullet world, pose queries answer from the Transform.
 */
#include "engine/physics/RigidBody.h"

#include <algorithm>

#include <BulletCollision/CollisionShapes/btEmptyShape.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

using bullet::toBt;
using bullet::toGlm;

namespace {
// Bullet treats a mass of zero as a static body, so masses are kept just above it.
constexpr float kMinMass = 1e-7f;
// Shape of a body between its creation and its first step (it is not in the world yet).
btEmptyShape& placeholderShape() {
  // One instance serves all bodies. Bullet keeps only a raw pointer to a shape, so it must outlive
  // them.
  static btEmptyShape shape;
  return shape;
}
}  // namespace

RigidBody::RigidBody() = default;
RigidBody::RigidBody(const Settings& settings) : settings_(settings) {
  // Through the setters' rules: a negative drag would speed the body up every step.
  settings_.mass = std::max(settings_.mass, kMinMass);
  settings_.drag = std::max(0.0f, settings_.drag);
  settings_.angularDrag = std::max(0.0f, settings_.angularDrag);
  settings_.maxAngularVelocity = std::max(0.0f, settings_.maxAngularVelocity);
}
// Copies configuration only: velocities, registration and a pending move target stay behind, and
// the copy makes its own Bullet body when enabled.
RigidBody::RigidBody(const RigidBody& other)
    : Component(other),
      settings_(other.settings_),
      centerOfMass_(other.centerOfMass_),
      inertiaOverride_(other.inertiaOverride_) {}

RigidBody::~RigidBody() {
  // PhysicsWorld lists bodies by raw pointer, so the entry must go before the memory does.
  if (physics_) physics_->removeBody(*this);
}

void RigidBody::onEnable() {
  const Transform& t = transform();
  // The inertia is provisional, 0.1 per unit of mass on each axis: mass 2 gives 0.2.
  btRigidBody::btRigidBodyConstructionInfo info(settings_.mass, nullptr, &placeholderShape(),
                                                btVector3(0.1f, 0.1f, 0.1f) * settings_.mass);
  info.m_startWorldTransform = toBt(t.position() + t.rotation() * centerOfMass(), t.rotation());
  body_ = std::make_unique<btRigidBody>(info);
  body_->setUserPointer(this);
  moved_ = false;
  world().system<PhysicsWorld>().addBody(*this);
}

void RigidBody::onDisable() {
  // Leave the world first, while the body and its compound shape are still alive for it to detach.
  if (physics_) physics_->removeBody(*this);
  compound_.reset();
  body_.reset();
  inWorld_ = false;
  moved_ = false;
}

// Only flags the work, so several setters in a row can share one rebuild.
void RigidBody::markRebuild() {
  rebuild_ = true;
  if (physics_) physics_->markDirty();
}

void RigidBody::setMass(float mass) {
  settings_.mass = std::max(mass, kMinMass);
  markRebuild();
}
void RigidBody::setDrag(float drag) {
  // Stored only: Bullet's own damping is not touched here, as PhysicsWorld applies drag during its
  // step.
  settings_.drag = std::max(0.0f, drag);
}
void RigidBody::setAngularDrag(float drag) {
  settings_.angularDrag = std::max(0.0f, drag);
}
void RigidBody::setMaxAngularVelocity(float radiansPerSecond) {
  settings_.maxAngularVelocity = std::max(0.0f, radiansPerSecond);
}

void RigidBody::setUseGravity(bool use) {
  settings_.useGravity = use;
  // Outside the world only the setting is recorded. Inside it both calls below are needed: the
  // flag governs whether Bullet hands the body world gravity later, setGravity changes the
  // acceleration it has now.
  if (!body_ || !inWorld_) return;
  if (use) {
    body_->setFlags(body_->getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
    body_->setGravity(toBt(physics_->gravity()));
  } else {
    body_->setFlags(body_->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    body_->setGravity(btVector3(0, 0, 0));
  }
}

void RigidBody::setKinematic(bool kinematic) {
  if (settings_.isKinematic == kinematic) return;
  settings_.isKinematic = kinematic;
  markRebuild();
}

void RigidBody::setContinuousCollision(bool sweep) {
  if (settings_.continuousCollision == sweep) return;
  settings_.continuousCollision = sweep;
  markRebuild();
}

void RigidBody::setConstraints(RigidBodyConstraints constraints) {
  settings_.constraints = constraints;
  applyFactors();
}

void RigidBody::applyFactors() {
  if (!body_) return;
  using C = RigidBodyConstraints;
  const RigidBodyConstraints f = settings_.constraints;
  // A factor is 0 on a frozen axis and 1 on a free one. FreezePositionY gives (1, 0, 1), so a
  // velocity of (3, -2, 0) is cut to (3, 0, 0).
  const btVector3 linear(hasFlag(f, C::FreezePositionX) ? 0 : 1,
                         hasFlag(f, C::FreezePositionY) ? 0 : 1,
                         hasFlag(f, C::FreezePositionZ) ? 0 : 1);
  const btVector3 angular(hasFlag(f, C::FreezeRotationX) ? 0 : 1,
                          hasFlag(f, C::FreezeRotationY) ? 0 : 1,
                          hasFlag(f, C::FreezeRotationZ) ? 0 : 1);
  body_->setLinearFactor(linear);
  body_->setAngularFactor(angular);
  // Bullet filters forces by the factors but not velocities set directly.
  body_->setLinearVelocity(body_->getLinearVelocity() * linear);
  body_->setAngularVelocity(body_->getAngularVelocity() * angular);
}

glm::vec3 RigidBody::velocity() const {
  return body_ ? toGlm(body_->getLinearVelocity()) : glm::vec3(0.0f);
}
void RigidBody::setVelocity(glm::vec3 v) {
  if (!body_ || settings_.isKinematic) return;
  body_->setLinearVelocity(toBt(v) * body_->getLinearFactor());
}
glm::vec3 RigidBody::angularVelocity() const {
  return body_ ? toGlm(body_->getAngularVelocity()) : glm::vec3(0.0f);
}
void RigidBody::setAngularVelocity(glm::vec3 w) {
  if (!body_ || settings_.isKinematic) return;
  body_->setAngularVelocity(toBt(w) * body_->getAngularFactor());
}
glm::vec3 RigidBody::pointVelocity(glm::vec3 worldPoint) const {
  // Linear velocity plus spin times arm: spinning at (0, 1, 0), a point 2 along +x from the centre
  // of mass gains (0, 0, -2).
  return velocity() + glm::cross(angularVelocity(), worldPoint - worldCenterOfMass());
}

glm::vec3 RigidBody::position() const {
  if (!body_ || !inWorld_) return transform().position();
  const btTransform& t = body_->getWorldTransform();
  // Undoes the centre-of-mass shift to get back to the object's origin.
  return toGlm(t.getOrigin()) - toGlm(t.getRotation()) * centerOfMass();
}
glm::quat RigidBody::rotation() const {
  if (!body_ || !inWorld_) return transform().rotation();
  return glm::normalize(toGlm(body_->getWorldTransform().getRotation()));
}

glm::vec3 RigidBody::comWorldOffset(glm::quat objectRotation) const {
  return objectRotation * centerOfMass();
}

void RigidBody::placeBody(glm::vec3 p, glm::quat q) {
  if (!body_ || !inWorld_) return;
  const btTransform frame = toBt(p + comWorldOffset(q), q);
  if (settings_.isKinematic) {
    // A jump, not a sweep: no velocity for what it lands next to.
    body_->setWorldTransform(frame);
    body_->setInterpolationWorldTransform(frame);
  } else {
    // For a dynamic body this also sets the interpolation pose and refreshes the world inertia
    // tensor.
    body_->setCenterOfMassTransform(frame);
  }
  // Records the transform version that matches this pose, so callers must write the Transform
  // before calling placeBody.
  syncedVersion_ = transform().hierarchyVersion();
}

void RigidBody::setPosition(glm::vec3 p) {
  // The half of the pose not being set comes from the simulated body, here and in setRotation.
  const glm::quat q = rotation();
  transform().setPosition(p);
  placeBody(p, q);
}

void RigidBody::setRotation(glm::quat q) {
  q = glm::normalize(q);
  const glm::vec3 p = position();
  transform().setRotation(q);
  placeBody(p, q);
}

void RigidBody::movePosition(glm::vec3 p) {
  // The first move call fills the other half of the target with the current pose; later ones keep
  // it. movePosition followed by moveRotation therefore yields one target with both.
  if (!moved_) moveTargetRotation_ = rotation();
  moveTargetPosition_ = p;
  moved_ = true;
}
void RigidBody::moveRotation(glm::quat q) {
  if (!moved_) moveTargetPosition_ = position();
  moveTargetRotation_ = glm::normalize(q);
  moved_ = true;
}

void RigidBody::setCenterOfMass(glm::vec3 local) {
  centerOfMass_ = local;
  // Colliders are placed relative to the centre of mass: rebind them all.
  if (physics_) {
    for (Collider* c : members_) c->rebind_ = true;
    physics_->markDirty();
  }
  markRebuild();
}
void RigidBody::resetCenterOfMass() {
  // Zero is the object's origin; no centre is worked out from the colliders.
  setCenterOfMass(glm::vec3(0.0f));
}

glm::vec3 RigidBody::worldCenterOfMass() const {
  if (body_ && inWorld_) return toGlm(body_->getWorldTransform().getOrigin());
  const Transform& t = transform();
  return t.position() + t.rotation() * centerOfMass();
}

glm::vec3 RigidBody::inertiaTensor() const {
  return inertiaOverride_.value_or(localInertia_);
}
void RigidBody::setInertiaTensor(glm::vec3 principal) {
  // Signs are dropped per axis: (-2, 3, 1) is stored as (2, 3, 1) and wins over the computed
  // inertia until reset.
  inertiaOverride_ = glm::abs(principal);
  markRebuild();
}
void RigidBody::resetInertiaTensor() {
  inertiaOverride_.reset();
  markRebuild();
}

void RigidBody::addForce(glm::vec3 force, ForceMode mode) {
  if (!body_ || settings_.isKinematic) return;
  // Impulses act on the mass and inertia at once: make sure they are the real ones.
  if (physics_) physics_->flush();
  const btVector3 f = toBt(force);
  switch (mode) {
    case ForceMode::Force:
      body_->applyCentralForce(f);
      break;
    case ForceMode::Acceleration:
      // Bullet divides by mass when integrating, so mass 2 and acceleration 3 need a force of 6.
      body_->applyCentralForce(f * settings_.mass);
      break;
    case ForceMode::Impulse:
      body_->applyCentralImpulse(f);
      break;
    case ForceMode::VelocityChange:
      // Velocities set directly bypass the factors, so frozen axes are masked by hand.
      body_->setLinearVelocity(body_->getLinearVelocity() + f * body_->getLinearFactor());
      break;
  }
}

void RigidBody::addTorque(glm::vec3 torque, ForceMode mode) {
  if (!body_ || settings_.isKinematic) return;
  if (physics_) physics_->flush();
  const btVector3 t = toBt(torque);
  switch (mode) {
    case ForceMode::Force:
      body_->applyTorque(t);
      break;
    case ForceMode::Acceleration: {
      // Torque that gives this angular acceleration: I_world * a.
      const btMatrix3x3& r = body_->getWorldTransform().getBasis();
      // Inertia is stored along the body's own axes: rotate in, scale per axis, rotate back.
      // Unrotated with inertia (2, 3, 4), an acceleration of (0, 1, 0) becomes a torque of (0, 3,
      // 0).
      const btVector3 local = r.transpose() * t;
      const btVector3 scaled = local * body_->getLocalInertia();
      body_->applyTorque(r * scaled);
      break;
    }
    case ForceMode::Impulse:
      body_->applyTorqueImpulse(t);
      break;
    case ForceMode::VelocityChange:
      body_->setAngularVelocity(body_->getAngularVelocity() + t * body_->getAngularFactor());
      break;
  }
}

void RigidBody::addForceAtPosition(glm::vec3 force, glm::vec3 worldPosition, ForceMode mode) {
  if (!body_ || settings_.isKinematic) return;
  if (physics_) physics_->flush();
  // The mass-free modes become the force or impulse that the body's mass makes of them.
  if (mode == ForceMode::Acceleration) {
    // Converted before the torque is formed, since addTorque would otherwise read arm × force as
    // an angular acceleration. With mass 2, a velocity change of 3 becomes an impulse of 6.
    force *= settings_.mass;
    mode = ForceMode::Force;
  } else if (mode == ForceMode::VelocityChange) {
    force *= settings_.mass;
    mode = ForceMode::Impulse;
  }
  const glm::vec3 arm = worldPosition - worldCenterOfMass();
  addForce(force, mode);
  addTorque(glm::cross(arm, force), mode);
}

void RigidBody::addExplosionForce(float force, glm::vec3 centre, float radius,
                                  float upwardsModifier, ForceMode mode) {
  if (!body_ || settings_.isKinematic) return;
  const glm::vec3 com = worldCenterOfMass();
  const float distance = glm::length(com - centre);
  float scale = 1.0f;
  if (radius > 0.0f) {
    // Falloff is linear: radius 10 and distance 4 leave 0.6 of the force, and nothing acts from 10
    // outwards. A radius of zero or less means full force at any distance.
    if (distance >= radius) return;
    scale = 1.0f - distance / radius;
  }
  // Lowering the centre tilts the push upwards for a positive modifier; the falloff above still
  // uses the true centre.
  const glm::vec3 from = centre - glm::vec3(0.0f, upwardsModifier, 0.0f);
  glm::vec3 direction = com - from;
  const float length = glm::length(direction);
  // A body right on the lowered centre has no direction to normalise, so it is pushed straight up.
  direction = length > 1e-6f ? direction / length : glm::vec3(0.0f, 1.0f, 0.0f);
  addForce(direction * (force * scale), mode);
}

}  // namespace engine
