#pragma once
// Raises dust (4 particles a second from the particle system on its first child) while an
// object whose name contains "Ground" is inside its trigger.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class DustEmitter : public engine::Behaviour {
 public:
  ENGINE_CLONEABLE(DustEmitter)

  static constexpr float kRate = 4.0f;

  DustEmitter() = default;
  DustEmitter(const DustEmitter& other) : Behaviour(other) {}

  bool entered = false;
  engine::Ref<engine::ParticleSystem> particles;  // found at start

  void onTriggerEnter(engine::Collider& other) override;
  void onTriggerExit(engine::Collider& other) override;

 protected:
  void start() override;
  void update() override;
};

}  // namespace game
