/*
 * Maps the eased fraction linearly onto the local position: from at 0, to at 1, and beyond them
 * outside that range.
 */
#include "engine/ui/PositionTween.h"

#include "engine/core/Transform.h"

namespace engine {

PositionTween::PositionTween(glm::vec3 from, glm::vec3 to, float duration, float startDelay,
                             Ease curve)
    : from(from), to(to) {
  this->duration = duration;
  this->startDelay = startDelay;
  this->curve = curve;
}

void PositionTween::sample(float eased) {
  transform().setLocalPosition(from + (to - from) * eased);
}

}  // namespace engine
