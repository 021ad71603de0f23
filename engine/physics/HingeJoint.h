#pragma once
// A hinge: the two bodies share the anchor and turn relative to each other only about axis,
// optionally within limits (degrees, measured from the pose at which the joint was made) and
// with a motor that drives the relative turn towards a target speed (degrees per second) with
// at most the given force. Configuration only; the constraint lives in the Joint base.
#include "engine/physics/Joint.h"

namespace engine {

class HingeJoint : public Joint {
 public:
  ENGINE_CLONEABLE(HingeJoint)

  struct Settings {
    bool useLimits = false;
    float minAngle = 0.0f;  // degrees
    float maxAngle = 0.0f;  // degrees
    bool useMotor = false;
    float motorTargetVelocity = 0.0f;  // degrees per second
    float motorForce = 0.0f;
  };

  HingeJoint();
  explicit HingeJoint(const Settings& settings);
  HingeJoint(const HingeJoint& other);

  const Settings& settings() const { return settings_; }
  // Takes effect at once on a live joint.
  void setSettings(const Settings& settings);
  // Current relative turn about the axis in degrees (0 while not connected).
  float angle() const;

 protected:
  std::unique_ptr<btTypedConstraint> createConstraint(btRigidBody& a, btRigidBody* b,
                                                      const btTransform& frameA,
                                                      const btTransform& frameB) override;
  void configure(btTypedConstraint& constraint) override;

 private:
  Settings settings_;
};

}  // namespace engine
