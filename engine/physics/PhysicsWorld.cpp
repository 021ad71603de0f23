// The physics system: its lifetime, its settings, the components' registration and the fixed
// step. The step's parts live beside it: PhysicsBinding.cpp (components to Bullet objects),
// PhysicsSync.cpp (poses across the step), ContactTracker.cpp (contact events) and
// PhysicsQueries.cpp (ray casts).
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>

#include "engine/core/FrameContract.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/PhysicsWorldImpl.h"
#include "engine/physics/RigidBody.h"

namespace engine {

using bullet::toBt;

namespace {

// Level designers think of friction and bounce as the average of the two surfaces, not Bullet's
// product (two 0.6 surfaces would grip like 0.36).
btScalar averageFriction(const btCollisionObject* a, const btCollisionObject* b) {
  return (a->getFriction() + b->getFriction()) * btScalar(0.5);
}
btScalar averageRestitution(const btCollisionObject* a, const btCollisionObject* b) {
  return (a->getRestitution() + b->getRestitution()) * btScalar(0.5);
}

bool isSelfOrDescendant(const SceneObject& o, const SceneObject& ancestor) {
  return &o == &ancestor || o.transform().isChildOf(ancestor.transform());
}

}  // namespace

// Inserts where the component's object was created, then where it was first registered.
template <class T>
void PhysicsWorld::insertInCreationOrder(std::vector<T*>& list, T& item) {
  auto before = [](const T* a, const T* b) {
    if (a->gameObject().id() != b->gameObject().id())
      return a->gameObject().id() < b->gameObject().id();
    return a->sequence_ < b->sequence_;
  };
  list.insert(std::upper_bound(list.begin(), list.end(), &item, before), &item);
}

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
    detachConstraint(*j);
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
  return impl_->contacts.count();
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
  insertInCreationOrder(bodies_, b);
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
  for (Joint* j : joints_)
    if (j->constrainedA_ == &b || j->constrainedB_ == &b) detachConstraint(*j);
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
  insertInCreationOrder(colliders_, c);
  c.rebind_ = true;
  dirty_ = true;
}

void PhysicsWorld::removeCollider(Collider& c, bool raiseExits) {
  if (c.physics_ != this) return;
  impl_->contacts.dropPairsOf(c, raiseExits);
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
  insertInCreationOrder(joints_, j);
  j.rebuild_ = true;
}

void PhysicsWorld::removeJoint(Joint& j) {
  if (j.physics_ != this) return;
  detachConstraint(j);
  joints_.erase(std::find(joints_.begin(), joints_.end(), &j));
  j.physics_ = nullptr;
}

void PhysicsWorld::detachConstraint(Joint& j) {
  if (j.constraint_) impl_->world.removeConstraint(j.constraint_.get());
  j.constraint_.reset();
  j.constrainedA_ = j.constrainedB_ = nullptr;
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

// ---------------------------------------------------------------------------------------------
// The step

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
  impl_->contacts.gather(*this, impl_->dispatcher);
  impl_->contacts.deliver();
}

}  // namespace engine
