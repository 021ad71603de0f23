#pragma once
// A button with a released and a pressed look; shows the released look whenever it is enabled.
#include "engine/core/Behaviour.h"

namespace engine {
class SceneObject;
}

namespace game {

class ButtonSwitch : public engine::Behaviour {
 public:
  ENGINE_CLONEABLE(ButtonSwitch)

  engine::SceneObject* buttonUp = nullptr;
  engine::SceneObject* buttonDown = nullptr;

  void OnUp();
  void OnDown();

  void remapReferences(const engine::CloneMap& map) override;

 protected:
  void onEnable() override;
};

}  // namespace game
