/*
 * Swaps the materials of a piece between their own and hazed copies as it crosses the depth limit.
 * The depth is tested on each late update, but the renderers are walked only when the answer
 * changes. Two maps shared by the pieces link an original to its copy and a copy back to its
 * original, so a renderer needs no record of what it showed before.
 */
#include "props/BackdropDim.h"

#include <cmath>
#include <map>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace game {
namespace {

// Hazed copies by their original, and the way back. Weak on the originals, so that an entry of
// a world that is gone is made again instead of read.
struct Hazed {
  std::weak_ptr<engine::Material> original;
  std::shared_ptr<engine::Material> hazed;
};
std::map<const engine::Material*, Hazed>& hazedByOriginal() {
  static std::map<const engine::Material*, Hazed> made;
  return made;
}
std::map<const engine::Material*, std::weak_ptr<engine::Material>>& originalByHazed() {
  static std::map<const engine::Material*, std::weak_ptr<engine::Material>> back;
  return back;
}

}  // namespace

std::shared_ptr<engine::Material> hazedMaterial(const std::shared_ptr<engine::Material>& original,
                                                glm::vec3 haze, float amount) {
  Hazed& e = hazedByOriginal()[original.get()];
  // A new material can sit at the address of a released one, so the key alone proves nothing: the
  // entry counts only if its original is still this very object.
  if (e.original.lock() != original || !e.hazed) {
    auto hazed = std::make_shared<engine::Material>(*original);
    hazed->name = original->name + " (hazed)";
    // With amount 0.6, a red of 0.2 and a haze of 0.72 give 0.2 x 0.4 + 0.72 x 0.6 = 0.512. Alpha
    // stays as it was.
    hazed->color = glm::vec4(glm::mix(glm::vec3(original->color), haze, amount), original->color.a);
    hazed->emissive = original->emissive * (1.0f - amount);
    // The way back is keyed by the old copy's address, so it goes before the assignment below lets
    // go of that copy.
    if (e.hazed) originalByHazed().erase(e.hazed.get());
    e = {original, std::move(hazed)};
    originalByHazed()[e.hazed.get()] = original;
  }
  return e.hazed;
}

// Also null once the original itself has been released.
std::shared_ptr<engine::Material> unhazedMaterial(const engine::Material* material) {
  auto& back = originalByHazed();
  const auto it = back.find(material);
  return it == back.end() ? nullptr : it->second.lock();
}

void BackdropDim::lateUpdate() {
  // The distance counts on both sides of the plane: at a limit of 5, z = -6 is scenery and z = 5
  // is not.
  const bool scenery = std::fabs(transform().position().z) > courseDepth;
  if (scenery != dimmed_) setDimmed(scenery);
}

void BackdropDim::setDimmed(bool dim) {
  for (engine::MeshRenderer* r : gameObject().getComponentsInChildren<engine::MeshRenderer>(true)) {
    if (!r->material) continue;
    if (dim) {
      // A material that is already a hazed copy is left alone, or the haze would be blended in
      // twice.
      if (!unhazedMaterial(r->material.get()))
        r->material = hazedMaterial(r->material, haze, amount);
    } else if (auto original = unhazedMaterial(r->material.get())) {
      r->material = std::move(original);
    }
  }
  dimmed_ = dim;
}

}  // namespace game
