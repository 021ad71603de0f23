/*
 * Turns hinge settings kept in degrees into a Bullet hinge constraint, which works in radians.
 * createConstraint fixes only the bodies and frames; configure then writes both limits and motor
 * on each call, so switching either off also clears it on a live constraint. angle converts the
 * turn back to degrees.
 */
#include "engine/physics/HingeJoint.h"

#include <algorithm>

#include <BulletDynamics/ConstraintSolver/btHingeConstraint.h>

#include <glm/gtc/constants.hpp>

namespace engine {

namespace {
constexpr float kDegToRad = glm::pi<float>() / 180.0f;
// Bullet hinges turn about their frame's z axis; our joint frame has the axis on x.
btTransform axisOnZ(const btTransform& frame) {
  // The quarter turn about y carries z onto x; multiplied on the right, it acts within the joint
  // frame.
  return frame * btTransform(btQuaternion(btVector3(0, 1, 0), SIMD_HALF_PI));
}
}  // namespace

HingeJoint::HingeJoint() = default;
HingeJoint::HingeJoint(const Settings& settings) : settings_(settings) {}
HingeJoint::HingeJoint(const HingeJoint& other) : Joint(other), settings_(other.settings_) {}

void HingeJoint::setSettings(const Settings& settings) {
  settings_ = settings;
  settingsChanged();
}

float HingeJoint::angle() const {
  auto* c = static_cast<btHingeConstraint*>(constraint());
  return c ? c->getHingeAngle() / kDegToRad : 0.0f;
}

std::unique_ptr<btTypedConstraint> HingeJoint::createConstraint(btRigidBody& a, btRigidBody* b,
                                                                const btTransform& frameA,
                                                                const btTransform& frameB) {
  btRigidBody& other = b ? *b : btTypedConstraint::getFixedBody();
  return std::make_unique<btHingeConstraint>(a, other, axisOnZ(frameA), axisOnZ(frameB));
}

void HingeJoint::configure(btTypedConstraint& constraint) {
  auto& c = static_cast<btHingeConstraint&>(constraint);
  if (settings_.useLimits) {
    // Limits of 30 and -10 become -10 to 30; unsorted, they would read as no limit.
    const float lo = std::min(settings_.minAngle, settings_.maxAngle) * kDegToRad;
    const float hi = std::max(settings_.minAngle, settings_.maxAngle) * kDegToRad;
    c.setLimit(lo, hi);
  } else {
    c.setLimit(1, -1);  // lower above upper: no limit
  }
  // Bullet caps the motor by impulse, hence force times step: 100 over 0.02 s gives 2.
  c.enableAngularMotor(settings_.useMotor, settings_.motorTargetVelocity * kDegToRad,
                       std::abs(settings_.motorForce) * fixedStep());
}

}  // namespace engine
