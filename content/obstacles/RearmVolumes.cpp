/*
 * On enable, sets each non-null listed object active; the remap makes a clone's list name its own
 * copies.
 */
#include "content/obstacles/RearmVolumes.h"

#include "engine/core/CloneMap.h"
#include "engine/core/SceneObject.h"

namespace content {

void RearmVolumes::remapReferences(const engine::CloneMap& map) {
  map.remap(volumes);
}

void RearmVolumes::onEnable() {
  for (engine::SceneObject* v : volumes)
    if (v) v->setActive(true);
}

}  // namespace content
