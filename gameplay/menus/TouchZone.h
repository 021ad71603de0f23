#pragma once
// The menu state machine and the in-game controls. One instance on the controller object
// (tag "GameController"); other behaviours find it there by tag.
//
// It decides which screen is shown (each screen is a root object, shown by activating it),
// pauses and resumes the game through the time scale, starts, restarts and leaves levels, reacts
// to a failed or finished run and to the Escape and R keys, and asks the advertising service for
// banners and interstitials at the right moments. Screen changes run behind a door wipe
// (DoorWipe); what each change does is in the table of ScreenSwitch.
//
// State: menuState and the wipe flags are this object's own; bBreakCoroutine, bLevelCompleted and
// bInstructionsDisplayed are class-wide and shared with the scoring and the level assembly. The
// four held-button flags and the level-reset request (shared/DrivingButtons.h) are set by the
// riding screen's driving buttons, read each frame by the bike and answered by the level
// assembly. It hears the bike's crash, the end of a finished run and each level start
// (RunEvents), and announces the failed or completed run and each change of the riding screen.
#include <vector>

#include "engine/core/Behaviour.h"
#include "menus/DoorWipe.h"
#include "menus/ScreenSwitch.h"
#include "shared/ClassWideState.h"
#include "shared/DrivingButtons.h"
#include "shared/MenuState.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

namespace game {

class AD_Banner;
class AD_Interstitial;
class LevelData;
class PlayerPrefsData;
class SoundControl;

class TouchZone : public engine::Behaviour, public shared::TouchZone, public DrivingButtons {
 public:
  ENGINE_CLONEABLE(TouchZone)

  // Steps the delayed switch may take inside one stepping loop of the time scale within a frame;
  // a frame whose delta time is 0 would otherwise never leave it.
  static constexpr int kMaxTimeScaleSteps = 1000;

  // Saved key counting the level starts from the menus (spaces out interstitials).
  static constexpr const char* kLevelTimesKey = "level_times";

  // --- class-wide ---
  // The current run was reported complete; a later failure report is ignored.
  static inline bool bLevelCompleted = false;
  // The in-level instructions were shown in this run of the program.
  static inline bool bInstructionsDisplayed = false;

  // --- found at start ---
  PlayerPrefsData* playerPrefsData = nullptr;  // object tagged "Cake"
  SoundControl* soundControl = nullptr;        // object tagged "Sound"
  LevelData* levelData = nullptr;              // object tagged "Cake"
  AD_Banner* ad_Banner = nullptr;              // main camera
  AD_Interstitial* ad_interstitial = nullptr;  // main camera

  MenuState menuState = MenuState::MainMenu;

  // --- screen roots, wired by the scene ---
  engine::Transform* inGame = nullptr;
  engine::Transform* mainMenu = nullptr;
  engine::Transform* playerSelectionMenu = nullptr;
  engine::Transform* levelSelectMenu = nullptr;
  engine::Transform* instructionsMenu = nullptr;
  engine::Transform* pauseMenu = nullptr;
  engine::Transform* levelFailMenu = nullptr;
  engine::Transform* levelCompleteMenu = nullptr;
  engine::Transform* gameCompleteMenu = nullptr;
  engine::Transform* settingsMenu = nullptr;
  engine::Transform* exitMenu = nullptr;
  // Main-menu items that slide in one after another; each carries a PositionTween.
  std::vector<engine::SceneObject*> menuObjects;

  bool bSettingsHome = false;
  engine::SceneObject* instructionsHome = nullptr;
  engine::SceneObject* instructionsPlay = nullptr;
  // The doors of the screen changes (wired by the scene) and their motion.
  DoorWipe doorWipe;
  // No screen change is in progress; the guarded controls do nothing while it is false.
  bool doorOpened = false;
  // Escape and R reach the menus (off while a replay is watched: they are the replay's keys).
  bool bKeysEnabled = true;
  engine::SceneObject* crashed = nullptr;

  // --- driving buttons: held from press to release (DrivingButtons) ---
  void PressAccelerate() { bAccelerate = true; }
  void ReleaseAccelerate() { bAccelerate = false; }
  void PressBrake() { bBrake = true; }
  void ReleaseBrake() { bBrake = false; }
  void PressFlipBack() { bFlipBack = true; }
  void ReleaseFlipBack() { bFlipBack = false; }
  void PressFlipFront() { bFlipFront = true; }
  void ReleaseFlipFront() { bFlipFront = false; }
  // Clears the held buttons, the reset request, the pause flag of the sound and the completed
  // flag; run whenever a level is loaded or reset.
  void ResetAll();

  // --- screen controls (ignored while a screen change runs, where noted) ---
  void Pause();
  void Resume();
  void ClickHome();               // ignored during a screen change
  void ClickPlayFromMenu();       // ignored during a screen change
  void ClickGarage();             // ignored during a screen change
  void ClickInstructions();       // ignored during a screen change
  void CloseInstructions();       // ignored during a screen change
  void ClickSettings();           // ignored during a screen change
  void ClickSettingsFromPause();  // ignored during a screen change
  void ExitSettings();
  void ClickPlayFromPlayerSelection();  // ignored during a screen change
  void ClickLevel();                    // ignored during a screen change
  void ResetLevel();                    // ignored during a screen change
  void Reset();
  void Respawn();
  void ResetRider();
  void DisplayExitMenu();
  // Hides the quit dialogue again (its "stay" control).
  void CloseExitMenu();
  void QuitGame();
  void ClickMoreGames();
  void ClickRate();
  void LevelInstructions();
  void PlayInstructions();
  void DisplayLevelFailed();
  void DisplayLevelComplete();
  void DisplayGameComplete();
  // Back from watching the level's run: the level is set up again behind its level-complete
  // screen, which comes up at once, as it was left; nothing is scored or announced again.
  void ReturnToLevelComplete(int level);
  void DisableAllMenu();
  void StartMenuAnimation();

  // --- screen changes (timed routines) ---
  engine::Routine LoadHome();
  engine::Routine RestartLevel();
  engine::Routine LoadGarage();
  engine::Routine LoadGame();
  engine::Routine LoadHelp();
  engine::Routine LoadSettings(bool paused);
  engine::Routine CloseSettings();
  engine::Routine LoadLevelSelection();
  engine::Routine LoadLevel();
  engine::Routine ExampleTrans();
  engine::Routine MenuSwitchWait(engine::SceneObject* current, engine::SceneObject* next,
                                 float time, bool bTimeScale);
  engine::Routine MenuAnim();
  engine::Routine LevelMenuSwitch();
  engine::Routine TimeScaleZero();

  // Whether a failed run on this level with this rider continues from the checkpoint.
  static bool respawnRule(int levelIndex, int selectedRider);

  void remapReferences(const engine::CloneMap& map) override;

 protected:
  // Listens to the run: the bike's crash, the end of a finished run, each level start.
  void awake() override;
  void start() override;
  void update() override;

 private:
  // The screen changes' actions live in its table.
  friend class ScreenSwitch;

  // A screen change: its action when asked for, then a wipe with its action while shut.
  engine::Routine changeScreen(ScreenSwitch::Change change);
  void stepTimeScale(float target, bool raising);
  void cancelMenuSwitch();
  void menuSwitchAction(engine::SceneObject* current, engine::SceneObject* next);
  void escape();
  void keyR();
  void showBanner();
  void hideBanner();
  void requestInterstitial(float realDelay);
  void loadLevelData();
  void setTimeScale(float scale);
  void activate(engine::Transform* root, bool active);
  // Holds a ride still while an ad covers the whole screen, and lets it go once the ad is gone.
  void waitUnderAds();

  // The ride's clock was stopped for an ad over it.
  bool heldByAd_ = false;
};

}  // namespace game
