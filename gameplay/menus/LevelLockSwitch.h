#pragma once
// A part of a level button that depends on whether its level is locked (the padlock, the
// number). Recomputed from the saved progress every time it is enabled. No state of its own.
#include "engine/core/Behaviour.h"

namespace engine {
class SceneObject;
}

namespace game {

class LevelLockSwitch : public engine::Behaviour {
 public:
  ENGINE_CLONEABLE(LevelLockSwitch)

  // false: icon is shown exactly while the level is locked. true: this object is shown while the
  // level is locked and icon once it is unlocked.
  bool isLock = false;
  engine::SceneObject* icon = nullptr;
  int levelNumber = 0;

  void remapReferences(const engine::CloneMap& map) override;

 protected:
  void onEnable() override;
};

}  // namespace game
