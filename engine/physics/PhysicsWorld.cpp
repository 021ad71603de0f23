#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include <BulletCollision/CollisionDispatch/btManifoldResult.h>
#include <BulletCollision/CollisionShapes/btEmptyShape.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "engine/core/Behaviour.h"
#include "engine/core/FrameContract.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/BulletTags.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/DynamicsWorld.h"
#include "engine/physics/Joint.h"
#include "engine/physics/LayerFilter.h"
#include "engine/physics/RigidBody.h"

namespace engine {

using bullet::toBt;
using bullet::toGlm;

namespace {

// Level designers think of friction and bounce as the average of the two surfaces, not Bullet's
// product (two 0.6 surfaces would grip like 0.36).
btScalar averageFriction(const btCollisionObject* a, const btCollisionObject* b) {
  return (a->getFriction() + b->getFriction()) * btScalar(0.5);
}
btScalar averageRestitution(const btCollisionObject* a, const btCollisionObject* b) {
  return (a->getRestitution() + b->getRestitution()) * btScalar(0.5);
}

// Largest version along the chain from t up to (not including) stop: rises when the pose of t
// relative to stop changes.
uint64_t chainVersion(const Transform& t, const Transform* stop) {
  uint64_t v = 0;
  for (const Transform* p = &t; p && p != stop; p = p->parent()) v = std::max(v, p->version());
  return v;
}

int depthOf(const Transform& t) {
  int d = 0;
  for (const Transform* p = t.parent(); p; p = p->parent()) ++d;
  return d;
}

bool isSelfOrDescendant(const SceneObject& o, const SceneObject& ancestor) {
  return &o == &ancestor || o.transform().isChildOf(ancestor.transform());
}

// A kinematic body moved further than this in one step by its transform jumps rather than
// sweeps.
constexpr float kKinematicJump = 1.0f;

int groupId(uint64_t sequence) {
  return static_cast<int>(sequence & 0x7fffffff);
}

}  // namespace

// A pair of colliders that touch, keyed by the order in which they were first enabled.
struct ContactPairKey {
  uint64_t lo = 0;
  uint64_t hi = 0;
  bool trigger = false;
  friend bool operator<(const ContactPairKey& a, const ContactPairKey& b) {
    if (a.lo != b.lo) return a.lo < b.lo;
    if (a.hi != b.hi) return a.hi < b.hi;
    return a.trigger < b.trigger;
  }
  friend bool operator==(const ContactPairKey& a, const ContactPairKey& b) {
    return a.lo == b.lo && a.hi == b.hi && a.trigger == b.trigger;
  }
};

struct ContactPair {
  ContactPairKey key;
  Collider* lo = nullptr;
  Collider* hi = nullptr;
  bool entered = false;
};

struct Candidate {
  ContactPairKey key;
  Collider* lo = nullptr;
  Collider* hi = nullptr;
  float minDistance = 0;
  int id = 0;  // index into the step's candidate list before sorting, used by RawPoint
};

struct RawPoint {
  int candidate = 0;
  glm::vec3 point{0.0f};
  glm::vec3 normalTowardsLo{0.0f};
  float distance = 0;
};

enum class EventKind { TriggerExit, TriggerEnter, CollisionEnter };

struct PendingEvent {
  EventKind kind;
  ContactPairKey key;
  Ref<Collider> lo;
  Ref<Collider> hi;
  int candidate = -1;
  glm::vec3 loVelocity{0.0f};
  glm::vec3 hiVelocity{0.0f};
};

struct PhysicsWorld::Impl {
  explicit Impl(const Layers& layers) : filter(layers) {}

  // Bullet preallocates 4096 contact manifolds and 4096 pair algorithms (about 4 MiB, all
  // touched at start). A game level has a few hundred pairs at most; past the pools Bullet
  // allocates on the heap, so a smaller pool only changes where the rare extra ones live.
  static btDefaultCollisionConstructionInfo poolSizes() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 256;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 256;
    return info;
  }

  btDefaultCollisionConfiguration configuration{poolSizes()};
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  DynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
  LayerFilter filter;
  btEmptyShape emptyShape;

  std::vector<ContactPair> pairs;  // sorted by key
  std::vector<ContactPair> nextPairs;
  std::vector<Candidate> candidates;
  std::vector<RawPoint> points;
  std::vector<PendingEvent> events;
  std::vector<RigidBody*> writeOrder;
  std::vector<std::unique_ptr<btCollisionShape>> retired;
};

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>(layers_)), lastDt_(kDefaultFixedStep) {
  gCalculateCombinedFrictionCallback = &averageFriction;
  gCalculateCombinedRestitutionCallback = &averageRestitution;
  impl_->world.setGravity(toBt(gravity_));
  impl_->world.getPairCache()->setOverlapFilterCallback(&impl_->filter);
  // Only moving objects need their boxes refreshed each step; static ones are refreshed when the
  // game moves them.
  impl_->world.setForceUpdateAllAabbs(false);
  impl_->world.getDispatchInfo().m_allowedCcdPenetration = 0.0001f;
  appliedLayerRevision_ = layers_.revision();
}

PhysicsWorld::~PhysicsWorld() {
  // Components outliving the physics (unusual) keep their Bullet objects but leave the world.
  for (Joint* j : joints_) {
    if (j->constraint_) impl_->world.removeConstraint(j->constraint_.get());
    j->constraint_.reset();
    j->constrainedA_ = j->constrainedB_ = nullptr;
    j->physics_ = nullptr;
  }
  for (Collider* c : colliders_) {
    if (c->object_ && c->inWorld_) impl_->world.removeCollisionObject(c->object_.get());
    c->inWorld_ = false;
    c->owner_ = nullptr;
    c->physics_ = nullptr;
  }
  for (RigidBody* b : bodies_) {
    if (b->inWorld_) impl_->world.removeRigidBody(b->body_.get());
    b->inWorld_ = false;
    b->members_.clear();
    b->physics_ = nullptr;
  }
}

void PhysicsWorld::setGravity(glm::vec3 gravity) {
  gravity_ = gravity;
  impl_->world.setGravity(toBt(gravity));
}

int PhysicsWorld::solverIterations() const {
  return impl_->world.getSolverInfo().m_numIterations;
}
void PhysicsWorld::setSolverIterations(int iterations) {
  impl_->world.getSolverInfo().m_numIterations = std::max(1, iterations);
}

std::size_t PhysicsWorld::contactCount() const {
  return impl_->pairs.size();
}

void PhysicsWorld::retireShape(std::unique_ptr<btCollisionShape> shape) {
  if (shape) impl_->retired.push_back(std::move(shape));
}

// ---------------------------------------------------------------------------------------------
// Registration

void PhysicsWorld::addBody(RigidBody& b) {
  if (b.physics_ == this) return;
  if (b.sequence_ == 0) b.sequence_ = nextSequence_++;
  b.physics_ = this;
  bodies_.push_back(&b);
  b.rebuild_ = true;
  dirty_ = true;
  // Colliders on this object and below now belong to this body, unless a nearer one holds them.
  for (Collider* c : colliders_)
    if (isSelfOrDescendant(c->gameObject(), b.gameObject()) && findOwner(*c) != c->owner_) {
      c->rebind_ = true;
    }
}

void PhysicsWorld::removeBody(RigidBody& b) {
  if (b.physics_ != this) return;
  for (Joint* j : joints_) {
    if (j->constrainedA_ == &b || j->constrainedB_ == &b) {
      impl_->world.removeConstraint(j->constraint_.get());
      j->constraint_.reset();
      j->constrainedA_ = j->constrainedB_ = nullptr;
    }
  }
  if (b.inWorld_) impl_->world.removeRigidBody(b.body_.get());
  b.inWorld_ = false;
  // Its colliders fall back to an ancestor's body or become static colliders.
  // The body's shapes stay alive until they are rebound: the body is out of the world now.
  for (Collider* c : colliders_) {
    if (c->owner_ != &b) continue;
    c->owner_ = nullptr;
    c->childIndex_ = -1;
    c->rebind_ = true;
  }
  b.members_.clear();
  b.body_->setCollisionShape(&impl_->emptyShape);
  b.compound_.reset();
  bodies_.erase(std::find(bodies_.begin(), bodies_.end(), &b));
  b.physics_ = nullptr;
  dirty_ = true;
}

void PhysicsWorld::addCollider(Collider& c) {
  if (c.physics_ == this) return;
  if (c.sequence_ == 0) c.sequence_ = nextSequence_++;
  c.physics_ = this;
  colliders_.push_back(&c);
  c.rebind_ = true;
  dirty_ = true;
}

void PhysicsWorld::removeCollider(Collider& c, bool raiseExits) {
  if (c.physics_ != this) return;
  dropPairsOf(c, raiseExits);
  // A handler may have removed it meanwhile.
  if (c.physics_ != this) return;
  unbindCollider(c);
  colliders_.erase(std::find(colliders_.begin(), colliders_.end(), &c));
  c.physics_ = nullptr;
  c.owner_ = nullptr;
  dirty_ = true;
}

void PhysicsWorld::addJoint(Joint& j) {
  if (j.physics_ == this) return;
  if (j.sequence_ == 0) j.sequence_ = nextSequence_++;
  j.physics_ = this;
  joints_.push_back(&j);
  j.rebuild_ = true;
}

void PhysicsWorld::removeJoint(Joint& j) {
  if (j.physics_ != this) return;
  if (j.constraint_) impl_->world.removeConstraint(j.constraint_.get());
  j.constraint_.reset();
  j.constrainedA_ = j.constrainedB_ = nullptr;
  joints_.erase(std::find(joints_.begin(), joints_.end(), &j));
  j.physics_ = nullptr;
}

void PhysicsWorld::onObjectFreed(World&, SceneObject& object) {
  // Normally the components have left already (onDisable runs first); when the whole world is
  // torn down this runs first, and the components leave silently, with no contact events.
  for (const auto& comp : object.components()) {
    Component* c = comp.get();
    if (auto* j = dynamic_cast<Joint*>(c)) removeJoint(*j);
  }
  for (const auto& comp : object.components()) {
    Component* c = comp.get();
    if (auto* col = dynamic_cast<Collider*>(c)) removeCollider(*col, false);
  }
  for (const auto& comp : object.components()) {
    Component* c = comp.get();
    if (auto* b = dynamic_cast<RigidBody*>(c)) removeBody(*b);
  }
}

RigidBody* PhysicsWorld::findOwner(const Collider& c) const {
  for (const SceneObject* o = &c.gameObject(); o; o = o->parentObject())
    for (const auto& comp : o->components())
      if (auto* b = dynamic_cast<RigidBody*>(comp.get()); b && b->physics_ == this) return b;
  return nullptr;
}

// ---------------------------------------------------------------------------------------------
// Structure

namespace {

struct Pose {
  glm::vec3 position{0.0f};
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
};

// The body's Bullet frame: the object's pose moved to the centre of mass.
Pose bodyFrame(const RigidBody& b, glm::vec3 objectPosition, glm::quat objectRotation) {
  return {objectPosition + objectRotation * b.centerOfMass(), objectRotation};
}
Pose bodyFrameFromTransform(const RigidBody& b) {
  const Transform& t = b.transform();
  return bodyFrame(b, t.position(), t.rotation());
}
Pose colliderWorldPose(const Collider& c) {
  const Transform& t = c.transform();
  return {t.transformPoint(c.center()), t.rotation()};
}
btTransform toBtPose(const Pose& p) {
  return toBt(p.position, p.rotation);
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
  const glm::vec3 scale = c.transform().lossyScale();
  if (!c.shape_ || c.shapeDirty_ || scale != c.shapeScale_) {
    retireShape(std::move(c.shape_));
    c.shape_ = c.createShape(scale);
    c.shapeScale_ = scale;
    c.shapeDirty_ = false;
  }
  c.shape_->setUserPointer(&c);
  RigidBody* owner = findOwner(c);
  c.owner_ = owner;
  c.boundAsTrigger_ = c.isTrigger();
  c.layer_ = c.gameObject().layer();
  if (owner) {
    const Pose body = bodyFrameFromTransform(*owner);
    const Pose world = colliderWorldPose(c);
    const glm::quat inv = glm::inverse(body.rotation);
    c.localPosition_ = inv * (world.position - body.position);
    c.localRotation_ = glm::normalize(inv * world.rotation);
    c.syncedVersion_ = chainVersion(c.transform(), &owner->transform());
  } else {
    c.syncedVersion_ = c.transform().hierarchyVersion();
  }
  if (owner && !c.boundAsTrigger_) {
    auto& m = owner->members_;
    auto at = std::find_if(m.begin(), m.end(),
                           [&](const Collider* o) { return o->sequence_ > c.sequence_; });
    m.insert(at, &c);
    owner->rebuild_ = true;
    dirty_ = true;
  } else {
    addStandalone(c);
  }
}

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
    flags |= c.owner_->isKinematic() ? kKinematic : kDynamic;
    object->setUserIndex3(groupId(c.owner_->sequence_));
    collisionFlags =
        btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_NO_CONTACT_RESPONSE;
    object->setWorldTransform(toBtPose(colliderWorldPose(c)));
  } else {
    object->setUserIndex3(0);
    object->setWorldTransform(toBtPose(colliderWorldPose(c)));
  }
  object->setUserIndex2(flags);
  object->setCollisionFlags(collisionFlags);
  impl_->world.addCollisionObject(object.get());
  if (c.owner_)
    object->forceActivationState(DISABLE_DEACTIVATION);
  else
    object->forceActivationState(ISLAND_SLEEPING);
  impl_->world.updateSingleAabb(object.get());
  c.object_ = std::move(object);
  c.inWorld_ = true;
}

void PhysicsWorld::rebuildBody(RigidBody& b) {
  using namespace bullet;
  b.rebuild_ = false;
  btRigidBody* body = b.body_.get();
  const bool wasInWorld = b.inWorld_;
  if (wasInWorld) impl_->world.removeRigidBody(body);
  b.inWorld_ = false;

  // Shape: one collider sitting exactly on the body frame is used as it is; anything else goes
  // into a compound.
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
  body->setCollisionShape(shape);
  if (oldCompound) retireShape(std::move(oldCompound));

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
      shape->calculateLocalInertia(mass, inertia);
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
  const Collider* material = b.members_.empty() ? nullptr : b.members_[0];
  body->setFriction(material ? material->friction() : 0.6f);
  body->setRestitution(material ? material->bounciness() : 0.0f);
  body->setDamping(0, 0);
  if (b.continuousCollision() && !b.members_.empty()) {
    // Sweep a sphere that fits inside the shape whenever a step moves the body further than it.
    btVector3 lo, hi;
    shape->getAabb(btTransform::getIdentity(), lo, hi);
    const btVector3 half = (hi - lo) * btScalar(0.5);
    const btScalar r = std::max(btScalar(0.001), half[half.minAxis()]);
    body->setCcdMotionThreshold(r);
    body->setCcdSweptSphereRadius(r * btScalar(0.9));
  } else {
    body->setCcdMotionThreshold(0);
    body->setCcdSweptSphereRadius(0);
  }
  body->setUserPointer(&b);
  body->setUserIndex(Layers::clampLayer(b.gameObject().layer()));
  body->setUserIndex2(flags);
  body->setUserIndex3(groupId(b.sequence_));
  b.applyFactors();
  if (!wasInWorld) {
    // Entering the simulation: start where the transform is.
    const Pose frame = bodyFrameFromTransform(b);
    body->setCenterOfMassTransform(toBtPose(frame));
    b.syncedVersion_ = b.transform().hierarchyVersion();
  }
  if (b.useGravity())
    body->setFlags(body->getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
  else
    body->setFlags(body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
  impl_->world.addRigidBody(body);
  if (!b.useGravity()) body->setGravity(btVector3(0, 0, 0));
  body->forceActivationState(DISABLE_DEACTIVATION);
  body->updateInertiaTensor();
  b.inWorld_ = true;
  // Triggers riding on this body take its motion kind.
  for (Collider* c : colliders_)
    if (c->owner_ == &b && c->object_) {
      const int f = (bullet::flagsOf(*c->object_) & ~(kDynamic | kKinematic)) |
                    (b.isKinematic() ? kKinematic : kDynamic);
      c->object_->setUserIndex2(f);
    }
}

// ---------------------------------------------------------------------------------------------
// The step

void PhysicsWorld::syncFromScene() {
  using namespace bullet;
  for (RigidBody* b : bodies_) {
    if (!b->inWorld_) continue;
    btRigidBody* body = b->body_.get();
    const Transform& t = b->transform();
    const uint64_t version = t.hierarchyVersion();
    const bool touched = version != b->syncedVersion_;
    if (b->moved_) {
      const Pose frame = bodyFrame(*b, b->moveTargetPosition_, b->moveTargetRotation_);
      if (b->isKinematic()) {
        body->setWorldTransform(toBtPose(frame));  // Bullet derives the velocity of the sweep
      } else {
        body->setCenterOfMassTransform(toBtPose(frame));
        b->moved_ = false;
      }
    } else if (touched) {
      const Pose frame = bodyFrameFromTransform(*b);
      const btTransform target = toBtPose(frame);
      if (!b->isKinematic()) {
        body->setCenterOfMassTransform(target);  // a teleport keeps the velocity
      } else if ((target.getOrigin() - body->getWorldTransform().getOrigin()).length2() >
                 kKinematicJump * kKinematicJump) {
        // Too far for a sweep (a re-armed barrel fragment, a respawn): a jump that gives
        // nothing it lands next to a kick.
        body->setWorldTransform(target);
        body->setInterpolationWorldTransform(target);
      } else {
        body->setWorldTransform(target);  // Bullet derives the sweep's velocity from the move
      }
      b->syncedVersion_ = version;
    }
    if (touched) {
      for (Collider* m : b->members_)
        if (m->transform().lossyScale() != m->shapeScale_) {
          m->rebind_ = true;
          dirty_ = true;
        }
    }
    const int layer = Layers::clampLayer(b->gameObject().layer());
    if (layer != body->getUserIndex()) {
      body->setUserIndex(layer);
      refilter(body);
    }
    b->preStepVelocity_ = toGlm(body->getLinearVelocity());
  }
  for (Collider* c : colliders_) {
    if (c->rebind_) continue;
    if (c->isTrigger() != c->boundAsTrigger_) {
      c->rebind_ = true;
      dirty_ = true;
      continue;
    }
    RigidBody* owner = c->owner_;
    if (!owner) {
      const uint64_t version = c->transform().hierarchyVersion();
      if (version != c->syncedVersion_) {
        c->syncedVersion_ = version;
        // Moved under a body (reparented) or rescaled: bind afresh.
        if (c->transform().lossyScale() != c->shapeScale_ || findOwner(*c)) {
          c->rebind_ = true;
          dirty_ = true;
          continue;
        }
        c->object_->setWorldTransform(toBtPose(colliderWorldPose(*c)));
        impl_->world.updateSingleAabb(c->object_.get());
      }
    } else {
      const uint64_t version = chainVersion(c->transform(), &owner->transform());
      if (version != c->syncedVersion_) {
        // Moved relative to its body: a new local pose (and maybe a new scale, or another body
        // if it was moved to another part of the scene).
        const bool directShape = !c->object_ && c->childIndex_ < 0;
        if (directShape || c->transform().lossyScale() != c->shapeScale_ ||
            findOwner(*c) != owner) {
          c->rebind_ = true;
          dirty_ = true;
          continue;
        }
        c->syncedVersion_ = version;
        const Pose body = bodyFrameFromTransform(*owner);
        const Pose world = colliderWorldPose(*c);
        const glm::quat inv = glm::inverse(body.rotation);
        c->localPosition_ = inv * (world.position - body.position);
        c->localRotation_ = glm::normalize(inv * world.rotation);
        if (owner->compound_ && c->childIndex_ >= 0)
          owner->compound_->updateChildTransform(c->childIndex_,
                                                 toBt(c->localPosition_, c->localRotation_), true);
      }
      if (c->object_) {
        // A trigger riding on its body: placed from the body's pose before each step.
        const btTransform& frame = owner->body_->getWorldTransform();
        c->object_->setWorldTransform(frame * toBt(c->localPosition_, c->localRotation_));
      }
    }
    if (c->object_) {
      const int layer = Layers::clampLayer(c->gameObject().layer());
      if (layer != c->object_->getUserIndex()) {
        c->object_->setUserIndex(layer);
        refilter(c->object_.get());
      }
    }
  }
}

void PhysicsWorld::syncJoints() {
  for (Joint* j : joints_) {
    if (j->connectedBody_.stored() && !j->connectedBody_.get()) {
      // The connected body was freed: its side of the frame was measured in that body, so the
      // joint now holds to the world where it stands instead.
      j->connectedBody_.reset();
      j->framesKnown_ = false;
    }
    RigidBody* a = j->gameObject().getComponent<RigidBody>();
    if (a && (a->physics_ != this || !a->inWorld_)) a = nullptr;
    RigidBody* b = j->connectedBody();
    const bool wantsB = b != nullptr;
    if (b && (b->physics_ != this || !b->inWorld_)) b = nullptr;
    const bool ready = a && (!wantsB || b) && a != b;
    if (j->constraint_ &&
        (!ready || j->rebuild_ || a != j->constrainedA_ || b != j->constrainedB_)) {
      impl_->world.removeConstraint(j->constraint_.get());
      j->constraint_.reset();
      j->constrainedA_ = j->constrainedB_ = nullptr;
    }
    j->rebuild_ = false;
    if (!ready || j->constraint_) continue;
    if (!j->framesKnown_) {
      // The joint frame in the world, read from this object's transform now.
      const Transform& t = j->transform();
      const glm::quat rot = t.rotation();
      glm::vec3 x = rot * j->axis();
      glm::vec3 y = rot * j->secondaryAxis();
      if (glm::length(x) < 1e-6f) x = rot * glm::vec3(1, 0, 0);
      x = glm::normalize(x);
      y = y - x * glm::dot(x, y);
      if (glm::length(y) < 1e-6f) {
        const glm::vec3 helper = std::abs(x.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0);
        y = helper - x * glm::dot(x, helper);
      }
      y = glm::normalize(y);
      const glm::vec3 z = glm::cross(x, y);
      const glm::quat basis = glm::quat_cast(glm::mat3(x, y, z));
      const glm::vec3 origin = t.transformPoint(j->anchor());
      const Pose fa = bodyFrameFromTransform(*a);
      const glm::quat invA = glm::inverse(fa.rotation);
      j->frameAOrigin_ = invA * (origin - fa.position);
      j->frameABasis_ = glm::normalize(invA * basis);
      if (b) {
        const Pose fb = bodyFrameFromTransform(*b);
        const glm::quat invB = glm::inverse(fb.rotation);
        j->frameBOrigin_ = invB * (origin - fb.position);
        j->frameBBasis_ = glm::normalize(invB * basis);
      } else {
        j->frameBOrigin_ = origin;
        j->frameBBasis_ = basis;
      }
      j->framesKnown_ = true;
    }
    const btTransform frameA = toBt(j->frameAOrigin_, j->frameABasis_);
    const btTransform frameB = toBt(j->frameBOrigin_, j->frameBBasis_);
    j->constraint_ = j->createConstraint(*a->body_, b ? b->body_.get() : nullptr, frameA, frameB);
    if (!j->constraint_) continue;
    j->configure(*j->constraint_);
    impl_->world.addConstraint(j->constraint_.get(), !j->enableCollision());
    j->constrainedA_ = a;
    j->constrainedB_ = b;
  }
}

void PhysicsWorld::restartSimulationHistory() {
  flush();
  DynamicsWorld& world = impl_->world;
  for (int i = world.getNumConstraints() - 1; i >= 0; --i)
    world.removeConstraint(world.getConstraint(i));

  // Sorted by the order in which their objects were created (the same in every game that builds
  // the same scene, unlike the order of enabling, which follows the levels played), bodies
  // before standalone colliders.
  struct Entry {
    bool isBody;
    uint64_t objectId;
    uint64_t sequence;
  };
  std::vector<std::pair<Entry, btCollisionObject*>> objects;
  btCollisionObjectArray& array = world.getCollisionObjectArray();
  for (int i = 0; i < array.size(); ++i) {
    btCollisionObject* object = array[i];
    if (object->getUserPointer() && (bullet::flagsOf(*object) & bullet::kBodyObject)) {
      const RigidBody* body = static_cast<RigidBody*>(object->getUserPointer());
      objects.push_back({{true, body->gameObject().id(), body->sequence_}, object});
    } else if (object->getUserPointer()) {
      const Collider* collider = static_cast<Collider*>(object->getUserPointer());
      objects.push_back({{false, collider->gameObject().id(), collider->sequence_}, object});
    } else {
      objects.push_back({{false, 0, 0}, object});
    }
  }
  std::stable_sort(objects.begin(), objects.end(), [](const auto& a, const auto& b) {
    if (a.first.isBody != b.first.isBody) return a.first.isBody;
    if (a.first.objectId != b.first.objectId) return a.first.objectId < b.first.objectId;
    return a.first.sequence < b.first.sequence;
  });
  for (auto& [entry, object] : objects) {
    if (entry.isBody)
      world.removeRigidBody(btRigidBody::upcast(object));
    else
      world.removeCollisionObject(object);
  }
  impl_->broadphase.resetPool(&impl_->dispatcher);
  for (auto& [entry, object] : objects) {
    if (entry.isBody) {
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
  std::vector<Joint*> ordered;
  for (Joint* j : joints_)
    if (j->constraint_) ordered.push_back(j);
  std::sort(ordered.begin(), ordered.end(), [](const Joint* a, const Joint* b) {
    if (a->gameObject().id() != b->gameObject().id())
      return a->gameObject().id() < b->gameObject().id();
    return a->sequence_ < b->sequence_;
  });
  for (Joint* j : ordered) world.addConstraint(j->constraint_.get(), !j->enableCollision());
}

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

void PhysicsWorld::onFixedStep(World&, float fixedDt) {
  lastDt_ = fixedDt;
  flush();
  syncFromScene();
  flush();
  if (layers_.revision() != appliedLayerRevision_) {
    appliedLayerRevision_ = layers_.revision();
    refilter(nullptr);
  }
  syncJoints();
  impl_->world.stepSimulation(fixedDt, 0, fixedDt);
  ++stepCount_;
  writeBack();
  collectContacts();
  dispatch();
}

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

void PhysicsWorld::collectContacts() {
  auto& candidates = impl_->candidates;
  auto& points = impl_->points;
  candidates.clear();
  points.clear();
  btCollisionDispatcher& dispatcher = impl_->dispatcher;
  const int manifolds = dispatcher.getNumManifolds();
  for (int i = 0; i < manifolds; ++i) {
    const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
    const int n = m->getNumContacts();
    if (n == 0) continue;
    const btCollisionObject* objA = m->getBody0();
    const btCollisionObject* objB = m->getBody1();
    for (int k = 0; k < n; ++k) {
      const btManifoldPoint& pt = m->getContactPoint(k);
      Collider* a = colliderAt(objA, pt.m_index0);
      Collider* b = colliderAt(objB, pt.m_index1);
      if (!a || !b || a == b) continue;
      const bool aIsLo = a->sequence_ < b->sequence_;
      Collider* lo = aIsLo ? a : b;
      Collider* hi = aIsLo ? b : a;
      const ContactPairKey key{lo->sequence_, hi->sequence_,
                               lo->boundAsTrigger_ || hi->boundAsTrigger_};
      int index = -1;
      for (int c = static_cast<int>(candidates.size()) - 1; c >= 0; --c)
        if (candidates[static_cast<std::size_t>(c)].key == key) {
          index = c;
          break;
        }
      const float distance = pt.getDistance();
      if (index < 0) {
        index = static_cast<int>(candidates.size());
        candidates.push_back(Candidate{key, lo, hi, distance, index});
      } else {
        auto& cand = candidates[static_cast<std::size_t>(index)];
        cand.minDistance = std::min(cand.minDistance, distance);
      }
      if (!key.trigger) {
        // Bullet's normal on B points from B towards A.
        const glm::vec3 n = toGlm(pt.m_normalWorldOnB);
        RawPoint raw;
        raw.candidate = index;
        raw.point = (toGlm(pt.getPositionWorldOnA()) + toGlm(pt.getPositionWorldOnB())) * 0.5f;
        raw.normalTowardsLo = aIsLo ? n : -n;
        raw.distance = distance;
        points.push_back(raw);
      }
    }
  }
  std::sort(candidates.begin(), candidates.end(),
            [](const Candidate& a, const Candidate& b) { return a.key < b.key; });

  // Compare with the pairs of the last step. A new pair needs a point that really overlaps
  // (manifolds keep points a little apart); an existing pair lasts while its manifold has any
  // point, so a box resting on the ground does not flicker in and out.
  auto& pairs = impl_->pairs;
  auto& next = impl_->nextPairs;
  auto& events = impl_->events;
  next.clear();
  events.clear();
  auto velocityOf = [](const Collider* c) {
    return c->owner_ ? c->owner_->preStepVelocity_ : glm::vec3(0.0f);
  };
  std::size_t i = 0;
  std::size_t j = 0;
  while (i < pairs.size() || j < candidates.size()) {
    if (j == candidates.size() || (i < pairs.size() && pairs[i].key < candidates[j].key)) {
      const ContactPair& p = pairs[i++];
      if (p.key.trigger && p.entered)
        events.push_back(PendingEvent{EventKind::TriggerExit, p.key, p.lo, p.hi});
    } else if (i == pairs.size() || candidates[j].key < pairs[i].key) {
      const Candidate& c = candidates[j++];
      if (c.minDistance > 0) continue;
      next.push_back(ContactPair{c.key, c.lo, c.hi, false});
      PendingEvent e{c.key.trigger ? EventKind::TriggerEnter : EventKind::CollisionEnter, c.key,
                     c.lo, c.hi};
      e.candidate = c.id;
      e.loVelocity = velocityOf(c.lo);
      e.hiVelocity = velocityOf(c.hi);
      events.push_back(std::move(e));
    } else {
      next.push_back(pairs[i]);
      ++i;
      ++j;
    }
  }
  pairs.swap(next);
  // Exits first (leaving one volume before entering the next), then enters; each group in key
  // order, which is the order in which the colliders were first enabled.
  std::stable_partition(events.begin(), events.end(),
                        [](const PendingEvent& e) { return e.kind == EventKind::TriggerExit; });
}

namespace {

// Behaviours that hear about a collider's contacts: those on its object and, when it belongs
// to a body on an ancestor, those on the body's object.
void collectReceivers(const Collider& c, std::vector<Ref<Behaviour>>& out) {
  out.clear();
  auto addFrom = [&](const SceneObject& o) {
    for (const auto& comp : o.components())
      if (auto* b = dynamic_cast<Behaviour*>(comp.get())) out.emplace_back(b);
  };
  addFrom(c.gameObject());
  if (const RigidBody* body = c.attachedRigidbody(); body && &body->gameObject() != &c.gameObject())
    addFrom(body->gameObject());
}

bool colliderLive(const Ref<Collider>& c) {
  return c && c->isActiveAndEnabled();
}

}  // namespace

void PhysicsWorld::dispatch() {
  auto& events = impl_->events;
  if (events.empty()) return;
  // Handlers may start new steps' worth of changes (disable colliders, destroy objects, even ray
  // casts that rebuild structure): work from a copy and check everything before each call.
  std::vector<PendingEvent> list;
  list.swap(events);
  std::vector<RawPoint> points = impl_->points;
  std::vector<Ref<Behaviour>> receivers;
  auto pairIndex = [&](const ContactPairKey& key) -> ContactPair* {
    auto& pairs = impl_->pairs;
    auto it =
        std::lower_bound(pairs.begin(), pairs.end(), key,
                         [](const ContactPair& p, const ContactPairKey& k) { return p.key < k; });
    return it != pairs.end() && it->key == key ? &*it : nullptr;
  };
  for (PendingEvent& e : list) {
    // An exit is owed even when a handler switched one of the colliders off after the pair had
    // already come apart (switching off raises exits only for pairs that still touch); only a
    // freed collider can no longer be named.
    const bool exit = e.kind == EventKind::TriggerExit;
    auto usable = [exit](const Ref<Collider>& c) {
      return exit ? c.get() != nullptr : colliderLive(c);
    };
    if (!exit) {
      // The pair must still stand (a handler may have disabled one of the colliders).
      ContactPair* p = pairIndex(e.key);
      if (!p) continue;
      p->entered = true;
    }
    for (int side = 0; side < 2; ++side) {
      Ref<Collider>& self = side == 0 ? e.lo : e.hi;
      Ref<Collider>& other = side == 0 ? e.hi : e.lo;
      if (!usable(self) || !usable(other)) break;
      collectReceivers(*self, receivers);
      if (e.kind == EventKind::CollisionEnter) {
        Collision collision;
        collision.collider = other.get();
        collision.gameObject = &other->gameObject();
        collision.rigidbody = other->attachedRigidbody();
        collision.relativeVelocity =
            side == 0 ? e.hiVelocity - e.loVelocity : e.loVelocity - e.hiVelocity;
        for (const RawPoint& raw : points) {
          if (raw.candidate != e.candidate) continue;
          collision.contacts.push_back(
              ContactPoint{raw.point, side == 0 ? raw.normalTowardsLo : -raw.normalTowardsLo,
                           raw.distance, self.get(), other.get()});
        }
        for (auto& r : receivers) {
          if (!r || !r->isActiveAndEnabled() || !colliderLive(self) || !colliderLive(other))
            continue;
          r->onCollisionEnter(collision);
        }
      } else {
        for (auto& r : receivers) {
          if (!r || !r->isActiveAndEnabled() || !usable(self) || !usable(other)) continue;
          if (e.kind == EventKind::TriggerEnter)
            r->onTriggerEnter(*other);
          else
            r->onTriggerExit(*other);
        }
      }
    }
  }
}

void PhysicsWorld::dropPairsOf(Collider& c, bool raiseExits) {
  auto& pairs = impl_->pairs;
  std::vector<std::pair<Ref<Collider>, Ref<Collider>>> exits;  // (self = c, other)
  for (const ContactPair& p : pairs) {
    if (p.lo != &c && p.hi != &c) continue;
    if (p.key.trigger && p.entered) exits.emplace_back(&c, p.lo == &c ? p.hi : p.lo);
  }
  pairs.erase(std::remove_if(pairs.begin(), pairs.end(),
                             [&](const ContactPair& p) { return p.lo == &c || p.hi == &c; }),
              pairs.end());
  if (!raiseExits) return;
  // The collider is no longer live (that is why it leaves), so only the receivers are checked.
  std::vector<Ref<Behaviour>> receivers;
  for (auto& [self, other] : exits) {
    for (int side = 0; side < 2; ++side) {
      Ref<Collider>& from = side == 0 ? self : other;
      Ref<Collider>& to = side == 0 ? other : self;
      if (!from || !to) break;
      collectReceivers(*from, receivers);
      for (auto& r : receivers)
        if (r && r->isActiveAndEnabled() && from && to) r->onTriggerExit(*to);
    }
  }
}

// ---------------------------------------------------------------------------------------------
// Ray casts

namespace {

struct RayCallback : btCollisionWorld::RayResultCallback {
  RayCallback(const PhysicsWorld& physics, LayerMask mask, bool hitTriggers,
              Collider* (*lookup)(const PhysicsWorld&, const btCollisionObject*, int))
      : physics(physics), mask(mask), hitTriggers(hitTriggers), lookup(lookup) {
    m_flags = btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
  }

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    if (!o) return false;
    const int flags = bullet::flagsOf(*o);
    if (flags & bullet::kNoContacts) return false;
    if ((flags & bullet::kTrigger) && !hitTriggers) return false;
    if (!(flags & bullet::kBodyObject) && !(mask & Layers::mask(bullet::layerOf(*o)))) return false;
    if (o->getCollisionShape()->getShapeType() == BOX_SHAPE_PROXYTYPE) {
      // Bullet's convex cast loses its way on boxes hundreds of metres long (a level's ground
      // pieces): now and then it misses them or tilts the normal. A box is tested exactly here
      // instead, and Bullet is told to skip it.
      const_cast<RayCallback*>(this)->testBox(*o);
      return false;
    }
    return true;
  }

  // The ray against a box by its slabs, in the box's own frame. Reported like Bullet's own hits,
  // so the same rules apply (a ray starting inside the box sees past it).
  void testBox(const btCollisionObject& o) {
    const auto* box = static_cast<const btBoxShape*>(o.getCollisionShape());
    const btVector3 half = box->getHalfExtentsWithMargin();
    const btTransform toLocal = o.getWorldTransform().inverse();
    const btVector3 a = toLocal * from;
    const btVector3 d = toLocal * to - a;
    double enter = -std::numeric_limits<double>::infinity();
    double exit = std::numeric_limits<double>::infinity();
    btVector3 normal(0, 0, 0);
    for (int k = 0; k < 3; ++k) {
      if (std::fabs(d[k]) < btScalar(1e-12)) {
        if (a[k] < -half[k] || a[k] > half[k]) return;
        continue;
      }
      double near = (-static_cast<double>(half[k]) - a[k]) / d[k];
      double far = (static_cast<double>(half[k]) - a[k]) / d[k];
      if (near > far) std::swap(near, far);
      if (near > enter) {
        enter = near;
        normal = btVector3(0, 0, 0);
        normal[k] = d[k] > 0 ? btScalar(-1) : btScalar(1);
      }
      exit = std::min(exit, far);
    }
    if (!(enter <= exit) || enter <= 0.0 || enter > 1.0) return;
    btCollisionWorld::LocalRayResult result(&o, nullptr, o.getWorldTransform().getBasis() * normal,
                                            static_cast<btScalar>(enter));
    addSingleResult(result, true);
  }

  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
    // Bullet's convex cast reports a shape that already holds the ray's start (capsules, hulls)
    // at fraction 0; boxes, spheres and cylinders it skips. A ray sees past the collider it
    // starts in, whatever its shape.
    if (!(r.m_hitFraction > 0)) return m_closestHitFraction;
    const int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    Collider* c = lookup(physics, r.m_collisionObject, child);
    if (!c) return m_closestHitFraction;
    const int layer = Layers::clampLayer(c->gameObject().layer());
    if (!(mask & Layers::mask(layer))) return m_closestHitFraction;
    if (r.m_hitFraction >= m_closestHitFraction) return m_closestHitFraction;
    m_closestHitFraction = r.m_hitFraction;
    m_collisionObject = r.m_collisionObject;
    collider = c;
    normal = normalInWorldSpace
                 ? r.m_hitNormalLocal
                 : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    return r.m_hitFraction;
  }

  const PhysicsWorld& physics;
  LayerMask mask;
  bool hitTriggers;
  Collider* (*lookup)(const PhysicsWorld&, const btCollisionObject*, int);
  btVector3 from{0, 0, 0};
  btVector3 to{0, 0, 0};
  Collider* collider = nullptr;
  btVector3 normal{0, 0, 0};
};

}  // namespace

std::optional<RaycastHit> PhysicsWorld::raycast(glm::vec3 origin, glm::vec3 direction,
                                                float maxDistance, LayerMask layerMask,
                                                QueryTriggers triggers) {
  const float length = glm::length(direction);
  if (!(length > 1e-12f) || !(maxDistance > 0.0f) || std::isnan(maxDistance)) return std::nullopt;
  if (!std::isfinite(origin.x) || !std::isfinite(origin.y) || !std::isfinite(origin.z))
    return std::nullopt;
  flush();
  // Bullet needs an end point; a million units is past any level.
  const float distance = std::min(maxDistance, 1.0e6f);
  const glm::vec3 unit = direction / length;
  const btVector3 from = toBt(origin);
  const btVector3 to = toBt(origin + unit * distance);
  const bool hitTriggers = triggers == QueryTriggers::Collide ||
                           (triggers == QueryTriggers::UseGlobal && queriesHitTriggers_);
  const LayerMask mask = layerMask & ~Layers::mask(Layers::kIgnoreRaycast);
  RayCallback callback(*this, mask, hitTriggers,
                       [](const PhysicsWorld& p, const btCollisionObject* o, int child) {
                         return p.colliderAt(o, child);
                       });
  callback.from = from;
  callback.to = to;
  impl_->world.rayTest(from, to, callback);
  if (!callback.collider) return std::nullopt;
  RaycastHit hit;
  hit.collider = callback.collider;
  hit.distance = callback.m_closestHitFraction * distance;
  hit.point = origin + unit * hit.distance;
  const glm::vec3 n = toGlm(callback.normal);
  hit.normal = glm::length(n) > 0 ? glm::normalize(n) : glm::vec3(0.0f);
  hit.gameObject = &callback.collider->gameObject();
  hit.rigidbody = callback.collider->attachedRigidbody();
  return hit;
}

std::optional<RaycastHit> raycast(World& world, glm::vec3 origin, glm::vec3 direction,
                                  float maxDistance, LayerMask layerMask, QueryTriggers triggers) {
  return world.system<PhysicsWorld>().raycast(origin, direction, maxDistance, layerMask, triggers);
}

}  // namespace engine
