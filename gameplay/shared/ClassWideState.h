#pragma once
// Puts every class-wide field shared between behaviours (CakeFactory, MotorcycleController,
// TouchZone, SoundControl, the cameras, the triggers, StarAnim, BreakBike, GarageBlink) back to
// the value it has when the program starts. The game itself never calls it: those values are
// set once per program run and reset by their owners where the game needs it. Tests and the
// headless driver call it so that each scenario starts like a fresh program. No state.
namespace game {

struct ClassWideState {
  static void resetToStartValues();
};

}  // namespace game
