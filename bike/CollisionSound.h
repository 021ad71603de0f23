#pragma once
// Plays the rag-doll's hit sounds. One instance per rag-doll limb; the class-wide flag gates
// all of them at once (set when a crash starts, cleared by the menus).
#include "engine/core/Behaviour.h"

namespace game {

class CollisionSound : public engine::Behaviour {
 public:
  ENGINE_CLONEABLE(CollisionSound)

  // Rag-doll hit sounds are allowed.
  static inline bool bPlaySound = false;
};

}  // namespace game
