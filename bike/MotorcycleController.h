#pragma once
// The live bike: physics, driving input, rider poses, level end and crash. One instance per
// bike copy. The class-wide flags below describe the live bike and are shared with the contact
// handlers, the level loader, the respawn and the camera.
#include "engine/core/Behaviour.h"

namespace game {

class MotorcycleController : public engine::Behaviour {
 public:
  ENGINE_CLONEABLE(MotorcycleController)

  // A contact has asked the live bike to crash.
  static inline bool crash = false;
  // The crash sequence has run; the rider is a rag-doll.
  static inline bool crashed = false;
  // The player drives the bike.
  static inline bool isControllable = true;
  // The bike waits at the start for the first accelerate input.
  static inline bool isReady = false;
};

}  // namespace game
