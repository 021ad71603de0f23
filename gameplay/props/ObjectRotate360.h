#pragma once
// Turns a template part about its own x axis at `speed` hundred degrees per second of game time,
// from the turn it had when first placed each time it is placed again (a level rides the same
// every time it is played).
#include <optional>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Behaviour.h"

namespace game {

class ObjectRotate360 : public engine::Behaviour {
 public:
  ENGINE_CLONEABLE(ObjectRotate360)

  float speed = 0.0f;  // hundreds of degrees per second

 protected:
  void onEnable() override;
  void update() override;

 private:
  std::optional<glm::quat> placedRotation_;
};

}  // namespace game
