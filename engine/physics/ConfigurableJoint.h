#pragma once
// A joint with a choice per axis of the joint frame (x = axis, y = secondaryAxis, z = x cross y):
// each linear and angular motion is Locked, Limited or Free. The bike's wheels use it: x and z
// locked, y limited with a spring (the suspension), spin about z free. A limited linear axis
// stops hard at +-linearLimit; with linearLimitSpring > 0 it also carries a spring of that
// stiffness and damper that pulls it back to the rest position (with a spring and a limit of 0
// the axis is a pure spring without stops). Linear motion is measured along
// the joint's axes as they sit on the connected body (or in the world), so a spinning wheel's
// suspension stays upright in the frame. Angular limits are in degrees.
// Configuration only; the constraint lives in the Joint base.
#include "engine/physics/Joint.h"

namespace engine {

enum class JointMotion { Locked, Limited, Free };

class ConfigurableJoint : public Joint {
 public:
  ENGINE_CLONEABLE(ConfigurableJoint)

  struct Settings {
    glm::vec3 secondaryAxis{0.0f, 1.0f, 0.0f};
    JointMotion xMotion = JointMotion::Free;
    JointMotion yMotion = JointMotion::Free;
    JointMotion zMotion = JointMotion::Free;
    JointMotion angularXMotion = JointMotion::Free;
    JointMotion angularYMotion = JointMotion::Free;
    JointMotion angularZMotion = JointMotion::Free;
    float linearLimit = 0.0f;        // travel from the rest position on limited linear axes
    float linearLimitSpring = 0.0f;  // stiffness of the limited linear axes' spring (0: none)
    float linearLimitDamper = 0.0f;  // damping of that spring
    float lowAngularXLimit = 0.0f;   // degrees
    float highAngularXLimit = 0.0f;  // degrees
    float angularYLimit = 0.0f;      // +- degrees
    float angularZLimit = 0.0f;      // +- degrees
  };

  ConfigurableJoint();
  explicit ConfigurableJoint(const Settings& settings);
  ConfigurableJoint(const ConfigurableJoint& other);

  const Settings& settings() const { return settings_; }
  // Takes effect at once on a live joint.
  void setSettings(const Settings& settings);

 protected:
  std::unique_ptr<btTypedConstraint> createConstraint(btRigidBody& a, btRigidBody* b,
                                                      const btTransform& frameA,
                                                      const btTransform& frameB) override;
  void configure(btTypedConstraint& constraint) override;
  glm::vec3 secondaryAxis() const override { return settings_.secondaryAxis; }

 private:
  Settings settings_;
};

}  // namespace engine
