#pragma once
// The class-wide fields that behaviours of several folders share, and the reset of every
// class-wide field to its value at program start.
//
// Each struct below holds the shared fields of one behaviour; the behaviour derives from it, so
// the fields keep their names (CakeFactory::iCurrentLevel, MotorcycleController::crash, ...)
// while a folder below the owner reads them from here without knowing the owner. Fields that
// only the owner's folder and the folders above it use stay in the owner's own header.
//
// Start values are set once when the program starts; the game resets them where it needs to
// (a level load clears the crash flags, and so on). Tests, the headless driver and every build
// of the game scene call resetToStartValues() so that each scenario starts like a fresh
// program; each owner registers the reset of its own fields (registerReset, from its .cpp).
#include <glm/vec3.hpp>

namespace game {

struct ClassWideState {
  // Puts every registered class-wide field back to its start value.
  static void resetToStartValues();
  // Adds the reset of one owner's fields; returns true, so that it can initialise a constant.
  static bool registerReset(void (*reset)());
};

namespace shared {

// The level state (game/CakeFactory).
struct CakeFactory {
  // Level being played or about to be played, 0 to 19; -1 before any level is chosen.
  static inline int iCurrentLevel = -1;
  // Time scale that resuming from the pause screen restores.
  static inline float fDefaultTimeScale = 1.0f;
  // The current run has been reported failed / complete.
  static inline bool bLevelFail = false;
  static inline bool bLevelComplete = false;
  // Rider chosen in the garage, 0 to 2; -1 when none is chosen.
  static inline int iSelectedRider = -1;
};

// The live bike (bike/MotorcycleController).
struct MotorcycleController {
  // A contact has asked the live bike to crash (set through RunEvents::crashRequested).
  static inline bool crash = false;
  // The crash sequence has run; the rider is a rag-doll.
  static inline bool crashed = false;
  // The player drives the bike.
  static inline bool isControllable = true;
  // The bike waits at the start for the first accelerate input.
  static inline bool isReady = false;
};

// The sound controller (sound/SoundControl).
struct SoundControl {
  // The settings screen is open.
  static inline bool bSettingsMenu = false;
  // Play is paused or a menu is shown.
  static inline bool bPaused = false;
  // Sound-effects and music levels, 0 to 1; 0 until the saved progress is loaded.
  static inline float fSoundLevel = 0.0f;
  static inline float fMusicLevel = 0.0f;
};

// The menu state machine (menus/TouchZone).
struct TouchZone {
  // Cancels a pending delayed switch to the fail or complete screen.
  static inline bool bBreakCoroutine = false;
};

// The bike breaker (bike/BreakBike).
struct BreakBike {
  // Centre of the last explosion.
  static inline glm::vec3 explosionPosition{0.0f, 0.0f, 0.0f};
};

}  // namespace shared
}  // namespace game
