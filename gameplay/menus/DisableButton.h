#pragma once
// Shows a control only from a given level on: when enabled, button is active exactly when the
// current level index is at least level.
#include "engine/core/Behaviour.h"

namespace engine {
class SceneObject;
}

namespace game {

class DisableButton : public engine::Behaviour {
 public:
  ENGINE_CLONEABLE(DisableButton)

  engine::SceneObject* button = nullptr;
  int level = 0;

  void remapReferences(const engine::CloneMap& map) override;

 protected:
  void onEnable() override;
};

}  // namespace game
