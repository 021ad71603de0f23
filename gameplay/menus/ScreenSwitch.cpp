/*
 * Supplies the steps behind each menu screen change. TouchZone::changeScreen looks up the row with
 * of, runs its first action at once and hands the second to the door wipe. The actions keep
 * nothing themselves: they work on the TouchZone passed in and on static flags of TouchZone,
 * SoundControl and CakeFactory. Each screen action must leave menuState matching the screen it
 * shows, since TouchZone picks the meaning of Escape from it.
 */
#include "menus/ScreenSwitch.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "game/CakeFactory.h"
#include "menus/TouchZone.h"
#include "shared/BikeSounds.h"
#include "shared/EnumIndex.h"
#include "sound/SoundControl.h"

namespace game {

namespace {

void setActive(engine::SceneObject* o, bool active) {
  if (o) o->setActive(active);
}

}  // namespace

// {change, action when asked for, action while the doors are shut}
const ScreenSwitch::Transition ScreenSwitch::kTransitions[] = {
    {Change::Home, &resetTimeScale, &showHome},
    {Change::Garage, &hideBanner, &showGarage},
    {Change::Help, nullptr, &showHelp},
    {Change::SettingsHome, nullptr, &showSettingsFromHome},
    {Change::SettingsPaused, nullptr, &showSettingsFromPause},
    {Change::CloseSettings, &hideBanner, &closeSettings},
    {Change::LevelSelection, nullptr, &showLevelSelection},
    {Change::Level, &hideBanner, &startLevel},
    {Change::Restart, nullptr, &restartLevel},
    {Change::None, nullptr, nullptr},
};

const ScreenSwitch::Transition ScreenSwitch::kNoChange{Change::None, nullptr, nullptr};

// A change without a row gets kNoChange, so the doors still close and open but nothing else
// happens.
const ScreenSwitch::Transition& ScreenSwitch::of(Change change) {
  for (const Transition& transition : kTransitions)
    if (transition.change == change) return transition;
  return kNoChange;
}

// TouchZone::changeScreen announces rideAhead when this is true. A newly added change counts as
// false until it is listed here.
bool ScreenSwitch::leadsToARide(Change change) {
  switch (change) {
    case Change::Garage:
    case Change::Help:
    case Change::LevelSelection:
    case Change::Level:
    case Change::Restart:
      return true;
    default:
      return false;
  }
}

// Home can be reached from settings opened during a pause, where the time scale is still 0.
void ScreenSwitch::resetTimeScale(TouchZone& tz) {
  tz.setTimeScale(1.0f);
}

void ScreenSwitch::hideBanner(TouchZone& tz) {
  tz.hideBanner();
}

void ScreenSwitch::showHome(TouchZone& tz) {
  setActive(tz.crashed, false);
  SoundControl::bSettingsMenu = false;
  SoundControl::bPaused = true;
  CakeFactory::iCurrentLevel = 0;
  tz.loadLevelData();
  tz.DisableAllMenu();
  tz.activate(tz.mainMenu, true);
  // Also sets menuState to MainMenu, which is why no line here does.
  tz.StartMenuAnimation();
  // Makes a waiting TouchZone::MenuSwitchWait cancel itself; otherwise the fail or complete screen
  // could open over the main menu.
  TouchZone::bBreakCoroutine = true;
  if (SoundControl* sound = tz.soundControl) {
    sound->Play_Music_Menu();
    for (BikeSounds s :
         {BikeSounds::BikeMove, BikeSounds::BikeStart, BikeSounds::BikeLeave, BikeSounds::BikeIdle})
      sound->Stop_BikeSounds(enumIndex(s));
    // Stays muted until showGarage restores the volume.
    for (BikeSounds s : {BikeSounds::BikeStart, BikeSounds::BikeIdle})
      if (auto* source = sound->bikeSound(s)) source->setVolume(0.0f);
  }
  tz.showBanner();
}

void ScreenSwitch::showGarage(TouchZone& tz) {
  tz.DisableAllMenu();
  SoundControl::bPaused = false;
  TouchZone::bBreakCoroutine = true;
  tz.activate(tz.mainMenu, false);
  tz.activate(tz.levelSelectMenu, false);
  tz.activate(tz.playerSelectionMenu, true);
  tz.menuState = MenuState::PlayerSelection;
  if (SoundControl* sound = tz.soundControl)
    for (BikeSounds s : {BikeSounds::BikeStart, BikeSounds::BikeIdle})
      if (auto* source = sound->bikeSound(s)) source->setVolume(SoundControl::fSoundLevel);
}

void ScreenSwitch::showHelp(TouchZone& tz) {
  setActive(tz.crashed, false);
  tz.activate(tz.instructionsMenu, true);
  tz.activate(tz.mainMenu, false);
  tz.menuState = MenuState::Instructions;
  // Opened from the menu, the page offers the way home; TouchZone::LevelInstructions sets these
  // two the other way round before a ride.
  setActive(tz.instructionsPlay, false);
  setActive(tz.instructionsHome, true);
  tz.showBanner();
}

void ScreenSwitch::showSettingsFromPause(TouchZone& tz) {
  tz.setTimeScale(0.0f);
  tz.activate(tz.pauseMenu, false);
  tz.activate(tz.settingsMenu, true);
  tz.menuState = MenuState::Settings;
  // TouchZone::ExitSettings reads this: false returns to the pause screen, true goes home.
  tz.bSettingsHome = false;
  if (tz.soundControl) tz.soundControl->Play_Music_Menu();
  SoundControl::bSettingsMenu = true;
  tz.showBanner();
}

void ScreenSwitch::showSettingsFromHome(TouchZone& tz) {
  tz.activate(tz.mainMenu, false);
  tz.activate(tz.settingsMenu, true);
  tz.menuState = MenuState::Settings;
  tz.bSettingsHome = true;
  SoundControl::bSettingsMenu = true;
  tz.showBanner();
}

void ScreenSwitch::closeSettings(TouchZone& tz) {
  tz.activate(tz.settingsMenu, false);
  tz.activate(tz.pauseMenu, true);
  tz.menuState = MenuState::Pause;
  // Ends the menu music that showSettingsFromPause started.
  if (tz.soundControl) tz.soundControl->StopAllMusic();
}

void ScreenSwitch::showLevelSelection(TouchZone& tz) {
  tz.DisableAllMenu();
  tz.activate(tz.playerSelectionMenu, false);
  tz.activate(tz.levelSelectMenu, true);
  tz.menuState = MenuState::LevelSelection;
  // Waits for the end of the frame, then turns to the second page if more than 9 levels are
  // unlocked.
  tz.startRoutine(tz.LevelMenuSwitch());
  tz.showBanner();
}

void ScreenSwitch::startLevel(TouchZone& tz) {
  tz.DisableAllMenu();
  tz.setTimeScale(1.0f);
  tz.activate(tz.inGame, true);
  tz.menuState = MenuState::InGame;
  // Level index 0 opens the instructions page until it has been displayed once, and the start
  // sound then waits for PlayInstructions. Index 3 plays it at once.
  if (CakeFactory::iCurrentLevel != 0 || TouchZone::bInstructionsDisplayed) {
    if (tz.soundControl) tz.soundControl->Play_BikeStart();
  } else {
    tz.LevelInstructions();
  }
  if (SoundControl* sound = tz.soundControl) {
    // Music plays under the ride at a fifth of the chosen level: 1.0 gives 0.2.
    if (sound->gameBGM) sound->gameBGM->setVolume(SoundControl::fMusicLevel / 5.0f);
    sound->Play_Music_Game();
  }
}

void ScreenSwitch::restartLevel(TouchZone& tz) {
  tz.Resume();
  setActive(tz.crashed, false);
  tz.loadLevelData();
  // Set after Resume, which reads the flag to choose between the start and the idle sound. From
  // here on it cancels a pending fail or complete switch, which would otherwise cover the
  // restarted level.
  TouchZone::bBreakCoroutine = true;
  tz.menuState = MenuState::InGame;
}

}  // namespace game
