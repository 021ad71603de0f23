#pragma once
// The "slow down" sign of the riding screen, shown only in the fifth and the eleventh level.
#include "engine/core/Behaviour.h"

namespace engine {
class SceneObject;
}

namespace game {

class ShowSlow : public engine::Behaviour {
 public:
  ENGINE_CLONEABLE(ShowSlow)

  engine::SceneObject* slowBoard = nullptr;

  static bool showsIn(int levelIndex) { return levelIndex == 4 || levelIndex == 10; }

  void remapReferences(const engine::CloneMap& map) override;

 protected:
  void onEnable() override;
};

}  // namespace game
