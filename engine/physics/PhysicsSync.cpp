// Sync: before each step the simulation follows the scene (bodies the game moved, colliders that
// moved or changed, layers, joints); after it the scene follows the simulation (dynamic bodies'
// poses, parents before children).
#include <algorithm>
#include <cmath>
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

using bullet::bodyFrame;
using bullet::bodyFrameFromTransform;
using bullet::chainVersion;
using bullet::colliderWorldPose;
using bullet::Pose;
using bullet::relativePose;
using bullet::toBt;
using bullet::toBtPose;
using bullet::toGlm;

namespace {

// A kinematic body moved further than this in one step by its transform jumps rather than
// sweeps.
constexpr float kKinematicJump = 1.0f;

int depthOf(const Transform& t) {
  int d = 0;
  for (const Transform* p = t.parent(); p; p = p->parent()) ++d;
  return d;
}

// The joint frame's rotation: x along the axis, y along the secondary axis squared to it (or any
// square direction when the two are parallel), both turned by rotation.
glm::quat jointBasis(glm::quat rotation, glm::vec3 axis, glm::vec3 secondaryAxis) {
  glm::vec3 x = rotation * axis;
  glm::vec3 y = rotation * secondaryAxis;
  if (glm::length(x) < 1e-6f) x = rotation * glm::vec3(1, 0, 0);
  x = glm::normalize(x);
  y = y - x * glm::dot(x, y);
  if (glm::length(y) < 1e-6f) {
    const glm::vec3 helper = std::abs(x.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0);
    y = helper - x * glm::dot(x, helper);
  }
  y = glm::normalize(y);
  const glm::vec3 z = glm::cross(x, y);
  return glm::quat_cast(glm::mat3(x, y, z));
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Scene to simulation

void PhysicsWorld::syncFromScene() {
  for (RigidBody* b : bodies_)
    if (b->inWorld_) syncBody(*b);
  for (Collider* c : colliders_)
    if (!c->rebind_) syncCollider(*c);
}

void PhysicsWorld::syncBody(RigidBody& b) {
  btRigidBody* body = b.body_.get();
  const uint64_t version = b.transform().hierarchyVersion();
  const bool touched = version != b.syncedVersion_;
  if (b.moved_) {
    const Pose frame = bodyFrame(b, b.moveTargetPosition_, b.moveTargetRotation_);
    if (b.isKinematic()) {
      body->setWorldTransform(toBtPose(frame));  // Bullet derives the velocity of the sweep
    } else {
      body->setCenterOfMassTransform(toBtPose(frame));
      b.moved_ = false;
    }
  } else if (touched) {
    followTransform(b);
    b.syncedVersion_ = version;
  }
  if (touched) {
    for (Collider* m : b.members_)
      if (m->transform().lossyScale() != m->shapeScale_) requestRebind(*m);
  }
  syncLayer(*body, b.gameObject().layer());
  b.preStepVelocity_ = toGlm(body->getLinearVelocity());
}

// The game moved the body's transform: a dynamic body is teleported there, a kinematic one
// sweeps there (or jumps, when it is far).
void PhysicsWorld::followTransform(RigidBody& b) {
  btRigidBody* body = b.body_.get();
  const btTransform target = toBtPose(bodyFrameFromTransform(b));
  if (!b.isKinematic()) {
    body->setCenterOfMassTransform(target);  // a teleport keeps the velocity
  } else if ((target.getOrigin() - body->getWorldTransform().getOrigin()).length2() >
             kKinematicJump * kKinematicJump) {
    // Too far for a sweep (a re-armed barrel fragment, a respawn): a jump that gives nothing it
    // lands next to a kick.
    body->setWorldTransform(target);
    body->setInterpolationWorldTransform(target);
  } else {
    body->setWorldTransform(target);  // Bullet derives the sweep's velocity from the move
  }
}

void PhysicsWorld::syncCollider(Collider& c) {
  if (c.isTrigger() != c.boundAsTrigger_) {
    requestRebind(c);
    return;
  }
  const bool stillBound = c.owner_ ? syncOwnedCollider(c, *c.owner_) : syncStaticCollider(c);
  if (stillBound && c.object_) syncLayer(*c.object_, c.gameObject().layer());
}

// A static collider follows its transform. False when it must be bound afresh instead.
bool PhysicsWorld::syncStaticCollider(Collider& c) {
  const uint64_t version = c.transform().hierarchyVersion();
  if (version == c.syncedVersion_) return true;
  c.syncedVersion_ = version;
  // Moved under a body (reparented) or rescaled: bind afresh.
  if (c.transform().lossyScale() != c.shapeScale_ || findOwner(c)) {
    requestRebind(c);
    return false;
  }
  c.object_->setWorldTransform(toBtPose(colliderWorldPose(c)));
  impl_->world.updateSingleAabb(c.object_.get());
  return true;
}

// A collider of a body: a new local pose when it moved relative to the body, and a trigger's
// own object placed from the body's pose. False when it must be bound afresh instead.
bool PhysicsWorld::syncOwnedCollider(Collider& c, RigidBody& owner) {
  const uint64_t version = chainVersion(c.transform(), &owner.transform());
  if (version != c.syncedVersion_) {
    // Moved relative to its body: a new local pose (and maybe a new scale, or another body if it
    // was moved to another part of the scene).
    const bool directShape = !c.object_ && c.childIndex_ < 0;
    if (directShape || c.transform().lossyScale() != c.shapeScale_ || findOwner(c) != &owner) {
      requestRebind(c);
      return false;
    }
    c.syncedVersion_ = version;
    measureLocalPose(c, owner);
    if (owner.compound_ && c.childIndex_ >= 0)
      owner.compound_->updateChildTransform(c.childIndex_, toBt(c.localPosition_, c.localRotation_),
                                            true);
  }
  if (c.object_) {
    // A trigger riding on its body: placed from the body's pose before each step.
    const btTransform& frame = owner.body_->getWorldTransform();
    c.object_->setWorldTransform(frame * toBt(c.localPosition_, c.localRotation_));
  }
  return true;
}

// The object's layer follows its scene object's; the pairs it is in are filtered again.
void PhysicsWorld::syncLayer(btCollisionObject& object, int layer) {
  const int clamped = Layers::clampLayer(layer);
  if (clamped == object.getUserIndex()) return;
  object.setUserIndex(clamped);
  refilter(&object);
}

void PhysicsWorld::requestRebind(Collider& c) {
  c.rebind_ = true;
  dirty_ = true;
}

// ---------------------------------------------------------------------------------------------
// Joints

void PhysicsWorld::syncJoints() {
  for (Joint* j : joints_) syncJoint(*j);
}

// Makes, remakes or removes the joint's constraint as its bodies come and go.
void PhysicsWorld::syncJoint(Joint& j) {
  if (j.connectedBody_.stored() && !j.connectedBody_.get()) {
    // The connected body was freed: its side of the frame was measured in that body, so the
    // joint now holds to the world where it stands instead.
    j.connectedBody_.reset();
    j.framesKnown_ = false;
  }
  auto simulated = [this](RigidBody* body) {
    return body && body->physics_ == this && body->inWorld_ ? body : nullptr;
  };
  RigidBody* a = simulated(j.gameObject().getComponent<RigidBody>());
  RigidBody* wanted = j.connectedBody();
  RigidBody* b = simulated(wanted);
  const bool ready = a && (!wanted || b) && a != b;
  if (j.constraint_ && (!ready || j.rebuild_ || a != j.constrainedA_ || b != j.constrainedB_))
    detachConstraint(j);
  j.rebuild_ = false;
  if (!ready || j.constraint_) return;
  if (!j.framesKnown_) measureJointFrames(j, *a, b);
  const btTransform frameA = toBt(j.frameAOrigin_, j.frameABasis_);
  const btTransform frameB = toBt(j.frameBOrigin_, j.frameBBasis_);
  j.constraint_ = j.createConstraint(*a->body_, b ? b->body_.get() : nullptr, frameA, frameB);
  if (!j.constraint_) return;
  j.configure(*j.constraint_);
  impl_->world.addConstraint(j.constraint_.get(), !j.enableCollision());
  j.constrainedA_ = a;
  j.constrainedB_ = b;
}

// The joint frame in the world, read from this object's transform now, in each body's frame
// (b: nullptr holds to the world).
void PhysicsWorld::measureJointFrames(Joint& j, const RigidBody& a, const RigidBody* b) {
  const Transform& t = j.transform();
  const glm::quat basis = jointBasis(t.rotation(), j.axis(), j.secondaryAxis());
  const glm::vec3 origin = t.transformPoint(j.anchor());
  const Pose inA = relativePose(bodyFrameFromTransform(a), origin, basis);
  j.frameAOrigin_ = inA.position;
  j.frameABasis_ = inA.rotation;
  if (b) {
    const Pose inB = relativePose(bodyFrameFromTransform(*b), origin, basis);
    j.frameBOrigin_ = inB.position;
    j.frameBBasis_ = inB.rotation;
  } else {
    j.frameBOrigin_ = origin;
    j.frameBBasis_ = basis;
  }
  j.framesKnown_ = true;
}

// ---------------------------------------------------------------------------------------------
// Layers

void PhysicsWorld::refilter(const btCollisionObject* only) {
  btOverlappingPairCache* cache = impl_->broadphase.getOverlappingPairCache();
  // Drop the pairs the filter now refuses...
  std::vector<std::pair<btBroadphaseProxy*, btBroadphaseProxy*>> drop;
  btBroadphasePairArray& pairs = cache->getOverlappingPairArray();
  for (int i = 0; i < pairs.size(); ++i) {
    btBroadphasePair& p = pairs[i];
    if (only && p.m_pProxy0->m_clientObject != only && p.m_pProxy1->m_clientObject != only)
      continue;
    if (!impl_->filter.needBroadphaseCollision(p.m_pProxy0, p.m_pProxy1))
      drop.emplace_back(p.m_pProxy0, p.m_pProxy1);
  }
  for (auto& [a, b] : drop) cache->removeOverlappingPair(a, b, &impl_->dispatcher);
  // ...and add the ones it now accepts among boxes that already overlap: the broadphase only
  // looks for new pairs when boxes start to overlap.
  struct Adder : btBroadphaseAabbCallback {
    btOverlappingPairCache* cache = nullptr;
    btBroadphaseProxy* self = nullptr;
    bool process(const btBroadphaseProxy* proxy) override {
      if (proxy != self) cache->addOverlappingPair(self, const_cast<btBroadphaseProxy*>(proxy));
      return true;
    }
  };
  btCollisionObjectArray& objects = impl_->world.getCollisionObjectArray();
  for (int i = 0; i < objects.size(); ++i) {
    btCollisionObject* o = objects[i];
    if (only && o != only) continue;
    btBroadphaseProxy* proxy = o->getBroadphaseHandle();
    if (!proxy) continue;
    Adder adder;
    adder.cache = cache;
    adder.self = proxy;
    impl_->broadphase.aabbTest(proxy->m_aabbMin, proxy->m_aabbMax, adder);
  }
}

// ---------------------------------------------------------------------------------------------
// Simulation to scene

void PhysicsWorld::writeBack() {
  auto& order = impl_->writeOrder;
  order.clear();
  for (RigidBody* b : bodies_) {
    if (!b->inWorld_) continue;
    if (b->isKinematic() && !b->moved_) continue;
    b->depth_ = depthOf(b->transform());
    order.push_back(b);
  }
  // Parents first: writing a parent's pose moves its children's transforms.
  std::stable_sort(order.begin(), order.end(),
                   [](const RigidBody* a, const RigidBody* b) { return a->depth_ < b->depth_; });
  for (RigidBody* b : order) {
    Transform& t = b->transform();
    if (b->isKinematic()) {
      t.setPositionAndRotation(b->moveTargetPosition_, b->moveTargetRotation_);
      b->moved_ = false;
      continue;
    }
    const btTransform& frame = b->body_->getWorldTransform();
    const glm::quat rotation = glm::normalize(toGlm(frame.getRotation()));
    const glm::vec3 position = toGlm(frame.getOrigin()) - rotation * b->centerOfMass();
    t.setPositionAndRotation(position, rotation);
  }
  for (RigidBody* b : order) b->syncedVersion_ = b->transform().hierarchyVersion();
}

}  // namespace engine
