/*
 * Scales the turn by frame time, so a 0.02 second frame turns 2 degrees.
 */
#include "props/StarMotion.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace game {

void StarMotion::update() {
  transform().rotate({0.0f, kDegreesPerSecond * world().time().deltaTime(), 0.0f},
                     engine::Space::Self);
}

}  // namespace game
