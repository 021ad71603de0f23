#pragma once
// Base of the collider shapes (box, sphere, capsule, cylinder, convex hull). A solid collider
// belongs to the nearest RigidBody on its object or an ancestor and becomes part of that body's
// compound shape; without a body it is a static collider. A trigger collider raises trigger
// enter/exit instead of pushing, and always has a Bullet object of its own (following its body,
// if it has one). The component owns its Bullet shape and that object; PhysicsWorld owns the
// simulation. Sizes are in the object's local units and are scaled by the transform's lossy
// scale (absolute values; spheres and round sections take the largest of their axes).
//
// Contacts: colliders on layers that the collision matrix ignores never touch. Trigger events
// need a rigid body on at least one side; collision events need a non-kinematic body on at least
// one side. Each event is delivered to the behaviours on the collider's object and, when the
// collider belongs to a body on an ancestor, to the behaviours on the body's object too.
// Colliders compounded into one body collide by the layer of the body's object; ray casts test
// each collider's own layer.
#include <cstdint>
#include <memory>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"
#include "engine/physics/Bounds.h"

class btCollisionShape;
class btCollisionObject;

namespace engine {

class PhysicsWorld;
class RigidBody;

class Collider : public Component {
 public:
  ~Collider() override;

  bool isTrigger() const { return isTrigger_; }
  void setTrigger(bool trigger);
  // Offset of the shape's centre in the object's local space.
  glm::vec3 center() const { return center_; }
  void setCenter(glm::vec3 center);
  // Surface material: friction (combined by averaging) and bounciness (averaged).
  float friction() const { return friction_; }
  void setFriction(float friction);
  float bounciness() const { return bounciness_; }
  void setBounciness(float bounciness);

  // World-space box around the shape as the transform places it now; empty (at the object's
  // position) while the collider is not active and enabled.
  Bounds bounds() const;
  // The body this collider moves with, or nullptr for a static collider.
  RigidBody* attachedRigidbody() const;

 protected:
  Collider();
  Collider(const Collider& other);

  void onEnable() override;
  void onDisable() override;

  // The Bullet shape for the given absolute world scale, centred on the shape's own origin.
  virtual std::unique_ptr<btCollisionShape> createShape(glm::vec3 scale) const = 0;
  // World box of the shape with its own origin at origin, turned by rotation, scaled by scale.
  virtual Bounds shapeBounds(glm::vec3 origin, glm::quat rotation, glm::vec3 scale) const = 0;
  // A shape setting changed: rebuild before the next step.
  void shapeChanged();

 private:
  friend class PhysicsWorld;
  friend class RigidBody;

  bool isTrigger_ = false;
  glm::vec3 center_{0.0f};
  float friction_ = 0.6f;
  float bounciness_ = 0.0f;

  // Simulation state, never copied.
  PhysicsWorld* physics_ = nullptr;
  std::unique_ptr<btCollisionShape> shape_;
  std::unique_ptr<btCollisionObject> object_;  // static or trigger object
  RigidBody* owner_ = nullptr;                 // body this collider is bound to
  glm::vec3 shapeScale_{1.0f};
  glm::vec3 localPosition_{0.0f};  // pose relative to the owner's body frame
  glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  uint64_t syncedVersion_ = 0;
  bool rebind_ = false;
  bool shapeDirty_ = true;
  bool boundAsTrigger_ = false;
  bool inWorld_ = false;
  int layer_ = 0;
  int childIndex_ = -1;
  uint64_t sequence_ = 0;
};

}  // namespace engine
