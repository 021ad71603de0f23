/*
 * Keeps the settings common to collider shapes and registers the collider with the PhysicsWorld
 * while it is enabled. Setters do not touch Bullet objects here: they store the value, raise flags
 * and mark the physics world dirty if there is one.
 */
#include "engine/physics/Collider.h"

#include <btBulletDynamicsCommon.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"

namespace engine {

Collider::Collider() = default;
// Copies settings only; the registration and owning body stay with the original.
Collider::Collider(const Collider& other)
    : Component(other),
      isTrigger_(other.isTrigger_),
      center_(other.center_),
      friction_(other.friction_),
      bounciness_(other.bounciness_) {}

Collider::~Collider() {
  if (physics_) physics_->removeCollider(*this, false);
}

void Collider::onEnable() {
  world().system<PhysicsWorld>().addCollider(*this);
}

void Collider::onDisable() {
  if (physics_) physics_->removeCollider(*this, true);
}

// Unlike the other setters' changes, this also marks the shape itself as out of date, not just the
// binding.
void Collider::shapeChanged() {
  shapeDirty_ = true;
  rebind_ = true;
  if (physics_) physics_->markDirty();
}

void Collider::setTrigger(bool trigger) {
  if (isTrigger_ == trigger) return;
  isTrigger_ = trigger;
  rebind_ = true;
  if (physics_) physics_->markDirty();
}

void Collider::setCenter(glm::vec3 center) {
  center_ = center;
  rebind_ = true;
  if (physics_) physics_->markDirty();
}

void Collider::setFriction(float friction) {
  friction_ = friction < 0 ? 0 : friction;
  rebind_ = true;
  if (physics_) physics_->markDirty();
}

void Collider::setBounciness(float bounciness) {
  // Clamped to 0..1, so 1.5 becomes 1.
  bounciness_ = bounciness < 0 ? 0 : (bounciness > 1 ? 1 : bounciness);
  rebind_ = true;
  if (physics_) physics_->markDirty();
}

Bounds Collider::bounds() const {
  const Transform& t = transform();
  // An inactive collider reports a zero-size box at the object's position, ignoring center_.
  if (!isActiveAndEnabled()) return Bounds{t.position(), t.position()};
  return shapeBounds(t.transformPoint(center_), t.rotation(), t.lossyScale());
}

RigidBody* Collider::attachedRigidbody() const {
  // The stored owner counts only while no rebind is pending. Otherwise the search starts at this
  // object and climbs the parents, so the nearest active body wins; null means there is none.
  if (physics_ && !rebind_) return owner_;
  // Not bound yet (enabled during this frame): the body it will join.
  for (const SceneObject* o = &gameObject(); o; o = o->parentObject())
    for (const auto& comp : o->components())
      if (auto* b = dynamic_cast<RigidBody*>(comp.get()); b && b->isActiveAndEnabled()) return b;
  return nullptr;
}

}  // namespace engine
