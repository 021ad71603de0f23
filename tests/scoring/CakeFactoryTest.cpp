// The level state and its scoring: the run's money and stars, the run timer and its labels, and
// the rating, unlock and save of a completed run.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "bike/MotorcycleController.h"
#include "bike/RiderTrigger.h"
#include "menus/TouchZone.h"
#include "props/StarAnim.h"
#include "scoring/ScoringScene.h"

namespace game {
namespace {

using CakeFactoryTest = ScoringScene;

// Plays a run of `level` that earned `money`, up to the moment the bike controller scores it.
void finishRun(CakeFactory& cake, int level, int32_t money) {
  // The order matters: the reset clears the money and the finish status of the run before, so both
  // are set after it, and scoring ignores a run whose finish status is not set. The level is an
  // index from 0, so 2 stands for level 3.
  CakeFactory::iCurrentLevel = level;
  cake.ResetStarsAndStuff();
  cake.IncrementCurrentMoney(money);
  cake.SetFinishStatus(true);
  cake.CheckStarConditions();
}

// The rating is the run's money divided by a step d, with the fraction dropped; d is a third of
// what the configured coins are worth at that level. With d = 40, 119 gives 2 and 120 gives 3. The
// rating of this run and the best one saved are checked separately, since a worse run lowers only
// the first.
TEST_F(CakeFactoryTest, RatesTheRunAndKeepsTheBestRating) {
  // Lies outside the 0 to 3 that the other rows expect, so it cannot be mistaken for a real value.
  constexpr int kNoCheck = -1;
  struct Case {
    const char* name;
    int level;
    int32_t coins;  // iMaxCoinsPerLevel of the level
    int32_t money;
    int32_t savedBefore;
    int32_t rating;  // iStarCount afterwards
    int32_t shown;   // StarAnim::iStars, or kNoCheck
    int32_t savedAfter;
  };
  // Most rows sit on or just beside a step. The last one shows the dropped fraction at work: d =
  // (200 x 16) / 3 = 1066, and 3200 / 1066 is still 3. With no coins configured d would be 0, and
  // the rating has to come out as 0 instead of dividing by it.
  const std::vector<Case> cases = {
      // d = (10 x 12) / 3 = 40
      {"9 of 12 stars", 0, 12, 90, 0, 2, 2, 2},
      {"one short of three stars", 0, 12, 119, 0, 2, 2, 2},
      {"all 12 stars", 0, 12, 120, 0, 3, 3, 3},
      {"one short of a star", 0, 12, 39, 0, 0, 0, 0},
      // d = (10 x 13) / 3 = 43, the fraction dropped
      {"step rounded down", 0, 13, 86, 0, 2, 2, 2},
      {"step rounded down, below", 0, 13, 85, 0, 1, 1, 1},
      // level 6: d = (60 x 10) / 3 = 200
      {"later level", 5, 10, 600, 0, 3, 3, 3},
      {"later level, below", 5, 10, 599, 0, 2, 2, 2},
      // A coin count below the real star count lets the rating pass 3.
      {"rating 5 saved as 3", 0, 12, 200, 0, 3, kNoCheck, 3},
      {"rating 4 over a saved 3 keeps 3", 0, 12, 160, 3, 3, kNoCheck, 3},
      {"lower rating leaves the best", 0, 12, 40, 3, 1, 1, 3},
      {"equal rating", 0, 12, 80, 2, 2, 2, 2},
      {"no coins configured", 3, 0, 500, 0, 0, 0, 0},
      {"last level", 19, 16, 3200, 1, 3, 3, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    cake->iMaxCoinsPerLevel[static_cast<size_t>(c.level)] = c.coins;
    // All cases share one store, so the saved best is set anew each time, downwards too: a 3 left
    // by the row before would hide a saved 2.
    prefs->SetLevelStarCount(c.level, c.savedBefore);
    // No row expects this value, so a count left over from the previous case cannot pass for a
    // fresh one.
    StarAnim::iStars = -99;
    finishRun(*cake, c.level, c.money);
    EXPECT_EQ(cake->GetStarCount(), c.rating);
    if (c.shown != kNoCheck) {
      EXPECT_EQ(StarAnim::iStars, c.shown);
    }
    EXPECT_EQ(prefs->GetLevelStarCount(c.level), c.savedAfter);
    EXPECT_EQ(loadedAtNextStart().stars[static_cast<size_t>(c.level)], c.savedAfter);
  }
}

// Index 10 lies past the end of the shortened list. Only the rating suffers: the money is still
// paid and the next level still opens, which makes the unlocked count 10 + 1 = 11.
TEST_F(CakeFactoryTest, ALevelWithoutACoinEntryRatesZero) {
  cake->iMaxCoinsPerLevel.resize(3);  // the scene configured only the first three levels
  finishRun(*cake, 10, 5000);
  EXPECT_EQ(cake->GetStarCount(), 0);
  EXPECT_EQ(prefs->GetTotalMoney(), 5000);
  EXPECT_EQ(prefs->GetUnlockedLevelCount(), 11);
}

// The run's 150 joins the 1000 already owned, and 150 / 120 rates one star. The garage label shows
// the bare number, the other three put a dollar sign before it.
TEST_F(CakeFactoryTest, CompletionAddsTheMoneyShowsTheTotalsAndSaves) {
  prefs->SetTotalMoney(1000);
  // Cleared first, so that finding it true afterwards proves that scoring set it.
  TouchZone::bBreakCoroutine = false;
  // Level 3: d = (30 x 12) / 3 = 120.
  finishRun(*cake, 2, 150);

  EXPECT_EQ(prefs->GetTotalMoney(), 1150);
  EXPECT_EQ(text(cake->txtLevelMoney), "$ 150");
  EXPECT_EQ(text(cake->txtTotalMoney), "$ 1150");
  EXPECT_EQ(text(cake->txtCompleteMoney), "$ 1150");
  EXPECT_EQ(text(cake->txtTotalMoneyGarage), "1150");
  EXPECT_EQ(cake->GetStarCount(), 1);
  // One-shot: the bike controller only scores while the finish status is set.
  EXPECT_FALSE(cake->GetFinishStatus());
  EXPECT_TRUE(TouchZone::bBreakCoroutine);

  const Saved saved = loadedAtNextStart();
  EXPECT_EQ(saved.money, 1150);
  EXPECT_EQ(saved.unlocked, 3);
  EXPECT_EQ(saved.stars[2], 1);
}

// Completing index n raises the unlocked count to n + 1 unless it is already higher: index 4 turns
// 4 into 5, while index 3 leaves 10 alone. The last index, 19, leaves the count as it was, even at
// 12.
TEST_F(CakeFactoryTest, UnlocksTheNextLevelWhateverTheRating) {
  struct Case {
    const char* name;
    int level;
    int32_t unlockedBefore;
    int32_t money;
    int32_t unlockedAfter;
  };
  const std::vector<Case> cases = {
      {"first level", 0, 0, 120, 1},
      {"level index 18 opens the last", 18, 18, 4000, 19},
      {"the last level opens nothing", 19, 19, 4000, 19},
      {"replaying an earlier level", 3, 10, 400, 10},
      {"replaying the last level", 19, 12, 4000, 12},
      // d = (50 x 12) / 3 = 200: 0 stars, still unlocked and still paid.
      {"0-star completion", 4, 4, 30, 5},
      {"0 money, 0 stars", 7, 7, 0, 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    prefs->iUnlockedLevels = c.unlockedBefore;
    // The money piles up from case to case, so each one is checked by what it adds.
    const int32_t moneyBefore = prefs->GetTotalMoney();
    finishRun(*cake, c.level, c.money);
    EXPECT_EQ(prefs->GetUnlockedLevelCount(), c.unlockedAfter);
    EXPECT_EQ(prefs->GetTotalMoney(), moneyBefore + c.money);
    EXPECT_EQ(loadedAtNextStart().money, moneyBefore + c.money);
  }
}

// Valid indices run from 0 to 19; these lie just outside and far outside on both sides. Scoring
// must turn back before it changes anything, which is why the finish status stays set here, though
// a scored run clears it.
TEST_F(CakeFactoryTest, ScoringWithoutALevelIsIgnored) {
  for (int level : {-1, 20, 1000, std::numeric_limits<int>::min()}) {
    SCOPED_TRACE(level);
    TouchZone::bBreakCoroutine = false;
    finishRun(*cake, level, 500);
    EXPECT_EQ(prefs->GetTotalMoney(), 0);
    EXPECT_TRUE(cake->GetFinishStatus());
    EXPECT_FALSE(TouchZone::bBreakCoroutine);
  }
  // A total of 0 would also be read if a zero had been saved; the absent key shows that nothing
  // was written.
  EXPECT_FALSE(world.system<engine::KeyValueStore>().hasKey("iTotalMoney"));
}

TEST_F(CakeFactoryTest, TimerStandsStillUntilThePlayerHasControl) {
  MotorcycleController::isControllable = false;
  for (int i = 0; i < 200; ++i) world.runFrame(kFrame);
  EXPECT_EQ(text(cake->timerMin), "00");
  EXPECT_EQ(text(cake->timerSec), "00");
  EXPECT_EQ(text(cake->timerMilliSec), "00");
  // The labels would hide anything under a hundredth of a second, so the raw value is checked as
  // well.
  EXPECT_EQ(cake->fMilliSec, 0.0f);

  MotorcycleController::isControllable = true;
  // Sixty-four frames make one second here, so this is 65 s, or 01:05.00. A frame of 1/64 s is
  // exact in binary and the sum does not drift.
  for (int i = 0; i < 65 * 64; ++i) world.runFrame(kFrame);
  EXPECT_EQ(text(cake->timerMin), "01");
  EXPECT_EQ(text(cake->timerSec), "05");
  EXPECT_EQ(text(cake->timerMilliSec), "00");

  // After a crash or the finish the timer stops where it was.
  MotorcycleController::isControllable = false;
  for (int i = 0; i < 100; ++i) world.runFrame(kFrame);
  EXPECT_EQ(text(cake->timerSec), "05");
  EXPECT_EQ(cake->fMin, 1.0f);

  // A new run starts from zero.
  cake->ResetStarsAndStuff();
  EXPECT_EQ(text(cake->timerMin), "00");
  EXPECT_EQ(text(cake->timerSec), "00");
  EXPECT_EQ(text(cake->timerMilliSec), "00");
}

// Hundredths are cut, not rounded: 0.09375 s is 9.375 hundredths and reads 09.
TEST_F(CakeFactoryTest, TimerLabelsAlwaysShowTwoDigits) {
  struct Case {
    float seconds;  // of control since the run reset, reached in frames of at most 1/4 s
    const char* min;
    const char* sec;
    const char* hundredths;
  };
  const std::vector<Case> cases = {
      {0.015625f, "00", "00", "01"}, {0.0625f, "00", "00", "06"}, {0.09375f, "00", "00", "09"},
      {0.5f, "00", "00", "50"},      {1.0f, "00", "01", "00"},    {9.75f, "00", "09", "75"},
      {10.0f, "00", "10", "00"},     {59.5f, "00", "59", "50"},   {60.0f, "01", "00", "00"},
      {600.25f, "10", "00", "25"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.seconds);
    cake->ResetStarsAndStuff();
    float left = c.seconds;
    // Every duration in the table is a multiple of 1/64 s, so the subtraction is exact and ends on
    // 0: 9.75 s takes 39 frames of a quarter second.
    while (left > 0) {
      const float step = left < 0.25f ? left : 0.25f;
      world.runFrame(step);
      left -= step;
    }
    EXPECT_EQ(text(cake->timerMin), c.min);
    EXPECT_EQ(text(cake->timerSec), c.sec);
    EXPECT_EQ(text(cake->timerMilliSec), c.hundredths);
  }
}

TEST_F(CakeFactoryTest, TimerReadsWholeSecondsOnTimeAtSixtyFramesASecond) {
  // 1/60 s is not exact in binary: sixty of them add up to a hair under a second.
  constexpr float kSixtieth = 1.0f / 60.0f;
  int frames = 0;
  // Takes a frame number counted from the start of the test, not a number of frames to add; frames
  // already run are not run again.
  auto runTo = [&](int frame) {
    for (; frames < frame; ++frames) world.runFrame(kSixtieth);
  };
  for (int second = 1; second <= 65; ++second) {
    runTo(second * 60);
    SCOPED_TRACE(second);
    EXPECT_EQ(text(cake->timerMilliSec), "00") << "a whole second reads .00 on its own frame";
    EXPECT_EQ(text(cake->timerSec), CakeFactory::twoDigits(second % 60));
  }
  EXPECT_EQ(text(cake->timerMin) + ":" + text(cake->timerSec) + "." + text(cake->timerMilliSec),
            "01:05.00");
  // Guards the other side: whatever makes up for the missing hair must not push the clock ahead.
  // One frame more is 1.67 hundredths, which reads 01 and not 02.
  runTo(65 * 60 + 1);
  EXPECT_EQ(text(cake->timerMilliSec), "01");
}

TEST_F(CakeFactoryTest, TimerRunsOnScaledTime) {
  world.time().setTimeScale(0.0f);  // paused
  for (int i = 0; i < 64; ++i) world.runFrame(kFrame);
  EXPECT_EQ(cake->fMilliSec, 0.0f);
  world.time().setTimeScale(0.5f);  // slow motion
  // 64 frames of 1/64 s at half speed add 0.5 s.
  for (int i = 0; i < 64; ++i) world.runFrame(kFrame);
  EXPECT_EQ(text(cake->timerSec), "00");
  EXPECT_EQ(text(cake->timerMilliSec), "50");
}

// A pickup is two separate calls, one for the money and one for the star and its burst. During a
// run GetStarCount is the number of stars picked up; once the run is scored it holds the rating
// instead.
TEST_F(CakeFactoryTest, StarPickupsPayAndBurst) {
  CakeFactory::iCurrentLevel = 2;
  const glm::vec3 where(12.0f, 3.5f, 0.0f);
  const std::size_t objectsBefore = world.objectCount();
  for (int i = 0; i < 2; ++i) {
    // Index 2 pays 2 x 10 + 10 = 30 a star, so two stars make 60.
    cake->IncrementCurrentMoney(CakeFactory::iCurrentLevel * 10 + 10);
    cake->InstantiateStarBlast(where);
  }
  EXPECT_EQ(cake->GetCurrentMoney(), 60);
  EXPECT_EQ(text(cake->currentMoneyDisplay), "$ 60");
  EXPECT_EQ(cake->GetStarCount(), 2);
  ASSERT_EQ(world.objectCount(), objectsBefore + 2);
  engine::SceneObject* burst = world.find("StarBlast(Clone)");
  ASSERT_NE(burst, nullptr);
  EXPECT_EQ(burst->transform().position(), where);
  EXPECT_EQ(burst->transform().rotation(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));

  // Without an effect template the star still counts.
  cake->StarParticle = nullptr;
  cake->InstantiateStarBlast(where);
  EXPECT_EQ(cake->GetStarCount(), 3);
  EXPECT_EQ(world.objectCount(), objectsBefore + 2);

  // The respawn takes money back; the run's money cannot wrap around.
  cake->IncrementCurrentMoney(-20);
  EXPECT_EQ(text(cake->currentMoneyDisplay), "$ 40");
  // 40 plus the largest value would overflow; the sum has to stop at the maximum, and stay there
  // when more is added.
  cake->IncrementCurrentMoney(std::numeric_limits<int32_t>::max());
  EXPECT_EQ(cake->GetCurrentMoney(), std::numeric_limits<int32_t>::max());
  cake->IncrementCurrentMoney(std::numeric_limits<int32_t>::max());
  EXPECT_EQ(cake->GetCurrentMoney(), std::numeric_limits<int32_t>::max());
}

TEST_F(CakeFactoryTest, RunResetClearsTheLastRun) {
  cake->IncrementCurrentMoney(70);
  cake->InstantiateStarBlast({});
  cake->SetFinishStatus(true);
  // These three are static and outlive any one run, so they stay set until the reset clears them.
  RiderTrigger::bFinishBarrel = true;
  CakeFactory::bLevelComplete = true;
  CakeFactory::bLevelFail = true;
  // About 1.56 s of frames, so that the timer checks below have something to clear.
  for (int i = 0; i < 100; ++i) world.runFrame(kFrame);

  cake->ResetStarsAndStuff();
  EXPECT_EQ(cake->GetCurrentMoney(), 0);
  EXPECT_EQ(cake->GetStarCount(), 0);
  EXPECT_FALSE(cake->GetFinishStatus());
  EXPECT_FALSE(RiderTrigger::bFinishBarrel);
  EXPECT_FALSE(CakeFactory::bLevelComplete);
  EXPECT_FALSE(CakeFactory::bLevelFail);
  EXPECT_EQ(text(cake->currentMoneyDisplay), "$ 0");
  EXPECT_EQ(cake->fSec, 0.0f);
  EXPECT_EQ(cake->fMilliSec, 0.0f);
}

TEST_F(CakeFactoryTest, ActivatePopupShowsOnlyValidPopups) {
  // EnumLength is one past the last popup, the nearest invalid index above.
  for (int bad : {-1, enumIndex(Popups::EnumLength), 100}) cake->ActivatePopup(bad);
  for (engine::SceneObject* p : cake->popups) EXPECT_FALSE(p->activeSelf());
  cake->ActivatePopup(enumIndex(Popups::Superman));
  for (std::size_t i = 0; i < cake->popups.size(); ++i)
    EXPECT_EQ(cake->popups[i]->activeSelf(), i == static_cast<size_t>(enumIndex(Popups::Superman)));
  // A valid index whose slot is empty must be passed over; the test only has to get through the
  // call.
  cake->popups[0] = nullptr;
  cake->ActivatePopup(0);
}

// None of the labels, the effect template or the coin list is set, and each call must still do the
// part that does not need them.
TEST_F(CakeFactoryTest, WorksWithNothingWired) {
  CakeFactory& bare = world.createObject("Bare").addComponent<CakeFactory>();
  world.runFrame(kFrame);
  bare.ResetStarsAndStuff();
  bare.IncrementCurrentMoney(10);
  bare.InstantiateStarBlast({});
  world.runFrame(kFrame);
  bare.ActivatePopup(0);
  CakeFactory::iCurrentLevel = 0;
  bare.SetFinishStatus(true);
  bare.CheckStarConditions();  // finds the store on the "Cake" object
  EXPECT_EQ(prefs->GetTotalMoney(), 10);
  // The burst above counted one star even without a template; the rating has replaced it.
  EXPECT_EQ(bare.GetStarCount(), 0);
}

// References to objects inside the template are redirected to the copy's own, those to objects
// outside are kept, and settings such as the coin list are carried over.
TEST_F(CakeFactoryTest, CopiesPointAtTheirOwnLabels) {
  engine::SceneObject& hud = world.createTemplate("Hud");
  engine::SceneObject& money = world.createTemplate("Money", &hud);
  engine::Label& moneyLabel = money.addComponent<engine::Label>();
  CakeFactory& original = hud.addComponent<CakeFactory>();
  original.currentMoneyDisplay = &moneyLabel;
  original.timerSec = cake->timerSec;  // outside the template: shared by the copy
  original.StarParticle = starBlast;
  original.iMaxCoinsPerLevel = {5, 6, 7};
  // Belongs to the run, not to the setup: the copy starts at 0.
  original.iCurrentMoney = 50;

  engine::SceneObject& copy = world.instantiate(hud);
  auto* copied = copy.getComponent<CakeFactory>();
  ASSERT_NE(copied, nullptr);
  engine::SceneObject* copiedMoney = copy.find("Money");
  ASSERT_NE(copiedMoney, nullptr);
  EXPECT_EQ(copied->currentMoneyDisplay, copiedMoney->getComponent<engine::Label>());
  EXPECT_EQ(copied->timerSec, cake->timerSec);
  EXPECT_EQ(copied->StarParticle, starBlast);
  EXPECT_EQ(copied->iMaxCoinsPerLevel, (std::vector<int32_t>{5, 6, 7}));
  EXPECT_EQ(copied->GetCurrentMoney(), 0);
}

}  // namespace
}  // namespace game
