#pragma once
// The menu state machine and the in-game controls. One instance on the controller object
// (tag "GameController"). The class-wide flags are shared with the level state and the screen
// transitions. The four held-button flags are set and cleared by the riding screen's driving
// buttons and read each frame by the bike; bReset is the level-reset request the level assembly
// polls.
#include "engine/core/Behaviour.h"

namespace game {

class TouchZone : public engine::Behaviour {
 public:
  ENGINE_CLONEABLE(TouchZone)

  // Cancels a pending delayed switch to the fail or complete screen.
  static inline bool bBreakCoroutine = false;
  // The current run was reported complete; a later failure report is ignored.
  static inline bool bLevelCompleted = false;

  // --- driving buttons: held from press to release ---
  bool bFlipBack = false;
  bool bFlipFront = false;
  bool bAccelerate = false;
  bool bBrake = false;
  // Level-reset request, read each frame by the level assembly.
  bool bReset = false;

  void PressAccelerate() { bAccelerate = true; }
  void ReleaseAccelerate() { bAccelerate = false; }
  void PressBrake() { bBrake = true; }
  void ReleaseBrake() { bBrake = false; }
  void PressFlipBack() { bFlipBack = true; }
  void ReleaseFlipBack() { bFlipBack = false; }
  void PressFlipFront() { bFlipFront = true; }
  void ReleaseFlipFront() { bFlipFront = false; }
  // Clears the held buttons, the reset request, the pause flag of the sound and the completed
  // flag; run whenever a level is loaded or reset.
  void ResetAll();
};

}  // namespace game
