/*
 * Maps the eased fraction linearly onto the local scale, with from at 0 and to at 1, each axis
 * separately.
 */
#include "engine/ui/ScaleTween.h"

#include "engine/core/Transform.h"

namespace engine {

ScaleTween::ScaleTween(glm::vec3 from, glm::vec3 to, float duration, float startDelay, Ease curve)
    : from(from), to(to) {
  this->duration = duration;
  this->startDelay = startDelay;
  this->curve = curve;
}

void ScaleTween::sample(float eased) {
  transform().setLocalScale(from + (to - from) * eased);
}

}  // namespace engine
