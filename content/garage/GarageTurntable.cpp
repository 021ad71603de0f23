/*
 * Scales each frame's turn by a liveliness updated from the input.
 */
#include "content/garage/GarageTurntable.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace content {

void GarageTurntable::update() {
  const float dt = world().time().unscaledDeltaTime();
  alone_.update(world().input(), dt);
  // At liveliness 0.5, a 0.1 s frame turns 24 * 0.5 * 0.1 = 1.2 degrees.
  const float turn = degreesPerSecond * alone_.liveliness() * dt;
  if (turn != 0.0f) transform().rotate(glm::vec3(0, 1, 0), turn, engine::Space::Self);
}

}  // namespace content
