/*
 * Passes a valid rider number to the first RiderLook found on the object or below it, and does
 * nothing if there is none.
 */
#include "content/bike/RiderLooks.h"

#include "bike/RiderLook.h"

namespace content {

void applyRiderLook(engine::SceneObject& bike, int rider) {
  if (rider < 0 || rider >= kRiderLookCount) return;
  if (auto* look = bike.getComponentInChildren<game::RiderLook>(true)) look->apply(rider);
}

}  // namespace content
