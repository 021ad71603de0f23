#pragma once
// Widens an orthographic camera's view on near-square screens (4:3 tablets): at start, sets the
// camera's orthographic size to 1.3 there and leaves it as authored elsewhere. No state.
#include "engine/core/Behaviour.h"

namespace game {

class iPadCheck_Camera : public engine::Behaviour {
 public:
  ENGINE_CLONEABLE(iPadCheck_Camera)
  static constexpr float kTabletSize = 1.3f;

 protected:
  void start() override;
};

}  // namespace game
