#pragma once
// The rider's fifteen limbs, and what a crash does to them on either bike rig: they stop
// following the rider's clips and fall as a rag-doll, thrown on with the frame's motion. No
// state: the limbs belong to the bike that crashes (both rigs derive from RiderLimbs).
#include <array>

namespace engine {
class RigidBody;
}

namespace game {

struct RiderLimbs {
  static constexpr int kCount = 15;

  engine::RigidBody* hips = nullptr;
  engine::RigidBody* spine = nullptr;
  engine::RigidBody* head = nullptr;
  engine::RigidBody* leftUpLeg = nullptr;
  engine::RigidBody* leftLeg = nullptr;
  engine::RigidBody* leftFoot = nullptr;
  engine::RigidBody* rightUpLeg = nullptr;
  engine::RigidBody* rightLeg = nullptr;
  engine::RigidBody* rightFoot = nullptr;
  engine::RigidBody* leftArm = nullptr;
  engine::RigidBody* leftForeArm = nullptr;
  engine::RigidBody* leftHand = nullptr;
  engine::RigidBody* rightArm = nullptr;
  engine::RigidBody* rightForeArm = nullptr;
  engine::RigidBody* rightHand = nullptr;

  // The limbs in the order above (null entries for missing limbs).
  std::array<engine::RigidBody*, kCount> limbs() const {
    return {hips,        spine,      head,     leftUpLeg,    leftLeg,
            leftFoot,    rightUpLeg, rightLeg, rightFoot,    leftArm,
            leftForeArm, leftHand,   rightArm, rightForeArm, rightHand};
  }
  // The fields in the same order, for wiring and remapping.
  std::array<engine::RigidBody**, kCount> limbFields() {
    return {&hips,        &spine,      &head,     &leftUpLeg,    &leftLeg,
            &leftFoot,    &rightUpLeg, &rightLeg, &rightFoot,    &leftArm,
            &leftForeArm, &leftHand,   &rightArm, &rightForeArm, &rightHand};
  }
};

// Every limb turns dynamic; the hips' own collider becomes a trigger and the rest of the body
// solid (hands and feet keep their settings); the hips take five times the frame's velocity.
void releaseRider(const RiderLimbs& limbs, const engine::RigidBody* frame);

}  // namespace game
