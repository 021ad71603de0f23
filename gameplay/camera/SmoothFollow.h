#pragma once
// The main camera's damped follow: stays `distance` behind and `height` above its target, eases
// its height and yaw towards the target's and looks at it. One instance on the main camera
// (tag "MainCamera"). Runs in the late step, after the bike has moved and the camera moves of
// CameraTarget have written distance, height and yaw for the frame.
//
// The target is a weak reference: the bike it points at is destroyed at every level start and
// respawn, and a target that is gone leaves the camera where it is.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class SmoothFollow : public engine::Behaviour {
 public:
  ENGINE_CLONEABLE(SmoothFollow)

  // What the camera follows and looks at.
  engine::Ref<engine::Transform> target;
  // Horizontal distance behind the target and height above it, world units.
  float distance = 10.0f;
  float height = 5.0f;
  // Rates (per second) at which the camera's height and yaw follow the target's.
  float heightDamping = 2.0f;
  float rotationDamping = 3.0f;

  void remapReferences(const engine::CloneMap& map) override;

 protected:
  // The main camera follows the rag-doll once the bike has crashed.
  void awake() override;
  void lateUpdate() override;
};

}  // namespace game
