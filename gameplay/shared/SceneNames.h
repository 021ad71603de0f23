#pragma once
// Names and paths of the scene objects that behaviours look up, and the name fragments that
// contact handlers test. Absolute paths are searched in the whole scene, relative ones below a
// given transform. Fragment tests are case-sensitive substring tests (see nameHasFragment).
// Constants only.
#include <string_view>

namespace game {

struct SceneNames {
  // Found by absolute path.
  static constexpr std::string_view finishPoint = "FinishPoint";
  static constexpr std::string_view fireworksParent = "FinishPoint/FireworksParent";
  static constexpr std::string_view obstacleHolder = "ObstacleHolder";
  // The bike template is "TheBike"; every live bike is a copy of it and so bears "(Clone)".
  static constexpr std::string_view bikeTemplate = "TheBike";
  static constexpr std::string_view liveBike = "TheBike(Clone)";
  static constexpr std::string_view liveBikeBody = "TheBike(Clone)/Body";
  // Found below the live bike, or below its body.
  static constexpr std::string_view body = "Body";
  static constexpr std::string_view bodyCameraTarget = "Body/CameraTarget";
  static constexpr std::string_view cameraTarget = "CameraTarget";
  // The other bike rig, whose body child is "Bike_Body".
  static constexpr std::string_view reveze = "Reveze(Clone)";
  static constexpr std::string_view revezeBody = "Reveze(Clone)/Bike_Body";
  static constexpr std::string_view revezeCameraTarget = "Reveze(Clone)/Bike_Body/CameraTarget";

  // Fragments of object names.
  static constexpr std::string_view groundFragment = "Ground";
  static constexpr std::string_view bikeFragment = "Bike";
  static constexpr std::string_view charFragment = "Char";
  static constexpr std::string_view midFragment = "Mid";
};

// True when `fragment` occurs anywhere in `name`, with exact case.
constexpr bool nameHasFragment(std::string_view name, std::string_view fragment) {
  return name.find(fragment) != std::string_view::npos;
}

}  // namespace game
