// The class-wide fields that behaviours share: their values when the program starts, and the
// reset that gives each test scenario a fresh program's state.
#include <gtest/gtest.h>

#include <glm/vec3.hpp>

#include "bike/BreakBike.h"
#include "bike/CollisionSound.h"
#include "bike/MotorcycleController.h"
#include "bike/Motorcycle_Controller.h"
#include "bike/RiderTrigger.h"
#include "camera/CameraLust.h"
#include "camera/CameraTarget.h"
#include "game/CakeFactory.h"
#include "game/LevelData.h"
#include "menus/TouchZone.h"
#include "progress/GarageBlink.h"
#include "progress/UnlockStunt.h"
#include "props/StarAnim.h"
#include "shared/ClassWideState.h"
#include "sound/SoundControl.h"

namespace game {
namespace {

// Collects the static fields that the behaviours share into one value, so a whole program state
// can be compared with a single ==. One copy is taken before main and checked against the expected
// start values. The reset test changes every field, resets, and compares a new copy with the same
// expected values. A field added here also needs its place in take() and in kExpectedStart, and a
// changed value in the reset test.
struct Snapshot {
  int iCurrentLevel, iPreviousLevel;
  float fDefaultTimeScale;
  bool bLevelFail, bLevelComplete;
  int iSelectedRider;
  bool crash, crashed, isControllable, isReady;
  bool bBreakCoroutine, bLevelCompleted;
  bool bSettingsMenu, bPaused;
  float fSoundLevel, fMusicLevel;
  bool bDisableGameBGM, bReady, bPlaySound, bFinishBarrel;
  int iStars;
  glm::vec3 explosionPosition;
  bool bGarage1, bGarage2;

  // The values are matched to the members by position, not by name. Two neighbouring bools in the
  // wrong order would still compile, so this list must follow the declaration order exactly.
  static Snapshot take() {
    return {CakeFactory::iCurrentLevel,
            CakeFactory::iPreviousLevel,
            CakeFactory::fDefaultTimeScale,
            CakeFactory::bLevelFail,
            CakeFactory::bLevelComplete,
            CakeFactory::iSelectedRider,
            MotorcycleController::crash,
            MotorcycleController::crashed,
            MotorcycleController::isControllable,
            MotorcycleController::isReady,
            TouchZone::bBreakCoroutine,
            TouchZone::bLevelCompleted,
            SoundControl::bSettingsMenu,
            SoundControl::bPaused,
            SoundControl::fSoundLevel,
            SoundControl::fMusicLevel,
            CameraTarget::bDisableGameBGM,
            CameraLust::bReady,
            CollisionSound::bPlaySound,
            RiderTrigger::bFinishBarrel,
            StarAnim::iStars,
            BreakBike::explosionPosition,
            GarageBlink::bGarage1,
            GarageBlink::bGarage2};
  }
  // Compares member by member, floats exactly. That works because the fields are assigned fixed
  // values here, not computed ones.
  bool operator==(const Snapshot&) const = default;
};

// Taken during static initialisation, before main and before any test can change a field: the
// state of a program that has just started.
const Snapshot kAtProgramStart = Snapshot::take();

// Positional as well: the ninth value, the lone true, is isControllable. Only five entries are
// neither zero nor false: both level numbers and the rider at -1, the time scale at 1, and that
// flag.
const Snapshot kExpectedStart = {
    -1,    -1,    1.0f, false, false, -1,    false, false, true, false,           false, false,
    false, false, 0.0f, 0.0f,  false, false, false, false, 0,    glm::vec3(0.0f), false, false};

TEST(ClassWideState, StartValuesWhenTheProgramStarts) {
  EXPECT_EQ(kAtProgramStart, kExpectedStart);
  // The ones the game leans on before any level is chosen, spelled out.
  EXPECT_EQ(kAtProgramStart.iCurrentLevel, -1);
  EXPECT_EQ(kAtProgramStart.iPreviousLevel, -1);
  EXPECT_EQ(kAtProgramStart.iSelectedRider, -1);
  EXPECT_TRUE(kAtProgramStart.isControllable);
  // The volume levels stay 0 until the saved progress has loaded.
  EXPECT_EQ(kAtProgramStart.fSoundLevel, 0.0f);
  EXPECT_EQ(kAtProgramStart.fMusicLevel, 0.0f);
  // The highest level is not part of the snapshot. It exists both as a class-wide value and as a
  // member of a new LevelData, and the two must agree.
  EXPECT_EQ(CakeFactory::iMaxLevel, 20);
  EXPECT_EQ(LevelData().iMaxLevel, 20);
}

TEST(ClassWideState, ResetRestoresEveryStartValue) {
  CakeFactory::iCurrentLevel = 7;
  CakeFactory::iPreviousLevel = 6;
  CakeFactory::fDefaultTimeScale = 0.25f;
  CakeFactory::bLevelFail = true;
  CakeFactory::bLevelComplete = true;
  CakeFactory::iSelectedRider = 2;
  MotorcycleController::crash = true;
  MotorcycleController::crashed = true;
  MotorcycleController::isControllable = false;
  MotorcycleController::isReady = true;
  TouchZone::bBreakCoroutine = true;
  TouchZone::bLevelCompleted = true;
  SoundControl::bSettingsMenu = true;
  SoundControl::bPaused = true;
  SoundControl::fSoundLevel = 0.5f;
  SoundControl::fMusicLevel = 0.75f;
  CameraTarget::bDisableGameBGM = true;
  CameraLust::bReady = true;
  CollisionSound::bPlaySound = true;
  RiderTrigger::bFinishBarrel = true;
  StarAnim::iStars = 3;
  BreakBike::explosionPosition = glm::vec3(1.0f, 2.0f, 3.0f);
  GarageBlink::bGarage1 = true;
  GarageBlink::bGarage2 = true;
  // Guards against a reset that passes because nothing had changed. It only proves that at least
  // one field differs, so each assignment above must use a value unlike its start value, such as
  // false for isControllable.
  ASSERT_NE(Snapshot::take(), kExpectedStart);

  ClassWideState::resetToStartValues();
  EXPECT_EQ(Snapshot::take(), kExpectedStart);
}

// Class-wide fields outside the shared table: each owner registers their reset from its own file,
// and every one of them must take part.
TEST(ClassWideState, ResetReachesEveryOwnersOwnFields) {
  Motorcycle_Controller::crash = true;
  Motorcycle_Controller::crashed = true;
  Motorcycle_Controller::isControllable = false;
  Motorcycle_Controller::isReady = true;
  CollisionSound::fTimer = 0.5f;
  TouchZone::bInstructionsDisplayed = true;
  CameraTarget::firedVolumes.emplace_back();
  UnlockStunt::stuntUnlocked = true;

  ClassWideState::resetToStartValues();
  EXPECT_FALSE(Motorcycle_Controller::crash);
  EXPECT_FALSE(Motorcycle_Controller::crashed);
  EXPECT_TRUE(Motorcycle_Controller::isControllable);
  EXPECT_FALSE(Motorcycle_Controller::isReady);
  EXPECT_EQ(CollisionSound::fTimer, 0.0f);
  EXPECT_FALSE(TouchZone::bInstructionsDisplayed);
  EXPECT_TRUE(CameraTarget::firedVolumes.empty());
  EXPECT_FALSE(UnlockStunt::stuntUnlocked);
}

}  // namespace
}  // namespace game
