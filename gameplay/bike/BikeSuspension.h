#pragma once
// Remembers the rest heights of a bike's two suspension parts when the bike starts. Owns only
// those two numbers.
#include "engine/core/Behaviour.h"

namespace engine {
class Transform;
}

namespace game {

class BikeSuspension : public engine::Behaviour {
 public:
  ENGINE_CLONEABLE(BikeSuspension)

  engine::Transform* frontSuspension = nullptr;
  engine::Transform* backSuspension = nullptr;
  float defaultY_back = 0.0f;
  float defaultY_front = 0.0f;

  void remapReferences(const engine::CloneMap& map) override;

 protected:
  void start() override;
};

}  // namespace game
