#include "engine/physics/ConfigurableJoint.h"

#include <algorithm>
#include <cmath>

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

namespace {

using Constraint = btGeneric6DofSpring2Constraint;

// Bullet reads a lower limit above the upper one as a free axis.
void setFree(btVector3& lower, btVector3& upper, int axis) {
  lower[axis] = 1;
  upper[axis] = -1;
}

// Stops and springs of the linear axes.
void configureLinearAxes(Constraint& c, const ConfigurableJoint::Settings& s) {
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
          setFree(lower, upper, i);  // a spring with no travel given: a pure spring, no stops
        } else {
          lower[i] = -limit;
          upper[i] = limit;
        }
        break;
      case JointMotion::Free:
        setFree(lower, upper, i);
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
}

// Limits of the angular axes, from degrees.
void configureAngularAxes(Constraint& c, const ConfigurableJoint::Settings& s) {
  const float deg = glm::pi<float>() / 180.0f;
  const JointMotion angular[3] = {s.angularXMotion, s.angularYMotion, s.angularZMotion};
  const float lowLimits[3] = {s.lowAngularXLimit, -std::abs(s.angularYLimit),
                              -std::abs(s.angularZLimit)};
  const float highLimits[3] = {s.highAngularXLimit, std::abs(s.angularYLimit),
                               std::abs(s.angularZLimit)};
  btVector3 lower, upper;
  for (int i = 0; i < 3; ++i) {
    switch (angular[i]) {
      case JointMotion::Locked:
        lower[i] = upper[i] = 0;
        break;
      case JointMotion::Limited:
        // Bullet sees this body turning relative to the connected one: the limits reversed.
        lower[i] = -std::max(lowLimits[i], highLimits[i]) * deg;
        upper[i] = -std::min(lowLimits[i], highLimits[i]) * deg;
        break;
      case JointMotion::Free:
        setFree(lower, upper, i);
        break;
    }
  }
  // Bullet's middle angle (y) cannot exceed a quarter turn.
  const float quarter = 0.5f * glm::pi<float>() - 0.01f;
  if (angular[1] != JointMotion::Free) {
    lower[1] = std::max<btScalar>(lower[1], -quarter);
    upper[1] = std::min<btScalar>(upper[1], quarter);
  }
  c.setAngularLowerLimit(lower);
  c.setAngularUpperLimit(upper);
}

}  // namespace

void ConfigurableJoint::configure(btTypedConstraint& constraint) {
  auto& c = static_cast<Constraint&>(constraint);
  configureLinearAxes(c, settings_);
  configureAngularAxes(c, settings_);
}

}  // namespace engine
