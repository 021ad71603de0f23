/*
 * Pans a transform after a target in x and y, doing nothing while the target is missing.
 */
#include "camera/CameraFollow2D.h"

#include "engine/core/CloneMap.h"
#include "engine/core/Transform.h"

namespace game {

void CameraFollow2D::remapReferences(const engine::CloneMap& map) {
  map.remap(target);
}

// Taking cam from this object at start gives a clone its own transform, so remapReferences only
// has to handle target.
void CameraFollow2D::start() {
  cam = &transform();
}

void CameraFollow2D::update() {
  engine::Transform* t = target.get();
  if (!t || !cam) return;
  const glm::vec3 p = t->position();
  cam->setPosition({p.x, p.y, cam->position().z});
}

}  // namespace game
