#pragma once
// The rider "GrimRider": a skeleton of fifteen limbs (each a kinematic rigid body with a capsule
// collider on layer "Ragdoll", loosely jointed to its parent for the rag-doll), the visual model
// on the bones, and the rider's clips. Poses are given by the hips and the lean of the back;
// arms and legs reach the handlebar and the foot pegs by two-bone reach, so every clip keeps
// the rider's hands on the bar and feet on the pegs while he shifts his weight.
#include <array>
#include <memory>
#include <string>

#include "bike/RiderRagdoll.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace engine {
class Animation;
class Material;
class RigidBody;
}  // namespace engine

namespace content {

struct RiderMaterials {
  std::shared_ptr<engine::Material> helmet, visor, jacket, trousers, boots, gloves, skin,
      extraJacket;
};

struct RiderRig {
  engine::SceneObject* rider = nullptr;  // "GrimRider", carries the Animation
  // In the order of game::RiderLimbs (bike/RiderRagdoll.h).
  std::array<engine::RigidBody*, game::RiderLimbs::kCount> limbs{};
  engine::SceneObject* bodyTrigger = nullptr;  // carries the rider's trigger
  engine::SceneObject* jacket = nullptr;       // rider 2's jacket, hidden by default
};

// Builds the rider as a template child of parent (the bike frame), in the riding pose.
RiderRig buildRiderRig(engine::World& world, engine::SceneObject& parent, const RiderMaterials& m);

// The seven clips: "Idle", "LeanBack_In", "LeanBack_Out", "LeanFront_In", "LeanFront_Out",
// "StandIdle", "ThumbsUp".
void addRiderClips(engine::Animation& animation);

}  // namespace content
