#pragma once
// The CPU side of a particle effect, independent of the scene: emits, ages and moves particles
// for a ParticleSettings, given the emitter's pose and a time step. ParticleSystem wraps one per
// component; tests drive it directly. Owns its particles and its random generator.
#include <cstdint>
#include <random>
#include <vector>

#include <glm/glm.hpp>

#include "engine/particles/ParticleSettings.h"

namespace engine {

struct Particle {
  glm::vec3 position{0.0f};  // world space, or emitter space for SimulationSpace::Local
  glm::vec3 velocity{0.0f};
  float age = 0;
  float lifetime = 1;
  float startSize = 1;
  float rotation = 0;         // degrees
  float angularVelocity = 0;  // degrees per second
  glm::vec4 startColor{1.0f};
  // Current values after the over-life curves.
  float size = 1;
  glm::vec4 color{1.0f};
};

class ParticleSimulation {
 public:
  explicit ParticleSimulation(ParticleSettings settings = {}, uint32_t seed = 1);

  ParticleSettings& settings() { return settings_; }
  const ParticleSettings& settings() const { return settings_; }
  void reseed(uint32_t seed) { rng_.seed(seed); }

  // Starts a cycle from time 0 (bursts fire again). Playing an already playing system restarts it.
  void play();
  // Stops emitting; live particles fly on and die out (clear: removes them at once).
  void stop(bool clear = false);
  void clear() { particles_.clear(); }
  // Playing: between play() and stop(), or until a non-looping cycle has ended and its last
  // particle died.
  bool isPlaying() const { return playing_; }
  // Particles left, or still going to emit.
  bool isAlive() const;
  // The emission switch: while off nothing new is emitted (rate or bursts) but the system keeps
  // playing. Switching it on starts the system if it was stopped.
  void setEmitting(bool on);
  bool emitting() const { return emittingSwitch_; }
  void setRate(float perSecond) { settings_.rate = perSecond < 0 ? 0 : perSecond; }
  // Emits count particles now (even while the switch is off).
  void emit(int count, const glm::mat4& emitterToWorld);

  // Advances by dt seconds: emission, then ageing and motion.
  void step(float dt, const glm::mat4& emitterToWorld);

  const std::vector<Particle>& particles() const { return particles_; }
  std::size_t particleCount() const { return particles_.size(); }
  float cycleTime() const { return cycleTime_; }

  // Curves: linear between keys, clamped at the ends, 1 (white) when empty.
  static float evaluate(const std::vector<FloatKey>& keys, float t);
  static glm::vec4 evaluate(const std::vector<ColorKey>& keys, float t);

 private:
  void spawn(const glm::mat4& emitterToWorld);
  float random(glm::vec2 range);
  float random01();
  glm::vec3 randomUnitVector();

  ParticleSettings settings_;
  std::vector<Particle> particles_;
  std::mt19937 rng_;
  bool playing_ = false;
  bool emittingSwitch_ = true;
  bool cycleDone_ = false;
  float cycleTime_ = 0;
  float emitAccumulator_ = 0;
  std::size_t nextBurst_ = 0;
};

}  // namespace engine
