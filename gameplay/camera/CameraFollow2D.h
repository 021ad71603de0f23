#pragma once
// A minimal follower: copies its target's x and y onto `cam` each frame, keeping cam's own z.
// Used by flat views that only pan. Owns nothing; the target is a weak reference.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class CameraFollow2D : public engine::Behaviour {
 public:
  ENGINE_CLONEABLE(CameraFollow2D)

  engine::Ref<engine::Transform> target;
  // The transform moved; set at start to this behaviour's own transform.
  engine::Transform* cam = nullptr;

  void remapReferences(const engine::CloneMap& map) override;

 protected:
  void start() override;
  void update() override;
};

}  // namespace game
