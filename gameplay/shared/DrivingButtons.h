#pragma once
// The riding screen's held driving buttons and the level-reset request. The menu state machine
// (on the object tagged "GameController") holds them: the driving buttons set and clear them,
// the bike reads them each frame and the level assembly answers the reset request. Found there
// by this type, so that neither reader knows the menus.
namespace game {

struct DrivingButtons {
  // Held from press to release.
  bool bFlipBack = false;
  bool bFlipFront = false;
  bool bAccelerate = false;
  bool bBrake = false;
  // Level-reset request, read each frame by the level assembly.
  bool bReset = false;

 protected:
  ~DrivingButtons() = default;
};

}  // namespace game
