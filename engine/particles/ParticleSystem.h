#pragma once
// A particle effect on a scene object: explosions, star bursts, fireworks, dust, exhaust.
// Simulated on the CPU by the ParticleRunner in the late phase on scaled time (frozen while the
// game is paused); the Renderer draws the particles as camera-facing quads in batches. A copy
// from a template copies the settings and starts with no particles.
#include "engine/core/Component.h"
#include "engine/particles/ParticleSimulation.h"

namespace engine {

class ParticleSystem : public Component {
 public:
  ENGINE_CLONEABLE(ParticleSystem)
  ParticleSystem() = default;
  explicit ParticleSystem(ParticleSettings s) : sim_(std::move(s)) {}
  ParticleSystem(const ParticleSystem& other);

  ParticleSettings& settings() { return sim_.settings(); }
  const ParticleSettings& settings() const { return sim_.settings(); }

  void play() { sim_.play(); }
  void stop(bool clear = false) { sim_.stop(clear); }
  void clear() { sim_.clear(); }
  bool isPlaying() const { return sim_.isPlaying(); }
  bool isAlive() const { return sim_.isAlive(); }
  void setEmitting(bool on) { sim_.setEmitting(on); }
  bool emitting() const { return sim_.emitting(); }
  void setRate(float perSecond) { sim_.setRate(perSecond); }
  float rate() const { return sim_.settings().rate; }
  void emit(int count);

  const ParticleSimulation& simulation() const { return sim_; }
  // Called by the ParticleRunner.
  void advance(float dt);

 protected:
  void awake() override;
  void onEnable() override;
  void onDisable() override;

 private:
  ParticleSimulation sim_;
};

}  // namespace engine
