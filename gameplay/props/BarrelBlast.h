#pragma once
// An explosive barrel. Its children are, in order: the fragments (each with a rigid body that is
// kinematic while the barrel is whole), the object with the explosion particle system, the
// intact model. The barrel object carries the box collider, the trigger and the explosion
// sound. A touch by the rider or the bike blows it apart, flings the bike and (away from the
// finish stack) crashes the rider, once: touches after the blast do nothing until the barrel is
// re-armed by enabling the object again, whole.
//
// Owns its exploded flag and the fragments' rest position; writes the class-wide
// BreakBike::explosionPosition and MotorcycleController::crash.
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class AudioSource;
class ParticleSystem;
class SceneObject;
}  // namespace engine

namespace game {

class BarrelBlast : public engine::Behaviour {
 public:
  ENGINE_CLONEABLE(BarrelBlast)

  // Explosion forces (strength, radius) and the centre offsets above the barrel.
  static constexpr float kFragmentForce = 800.0f;
  static constexpr float kFragmentRadius = 20.0f;
  static constexpr float kPlayerForce = 2000.0f;
  static constexpr float kPlayerRadius = 20.0f;
  static constexpr float kHipsRadius = 100.0f;

  BarrelBlast() = default;
  // Copies the configuration (finishBarrel); the rest is found at start.
  BarrelBlast(const BarrelBlast& other) : Behaviour(other), finishBarrel(other.finishBarrel) {}

  // The fragments: every child but the last two, in child order.
  std::vector<engine::Transform*> tBarrelPieces;
  // Local rest position shared by every fragment (that of the first one at start).
  glm::vec3 v3BarrelPiecesDefaultPos{0.0f};
  engine::Ref<engine::ParticleSystem> explosion;  // on the second-to-last child
  engine::Ref<engine::SceneObject> solo;          // the last child, the intact model
  bool bExploded = false;
  // Barrels blown up since the program started, for whoever reacts to a blast (the pad rumble).
  static inline int blasts = 0;
  // Set for the barrels of the finish stack: they neither crash the rider nor lose their
  // collider.
  bool finishBarrel = false;
  engine::Ref<engine::AudioSource> sound;  // on the barrel object

  // Blows the barrel apart: fragments out, flash, sound, collider off.
  void Explode();
  // Shows the intact model (true) or the fragments (false); stops the flash either way.
  void ToggleBarrel(bool soloStatus);
  // Flings the bike now, crashes the rider at the end of the frame and flings him a frame later.
  engine::Routine ForceOnPlayer();

  void onTriggerEnter(engine::Collider& other) override;

 protected:
  void start() override;
  // Re-arms the barrel whole when it had exploded.
  void onEnable() override;
  // The keypad 0 debug key.
  void update() override;

 private:
  // Finds the parts from the children; safe to call again.
  void findParts();
  glm::vec3 centre(float up) const;
  bool found_ = false;
};

}  // namespace game
