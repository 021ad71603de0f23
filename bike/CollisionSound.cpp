/*
 * Passes the effect and particle references through the clone map; the update and collision
 * callbacks do nothing.
 */
#include "bike/CollisionSound.h"

#include "engine/core/CloneMap.h"

namespace game {

void CollisionSound::update() {}
void CollisionSound::onCollisionEnter(const engine::Collision&) {}
void CollisionSound::remapReferences(const engine::CloneMap& map) {
  map.remap(effect);
  map.remap(particles);
}

}  // namespace game
