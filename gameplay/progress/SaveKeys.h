#pragma once
// Every key the game keeps in the saved key-value store, in one place, so that a save written by
// one version loads in the next. Flags are stored as the integers 1 and 0 and read as true only
// when the stored integer is exactly 1. Per-level and per-rider keys are the stem followed by the
// index in plain decimal ("iLevelStarCount0" to "iLevelStarCount19", "bRiderOwned0" to
// "bRiderOwned2"). No state.
#include <string>
#include <string_view>

namespace game {

struct SaveKeys {
  static constexpr std::string_view bSound = "bSound";
  static constexpr std::string_view iUnlockedLevels = "iUnlockedLevels";
  static constexpr std::string_view iLevelStarCount = "iLevelStarCount";  // + level index
  static constexpr std::string_view iTotalMoney = "iTotalMoney";
  static constexpr std::string_view bRiderOwned = "bRiderOwned";  // + rider index
  static constexpr std::string_view fSoundLevel = "fSoundLevel";
  static constexpr std::string_view fMusicLevel = "fMusicLevel";
  static constexpr std::string_view bGameCompleted = "bGameCompleted";
  static constexpr std::string_view bikeReady1 = "bikeReady1";
  static constexpr std::string_view bikeReady2 = "bikeReady2";
  // The ghost of a level's best run is shown while riding it (1, the default) or not (0).
  static constexpr std::string_view iGhost = "iGhost";
  // The level's best finish time in seconds of the level clock, and that run's clock at the
  // checkpoint (levels 11 to 20). Absent: no time yet. The times mirror the level's best run
  // kept in the run archive, which wins when the two disagree.
  static constexpr std::string_view fBestTime = "fBestTime";    // + level index
  static constexpr std::string_view fBestSplit = "fBestSplit";  // + level index
  // The frame-rate readout in the corner: 1 shows it, 0 (the default) hides it.
  static constexpr std::string_view iFrameReadout = "iFrameReadout";
  // The display: fullscreen (1) or a window (0), the window's size in screen points, and the
  // most frames a second (-1 the display's refresh, 0 no cap, or 30, 60, 120, 144). Absent or
  // out of range: as the window opened.
  static constexpr std::string_view iFullscreen = "iFullscreen";
  static constexpr std::string_view iWindowWidth = "iWindowWidth";
  static constexpr std::string_view iWindowHeight = "iWindowHeight";
  static constexpr std::string_view iFrameCap = "iFrameCap";
  // The drawing quality: 0 auto (the default: chosen from measured frame times), 1 low,
  // 2 medium, 3 high. Absent or out of range: auto.
  static constexpr std::string_view iQuality = "iQuality";
  // The player's keys: "iKey" + action ("Throttle", "Brake", "LeanBack", "LeanForward", "Pause",
  // "Restart") + slot (0 or 1), each the number of an engine::Key (its place in that list), -1
  // for an empty slot. Absent or unknown: the slot's default key.
  static constexpr std::string_view iKey = "iKey";
  // The player's gamepad inputs: "iPad" + action, each the number of an engine::PadInput, -1
  // for none. Absent or unknown: the action's default.
  static constexpr std::string_view iPad = "iPad";
  // The gamepad rumbles on a crash and a barrel blast: 1 (the default) or 0.
  static constexpr std::string_view iRumble = "iRumble";
  // The language: -1 (or absent) follows the system's locale, 0 English, 1 German, 2 Spanish,
  // 3 French.
  static constexpr std::string_view iLanguage = "iLanguage";
  // Kept by the menu flow itself: the number of level starts, at most 99.
  static constexpr std::string_view levelTimes = "level_times";

  static std::string levelStarCount(int level) {
    return std::string(iLevelStarCount) + std::to_string(level);
  }
  static std::string bestTime(int level) { return std::string(fBestTime) + std::to_string(level); }
  static std::string bestSplit(int level) {
    return std::string(fBestSplit) + std::to_string(level);
  }
  static std::string riderOwned(int rider) {
    return std::string(bRiderOwned) + std::to_string(rider);
  }
};

}  // namespace game
