/*
 * Turns anchors, pivots, sizes and transforms into frames, starting from the canvas and applying
 * childFrame() once per level, then converts between canvas units and window pixels. A caller that
 * walks the tree itself passes each parent's frame on; frameOf() rebuilds the whole chain for a
 * single object.
 */
#include "engine/ui/UiLayout.h"

#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiRoot.h"

namespace engine {

bool UiFrame::contains(glm::vec2 p) const {
  const glm::vec2 lo = min();
  const glm::vec2 hi = max();
  return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y;
}

UiRoot* UiLayout::canvasOf(const SceneObject& object) {
  UiRoot* found = nullptr;
  // The climb goes on past the first canvas found, so a nested canvas yields to the outer one.
  for (const SceneObject* o = &object; o; o = o->parentObject())
    if (UiRoot* r = o->getComponent<UiRoot>()) found = r;
  return found;
}

UiFrame UiLayout::canvasFrame(const ScreenSize& screen) {
  const glm::vec2 half = UiRoot::virtualSize(screen) * 0.5f;
  UiFrame f;
  f.localMin = -half;
  f.localMax = half;
  return f;
}

UiFrame UiLayout::childFrame(const UiFrame& parent, const SceneObject& child) {
  return childFrame(parent, child, child.getComponent<UiRect>());
}

// Example: in an unscaled 1280x720 parent, a 100x50 rect with anchor and pivot (1,1) at position
// (-10,-10) gets its origin at (630,350) and covers 530..630 by 300..350.
UiFrame UiLayout::childFrame(const UiFrame& parent, const SceneObject& child, const UiRect* rect) {
  const Transform& t = child.transform();
  const glm::vec2 pos(t.localPosition().x, t.localPosition().y);
  const glm::vec2 scale(t.localScale().x, t.localScale().y);
  UiFrame f;
  f.scale = parent.scale * scale;
  f.alpha = parent.alpha;
  if (!rect) {
    f.origin = parent.origin + parent.scale * pos;
    f.localMin = parent.localMin;
    f.localMax = parent.localMax;
    return f;
  }
  const glm::vec2 parentExtent = parent.localMax - parent.localMin;
  glm::vec2 size = rect->size;
  if (rect->stretchWidth) size.x += parentExtent.x;
  if (rect->stretchHeight) size.y += parentExtent.y;
  // A margin larger than the parent would make the size negative and turn the rectangle inside
  // out.
  size = glm::max(size, glm::vec2(0.0f));
  const glm::vec2 anchorPoint = parent.localMin + parentExtent * rect->anchor;
  f.origin = parent.origin + parent.scale * (anchorPoint + pos);
  f.localMin = -rect->pivot * size;
  f.localMax = (glm::vec2(1.0f) - rect->pivot) * size;
  f.alpha = parent.alpha * rect->alpha;
  return f;
}

std::optional<UiFrame> UiLayout::frameOf(const SceneObject& object, const ScreenSize& screen) {
  UiRoot* canvas = canvasOf(object);
  if (!canvas) return std::nullopt;
  std::vector<const SceneObject*> chain;  // below the canvas, down to the object
  for (const SceneObject* o = &object; o && o != &canvas->gameObject(); o = o->parentObject())
    chain.push_back(o);
  UiFrame f = canvasFrame(screen);
  // The chain was gathered from the object upwards, so it is read in reverse: each frame needs its
  // parent's first.
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) f = childFrame(f, **it);
  return f;
}

float UiLayout::pixelsPerUnit(const ScreenSize& screen) {
  // A window without height counts as one pixel high, which keeps toUnits() from dividing by zero.
  const float h = screen.height > 0 ? static_cast<float>(screen.height) : 1.0f;
  return h / UiRoot::kVirtualHeight;
}

glm::vec2 UiLayout::toPixels(glm::vec2 ui, const ScreenSize& screen) {
  const float ppu = pixelsPerUnit(screen);
  // At 1920x1080 one unit is 1.5 pixels, so (0,360) lands at (960,0), the middle of the top edge.
  return {static_cast<float>(screen.width) * 0.5f + ui.x * ppu,
          static_cast<float>(screen.height) * 0.5f - ui.y * ppu};
}

glm::vec2 UiLayout::toUnits(glm::vec2 pixels, const ScreenSize& screen) {
  const float ppu = pixelsPerUnit(screen);
  return {(pixels.x - static_cast<float>(screen.width) * 0.5f) / ppu,
          (static_cast<float>(screen.height) * 0.5f - pixels.y) / ppu};
}

PixelRect UiLayout::toPixels(const UiFrame& frame, const ScreenSize& screen) {
  const glm::vec2 a = toPixels(frame.min(), screen);
  const glm::vec2 b = toPixels(frame.max(), screen);
  return {glm::min(a, b), glm::max(a, b)};
}

}  // namespace engine
