/*
 * Copies the visible side of a bike by walking its tree, and measures how far down a model reaches
 * so that it can be stood on a surface. Neither function keeps state or changes its source.
 */
#include "content/bike/BikeVisuals.h"

#include <algorithm>
#include <limits>

#include "engine/anim/Animation.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

namespace content {

using engine::SceneObject;

// Copies what shows of a bike template (meshes, clips), none of its physics or behaviours.
void copyBikeVisuals(engine::World& world, const SceneObject& from, SceneObject& to) {
  for (const auto& c : from.components()) {
    if (auto* mr = dynamic_cast<const engine::MeshRenderer*>(c.get()))
      to.addComponent<engine::MeshRenderer>(*mr);
    else if (auto* anim = dynamic_cast<const engine::Animation*>(c.get()))
      to.addComponent<engine::Animation>(*anim);
  }
  // Only the children get the source's transform and active flag; the object passed in at the top
  // keeps its own place, name and state.
  for (engine::Transform* child : from.transform().children()) {
    const SceneObject& src = child->gameObject();
    SceneObject& dst = world.createObject(src.name(), &to);
    dst.transform().setLocalPosition(child->localPosition());
    dst.transform().setLocalRotation(child->localRotation());
    dst.transform().setLocalScale(child->localScale());
    dst.setActive(src.activeSelf());
    copyBikeVisuals(world, src, dst);
  }
}

// The lowest point of the model's meshes, in the model's own space (for standing it on the
// stand).
float lowestPointOf(const SceneObject& model) {
  float low = std::numeric_limits<float>::max();
  // Measuring in model space makes the result independent of where the model stands and how it is
  // turned.
  const glm::mat4 toModel = glm::inverse(model.transform().localToWorldMatrix());
  for (auto* mr : model.getComponentsInChildren<engine::MeshRenderer>(true)) {
    if (!mr->mesh) continue;
    const glm::mat4 m = toModel * mr->transform().localToWorldMatrix();
    const glm::vec3 a = mr->mesh->boundsMin(), b = mr->mesh->boundsMax();
    // The bits of i pick min or max for x, y and z: i = 5 gives max x, min y, max z. All eight
    // corners are tried because a rotated part may have any of them lowest.
    for (int i = 0; i < 8; ++i) {
      const glm::vec3 corner{(i & 1) ? b.x : a.x, (i & 2) ? b.y : a.y, (i & 4) ? b.z : a.z};
      low = std::min(low, glm::vec3(m * glm::vec4(corner, 1)).y);
    }
  }
  // A model without meshes leaves the start value in place and counts as 0.
  return low == std::numeric_limits<float>::max() ? 0.0f : low;
}

}  // namespace content
