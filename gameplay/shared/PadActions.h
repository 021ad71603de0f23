#pragma once
// The names under which the controls give the input the gamepad inputs of the two driving
// actions that are not an axis: throttle and brake may be held together on a pad. The bike and
// the run recorder read them by these names (engine::Input::padAction).
#include <string_view>

namespace game {

struct PadActions {
  static constexpr std::string_view throttle = "Throttle";
  static constexpr std::string_view brake = "Brake";
};

}  // namespace game
