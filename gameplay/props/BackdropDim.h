#pragma once
// Scenery reads as scenery: a level piece placed behind the riding plane (further than
// `courseDepth` in world z, the yard's wagons, stacks and drums) has its colours blended towards
// the yard's haze, so that it never reads as something standing on the course under the bike.
// Placed back on the course it shows its own colours again. Only the look changes: nothing of
// its shape, physics or behaviour does.
#include <memory>

#include <glm/glm.hpp>

#include "engine/core/Behaviour.h"

namespace engine {
class Material;
}  // namespace engine

namespace game {

class BackdropDim : public engine::Behaviour {
 public:
  ENGINE_CLONEABLE(BackdropDim)
  BackdropDim() = default;

  float courseDepth = 5.0f;             // world z beyond which a piece is scenery
  float amount = 0.6f;                  // share of the haze in its colours
  glm::vec3 haze{0.72f, 0.76f, 0.80f};  // the yard's far haze

  bool dimmed() const { return dimmed_; }

 protected:
  void lateUpdate() override;

 private:
  // Swaps the materials of the renderers below it (no pointers to them are kept: a level's
  // pieces come and go with their world).
  void setDimmed(bool dim);

  bool dimmed_ = false;
};

// The hazed copy of a material, made once and shared by every piece that shows it.
std::shared_ptr<engine::Material> hazedMaterial(const std::shared_ptr<engine::Material>& original,
                                                glm::vec3 haze, float amount);
// The material a hazed copy was made from; none for any other material.
std::shared_ptr<engine::Material> unhazedMaterial(const engine::Material* material);

}  // namespace game
