/*
 * Lists these settings in the world's RenderRegistry when enabled and removes them when disabled,
 * if the registry can still be found.
 */
#include "engine/render/RenderSettings.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/RenderRegistry.h"

namespace engine {

void RenderSettings::onEnable() {
  RenderRegistry::add(world().system<RenderRegistry>().settings, this);
}

void RenderSettings::onDisable() {
  if (auto* r = world().findSystem<RenderRegistry>()) RenderRegistry::remove(r->settings, this);
}

}  // namespace engine
