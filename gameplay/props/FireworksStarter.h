#pragma once
// The fireworks at the finish line, on "FinishPoint/FireworksParent": pairs of emitters left and
// right of the line, lit one pair every half second of game time once the rider crosses it, and
// left on until the next level load, reset or respawn. Owns only the display routine.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class AudioSource;
class ParticleSystem;
}  // namespace engine

namespace game {

class FireworksStarter : public engine::Behaviour {
 public:
  ENGINE_CLONEABLE(FireworksStarter)

  static constexpr float kPairInterval = 0.5f;

  // Paired by index; the right side has at least as many as the left (extra ones never light).
  std::vector<engine::ParticleSystem*> leftFireworks;
  std::vector<engine::ParticleSystem*> rightFireworks;
  // Played, at the sound-effects level, as each pair lights (optional).
  engine::Ref<engine::AudioSource> sound;

  void StartFireworks();
  // Switches every emitter off and ends a display still lighting pairs, so that a level loaded
  // right after the finish does not light up.
  void StopFireworks();
  engine::Routine FireworksDisplay();

  void remapReferences(const engine::CloneMap& map) override;

 protected:
  void start() override;

 private:
  void setPair(std::size_t i, bool on);
  engine::RoutineId display_ = 0;
};

}  // namespace game
