#pragma once
// Tweens its object's local position (menu items sliding in, pop-ups); see UiTween.
#include <glm/glm.hpp>

#include "engine/ui/UiTween.h"

namespace engine {

class PositionTween : public UiTween {
 public:
  PositionTween() = default;
  PositionTween(glm::vec3 from, glm::vec3 to, float duration, float startDelay = 0.0f,
                Ease curve = Ease::Linear);
  PositionTween(const PositionTween&) = default;
  ENGINE_CLONEABLE(PositionTween)

  glm::vec3 from{0.0f};
  glm::vec3 to{0.0f};

 protected:
  void sample(float eased) override;
};

}  // namespace engine
