/*
 * Lists the component in the world's RenderRegistry when enabled; on disable the registry is only
 * looked up, so a missing one is skipped.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/RenderRegistry.h"

namespace engine {

void MeshRenderer::onEnable() {
  RenderRegistry::add(world().system<RenderRegistry>().meshRenderers, this);
}

void MeshRenderer::onDisable() {
  if (auto* r = world().findSystem<RenderRegistry>())
    RenderRegistry::remove(r->meshRenderers, this);
}

}  // namespace engine
