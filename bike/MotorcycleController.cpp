/*
 * Offers two views of the rider, its limb bodies and the animation on its model; the engine
 * callbacks here do nothing.
 */
#include "bike/MotorcycleController.h"

#include "engine/anim/Animation.h"
#include "engine/core/CloneMap.h"
#include "engine/core/SceneObject.h"

namespace game {

// The order is fixed: hips, spine, head, left leg, right leg, left arm, right arm, each limb from
// the trunk outwards.
std::array<engine::RigidBody*, 15> MotorcycleController::limbs() const {
  return {hips,      spine,   head,        leftUpLeg, leftLeg,  leftFoot,     rightUpLeg, rightLeg,
          rightFoot, leftArm, leftForeArm, leftHand,  rightArm, rightForeArm, rightHand};
}

// Null when tGrimRider is unset, so check the result before use.
engine::Animation* MotorcycleController::riderAnimation() const {
  return tGrimRider ? tGrimRider->gameObject().getComponent<engine::Animation>() : nullptr;
}

bool MotorcycleController::isPassThroughTag(const engine::SceneObject&) {
  return false;
}

void MotorcycleController::remapReferences(const engine::CloneMap&) {}
void MotorcycleController::start() {}
void MotorcycleController::update() {}
void MotorcycleController::fixedUpdate() {}

}  // namespace game
