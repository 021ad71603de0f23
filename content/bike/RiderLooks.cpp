#include "content/bike/RiderLooks.h"

namespace content {

void applyRiderLook(engine::SceneObject&, int) {}

}  // namespace content
