/*
 * Keeps a joint's configuration and its registration with PhysicsWorld in step with the
 * component's life. Setters never build a constraint themselves: they either reconfigure the live
 * one or raise flags that ask for a new one.
 */
#include "engine/physics/Joint.h"

#include <btBulletDynamicsCommon.h>

#include "engine/core/CloneMap.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"

namespace engine {

Joint::Joint() = default;
// The simulation members are left at their defaults, so a copy starts unregistered, without a
// constraint and with rebuild_ set.
Joint::Joint(const Joint& other)
    : Component(other),
      connectedBody_(other.connectedBody_),
      anchor_(other.anchor_),
      axis_(other.axis_),
      enableCollision_(other.enableCollision_) {}

Joint::~Joint() {
  if (physics_) physics_->removeJoint(*this);
}

void Joint::onEnable() {
  world().system<PhysicsWorld>().addJoint(*this);
}

void Joint::onDisable() {
  // The constraint goes at once: a crash lets the wheels go in the same frame.
  if (physics_) physics_->removeJoint(*this);
}

void Joint::setConnectedBody(RigidBody* body) {
  connectedBody_.reset(body);
  frameChanged();
}
void Joint::setAnchor(glm::vec3 localAnchor) {
  anchor_ = localAnchor;
  frameChanged();
}
void Joint::setAxis(glm::vec3 localAxis) {
  axis_ = localAxis;
  frameChanged();
}
void Joint::setEnableCollision(bool enable) {
  // Unlike frameChanged, this leaves framesKnown_ alone, so the recorded rest pose is not
  // invalidated by a change of collision setting.
  enableCollision_ = enable;
  rebuild_ = true;
}

void Joint::remapReferences(const CloneMap& map) {
  map.remap(connectedBody_);
}

void Joint::settingsChanged() {
  if (constraint_) configure(*constraint_);
}

void Joint::frameChanged() {
  framesKnown_ = false;
  rebuild_ = true;
}

float Joint::fixedStep() const {
  // A joint that is not registered has no step to ask about and falls back to 0.02.
  return physics_ ? physics_->lastStepLength() : 0.02f;
}

}  // namespace engine
