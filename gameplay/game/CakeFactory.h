#pragma once
// State of the level being played and its scoring. One instance sits on the game-state
// object (tag "Cake"). The class-wide fields below are shared with the menus, the bike, the
// level loader and the garage, which read and write them directly; they start at the values
// given here when the program starts and are never saved.
//
// The per-object fields are the run's own state (money, stars, finish flag, timer), owned by
// this behaviour, plus references wired by the scene: labels, the star burst template and the
// stunt popups. Every wired reference may be missing; the operations then skip what they would
// have shown. At the end of a completed run CheckStarConditions turns the money into a star
// rating and writes money, rating and unlock through the saved progress store.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Behaviour.h"
#include "shared/EnumIndex.h"
#include "shared/LevelCount.h"
#include "shared/Popups.h"

namespace engine {
class Label;
class SceneObject;
}  // namespace engine

namespace game {

class ProgressStore;

class CakeFactory : public engine::Behaviour {
 public:
  ENGINE_CLONEABLE(CakeFactory)

  // Number of levels; level indices run from 0 to iMaxLevel - 1.
  static constexpr int iMaxLevel = kLevelCount;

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

  CakeFactory() = default;
  // Copies the scene's configuration (wiring and per-level coin counts), not the run's state.
  CakeFactory(const CakeFactory& other);

  // Starts a fresh run: no money, no stars, finish not reached, flags of the last run cleared,
  // timer at zero.
  void ResetStarsAndStuff();
  // Adds a possibly negative amount to the run's money (stopping at the 32-bit limits) and
  // shows the new amount.
  void IncrementCurrentMoney(int32_t value);
  int32_t GetCurrentMoney() const { return iCurrentMoney; }
  // Counts a collected star and spawns the burst effect there.
  void InstantiateStarBlast(glm::vec3 starPos);
  int32_t GetStarCount() const { return iStarCount; }
  void SetFinishStatus(bool value) { bFinish = value; }
  bool GetFinishStatus() const { return bFinish; }
  // Scores and saves a completed run: money to the saved total, star rating, best rating per
  // level, unlock of the next level, flush. Ignored while iCurrentLevel is not a level index or
  // no saved progress store is found.
  void CheckStarConditions();
  // Shows popups[popup]; an index outside the Popups members is ignored.
  void ActivatePopup(int popup);

  void remapReferences(const engine::CloneMap& map) override;

  // Class-wide values of the bike, the finish trigger, the star display and the menus that a
  // run's reset and scoring read or change. They are the owners' own fields; the game state
  // reaches them through these addresses, which are bound where every class-wide field meets
  // (ClassWideState.cpp), so that it does not depend on those subsystems.
  struct SharedFlags {
    const bool* isControllable;  // the player drives the bike: the timer runs
    bool* bFinishBarrel;         // the rider hit the finish barrels; cleared at a run's start
    int* iStars;                 // rating shown on the level-complete screen
    bool* bBreakCoroutine;       // set once a run is scored: no delayed fail screen after it
  };
  static const SharedFlags shared;

  // Money texts: "$ " and the amount.
  static std::string moneyText(int32_t amount);
  // A whole number with a leading "0" when it is 9 or less ("00" to "09", then "10", ...).
  static std::string twoDigits(int value);

  // --- scene wiring ---
  // The saved progress, found at start on the object tagged "Cake".
  ProgressStore* playerPrefsData = nullptr;
  engine::SceneObject* StarParticle = nullptr;  // burst effect template
  // Money that sets each star of a level, by level index; a missing entry counts as 0.
  std::vector<int32_t> iMaxCoinsPerLevel;
  engine::Label* txtLevelMoney = nullptr;
  engine::Label* txtTotalMoney = nullptr;
  engine::Label* txtCompleteMoney = nullptr;
  engine::Label* txtTotalMoneyGarage = nullptr;
  engine::Label* currentMoneyDisplay = nullptr;
  engine::Label* currentLevelDisplay = nullptr;  // written by the level assembly
  engine::Label* timerMin = nullptr;
  engine::Label* timerSec = nullptr;
  engine::Label* timerMilliSec = nullptr;
  std::array<engine::SceneObject*, enumCount<Popups>()> popups{};

  // --- the run ---
  bool bFinish = false;
  int32_t iStarCount = 0;
  int32_t iCurrentMoney = 0;
  // Whole minutes and seconds of the run timer, and the fraction of the current second.
  float fMin = 0.0f;
  float fSec = 0.0f;
  float fMilliSec = 0.0f;

 protected:
  void start() override;
  // The timer step.
  void update() override;

 private:
  // The timer's labels from its three fields.
  void showClock();
  // The store on the object tagged "Cake", looked up when not yet known.
  ProgressStore* prefs();
};

}  // namespace game
