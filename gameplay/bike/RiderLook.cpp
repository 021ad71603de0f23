/*
 * Recolours the meshes under this object by matching material names against the chosen rider's
 * palette. Materials whose name is not in the palette stay shared and untouched.
 */
#include "bike/RiderLook.h"

#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "shared/ClassWideState.h"

namespace game {

void RiderLook::start() {
  apply(shared::CakeFactory::iSelectedRider);
}

void RiderLook::apply(int rider) {
  // Keeps the index inside looks: -1 or 3 becomes 0, and applied_ then records 0 too.
  if (rider < 0 || rider >= kRiders) rider = 0;
  for (engine::MeshRenderer* r : gameObject().getComponentsInChildren<engine::MeshRenderer>(true)) {
    if (!r->material) continue;
    // This refers into the current material, so it must not be read once r->material is replaced
    // below, which may free that material.
    const std::string& name = r->material->name;
    const glm::vec4* colour = nullptr;
    for (const auto& [part, c] : looks[rider])
      if (part == name) colour = &c;
    if (!colour) continue;
    std::shared_ptr<engine::Material> mine;
    // Renderers with the same material name share one copy, and a later apply() reuses it.
    for (const auto& [part, m] : own_)
      if (part == name) mine = m;
    if (!mine) {
      mine = std::make_shared<engine::Material>(*r->material);
      own_.emplace_back(name, mine);
    }
    mine->color = *colour;
    r->material = mine;
  }
  applied_ = rider;
}

}  // namespace game
