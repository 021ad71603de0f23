#include "engine/physics/ConfigurableJoint.h"

#include <algorithm>
#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>

#include <glm/gtc/constants.hpp>

namespace engine {

ConfigurableJoint::ConfigurableJoint() = default;
ConfigurableJoint::ConfigurableJoint(const Settings& settings) : settings_(settings) {}
ConfigurableJoint::ConfigurableJoint(const ConfigurableJoint& other)
    : Joint(other), settings_(other.settings_) {}

void ConfigurableJoint::setSettings(const Settings& settings) {
  const bool newFrame = settings.secondaryAxis != settings_.secondaryAxis;
  settings_ = settings;
  if (newFrame)
    frameChanged();
  else
    settingsChanged();
}

std::unique_ptr<btTypedConstraint> ConfigurableJoint::createConstraint(btRigidBody& a,
                                                                       btRigidBody* b,
                                                                       const btTransform& frameA,
                                                                       const btTransform& frameB) {
  // Without a connected body the joint holds to the world: Bullet's fixed body at the origin,
  // so frameB is the world frame itself.
  btRigidBody& other = b ? *b : btTypedConstraint::getFixedBody();
  // Bullet measures the linear axes in its first body's frame. That must be the connected body
  // (the bike's frame), not this one: a wheel spins, and its suspension axis would spin with it.
  return std::make_unique<btGeneric6DofSpring2Constraint>(other, a, frameB, frameA);
}

void ConfigurableJoint::configure(btTypedConstraint& constraint) {
  auto& c = static_cast<btGeneric6DofSpring2Constraint&>(constraint);
  const Settings& s = settings_;
  const JointMotion linear[3] = {s.xMotion, s.yMotion, s.zMotion};
  btVector3 lower, upper;
  for (int i = 0; i < 3; ++i) {
    const float limit = std::abs(s.linearLimit);
    switch (linear[i]) {
      case JointMotion::Locked:
        lower[i] = upper[i] = 0;
        break;
      case JointMotion::Limited:
        if (limit <= 0 && s.linearLimitSpring > 0) {
          // A spring with no travel given: a pure spring, not a locked axis.
          lower[i] = 1;
          upper[i] = -1;
        } else {
          lower[i] = -limit;
          upper[i] = limit;
        }
        break;
      case JointMotion::Free:
        lower[i] = 1;  // lower above upper: free
        upper[i] = -1;
        break;
    }
    const bool sprung = linear[i] == JointMotion::Limited && s.linearLimitSpring > 0;
    c.enableSpring(i, sprung);
    if (sprung) {
      // Without "false" Bullet quietly caps the stiffness and the suspension bottoms out.
      c.setStiffness(i, s.linearLimitSpring, false);
      c.setDamping(i, s.linearLimitDamper, false);
      c.setEquilibriumPoint(i, 0);
    }
  }
  c.setLinearLowerLimit(lower);
  c.setLinearUpperLimit(upper);

  const float deg = glm::pi<float>() / 180.0f;
  const JointMotion angular[3] = {s.angularXMotion, s.angularYMotion, s.angularZMotion};
  const float lowLimits[3] = {s.lowAngularXLimit, -std::abs(s.angularYLimit),
                              -std::abs(s.angularZLimit)};
  const float highLimits[3] = {s.highAngularXLimit, std::abs(s.angularYLimit),
                               std::abs(s.angularZLimit)};
  btVector3 angLower, angUpper;
  for (int i = 0; i < 3; ++i) {
    switch (angular[i]) {
      case JointMotion::Locked:
        angLower[i] = angUpper[i] = 0;
        break;
      case JointMotion::Limited:
        // Bullet sees this body turning relative to the connected one: the limits reversed.
        angLower[i] = -std::max(lowLimits[i], highLimits[i]) * deg;
        angUpper[i] = -std::min(lowLimits[i], highLimits[i]) * deg;
        break;
      case JointMotion::Free:
        angLower[i] = 1;
        angUpper[i] = -1;
        break;
    }
  }
  // Bullet's middle angle (y) cannot exceed a quarter turn.
  const float quarter = 0.5f * glm::pi<float>() - 0.01f;
  if (angular[1] != JointMotion::Free) {
    angLower[1] = std::max<btScalar>(angLower[1], -quarter);
    angUpper[1] = std::min<btScalar>(angUpper[1], quarter);
  }
  c.setAngularLowerLimit(angLower);
  c.setAngularUpperLimit(angUpper);
}

}  // namespace engine
