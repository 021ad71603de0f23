/*
 * Passes the renderer's 2D pass on to UiSystem::draw() with the stored world.
 */
#include "engine/ui/UiOverlay.h"

#include "engine/ui/UiSystem.h"

namespace engine {

void UiOverlay::drawOverlay(Draw2D& draw) {
  ui_.draw(world_, draw);
}

}  // namespace engine
