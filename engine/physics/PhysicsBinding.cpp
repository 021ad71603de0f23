// Binding: which Bullet object stands for each body and collider. Colliders are bound to the
// nearest body above them (a child of its compound, or a trigger object riding on it) or stand
// alone as static objects; bodies are rebuilt when their colliders, mass or mode change; a
// restart of the history adds everything again in creation order.
#include <algorithm>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/physics/BodyFrame.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/BulletTags.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PhysicsWorldImpl.h"
#include "engine/physics/RigidBody.h"

namespace engine {

using bullet::bodyFrameFromTransform;
using bullet::chainVersion;
using bullet::colliderWorldPose;
using bullet::Pose;
using bullet::toBt;
using bullet::toBtPose;
using bullet::toGlm;

namespace {

// A body's group in Bullet's user index 3: objects of one body never touch each other.
int groupId(uint64_t sequence) {
  return static_cast<int>(sequence & 0x7fffffff);
}

}  // namespace

void PhysicsWorld::flush() {
  // Rebinding may mark bodies for a rebuild; a rebuild never marks colliders again, so this ends.
  while (dirty_) {
    dirty_ = false;
    for (std::size_t i = 0; i < colliders_.size(); ++i)
      if (colliders_[i]->rebind_) bindCollider(*colliders_[i]);
    for (std::size_t i = 0; i < bodies_.size(); ++i)
      if (bodies_[i]->rebuild_) rebuildBody(*bodies_[i]);
  }
  impl_->retired.clear();
}

RigidBody* PhysicsWorld::findOwner(const Collider& c) const {
  for (const SceneObject* o = &c.gameObject(); o; o = o->parentObject())
    for (const auto& comp : o->components())
      if (auto* b = dynamic_cast<RigidBody*>(comp.get()); b && b->physics_ == this) return b;
  return nullptr;
}

Collider* PhysicsWorld::colliderAt(const btCollisionObject* object, int childIndex) const {
  if (!object) return nullptr;
  if (bullet::flagsOf(*object) & bullet::kBodyObject) {
    const auto* b = static_cast<const RigidBody*>(object->getUserPointer());
    if (!b || b->members_.empty()) return nullptr;
    if (!b->compound_) return b->members_[0];
    if (childIndex < 0 || childIndex >= static_cast<int>(b->members_.size())) return nullptr;
    return b->members_[static_cast<std::size_t>(childIndex)];
  }
  return static_cast<Collider*>(object->getUserPointer());
}

// ---------------------------------------------------------------------------------------------
// Colliders

void PhysicsWorld::unbindCollider(Collider& c) {
  if (c.object_) {
    if (c.inWorld_) impl_->world.removeCollisionObject(c.object_.get());
    c.object_.reset();
  }
  c.inWorld_ = false;
  if (c.owner_) {
    auto& m = c.owner_->members_;
    auto it = std::find(m.begin(), m.end(), &c);
    if (it != m.end()) {
      m.erase(it);
      c.owner_->rebuild_ = true;
      dirty_ = true;
      // The body's compound still points at the shape until it is rebuilt.
      retireShape(std::move(c.shape_));
    }
  }
  c.owner_ = nullptr;
  c.childIndex_ = -1;
}

void PhysicsWorld::bindCollider(Collider& c) {
  c.rebind_ = false;
  unbindCollider(c);
  refreshShape(c);
  c.shape_->setUserPointer(&c);
  RigidBody* owner = findOwner(c);
  c.owner_ = owner;
  c.boundAsTrigger_ = c.isTrigger();
  c.layer_ = c.gameObject().layer();
  if (!owner) {
    c.syncedVersion_ = c.transform().hierarchyVersion();
    addStandalone(c);
    return;
  }
  measureLocalPose(c, *owner);
  c.syncedVersion_ = chainVersion(c.transform(), &owner->transform());
  if (c.boundAsTrigger_)
    addStandalone(c);
  else
    joinCompound(c, *owner);
}

// A new shape when there is none yet, a setting changed or the object was rescaled.
void PhysicsWorld::refreshShape(Collider& c) {
  const glm::vec3 scale = c.transform().lossyScale();
  if (c.shape_ && !c.shapeDirty_ && scale == c.shapeScale_) return;
  retireShape(std::move(c.shape_));
  c.shape_ = c.createShape(scale);
  c.shapeScale_ = scale;
  c.shapeDirty_ = false;
}

// The collider's pose in its owner's body frame, from both transforms as they stand.
void PhysicsWorld::measureLocalPose(Collider& c, const RigidBody& owner) {
  const Pose body = bodyFrameFromTransform(owner);
  const Pose world = colliderWorldPose(c);
  const Pose local = bullet::relativePose(body, world.position, world.rotation);
  c.localPosition_ = local.position;
  c.localRotation_ = local.rotation;
}

// A solid collider becomes a child of its owner's shape, the children kept in the order in
// which the colliders were first enabled.
void PhysicsWorld::joinCompound(Collider& c, RigidBody& owner) {
  auto& m = owner.members_;
  auto at = std::find_if(m.begin(), m.end(),
                         [&](const Collider* o) { return o->sequence_ > c.sequence_; });
  m.insert(at, &c);
  owner.rebuild_ = true;
  dirty_ = true;
}

// A Bullet object of the collider's own: a static collider, or a trigger (riding on its owner,
// if it has one).
void PhysicsWorld::addStandalone(Collider& c) {
  using namespace bullet;
  auto object = std::make_unique<btCollisionObject>();
  object->setCollisionShape(c.shape_.get());
  object->setUserPointer(&c);
  object->setUserIndex(Layers::clampLayer(c.layer_));
  object->setFriction(c.friction());
  object->setRestitution(c.bounciness());
  int flags = 0;
  int collisionFlags = btCollisionObject::CF_STATIC_OBJECT;
  if (c.boundAsTrigger_) {
    flags |= kTrigger;
    collisionFlags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  }
  if (c.owner_) {
    // Riding on a body: moved by the sync before each step, and never asleep.
    flags |= c.owner_->isKinematic() ? kKinematic : kDynamic;
    collisionFlags =
        btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_NO_CONTACT_RESPONSE;
  }
  object->setUserIndex3(c.owner_ ? groupId(c.owner_->sequence_) : 0);
  object->setWorldTransform(toBtPose(colliderWorldPose(c)));
  object->setUserIndex2(flags);
  object->setCollisionFlags(collisionFlags);
  impl_->world.addCollisionObject(object.get());
  object->forceActivationState(c.owner_ ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
  impl_->world.updateSingleAabb(object.get());
  c.object_ = std::move(object);
  c.inWorld_ = true;
}

// ---------------------------------------------------------------------------------------------
// Bodies

void PhysicsWorld::rebuildBody(RigidBody& b) {
  b.rebuild_ = false;
  btRigidBody* body = b.body_.get();
  const bool wasInWorld = b.inWorld_;
  if (wasInWorld) impl_->world.removeRigidBody(body);
  b.inWorld_ = false;

  btCollisionShape& shape = assembleBodyShape(b);
  const int flags = applyMotionKind(b, shape);
  const Collider* material = b.members_.empty() ? nullptr : b.members_[0];
  body->setFriction(material ? material->friction() : 0.6f);
  body->setRestitution(material ? material->bounciness() : 0.0f);
  body->setDamping(0, 0);
  applyContinuousCollision(b, shape);
  body->setUserPointer(&b);
  body->setUserIndex(Layers::clampLayer(b.gameObject().layer()));
  body->setUserIndex2(flags);
  body->setUserIndex3(groupId(b.sequence_));
  b.applyFactors();
  if (!wasInWorld) {
    // Entering the simulation: start where the transform is. A kinematic body takes its first
    // step's velocity from the pose it last had in the simulation (Bullet keeps it across
    // setCenterOfMassTransform), which is history of another ride or the template's pose: it
    // enters at rest instead, so its first sweep is only the move made since.
    const btTransform frame = toBtPose(bodyFrameFromTransform(b));
    body->setCenterOfMassTransform(frame);
    if (b.isKinematic()) {
      body->setInterpolationWorldTransform(frame);
      body->setLinearVelocity(btVector3(0, 0, 0));
      body->setAngularVelocity(btVector3(0, 0, 0));
      body->setInterpolationLinearVelocity(btVector3(0, 0, 0));
      body->setInterpolationAngularVelocity(btVector3(0, 0, 0));
    }
    b.syncedVersion_ = b.transform().hierarchyVersion();
  }
  enterWorld(b);
  retagRidingTriggers(b);
}

// One collider sitting exactly on the body frame is used as it is; anything else goes into a
// compound; no collider at all leaves the empty shape.
btCollisionShape& PhysicsWorld::assembleBodyShape(RigidBody& b) {
  std::unique_ptr<btCompoundShape> oldCompound = std::move(b.compound_);
  btCollisionShape* shape = &impl_->emptyShape;
  const glm::vec3 com = b.centerOfMass();
  if (b.members_.size() == 1 && &b.members_[0]->gameObject() == &b.gameObject() &&
      b.members_[0]->center() == glm::vec3(0.0f) && com == glm::vec3(0.0f)) {
    shape = b.members_[0]->shape_.get();
    b.members_[0]->childIndex_ = -1;
  } else if (!b.members_.empty()) {
    b.compound_ = std::make_unique<btCompoundShape>(true, static_cast<int>(b.members_.size()));
    for (std::size_t i = 0; i < b.members_.size(); ++i) {
      Collider* m = b.members_[i];
      b.compound_->addChildShape(toBt(m->localPosition_, m->localRotation_), m->shape_.get());
      m->childIndex_ = static_cast<int>(i);
    }
    shape = b.compound_.get();
  }
  b.body_->setCollisionShape(shape);
  if (oldCompound) retireShape(std::move(oldCompound));
  return *shape;
}

// Kinematic or dynamic: collision flags and mass properties. Returns the body's tag flags.
int PhysicsWorld::applyMotionKind(RigidBody& b, btCollisionShape& shape) {
  using namespace bullet;
  btRigidBody* body = b.body_.get();
  int flags = kBodyObject;
  if (b.members_.empty()) flags |= kNoContacts;
  if (b.isKinematic()) {
    flags |= kKinematic;
    body->setMassProps(0, btVector3(0, 0, 0));
    body->setCollisionFlags((body->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT) &
                            ~btCollisionObject::CF_NO_CONTACT_RESPONSE);
  } else {
    flags |= kDynamic;
    btVector3 inertia(0, 0, 0);
    const btScalar mass = b.mass();
    if (b.inertiaOverride_) {
      inertia = toBt(*b.inertiaOverride_);
    } else if (b.members_.empty()) {
      inertia = btVector3(1, 1, 1) * (0.1f * mass);  // a 0.5 m ball
    } else {
      shape.calculateLocalInertia(mass, inertia);
    }
    b.localInertia_ = toGlm(inertia);
    body->setCollisionFlags(body->getCollisionFlags() &
                            ~(btCollisionObject::CF_KINEMATIC_OBJECT |
                              btCollisionObject::CF_STATIC_OBJECT |
                              btCollisionObject::CF_NO_CONTACT_RESPONSE));
    body->setMassProps(mass, inertia);
  }
  if (b.members_.empty())
    body->setCollisionFlags(body->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
  return flags;
}

void PhysicsWorld::applyContinuousCollision(RigidBody& b, btCollisionShape& shape) {
  btRigidBody* body = b.body_.get();
  if (b.continuousCollision() && !b.members_.empty()) {
    // Sweep a sphere that fits inside the shape whenever a step moves the body further than it.
    btVector3 lo, hi;
    shape.getAabb(btTransform::getIdentity(), lo, hi);
    const btVector3 half = (hi - lo) * btScalar(0.5);
    const btScalar r = std::max(btScalar(0.001), half[half.minAxis()]);
    body->setCcdMotionThreshold(r);
    body->setCcdSweptSphereRadius(r * btScalar(0.9));
  } else {
    body->setCcdMotionThreshold(0);
    body->setCcdSweptSphereRadius(0);
  }
}

void PhysicsWorld::enterWorld(RigidBody& b) {
  btRigidBody* body = b.body_.get();
  if (b.useGravity())
    body->setFlags(body->getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
  else
    body->setFlags(body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
  impl_->world.addRigidBody(body);
  if (!b.useGravity()) body->setGravity(btVector3(0, 0, 0));
  body->forceActivationState(DISABLE_DEACTIVATION);
  body->updateInertiaTensor();
  b.inWorld_ = true;
}

// Triggers riding on the body take its motion kind.
void PhysicsWorld::retagRidingTriggers(const RigidBody& b) {
  using namespace bullet;
  for (Collider* c : colliders_)
    if (c->owner_ == &b && c->object_) {
      const int f = (flagsOf(*c->object_) & ~(kDynamic | kKinematic)) |
                    (b.isKinematic() ? kKinematic : kDynamic);
      c->object_->setUserIndex2(f);
    }
}

// ---------------------------------------------------------------------------------------------
// Restarting the history

namespace {

bool isBodyObject(const btCollisionObject& object) {
  return object.getUserPointer() && (bullet::flagsOf(object) & bullet::kBodyObject);
}

}  // namespace

void PhysicsWorld::restartSimulationHistory() {
  // The scene's poses first, so that nothing moved since the last step (a level placed, the
  // finish line carried over from where the last level had it) is swept or re-boxed from a pose
  // of before the restart.
  flush();
  syncFromScene();
  flush();
  DynamicsWorld& world = impl_->world;
  for (int i = world.getNumConstraints() - 1; i >= 0; --i)
    world.removeConstraint(world.getConstraint(i));

  // Out of the world, a fresh broadphase, and back in creation order.
  const std::vector<btCollisionObject*> objects = objectsInCreationOrder();
  for (btCollisionObject* object : objects) {
    if (isBodyObject(*object))
      world.removeRigidBody(btRigidBody::upcast(object));
    else
      world.removeCollisionObject(object);
  }
  impl_->broadphase.resetPool(&impl_->dispatcher);
  for (btCollisionObject* object : objects) {
    if (isBodyObject(*object)) {
      btRigidBody* body = btRigidBody::upcast(object);
      const btVector3 gravity = body->getGravity();
      world.addRigidBody(body);
      body->setGravity(gravity);  // adding a body gives it the world's gravity
      body->forceActivationState(DISABLE_DEACTIVATION);
    } else {
      world.addCollisionObject(object);
      const bool owned = (bullet::flagsOf(*object) & (bullet::kDynamic | bullet::kKinematic)) != 0;
      object->forceActivationState(owned ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
      world.updateSingleAabb(object);
    }
  }
  for (Joint* j : liveJointsInCreationOrder())
    world.addConstraint(j->constraint_.get(), !j->enableCollision());
}

// The simulation's objects sorted by the order in which their scene objects were created (the
// same in every game that builds the same scene, unlike the order of enabling, which follows the
// levels played), bodies before standalone colliders.
std::vector<btCollisionObject*> PhysicsWorld::objectsInCreationOrder() const {
  struct Entry {
    bool isBody;
    uint64_t objectId;
    uint64_t sequence;
  };
  std::vector<std::pair<Entry, btCollisionObject*>> entries;
  btCollisionObjectArray& array = impl_->world.getCollisionObjectArray();
  for (int i = 0; i < array.size(); ++i) {
    btCollisionObject* object = array[i];
    if (isBodyObject(*object)) {
      const RigidBody* body = static_cast<RigidBody*>(object->getUserPointer());
      entries.push_back({{true, body->gameObject().id(), body->sequence_}, object});
    } else if (object->getUserPointer()) {
      const Collider* collider = static_cast<Collider*>(object->getUserPointer());
      entries.push_back({{false, collider->gameObject().id(), collider->sequence_}, object});
    } else {
      entries.push_back({{false, 0, 0}, object});
    }
  }
  std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
    if (a.first.isBody != b.first.isBody) return a.first.isBody;
    if (a.first.objectId != b.first.objectId) return a.first.objectId < b.first.objectId;
    return a.first.sequence < b.first.sequence;
  });
  std::vector<btCollisionObject*> objects;
  objects.reserve(entries.size());
  for (const auto& entry : entries) objects.push_back(entry.second);
  return objects;
}

// The joints whose constraints are live, in the order in which their objects were created.
std::vector<Joint*> PhysicsWorld::liveJointsInCreationOrder() const {
  std::vector<Joint*> ordered;
  for (Joint* j : joints_)
    if (j->constraint_) ordered.push_back(j);
  std::sort(ordered.begin(), ordered.end(), [](const Joint* a, const Joint* b) {
    if (a->gameObject().id() != b->gameObject().id())
      return a->gameObject().id() < b->gameObject().id();
    return a->sequence_ < b->sequence_;
  });
  return ordered;
}

}  // namespace engine
