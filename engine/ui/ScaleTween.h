#pragma once
// Tweens its object's local scale (pop-ins, star ratings, the notices); see UiTween.
#include <glm/glm.hpp>

#include "engine/ui/UiTween.h"

namespace engine {

class ScaleTween : public UiTween {
 public:
  ScaleTween() = default;
  ScaleTween(glm::vec3 from, glm::vec3 to, float duration, float startDelay = 0.0f,
             Ease curve = Ease::Linear);
  ScaleTween(const ScaleTween&) = default;
  ENGINE_CLONEABLE(ScaleTween)

  glm::vec3 from{0.0f};
  glm::vec3 to{1.0f};

 protected:
  void sample(float eased) override;
};

}  // namespace engine
