/*
 * Passes the list of bike parts through the clone map; the other methods do nothing.
 */
#include "bike/BreakBike.h"

#include "engine/core/CloneMap.h"

namespace game {

void BreakBike::start() {}
void BreakBike::ExplodeBike() {}
void BreakBike::remapReferences(const engine::CloneMap& map) {
  map.remap(bikeParts);
}

}  // namespace game
