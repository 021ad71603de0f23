#pragma once
// The menu state machine and the in-game controls. One instance on the controller object
// (tag "GameController"). The class-wide flags are shared with the level state and the screen
// transitions.
#include "engine/core/Behaviour.h"

namespace game {

class TouchZone : public engine::Behaviour {
 public:
  ENGINE_CLONEABLE(TouchZone)

  // Cancels a pending delayed switch to the fail or complete screen.
  static inline bool bBreakCoroutine = false;
  // The current run was reported complete; a later failure report is ignored.
  static inline bool bLevelCompleted = false;
};

}  // namespace game
