/*
 * Puts the light on the world's RenderRegistry list when enabled, takes it off when disabled, and
 * derives its unit direction from the transform.
 */
#include "engine/render/Light.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/RenderRegistry.h"

namespace engine {

glm::vec3 Light::direction() const {
  return glm::normalize(transform().forward());
}

void Light::onEnable() {
  RenderRegistry::add(world().system<RenderRegistry>().lights, this);
}

void Light::onDisable() {
  if (auto* r = world().findSystem<RenderRegistry>()) RenderRegistry::remove(r->lights, this);
}

}  // namespace engine
