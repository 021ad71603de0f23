#pragma once
// State of the level being played and its scoring. One instance sits on the game-state
// object (tag "Cake"). The class-wide fields below are shared with the menus, the bike, the
// level loader and the garage, which read and write them directly; they start at the values
// given here when the program starts and are never saved.
#include "engine/core/Behaviour.h"

namespace game {

class CakeFactory : public engine::Behaviour {
 public:
  ENGINE_CLONEABLE(CakeFactory)

  // Number of levels; level indices run from 0 to iMaxLevel - 1.
  static constexpr int iMaxLevel = 20;

  // Level being played or about to be played, 0 to 19; -1 before any level is chosen.
  static inline int iCurrentLevel = -1;
  // Level whose obstacles are placed; -1 when none is.
  static inline int iPreviousLevel = -1;
  // Time scale that resuming from the pause screen restores.
  static inline float fDefaultTimeScale = 1.0f;
  // The current run has been reported failed / complete.
  static inline bool bLevelFail = false;
  static inline bool bLevelComplete = false;
  // Rider chosen in the garage, 0 to 2; -1 when none is chosen.
  static inline int iSelectedRider = -1;
};

}  // namespace game
