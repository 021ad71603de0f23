/*
 * Clears the controls and flags between runs; bBreakCoroutine is left as it was.
 */
#include "menus/TouchZone.h"

#include "sound/SoundControl.h"

namespace game {

void TouchZone::ResetAll() {
  bFlipBack = false;
  bFlipFront = false;
  bAccelerate = false;
  bBrake = false;
  bReset = false;
  SoundControl::bPaused = false;
  bLevelCompleted = false;
}

}  // namespace game
