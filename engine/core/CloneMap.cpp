/*
 * Records an object and its transform together, so a single addObject() call serves both lookups;
 * unmapped transforms come back unchanged.
 */
#include "engine/core/CloneMap.h"

#include "engine/core/SceneObject.h"

namespace engine {
void CloneMap::addObject(const SceneObject* from, SceneObject* to) {
  objects_[from] = to;
  transforms_[&from->transform()] = &to->transform();
}

Transform* CloneMap::mapTransform(Transform* from) const {
  auto it = transforms_.find(from);
  return it == transforms_.end() ? from : it->second;
}
}  // namespace engine
