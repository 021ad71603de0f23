/*
 * Destroys its own object on the first update that finds no particle system or a dead one.
 */
#include "props/StarBlast.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"

namespace game {

void StarBlast::update() {
  auto* particles = gameObject().getComponent<engine::ParticleSystem>();
  if (!particles || !particles->isAlive()) world().destroy(gameObject());
}

}  // namespace game
