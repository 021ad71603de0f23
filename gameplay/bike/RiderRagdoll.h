#pragma once
// What a crash does to the rider of either bike rig: his fifteen limbs stop following the
// rider's clips and fall as a rag-doll, thrown on with the frame's motion. No state: the limbs
// belong to the bike that crashes.
namespace engine {
class RigidBody;
}

namespace game {

struct RiderLimbs {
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
};

// Every limb turns dynamic; the hips' own collider becomes a trigger and the rest of the body
// solid (hands and feet keep their settings); the hips take five times the frame's velocity.
void releaseRider(const RiderLimbs& limbs, const engine::RigidBody* frame);

}  // namespace game
