#pragma once
// The instructions screen's two-page pager; always opens on the first page.
#include "engine/core/Behaviour.h"

namespace engine {
class SceneObject;
}

namespace game {

class InstructionsScript : public engine::Behaviour {
 public:
  ENGINE_CLONEABLE(InstructionsScript)

  engine::SceneObject* left = nullptr;
  engine::SceneObject* right = nullptr;
  engine::SceneObject* instructions1 = nullptr;
  engine::SceneObject* instructions2 = nullptr;

  void Left();
  void Right();

  void remapReferences(const engine::CloneMap& map) override;

 protected:
  void onEnable() override;
};

}  // namespace game
