#pragma once
// Shows the star rating on the level-complete screen: each time the screen is enabled, the
// first iStars of the three star images grow from nothing with their scale tweens. The rating
// is class-wide: the level state writes it when the run is scored.
#include <array>

#include "engine/core/Behaviour.h"

namespace engine {
class SceneObject;
}

namespace game {

class StarAnim : public engine::Behaviour {
 public:
  ENGINE_CLONEABLE(StarAnim)

  // Star rating shown on the level-complete screen, 0 to 3.
  static inline int iStars = 0;

  // The three star images, left to right; each carries a ScaleTween from 0 to its full size.
  std::array<engine::SceneObject*, 3> stars{};

  void remapReferences(const engine::CloneMap& map) override;

 protected:
  void onEnable() override;
};

}  // namespace game
