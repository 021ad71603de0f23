#pragma once
// Breaks a bike model apart when it is blown up. One instance per breakable bike; the
// class-wide field (shared/ClassWideState.h) holds the centre of the last explosion, written by
// every BreakBike at start and by the barrels.
#include <functional>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Behaviour.h"
#include "shared/ClassWideState.h"

namespace engine {
class SceneObject;
}

namespace game {

class BreakBike : public engine::Behaviour, public shared::BreakBike {
 public:
  ENGINE_CLONEABLE(BreakBike)

  // The parts to throw apart, in order; each carries AddExplosionForce.
  std::vector<engine::SceneObject*> bikeParts;

  // Throws every part away from explosionPosition. Bound to scene events; no code path calls it.
  void ExplodeBike();

  void remapReferences(const engine::CloneMap& map) override;

 protected:
  void start() override;
};

}  // namespace game
