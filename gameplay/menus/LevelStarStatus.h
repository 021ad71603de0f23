#pragma once
// One star image of a level button: shows whether that star of the level was earned, from the
// saved progress, every time it is enabled. No state of its own.
#include "engine/core/Behaviour.h"

namespace engine {
class SceneObject;
}

namespace game {

class LevelStarStatus : public engine::Behaviour {
 public:
  ENGINE_CLONEABLE(LevelStarStatus)

  // false: this object's own image is drawn only when earned. true: this (empty) star is shown
  // while not earned and otherStar (the earned image) once earned.
  bool isLock = false;
  int levelNumber = 0;
  int starNumber = 1;  // 1 to 3
  engine::SceneObject* otherStar = nullptr;

  void remapReferences(const engine::CloneMap& map) override;

 protected:
  void onEnable() override;
};

}  // namespace game
