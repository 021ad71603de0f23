/*
 * Records the heights of the two suspension parts once at start, leaving a field unchanged where
 * its part is not wired.
 */
#include "bike/BikeSuspension.h"

#include "engine/core/CloneMap.h"
#include "engine/core/Transform.h"

namespace game {

void BikeSuspension::remapReferences(const engine::CloneMap& map) {
  map.remap(frontSuspension);
  map.remap(backSuspension);
}

void BikeSuspension::start() {
  if (backSuspension) defaultY_back = backSuspension->position().y;
  if (frontSuspension) defaultY_front = frontSuspension->position().y;
}

}  // namespace game
