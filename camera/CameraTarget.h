#pragma once
// The point the follow camera tracks, and the camera-change volumes it passes. One instance
// below the bike's body.
#include "engine/core/Behaviour.h"

namespace game {

class CameraTarget : public engine::Behaviour {
 public:
  ENGINE_CLONEABLE(CameraTarget)

  // A camera-change volume has switched the game music off.
  static inline bool bDisableGameBGM = false;
};

}  // namespace game
