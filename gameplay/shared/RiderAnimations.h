#pragma once
// Names of the rider's animation clips, shared by the bike's poses and the garage's rider
// previews. Constants only.
#include <string_view>

namespace game {

struct RiderAnimations {
  static constexpr std::string_view leanBack_In = "LeanBack_In";
  static constexpr std::string_view leanBack_Out = "LeanBack_Out";
  static constexpr std::string_view leanFront_In = "LeanFront_In";
  static constexpr std::string_view leanFront_Out = "LeanFront_Out";
  static constexpr std::string_view idle = "Idle";
  static constexpr std::string_view standIdle = "StandIdle";
  static constexpr std::string_view thumbsUp = "ThumbsUp";
};

}  // namespace game
