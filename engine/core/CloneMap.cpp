#include "engine/core/CloneMap.h"

#include "engine/core/SceneObject.h"

namespace engine {
Transform* CloneMap::mapTransform(Transform* from) const {
  if (!from) return nullptr;
  return &mapObject(&from->gameObject())->transform();
}
}  // namespace engine
