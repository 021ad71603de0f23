#pragma once
// The main camera's damped follow: stays `distance` behind and `height` above its target, eases
// its height and yaw towards the target's and looks at it. One instance on the main camera
// (tag "MainCamera"). Runs in the late step, after the bike has moved and the camera moves of
// CameraTarget have written distance, height and yaw for the frame.
//
// The target is a weak reference: the bike it points at is destroyed at every level start and
// respawn, and a target that is gone leaves the camera where it is.
//
// The point followed may lead the target along the course (+x) by its speed, so that a rider
// sees more of what is coming: `lookAheadTime` seconds of the target's speed, at most
// `maxLookAheadShare` of the view's half width from the middle of the picture (so the bike stays
// well in it, whatever the framing's distance and yaw), eased in and out at `lookAheadDamping`
// and cut at once when a move or the screen's shape leaves less room. The framing (distance,
// height, yaw) is kept relative to that point.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <glm/glm.hpp>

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
  // Look-ahead along +x; lookAheadTime 0 follows the target itself.
  float lookAheadTime = 0.0f;
  float maxLookAheadShare = 0.0f;
  float lookAheadDamping = 1.5f;

  // How far the followed point leads the target now (world units along x).
  float lookAhead() const { return lookAhead_; }

  void remapReferences(const engine::CloneMap& map) override;

 protected:
  // The main camera follows the rag-doll once the bike has crashed.
  void awake() override;
  void lateUpdate() override;

 private:
  float targetSpeedX(engine::Transform& t, float dt);
  float viewHalfWidth() const;
  float mostLookAhead(glm::vec3 forward) const;

  const engine::Transform* lastTarget_ = nullptr;
  glm::vec3 lastTargetPosition_{0.0f};
  float lookAhead_ = 0.0f;
};

}  // namespace game
