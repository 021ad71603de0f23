/*
 * Presents the transform's local x and y as the widget's position; setting it keeps the local z.
 */
#include "engine/ui/UiRect.h"

#include "engine/core/Transform.h"

namespace engine {

glm::vec2 UiRect::position() const {
  const glm::vec3 p = transform().localPosition();
  return {p.x, p.y};
}

void UiRect::setPosition(glm::vec2 p) {
  const glm::vec3 old = transform().localPosition();
  transform().setLocalPosition({p.x, p.y, old.z});
}

}  // namespace engine
