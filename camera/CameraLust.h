#pragma once
// The level fly-through camera on an authored path. One instance on the fly-through camera.
#include "engine/core/Behaviour.h"

namespace game {

class CameraLust : public engine::Behaviour {
 public:
  ENGINE_CLONEABLE(CameraLust)

  // The fly-through has handed over to the follow camera in this level.
  static inline bool bReady = false;
};

}  // namespace game
