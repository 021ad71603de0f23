#pragma once
// The menus' screen changes as one table. Each change has an action run when it is asked for
// (the old screen still shows) and one run while the door wipe covers the screen. The delayed
// switch to the fail or complete screen is not in it: it waits before its doors close and has its
// own action on the menu controller. No state.
namespace game {

class TouchZone;

class ScreenSwitch {
 public:
  enum class Change {
    Home,
    Garage,
    Help,
    SettingsHome,
    SettingsPaused,
    CloseSettings,
    LevelSelection,
    Level,
    Restart,
    None,  // the doors close and open over an unchanged screen
  };

  struct Transition {
    Change change;
    void (*onRequest)(TouchZone&);  // null: nothing to do before the doors close
    void (*whileShut)(TouchZone&);  // null: the screen stays as it is
  };

  static const Transition& of(Change change);
  // Whether the change leads towards a ride: to the garage, the how-to-ride page, the level
  // selection or a level.
  static bool leadsToARide(Change change);

 private:
  // When asked for.
  static void resetTimeScale(TouchZone& tz);
  static void hideBanner(TouchZone& tz);
  // While the doors are shut.
  static void showHome(TouchZone& tz);
  static void showGarage(TouchZone& tz);
  static void showHelp(TouchZone& tz);
  static void showSettingsFromHome(TouchZone& tz);
  static void showSettingsFromPause(TouchZone& tz);
  static void closeSettings(TouchZone& tz);
  static void showLevelSelection(TouchZone& tz);
  static void startLevel(TouchZone& tz);
  static void restartLevel(TouchZone& tz);

  static const Transition kTransitions[];
  static const Transition kNoChange;
};

}  // namespace game
