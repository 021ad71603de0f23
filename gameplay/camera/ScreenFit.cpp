/*
 * Sorts a screen by its height-to-width ratio and stretches backgrounds to suit, with
 * fitBackground taking its size from fittedSize.
 */
#include "camera/ScreenFit.h"

#include <cmath>

#include "engine/core/World.h"
#include "engine/ui/Sprite.h"

namespace game {

float ScreenFit::ratio(const engine::World& world) {
  const engine::ScreenSize& s = world.screen();
  // The fallback 0.5625 lies between the two limits, so an unknown screen gets no fitting.
  if (s.width <= 0 || s.height <= 0) return 9.0f / 16.0f;
  return static_cast<float>(s.height) / static_cast<float>(s.width);
}

glm::vec2 ScreenFit::fittedSize(glm::vec2 size, float r, float widen) {
  // A height of 1000 becomes 1285.
  if (nearSquare(r)) return {size.x, std::trunc(size.y * kNearSquareHeight)};
  if (extraWide(r)) return {std::trunc(size.x * widen), size.y};
  return size;
}

void ScreenFit::fitBackground(engine::Sprite& sprite, float r, float widen) {
  if (!nearSquare(r) && !extraWide(r)) return;
  const glm::vec2 size = fittedSize(sprite.size(), r, widen);
  sprite.releaseAspectLock();
  sprite.setSize(size);
}

}  // namespace game
