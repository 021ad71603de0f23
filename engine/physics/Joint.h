#pragma once
// Base of the joints: holds the body on this object to connectedBody (or to the world when that
// is empty) at an anchor. The joint's frame is fixed when its constraint is first made: anchor
// and axis are read in this object's local space, and the connected side's anchor is wherever
// that point lies on the connected body at that moment. The component owns its Bullet
// constraint; disabling or destroying the component removes the constraint at once, and the
// constraint also waits while either body is out of the simulation.
#include <memory>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class btRigidBody;
class btTypedConstraint;
class btTransform;

namespace engine {

class PhysicsWorld;
class RigidBody;

class Joint : public Component {
 public:
  ~Joint() override;

  RigidBody* connectedBody() const { return connectedBody_.get(); }
  void setConnectedBody(RigidBody* body);
  glm::vec3 anchor() const { return anchor_; }
  void setAnchor(glm::vec3 localAnchor);
  glm::vec3 axis() const { return axis_; }
  void setAxis(glm::vec3 localAxis);
  // Whether the two connected bodies still collide with each other (off by default).
  bool enableCollision() const { return enableCollision_; }
  void setEnableCollision(bool enable);

  // Whether the constraint is in the simulation now.
  bool isConnected() const { return constraint_ != nullptr; }

  void remapReferences(const CloneMap& map) override;

 protected:
  Joint();
  Joint(const Joint& other);

  void onEnable() override;
  void onDisable() override;

  // Builds the constraint between a and b (nullptr: the world) with the joint frame given in
  // each body's own frame; the frame's x axis is axis(), its y axis the joint's secondary axis.
  virtual std::unique_ptr<btTypedConstraint> createConstraint(btRigidBody& a, btRigidBody* b,
                                                              const btTransform& frameA,
                                                              const btTransform& frameB) = 0;
  // Pushes the joint's limits and drives to the live constraint (after a settings change).
  virtual void configure(btTypedConstraint& constraint) = 0;
  // The second axis of the joint frame, in local space.
  virtual glm::vec3 secondaryAxis() const { return glm::vec3(0.0f, 1.0f, 0.0f); }
  // Settings changed: reconfigure the live constraint, if any.
  void settingsChanged();
  // Frame changed (anchor, axis, connected body): rebuild the constraint.
  void frameChanged();
  btTypedConstraint* constraint() const { return constraint_.get(); }
  float fixedStep() const;

 private:
  friend class PhysicsWorld;

  Ref<RigidBody> connectedBody_;
  glm::vec3 anchor_{0.0f};
  glm::vec3 axis_{1.0f, 0.0f, 0.0f};
  bool enableCollision_ = false;

  // Simulation state, never copied.
  PhysicsWorld* physics_ = nullptr;
  std::unique_ptr<btTypedConstraint> constraint_;
  RigidBody* constrainedA_ = nullptr;  // bodies the live constraint holds
  RigidBody* constrainedB_ = nullptr;
  bool rebuild_ = true;
  bool framesKnown_ = false;
  glm::vec3 frameAOrigin_{0.0f}, frameBOrigin_{0.0f};
  glm::quat frameABasis_{1.0f, 0.0f, 0.0f, 0.0f}, frameBBasis_{1.0f, 0.0f, 0.0f, 0.0f};
  uint64_t sequence_ = 0;
};

}  // namespace engine
