#pragma once
// Impact effect and bone sound where a rag-doll limb hits something. One instance per limb.
// The class-wide flag gates all of them at once (set when a bike starts, cleared whenever the
// menus change the riding screen: RunEvents::ridingScreenChanged);
// the class-wide cool-down is shared by every instance and each active instance runs it down.
#include "engine/core/Behaviour.h"

namespace engine {
class SceneObject;
}

namespace game {

class CollisionSound : public engine::Behaviour {
 public:
  ENGINE_CLONEABLE(CollisionSound)

  // Rag-doll hit sounds are allowed.
  static inline bool bPlaySound = false;
  // Seconds until the next bone sound may play, shared by all instances.
  static inline float fTimer = 0.0f;

  engine::SceneObject* effect = nullptr;     // impact effect template
  engine::SceneObject* particles = nullptr;  // the effect made at the last contact

  void onCollisionEnter(const engine::Collision& collision) override;
  void remapReferences(const engine::CloneMap& map) override;

 protected:
  void update() override;
};

}  // namespace game
