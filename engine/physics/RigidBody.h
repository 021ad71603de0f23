#pragma once
// A rigid body: makes its object (and the colliders on it and its children, down to the next
// body) move under forces, gravity and contacts. The component owns its Bullet body and the
// compound shape of its colliders; PhysicsWorld adds them to the simulation while the component
// is active and enabled, and removes them at once when it is disabled or destroyed.
//
// Sync with the transform: a dynamic body writes its pose to its transform after every physics
// step; a pose the game writes to the transform (or to any ancestor) afterwards teleports the
// body at the next step, keeping its velocity. A kinematic body follows its transform each step
// and moves its contacts along (Bullet derives its velocity from the move); a move of more than
// 1 m in one step is taken as a jump, with no velocity, so that a re-armed prop does not fling
// what it lands next to.
//
// Laws, fixed for the game's tuning:
//   drag:        v <- v * max(0, 1 - drag * dt) each step, before forces are integrated;
//   angular drag: w <- w * max(0, 1 - angularDrag * dt) likewise;
//   |w| is clamped to maxAngularVelocity (default 7 rad/s) after the solver, before the pose
//   moves, so the limit holds for the pose and for what angularVelocity() reports after a step
//   (an impulse between steps shows unclamped until the next one).
// The centre of mass is the object's origin unless setCenterOfMass() says otherwise; the inertia
// comes from the collider shapes (a compound uses its bounding box) unless setInertiaTensor().
// Bodies never fall asleep: the game drives them every step.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"

class btRigidBody;
class btCompoundShape;

namespace engine {

class Collider;
class PhysicsWorld;

enum class ForceMode {
  Force,           // newtons, applied over the next step (scaled by the step length)
  Acceleration,    // like Force but ignoring mass
  Impulse,         // instantaneous change of momentum (angular: of angular momentum)
  VelocityChange,  // instantaneous change of velocity, ignoring mass
};

// Per-axis freezing, in world axes. Clearing a flag frees the axis again.
enum class RigidBodyConstraints : uint32_t {
  None = 0,
  FreezePositionX = 1u << 1,
  FreezePositionY = 1u << 2,
  FreezePositionZ = 1u << 3,
  FreezeRotationX = 1u << 4,
  FreezeRotationY = 1u << 5,
  FreezeRotationZ = 1u << 6,
  FreezePosition = (1u << 1) | (1u << 2) | (1u << 3),
  FreezeRotation = (1u << 4) | (1u << 5) | (1u << 6),
  FreezeAll = FreezePosition | FreezeRotation,
};
constexpr RigidBodyConstraints operator|(RigidBodyConstraints a, RigidBodyConstraints b) {
  return static_cast<RigidBodyConstraints>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}
constexpr RigidBodyConstraints operator&(RigidBodyConstraints a, RigidBodyConstraints b) {
  return static_cast<RigidBodyConstraints>(static_cast<uint32_t>(a) & static_cast<uint32_t>(b));
}
constexpr RigidBodyConstraints operator~(RigidBodyConstraints a) {
  return static_cast<RigidBodyConstraints>(~static_cast<uint32_t>(a) &
                                           static_cast<uint32_t>(RigidBodyConstraints::FreezeAll));
}
constexpr bool hasFlag(RigidBodyConstraints set, RigidBodyConstraints flag) {
  return (static_cast<uint32_t>(set) & static_cast<uint32_t>(flag)) != 0;
}

class RigidBody : public Component {
 public:
  ENGINE_CLONEABLE(RigidBody)

  struct Settings {
    float mass = 1.0f;
    float drag = 0.0f;
    float angularDrag = 0.05f;
    float maxAngularVelocity = 7.0f;
    bool useGravity = true;
    bool isKinematic = false;
    RigidBodyConstraints constraints = RigidBodyConstraints::None;
    // Sweep fast motion so that a thin plank cannot be passed through in one step (costs a
    // little; for small fast bodies such as wheels and barrel fragments).
    bool continuousCollision = false;
  };

  RigidBody();
  explicit RigidBody(const Settings& settings);
  // Copies the settings, centre of mass and inertia overrides; never the simulation state.
  RigidBody(const RigidBody& other);
  ~RigidBody() override;

  const Settings& settings() const { return settings_; }

  float mass() const { return settings_.mass; }
  // Masses below 1e-7 are raised to it (a zero mass would make the body static).
  void setMass(float mass);
  float drag() const { return settings_.drag; }
  void setDrag(float drag);
  float angularDrag() const { return settings_.angularDrag; }
  void setAngularDrag(float drag);
  float maxAngularVelocity() const { return settings_.maxAngularVelocity; }
  void setMaxAngularVelocity(float radiansPerSecond);
  bool useGravity() const { return settings_.useGravity; }
  void setUseGravity(bool use);
  bool isKinematic() const { return settings_.isKinematic; }
  void setKinematic(bool kinematic);
  bool continuousCollision() const { return settings_.continuousCollision; }
  void setContinuousCollision(bool sweep);
  RigidBodyConstraints constraints() const { return settings_.constraints; }
  // Frozen axes also lose their current velocity.
  void setConstraints(RigidBodyConstraints constraints);

  // Linear velocity of the centre of mass, world units per second. Zero while not simulated.
  glm::vec3 velocity() const;
  // Ignored on kinematic bodies; frozen axes stay at zero.
  void setVelocity(glm::vec3 v);
  // Radians per second, world axes.
  glm::vec3 angularVelocity() const;
  void setAngularVelocity(glm::vec3 w);
  glm::vec3 pointVelocity(glm::vec3 worldPoint) const;

  // The object's pose as the simulation holds it.
  glm::vec3 position() const;
  glm::quat rotation() const;
  // Teleport: the body and its transform jump there now, velocity kept.
  void setPosition(glm::vec3 p);
  void setRotation(glm::quat q);
  // Move to the pose over the next step: a kinematic body sweeps there and pushes what it meets;
  // a dynamic body is teleported at the next step.
  void movePosition(glm::vec3 p);
  void moveRotation(glm::quat q);

  // Centre of mass in the object's local axes (unscaled), relative to its origin.
  glm::vec3 centerOfMass() const { return centerOfMass_.value_or(glm::vec3(0.0f)); }
  void setCenterOfMass(glm::vec3 local);
  void resetCenterOfMass();
  glm::vec3 worldCenterOfMass() const;
  // Principal moments of inertia (local axes).
  glm::vec3 inertiaTensor() const;
  void setInertiaTensor(glm::vec3 principal);
  void resetInertiaTensor();

  // Forces and torques in world axes. Force-mode values act during the next physics step;
  // impulses change the velocity at once. Kinematic bodies ignore all of them.
  void addForce(glm::vec3 force, ForceMode mode = ForceMode::Force);
  void addTorque(glm::vec3 torque, ForceMode mode = ForceMode::Force);
  void addForceAtPosition(glm::vec3 force, glm::vec3 worldPosition,
                          ForceMode mode = ForceMode::Force);
  // Force F at centre P with radius R: along the direction from P to the body's centre of mass,
  // scaled linearly from F at P to 0 at distance R, nothing at R or beyond. A radius of 0 or less
  // means no fall-off. upwardsModifier lowers the centre used for the direction by that much
  // (0: straight from the centre). A body exactly at the centre is pushed straight up.
  void addExplosionForce(float force, glm::vec3 centre, float radius, float upwardsModifier = 0.0f,
                         ForceMode mode = ForceMode::Force);

  // Bodies never sleep; these exist so game code written for sleeping bodies reads naturally.
  void wakeUp() {}
  bool isSleeping() const { return false; }

  // Whether the body is in the simulation right now.
  bool isSimulated() const { return inWorld_; }

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  friend class PhysicsWorld;
  friend class Collider;
  friend class Joint;

  void markRebuild();
  void applyFactors();
  void applyDamping();
  void applyMassProps();
  glm::vec3 comWorldOffset(glm::quat objectRotation) const;
  // Moves the Bullet body to the object's pose p, q (a teleport) and records it as synced.
  void placeBody(glm::vec3 p, glm::quat q);

  Settings settings_;
  std::optional<glm::vec3> centerOfMass_;
  std::optional<glm::vec3> inertiaOverride_;

  // Simulation state, never copied.
  PhysicsWorld* physics_ = nullptr;
  std::unique_ptr<btRigidBody> body_;
  std::unique_ptr<btCompoundShape> compound_;
  std::vector<Collider*> members_;  // solid colliders, in compound child order
  bool inWorld_ = false;
  bool rebuild_ = false;  // shape, mass or mode must be rebuilt before the next step
  bool moved_ = false;    // a movePosition/moveRotation is pending
  glm::vec3 moveTargetPosition_{0.0f};
  glm::quat moveTargetRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  uint64_t syncedVersion_ = 0;  // transform hierarchy version at our last read or write
  glm::vec3 preStepVelocity_{0.0f};
  glm::vec3 pendingAngularAcceleration_{0.0f};
  glm::vec3 localInertia_{1.0f};
  int depth_ = 0;
  uint64_t sequence_ = 0;
};

}  // namespace engine
