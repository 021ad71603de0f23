#pragma once
// Scenery reads as scenery: a level piece placed behind the riding plane (further than
// `courseDepth` in world z, the yard's wagons, stacks and drums) has its colours blended towards
// the yard's haze, so that it never reads as something standing on the course under the bike.
// Placed back on the course it shows its own colours again. Only the look changes: nothing of
// its shape, physics or behaviour does.
#include <memory>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Behaviour.h"

namespace engine {
class Material;
class MeshRenderer;
}  // namespace engine

namespace game {

class BackdropDim : public engine::Behaviour {
 public:
  ENGINE_CLONEABLE(BackdropDim)
  BackdropDim() = default;
  // A copy starts undimmed and finds its own renderers.
  BackdropDim(const BackdropDim& other)
      : engine::Behaviour(other),
        courseDepth(other.courseDepth),
        amount(other.amount),
        haze(other.haze) {}
  BackdropDim& operator=(const BackdropDim&) = delete;

  float courseDepth = 5.0f;             // world z beyond which a piece is scenery
  float amount = 0.6f;                  // share of the haze in its colours
  glm::vec3 haze{0.72f, 0.76f, 0.80f};  // the yard's far haze

  bool dimmed() const { return dimmed_; }

 protected:
  void lateUpdate() override;
  void onDisable() override;

 private:
  void setDimmed(bool dim);

  bool dimmed_ = false;
  std::vector<std::pair<engine::MeshRenderer*, std::shared_ptr<engine::Material>>> own_;
};

// The hazed copy of a material, made once and shared by every piece that shows it.
std::shared_ptr<engine::Material> hazedMaterial(const std::shared_ptr<engine::Material>& original,
                                                glm::vec3 haze, float amount);

}  // namespace game
