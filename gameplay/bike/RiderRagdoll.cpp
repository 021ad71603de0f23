/*
 * Turns the rider from animated to physical in a fixed order: limbs dynamic first, then the
 * colliders, then the throw. Missing limbs are skipped at each step.
 */
#include "bike/RiderRagdoll.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"

namespace game {

void releaseRider(const RiderLimbs& r, const engine::RigidBody* frame) {
  for (engine::RigidBody* limb : {r.head, r.spine, r.hips, r.leftFoot, r.leftLeg, r.leftUpLeg,
                                  r.rightFoot, r.rightLeg, r.rightUpLeg, r.leftHand, r.leftForeArm,
                                  r.leftArm, r.rightHand, r.rightForeArm, r.rightArm})
    if (limb) limb->setKinematic(false);
  if (r.hips)
    if (auto* c = r.hips->gameObject().getComponent<engine::Collider>()) c->setTrigger(true);
  // Hands and feet are left out of this list on purpose of the rule in the header; the hips were
  // handled above.
  for (engine::RigidBody* limb : {r.rightForeArm, r.rightArm, r.leftForeArm, r.leftArm, r.rightLeg,
                                  r.rightUpLeg, r.leftLeg, r.leftUpLeg, r.head, r.spine})
    if (limb)
      if (auto* c = limb->gameObject().getComponent<engine::Collider>()) c->setTrigger(false);
  if (r.hips && frame) {
    // Only the hips are given a velocity, after they have become dynamic; a frame moving at 4
    // units per second throws them at 20. Without a frame no velocity is set.
    r.hips->setVelocity(frame->velocity() * 5.0f);
    r.hips->setAngularVelocity(frame->angularVelocity() * 5.0f);
  }
}

}  // namespace game
