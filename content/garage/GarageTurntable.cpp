/*
 * Turns its object by speed times unscaled frame time; 24 degrees per second completes a turn in
 * 15 seconds.
 */
#include "content/garage/GarageTurntable.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace content {

void GarageTurntable::update() {
  transform().rotate(glm::vec3(0, 1, 0), degreesPerSecond * world().time().unscaledDeltaTime(),
                     engine::Space::Self);
}

}  // namespace content
