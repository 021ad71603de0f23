#pragma once
// Steps every enabled ParticleSystem in the late phase (scaled time, or real time for systems
// set to it). Systems add and remove themselves when enabled and disabled; the Renderer reads the
// same list to draw them.
#include <vector>

#include "engine/core/System.h"

namespace engine {

class ParticleSystem;

class ParticleRunner : public System {
 public:
  void onLateUpdate(World& world) override;
  void add(ParticleSystem* system);
  void remove(ParticleSystem* system);
  const std::vector<ParticleSystem*>& systems() const { return systems_; }
  std::size_t liveParticles() const;

 private:
  std::vector<ParticleSystem*> systems_;
};

}  // namespace engine
