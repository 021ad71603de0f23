/*
 * Adds up world time and destroys its own object once seconds is reached.
 */
#include "bike/DestroyAfter.h"

#include "engine/core/World.h"

namespace game {

void DestroyAfter::update() {
  elapsed_ += world().time().deltaTime();
  if (elapsed_ >= seconds && !gameObject().isDestroyed()) world().destroy(gameObject());
}

}  // namespace game
