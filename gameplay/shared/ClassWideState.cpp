#include "shared/ClassWideState.h"

#include "bike/BreakBike.h"
#include "bike/CollisionSound.h"
#include "bike/MotorcycleController.h"
#include "bike/Motorcycle_Controller.h"
#include "bike/RiderTrigger.h"
#include "camera/CameraLust.h"
#include "camera/CameraTarget.h"
#include "game/CakeFactory.h"
#include "menus/TouchZone.h"
#include "progress/GarageBlink.h"
#include "progress/UnlockStunt.h"
#include "props/StarAnim.h"
#include "sound/SoundControl.h"

namespace game {

// Bound here, where every class-wide field meets, so that the game state needs none of these
// subsystems' headers. Addresses of class-wide fields: fixed before any code runs.
const CakeFactory::SharedFlags CakeFactory::shared{
    &MotorcycleController::isControllable,
    &RiderTrigger::bFinishBarrel,
    &StarAnim::iStars,
    &TouchZone::bBreakCoroutine,
};

void ClassWideState::resetToStartValues() {
  CakeFactory::iCurrentLevel = -1;
  CakeFactory::iPreviousLevel = -1;
  CakeFactory::fDefaultTimeScale = 1.0f;
  CakeFactory::bLevelFail = false;
  CakeFactory::bLevelComplete = false;
  CakeFactory::iSelectedRider = -1;

  MotorcycleController::crash = false;
  MotorcycleController::crashed = false;
  MotorcycleController::isControllable = true;
  MotorcycleController::isReady = false;
  Motorcycle_Controller::crash = false;
  Motorcycle_Controller::crashed = false;
  Motorcycle_Controller::isControllable = true;
  Motorcycle_Controller::isReady = false;
  CollisionSound::fTimer = 0.0f;

  TouchZone::bBreakCoroutine = false;
  TouchZone::bLevelCompleted = false;
  TouchZone::bInstructionsDisplayed = false;

  SoundControl::bSettingsMenu = false;
  SoundControl::bPaused = false;
  SoundControl::fSoundLevel = 0.0f;
  SoundControl::fMusicLevel = 0.0f;

  CameraTarget::bDisableGameBGM = false;
  CameraTarget::firedVolumes.clear();
  CameraLust::bReady = false;
  CollisionSound::bPlaySound = false;
  RiderTrigger::bFinishBarrel = false;
  StarAnim::iStars = 0;
  BreakBike::explosionPosition = glm::vec3(0.0f, 0.0f, 0.0f);
  GarageBlink::bGarage1 = false;
  GarageBlink::bGarage2 = false;
  UnlockStunt::stuntUnlocked = false;
}

}  // namespace game
