/*
 * Holds unowned pointers to particle systems and advances them once per late update, in the order
 * they were added.
 */
#include "engine/particles/ParticleRunner.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"

namespace engine {

// A repeated add is ignored; a duplicate entry would be stepped twice per frame and counted twice.
void ParticleRunner::add(ParticleSystem* system) {
  if (std::find(systems_.begin(), systems_.end(), system) == systems_.end())
    systems_.push_back(system);
}

void ParticleRunner::remove(ParticleSystem* system) {
  systems_.erase(std::remove(systems_.begin(), systems_.end(), system), systems_.end());
}

void ParticleRunner::onLateUpdate(World& world) {
  const float scaled = world.time().deltaTime();
  const float real = world.time().unscaledDeltaTime();
  // Adding or removing systems from inside advance() would invalidate this loop's iterators.
  for (ParticleSystem* s : systems_) s->advance(s->settings().unscaledTime ? real : scaled);
}

std::size_t ParticleRunner::liveParticles() const {
  std::size_t n = 0;
  for (const ParticleSystem* s : systems_) n += s->simulation().particleCount();
  return n;
}

}  // namespace engine
