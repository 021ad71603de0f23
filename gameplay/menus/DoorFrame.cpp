/*
 * Recomputes the frame's x scale from the canvas width at start and on every update, so a resized
 * window is followed.
 */
#include "menus/DoorFrame.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/UiRoot.h"
#include "menus/DoorWipe.h"

namespace game {

// A 1300-unit canvas gives 1, a 1950-unit one 1.5. The lower bound of 1 keeps the scale above zero
// when the canvas has no width.
float DoorFrame::scaleFor(float canvasWidth) {
  return std::max(canvasWidth, 1.0f) * 0.5f / DoorWipe::transDoorLimit;
}

void DoorFrame::fit() {
  const float s = scaleFor(engine::UiRoot::virtualSize(world().screen()).x);
  glm::vec3 scale = transform().localScale();
  if (scale.x != s) transform().setLocalScale({s, scale.y, scale.z});
}

}  // namespace game
