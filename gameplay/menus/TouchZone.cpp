#include "menus/TouchZone.h"

#include "ads/AD_Banner.h"
#include "ads/AD_Interstitial.h"
#include "ads/AdRequests.h"
#include "camera/CameraTarget.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/CloneMap.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Keys.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/PositionTween.h"
#include "game/CakeFactory.h"
#include "game/LevelData.h"
#include "menus/ControlBindings.h"
#include "menus/LevelLoader.h"
#include "progress/GarageBlink.h"
#include "progress/PlayerPrefsData.h"
#include "shared/BikeSounds.h"
#include "shared/EnumIndex.h"
#include "shared/OtherSounds.h"
#include "shared/RunEvents.h"
#include "shared/Tags.h"
#include "sound/SoundControl.h"

namespace game {

namespace {

void setActive(engine::SceneObject* o, bool active) {
  if (o) o->setActive(active);
}

engine::SceneObject* objectOf(engine::Transform* t) {
  return t ? &t->gameObject() : nullptr;
}

// The shared lookups of the game scene; a missing object leaves the reference empty.
template <class T>
T* onTagged(engine::World& world, std::string_view tag) {
  engine::SceneObject* o = world.findWithTag(tag);
  return o ? o->getComponent<T>() : nullptr;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Driving buttons

void TouchZone::ResetAll() {
  bFlipBack = false;
  bFlipFront = false;
  bAccelerate = false;
  bBrake = false;
  bReset = false;
  SoundControl::bPaused = false;
  bLevelCompleted = false;
}

// ---------------------------------------------------------------------------------------------
// Start, keys

void TouchZone::start() {
  menuState = MenuState::MainMenu;
  playerPrefsData = onTagged<PlayerPrefsData>(world(), Tags::cake);
  levelData = onTagged<LevelData>(world(), Tags::cake);
  soundControl = onTagged<SoundControl>(world(), Tags::sound);
  ad_Banner = onTagged<AD_Banner>(world(), Tags::mainCamera);
  ad_interstitial = onTagged<AD_Interstitial>(world(), Tags::mainCamera);
  if (!doorWipe.tranSound) doorWipe.tranSound = gameObject().getComponent<engine::AudioSource>();
  for (std::size_t i = 0; i < menuObjects.size(); ++i) {
    engine::SceneObject* item = menuObjects[i];
    if (!item) continue;
    if (auto* tween = item->getComponent<engine::PositionTween>()) {
      tween->to = item->transform().localPosition();
      tween->duration = 0.2f;
      tween->startDelay = static_cast<float>(i) * 0.12f;
    }
    item->setActive(false);
  }
  StartMenuAnimation();
  doorOpened = true;
}

void TouchZone::update() {
  const engine::Input& input = world().input();
  // A ride never runs on while the player is away from the window.
  if (input.windowLeft() && menuState == MenuState::InGame) Pause();
  waitUnderAds();
  if (!bKeysEnabled) return;
  // An ad over the whole screen takes the keys: Escape closes it, as its close button does, and
  // nothing under it moves (a ride paused under it stays paused).
  if (AdRequests::FullScreenShown()) {
    if (input.keyUp(engine::Key::Escape)) AdRequests::CloseFullScreen();
    return;
  }
  // The player's own restart and pause keys (R and Escape or P at first); Escape always goes
  // back in the menus. Nothing while a key is being bound on the controls page.
  const ControlBindings* bindings = gameObject().getComponent<ControlBindings>();
  if (bindings && bindings->capturesKeys()) return;
  const bool restart =
      bindings ? bindings->released(input, RideAction::Restart) : input.keyUp(engine::Key::R);
  if (restart) keyR();
  const bool escapeKey = input.keyUp(engine::Key::Escape);
  const bool pause = bindings ? bindings->released(input, RideAction::Pause) : escapeKey;
  if (menuState == MenuState::InGame) {
    if (pause) escape();  // pauses
  } else if (menuState == MenuState::Pause) {
    if (pause || escapeKey) escape();  // rides on
  } else if (escapeKey) {
    escape();
  }
}

void TouchZone::waitUnderAds() {
  // The interstitial of a restart or a level start comes up over the fresh ride: keys held under
  // it would start the ride, its clock and its money where the player cannot see them.
  const bool covered = menuState == MenuState::InGame && AdRequests::FullScreenShown();
  // Every frame: the level start's own steps set the clock going again behind the ad.
  if (covered) {
    heldByAd_ = true;
    setTimeScale(0.0f);
  } else if (heldByAd_) {
    heldByAd_ = false;
    if (menuState == MenuState::InGame) setTimeScale(CakeFactory::fDefaultTimeScale);
  }
}

void TouchZone::keyR() {
  // Before any level is chosen there is nothing to restart: R would open a riding screen with
  // no level behind it.
  if (CakeFactory::iCurrentLevel < 0) return;
  bLevelCompleted = false;
  // On the level-failed or level-complete screen the checkpoint would put the bike back behind
  // the panel, riding on under it: there R rides the level again from its start, as TRY AGAIN.
  const bool onEndScreen = menuState == MenuState::LevelFail ||
                           menuState == MenuState::LevelComplete ||
                           menuState == MenuState::GameComplete;
  if (CakeFactory::iCurrentLevel <= 9 || onEndScreen) {
    Reset();
    return;
  }
  bBreakCoroutine = true;
  setActive(crashed, false);
  RunEvents::of(world()).ridingScreenChanged.announce();
  Respawn();
}

void TouchZone::escape() {
  switch (menuState) {
    case MenuState::MainMenu:
      DisplayExitMenu();
      break;
    case MenuState::Instructions:
      CloseInstructions();
      break;
    case MenuState::PlayerSelection:
    case MenuState::LevelFail:
    case MenuState::LevelComplete:
    case MenuState::GameComplete:
    case MenuState::Settings:
      ClickHome();
      break;
    case MenuState::LevelSelection:
      ClickPlayFromMenu();
      break;
    case MenuState::Pause:
      Resume();
      break;
    case MenuState::InGame:
      Pause();
      break;
    default:
      break;
  }
}

// ---------------------------------------------------------------------------------------------
// Main menu entrance

void TouchZone::StartMenuAnimation() {
  for (engine::SceneObject* item : menuObjects) {
    if (!item) continue;
    if (auto* tween = item->getComponent<engine::PositionTween>()) tween->resetToBeginning();
    item->setActive(false);
  }
  startRoutine(MenuAnim());
  menuState = MenuState::MainMenu;
}

engine::Routine TouchZone::MenuAnim() {
  co_await engine::nextFrame();
  for (engine::SceneObject* item : menuObjects) {
    if (!item) continue;
    item->setActive(true);
    if (auto* tween = item->getComponent<engine::PositionTween>()) tween->play();
  }
  if (soundControl) soundControl->ResetMenuMusicVolume();
}

// ---------------------------------------------------------------------------------------------
// Pause and resume

void TouchZone::Pause() {
  // A failed or finished run plays out towards its screen: pausing it in between would let a
  // resume bring the riding screen back over a run that has ended.
  if (menuState == MenuState::LevelFail || menuState == MenuState::LevelComplete) return;
  setTimeScale(0.0f);
  activate(inGame, false);
  activate(pauseMenu, true);
  menuState = MenuState::Pause;
  SoundControl::bPaused = true;
  if (soundControl) {
    soundControl->StopAllMusic();
    soundControl->StopAllSounds();
  }
  RunEvents::of(world()).ridingScreenChanged.announce();
  doorOpened = true;
  showBanner();
  requestInterstitial(0.1f);
}

void TouchZone::Resume() {
  setTimeScale(CakeFactory::fDefaultTimeScale);
  SoundControl::bPaused = false;
  DisableAllMenu();
  activate(inGame, true);
  menuState = MenuState::InGame;
  if (soundControl) {
    if (bBreakCoroutine)
      soundControl->Play_BikeStart();
    else
      soundControl->Play_BikeSounds(enumIndex(BikeSounds::BikeIdle));
    if (soundControl->gameBGM) soundControl->gameBGM->setVolume(SoundControl::fMusicLevel / 5.0f);
    if (!CameraTarget::bDisableGameBGM) soundControl->Play_Music_Game();
  }
  RunEvents::of(world()).ridingScreenChanged.announce();
  hideBanner();
}

// ---------------------------------------------------------------------------------------------
// Controls

void TouchZone::ClickHome() {
  if (!doorOpened) return;
  showBanner();
  requestInterstitial(0.2f);
  startRoutine(LoadHome());
}

void TouchZone::ClickPlayFromMenu() {
  if (!doorOpened) return;
  startRoutine(LoadGarage());
}

void TouchZone::ClickGarage() {
  if (!doorOpened) return;
  requestInterstitial(0.2f);
  startRoutine(LoadGarage());
}

void TouchZone::ClickInstructions() {
  if (!doorOpened) return;
  startRoutine(LoadHelp());
}

void TouchZone::CloseInstructions() {
  if (!doorOpened) return;
  startRoutine(LoadHome());
}

void TouchZone::ClickSettings() {
  if (!doorOpened) return;
  startRoutine(LoadSettings(false));
}

void TouchZone::ClickSettingsFromPause() {
  if (!doorOpened) return;
  startRoutine(LoadSettings(true));
}

void TouchZone::ExitSettings() {
  if (playerPrefsData)
    playerPrefsData->Save();
  else
    world().system<engine::KeyValueStore>().flush();
  if (bSettingsHome)
    ClickHome();
  else if (doorOpened)
    startRoutine(CloseSettings());
  SoundControl::bSettingsMenu = false;
}

void TouchZone::ClickPlayFromPlayerSelection() {
  if (!doorOpened) return;
  startRoutine(LoadLevelSelection());
}

void TouchZone::ClickLevel() {
  if (!doorOpened) return;
  engine::KeyValueStore& store = world().system<engine::KeyValueStore>();
  const int32_t stored = store.getInt(kLevelTimesKey, 0);
  // The count stops at 99; past it every level start asks for an interstitial.
  const int32_t n = stored >= 99 ? 100 : stored + 1;
  if (n >= 100) {
    requestInterstitial(0.2f);
  } else {
    store.setInt(kLevelTimesKey, n);
    if (n >= 4) requestInterstitial(0.2f);
  }
  startRoutine(LoadLevel());
}

void TouchZone::ResetLevel() {
  if (!doorOpened) return;
  requestInterstitial(0.2f);
  startRoutine(RestartLevel());
}

void TouchZone::Reset() {
  Resume();
  loadLevelData();
  bBreakCoroutine = true;
}

void TouchZone::Respawn() {
  if (!levelData) levelData = onTagged<LevelData>(world(), Tags::cake);
  if (levelData) levelData->RespawnLevel();
}

void TouchZone::ResetRider() {
  CakeFactory::iSelectedRider = -1;
  GarageBlink::bGarage1 = false;
  GarageBlink::bGarage2 = false;
  hideBanner();
}

void TouchZone::DisplayExitMenu() {
  activate(exitMenu, true);
  hideBanner();
}

void TouchZone::CloseExitMenu() {
  // No banner comes back with STAY: the ad placements list none for it.
  activate(exitMenu, false);
}

void TouchZone::QuitGame() {
  world().requestQuit();
}

void TouchZone::ClickMoreGames() {
  AdRequests::OpenOtherGames();
}

void TouchZone::ClickRate() {
  AdRequests::OpenRatingPage();
}

void TouchZone::LevelInstructions() {
  if (bInstructionsDisplayed) return;
  activate(inGame, false);
  activate(instructionsMenu, true);
  menuState = MenuState::Instructions;
  setActive(instructionsPlay, true);
  setActive(instructionsHome, false);
  startRoutine(TimeScaleZero());
  bInstructionsDisplayed = true;
  if (soundControl) {
    soundControl->Stop_BikeSounds(enumIndex(BikeSounds::BikeStart));
    soundControl->Stop_BikeSounds(enumIndex(BikeSounds::BikeIdle));
  }
}

void TouchZone::PlayInstructions() {
  setTimeScale(1.0f);
  activate(instructionsMenu, false);
  activate(inGame, true);
  menuState = MenuState::InGame;
  if (soundControl) soundControl->Play_BikeStart();
}

engine::Routine TouchZone::TimeScaleZero() {
  co_await engine::endOfFrame();
  setTimeScale(0.0f);
}

// ---------------------------------------------------------------------------------------------
// Failure and completion

bool TouchZone::respawnRule(int levelIndex, int selectedRider) {
  if (levelIndex <= 9) return false;
  if (levelIndex <= 13) return selectedRider > 0;
  return selectedRider == 2;
}

void TouchZone::DisplayLevelFailed() {
  if (bLevelCompleted) return;
  startRoutine(MenuSwitchWait(objectOf(inGame), objectOf(levelFailMenu), 3.0f, true));
  menuState = MenuState::LevelFail;
  RunEvents::of(world()).levelFailed.announce();
  bBreakCoroutine = false;
  setActive(crashed, true);
}

void TouchZone::DisplayLevelComplete() {
  startRoutine(MenuSwitchWait(objectOf(inGame), objectOf(levelCompleteMenu), 2.0f, false));
  bLevelCompleted = true;
  menuState = MenuState::LevelComplete;
  RunEvents::of(world()).levelCompleted.announce();
  bBreakCoroutine = false;
  if (soundControl) {
    soundControl->Stop_BikeSounds(enumIndex(BikeSounds::BikeMove));
    soundControl->Stop_BikeSounds(enumIndex(BikeSounds::BikeLeave));
    soundControl->Stop_BikeSounds(enumIndex(BikeSounds::BikeIdle));
  }
}

void TouchZone::ReturnToLevelComplete(int level) {
  CakeFactory::iCurrentLevel = level;
  loadLevelData();
  DisableAllMenu();
  setTimeScale(1.0f);
  activate(levelCompleteMenu, true);
  menuState = MenuState::LevelComplete;
  bLevelCompleted = true;
  if (soundControl) soundControl->Play_Music_Menu();
  showBanner();
}

void TouchZone::DisplayGameComplete() {
  DisableAllMenu();
  setTimeScale(1.0f);
  activate(gameCompleteMenu, true);
  menuState = MenuState::GameComplete;
}

void TouchZone::menuSwitchAction(engine::SceneObject* current, engine::SceneObject* next) {
  setActive(crashed, false);
  RunEvents::of(world()).ridingScreenChanged.announce();
  const bool toFail = next != nullptr && next == objectOf(levelFailMenu);
  if (toFail && respawnRule(CakeFactory::iCurrentLevel, CakeFactory::iSelectedRider)) {
    Respawn();
    return;
  }
  setActive(current, false);
  setActive(next, true);
  if (soundControl) {
    soundControl->Play_Music_Menu();
    if (auto* crash = soundControl->otherSound(OtherSounds::Crash))
      crash->setVolume(SoundControl::fSoundLevel / 7.0f);
    if (auto* cheer = soundControl->otherSound(OtherSounds::Cheer))
      cheer->setVolume(SoundControl::fSoundLevel / 7.0f);
    soundControl->StopAllSounds();
  }
  // The fail screen shows no banner: its interstitial placement asks for nothing.
  if (!toFail)
    showBanner();
  else if (ad_interstitial)
    ad_interstitial->LoadInterstitialAd();
}

void TouchZone::DisableAllMenu() {
  if (soundControl) soundControl->StopAllSounds();
  for (engine::Transform* root :
       {inGame, playerSelectionMenu, levelSelectMenu, instructionsMenu, pauseMenu, levelFailMenu,
        levelCompleteMenu, gameCompleteMenu, mainMenu, settingsMenu, exitMenu})
    activate(root, false);
  if (soundControl) {
    soundControl->Stop_BikeSounds(enumIndex(BikeSounds::BikeMove));
    soundControl->Stop_BikeSounds(enumIndex(BikeSounds::BikeLeave));
    soundControl->Stop_BikeSounds(enumIndex(BikeSounds::BikeIdle));
    soundControl->Stop_OtherSounds(enumIndex(OtherSounds::Crash));
    soundControl->Stop_OtherSounds(enumIndex(OtherSounds::Cheer));
  }
  setActive(crashed, false);
}

// ---------------------------------------------------------------------------------------------
// Screen changes

engine::Routine TouchZone::LoadHome() {
  return changeScreen(ScreenSwitch::Change::Home);
}

engine::Routine TouchZone::RestartLevel() {
  return changeScreen(ScreenSwitch::Change::Restart);
}

engine::Routine TouchZone::LoadGarage() {
  return changeScreen(ScreenSwitch::Change::Garage);
}

engine::Routine TouchZone::LoadGame() {
  return changeScreen(ScreenSwitch::Change::Garage);
}

engine::Routine TouchZone::LoadHelp() {
  return changeScreen(ScreenSwitch::Change::Help);
}

engine::Routine TouchZone::LoadSettings(bool paused) {
  return changeScreen(paused ? ScreenSwitch::Change::SettingsPaused
                             : ScreenSwitch::Change::SettingsHome);
}

engine::Routine TouchZone::CloseSettings() {
  return changeScreen(ScreenSwitch::Change::CloseSettings);
}

engine::Routine TouchZone::LoadLevelSelection() {
  return changeScreen(ScreenSwitch::Change::LevelSelection);
}

engine::Routine TouchZone::LoadLevel() {
  return changeScreen(ScreenSwitch::Change::Level);
}

engine::Routine TouchZone::ExampleTrans() {
  return changeScreen(ScreenSwitch::Change::None);
}

engine::Routine TouchZone::changeScreen(ScreenSwitch::Change change) {
  const ScreenSwitch::Transition& transition = ScreenSwitch::of(change);
  if (ScreenSwitch::leadsToARide(change)) RunEvents::of(world()).rideAhead.announce();
  if (transition.onRequest) transition.onRequest(*this);
  doorOpened = false;
  std::function<void()> whileShut;
  if (auto action = transition.whileShut) whileShut = [this, action] { action(*this); };
  return doorWipe.run(std::move(whileShut), [this] { doorOpened = true; });
}

engine::Routine TouchZone::LevelMenuSwitch() {
  co_await engine::endOfFrame();
  if (playerPrefsData && playerPrefsData->GetUnlockedLevelCount() > 9)
    if (auto* loader = gameObject().getComponent<LevelLoader>()) loader->RightPressed();
}

engine::Routine TouchZone::MenuSwitchWait(engine::SceneObject* current, engine::SceneObject* next,
                                          float time, bool bTimeScale) {
  while (!doorOpened) co_await engine::nextFrame();
  if (bTimeScale) {
    stepTimeScale(0.6f, false);
    co_await engine::waitSeconds(time / 3.0f);
    if (bBreakCoroutine) {
      cancelMenuSwitch();
      co_return;
    }
    stepTimeScale(1.0f, true);
    co_await engine::waitSeconds(time * 0.5f);
  } else {
    co_await engine::waitSeconds(time);
  }
  if (bBreakCoroutine) {
    cancelMenuSwitch();
    co_return;
  }
  setTimeScale(1.0f);
  // The doors close over the riding screen; this routine's part ends here.
  startRoutine(doorWipe.run([this, current, next] { menuSwitchAction(current, next); }, {}));
}

// Moves the time scale towards target by the frame's delta time, as many times as it takes
// within this frame. A frame whose delta time is 0 (it began at time scale 0) cannot step, and a
// tiny one would take too long: those land on the target at once instead of hanging the frame.
void TouchZone::stepTimeScale(float target, bool raising) {
  const float dt = world().time().deltaTime();
  float scale = world().time().timeScale();
  auto away = [&] { return raising ? scale < target : scale > target; };
  int steps = 0;
  while (away()) {
    if (!(dt > 0.0f) || steps >= kMaxTimeScaleSteps) {
      scale = target;
      break;
    }
    scale += raising ? dt : -dt;
    ++steps;
  }
  setTimeScale(scale);
}

// A cancelled delayed switch leaves the screen as it is. The doors are put away only when no
// wipe is using them: a restart or a trip home that cancelled it may still be showing its own.
void TouchZone::cancelMenuSwitch() {
  doorWipe.putAwayUnlessInUse();
  bBreakCoroutine = false;
}

// ---------------------------------------------------------------------------------------------
// Helpers

void TouchZone::showBanner() {
  if (ad_Banner)
    ad_Banner->ShowAd();
  else
    AdRequests::ShowBanner();
}

void TouchZone::hideBanner() {
  if (ad_Banner)
    ad_Banner->HideAd();
  else
    AdRequests::HideBanner();
}

void TouchZone::requestInterstitial(float realDelay) {
  AdRequests::ShowInterstitial(realDelay);
}

void TouchZone::loadLevelData() {
  if (!levelData) levelData = onTagged<LevelData>(world(), Tags::cake);
  if (levelData) levelData->LoadLevel();
}

void TouchZone::setTimeScale(float scale) {
  world().time().setTimeScale(scale);
}

void TouchZone::activate(engine::Transform* root, bool active) {
  if (root) root->gameObject().setActive(active);
}

void TouchZone::remapReferences(const engine::CloneMap& map) {
  map.remap(playerPrefsData);
  map.remap(soundControl);
  map.remap(levelData);
  map.remap(ad_Banner);
  map.remap(ad_interstitial);
  for (engine::Transform** root :
       {&inGame, &mainMenu, &playerSelectionMenu, &levelSelectMenu, &instructionsMenu, &pauseMenu,
        &levelFailMenu, &levelCompleteMenu, &gameCompleteMenu, &settingsMenu, &exitMenu})
    map.remap(*root);
  for (engine::SceneObject*& item : menuObjects) map.remap(item);
  map.remap(instructionsHome);
  map.remap(instructionsPlay);
  doorWipe.remapReferences(map);
  map.remap(crashed);
}

}  // namespace game
