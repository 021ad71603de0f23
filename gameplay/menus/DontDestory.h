#pragma once
// An empty marker behaviour; attaching it changes nothing.
#include "engine/core/Behaviour.h"

namespace game {

class DontDestory : public engine::Behaviour {
 public:
  ENGINE_CLONEABLE(DontDestory)
};

}  // namespace game
