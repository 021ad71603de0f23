#pragma once
// Widens a camera's view on near-square screens (4:3 tablets), where a view authored for wide
// screens would lose the sides of the course: at start, an orthographic camera gets the
// orthographic size 1.3, a perspective one a view 1.3 times as tall (its field of view widened
// to match). Elsewhere the camera stays as authored. No state.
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
