#include "props/BackdropDim.h"

#include <cmath>
#include <map>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace game {

std::shared_ptr<engine::Material> hazedMaterial(const std::shared_ptr<engine::Material>& original,
                                                glm::vec3 haze, float amount) {
  // Keyed by the original; an entry whose original is gone (another world) is made again.
  struct Entry {
    std::weak_ptr<engine::Material> original;
    std::shared_ptr<engine::Material> hazed;
  };
  static std::map<const engine::Material*, Entry> made;
  Entry& e = made[original.get()];
  if (e.original.lock() != original || !e.hazed) {
    auto hazed = std::make_shared<engine::Material>(*original);
    hazed->name = original->name + " (hazed)";
    hazed->color = glm::vec4(glm::mix(glm::vec3(original->color), haze, amount), original->color.a);
    hazed->emissive = original->emissive * (1.0f - amount);
    e = {original, std::move(hazed)};
  }
  return e.hazed;
}

void BackdropDim::lateUpdate() {
  const bool scenery = std::fabs(transform().position().z) > courseDepth;
  if (scenery != dimmed_) setDimmed(scenery);
}

void BackdropDim::onDisable() {
  if (dimmed_) setDimmed(false);
}

void BackdropDim::setDimmed(bool dim) {
  if (dim) {
    own_.clear();
    for (engine::MeshRenderer* r : gameObject().getComponentsInChildren<engine::MeshRenderer>(true))
      if (r->material) {
        own_.emplace_back(r, r->material);
        r->material = hazedMaterial(r->material, haze, amount);
      }
  } else {
    for (auto& [renderer, material] : own_) renderer->material = material;
    own_.clear();
  }
  dimmed_ = dim;
}

}  // namespace game
