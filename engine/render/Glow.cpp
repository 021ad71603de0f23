/*
 * Keeps the RenderRegistry's list of glows in step with which glows are enabled.
 */
#include "engine/render/Glow.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/RenderRegistry.h"

namespace engine {

void Glow::onEnable() {
  RenderRegistry::add(world().system<RenderRegistry>().glows, this);
}

void Glow::onDisable() {
  // With no registry in the world there is nothing to leave.
  if (auto* r = world().findSystem<RenderRegistry>()) RenderRegistry::remove(r->glows, this);
}

}  // namespace engine
