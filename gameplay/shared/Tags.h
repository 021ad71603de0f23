#pragma once
// The twenty tags that scene objects carry. Behaviours find the shared objects ("Cake",
// "GameController", "Sound", "MainCamera") and classify what they touch by these texts.
// Comparisons are exact and case-sensitive. No state: constants only.
#include <string_view>

namespace game {

struct Tags {
  static constexpr std::string_view cake = "Cake";
  static constexpr std::string_view gameController = "GameController";
  static constexpr std::string_view mainCamera = "MainCamera";
  static constexpr std::string_view ground = "Ground";
  static constexpr std::string_view blast = "Blast";
  static constexpr std::string_view ladder = "Ladder";
  static constexpr std::string_view bodyTrigger = "BodyTrigger";
  static constexpr std::string_view grimRider = "GrimRider";
  static constexpr std::string_view finish = "Finish";
  static constexpr std::string_view cameraTarget = "CameraTarget";
  static constexpr std::string_view cameraChange = "CameraChange";
  static constexpr std::string_view cameraLust = "CameraLust";
  static constexpr std::string_view perfectLanding = "PerfectLanding";
  static constexpr std::string_view star = "Star";
  static constexpr std::string_view obstacle = "Obstacle";
  static constexpr std::string_view bonus = "Bonus";
  static constexpr std::string_view finishBarrel = "FinishBarrel";
  static constexpr std::string_view checkpoint = "Checkpoint";
  static constexpr std::string_view sound = "Sound";
  static constexpr std::string_view movingObject = "MovingObject";
};

}  // namespace game
