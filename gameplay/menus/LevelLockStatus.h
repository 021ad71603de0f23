#pragma once
// One level button of the level selection screen: pops in from nothing every time its page is
// shown, shrinks a little while hovered or pressed, and starts its level when clicked if the
// level is unlocked. Holds only its scene values and the scales computed when enabled.
#include <glm/vec3.hpp>

#include "engine/core/Behaviour.h"

namespace game {

class LevelData;

class LevelLockStatus : public engine::Behaviour {
 public:
  ENGINE_CLONEABLE(LevelLockStatus)

  LevelData* levelData = nullptr;  // found at start on the object tagged "Cake"
  int levelNumber = 0;             // level index this button starts
  float scaleTime = 0.3f;          // pop-in duration, seconds
  float scaleDelay = 0.0f;         // delay before the pop-in, seconds
  glm::vec3 defaultScale{1.0f};
  glm::vec3 hoverScale{0.9f};
  glm::vec3 clickScale{0.9f};

  void HoverIn();
  void HoverOut();
  void Click();
  // Starts the level if it is unlocked; a locked level starts nothing.
  void LoadLevel();
  // Starts the level without the lock test.
  void LoadLevelForSure();

 protected:
  void start() override;
  void onEnable() override;
};

}  // namespace game
