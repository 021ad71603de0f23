#include "engine/particles/ParticleSystem.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleRunner.h"

namespace engine {

ParticleSystem::ParticleSystem(const ParticleSystem& other)
    : Component(other), sim_(other.settings()) {}

void ParticleSystem::awake() {
  // Each effect draws from its own generator, seeded from the world's so that a seeded run
  // replays the same sparks.
  sim_.reseed(world().random().next());
}

void ParticleSystem::onEnable() {
  world().system<ParticleRunner>().add(this);
  if (settings().playOnEnable) sim_.play();
}

void ParticleSystem::onDisable() {
  // An effect switched off with its object leaves nothing behind when it comes back.
  sim_.stop(true);
  if (auto* r = world().findSystem<ParticleRunner>()) r->remove(this);
}

void ParticleSystem::emit(int count) {
  sim_.emit(count, transform().localToWorldMatrix());
}

void ParticleSystem::advance(float dt) {
  sim_.step(dt, transform().localToWorldMatrix());
}

}  // namespace engine
