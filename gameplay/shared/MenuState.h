#pragma once
// The state of the menu state machine held by TouchZone.
#include <cstdint>

namespace game {

enum class MenuState : int32_t {
  PreMenu,
  MainMenu,
  Instructions,
  PlayerSelection,
  LevelSelection,
  Pause,
  LevelFail,
  LevelComplete,
  GameComplete,
  InGame,
  Settings,
  ExitMenu,
  EnumLength
};

}  // namespace game
