#pragma once
// State of the level being played and its scoring. One instance sits on the game-state
// object (tag "Cake"). The class-wide fields shared with the menus, the bike, the cameras, the
// garage and the replay live in shared/ClassWideState.h (this class derives from them); they
// start at the values given there when the program starts and are never saved. The run hears
// the finish line, the stars and the end of the run from the bike's announcements (RunEvents).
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
#include "shared/ClassWideState.h"
#include "shared/EnumIndex.h"
#include "shared/LevelCount.h"
#include "shared/Popups.h"
#include "shared/RunProgress.h"

namespace engine {
class Label;
class SceneObject;
}  // namespace engine

namespace game {

class ProgressStore;

class CakeFactory : public engine::Behaviour, public shared::CakeFactory, public RunProgress {
 public:
  ENGINE_CLONEABLE(CakeFactory)

  // Number of levels; level indices run from 0 to iMaxLevel - 1.
  static constexpr int iMaxLevel = kLevelCount;

  // Level whose obstacles are placed; -1 when none is.
  static inline int iPreviousLevel = -1;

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
  bool GetFinishStatus() const override { return bFinish; }
  // Scores and saves a completed run: money to the saved total, star rating, best rating per
  // level, unlock of the next level, flush. Ignored while iCurrentLevel is not a level index or
  // no saved progress store is found.
  void CheckStarConditions();
  // Shows popups[popup]; an index outside the Popups members is ignored.
  void ActivatePopup(int popup);

  void remapReferences(const engine::CloneMap& map) override;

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
  // Listens to the run: the finish line, the stars, the end of a finished run.
  void awake() override;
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
