/*
 * Checks the particle system on every update and has the object destroyed when it is not playing
 * or not there.
 */
#include "props/DestroyParticles.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"

namespace game {

void DestroyParticles::update() {
  auto* particles = gameObject().getComponent<engine::ParticleSystem>();
  if (!particles || !particles->isPlaying()) world().destroy(gameObject());
}

}  // namespace game
