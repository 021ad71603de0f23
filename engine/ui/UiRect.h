#pragma once
// The rectangle of a widget, in UI units (see UiRoot). The object's transform carries the rest of
// its layout: the local position (x, y) is the offset of this rectangle's pivot from the anchor
// point in the parent's rectangle, and the local scale (x, y) scales the rectangle about its
// pivot, and everything below it. So position and scale tweens, and code that moves the
// transform, move widgets directly.
//
// An object below a canvas without a UiRect takes its parent's rectangle, moved by its local
// position and scaled by its local scale. Configuration only: copied whole.
#include <glm/glm.hpp>

#include "engine/ui/UiComponent.h"

namespace engine {

class UiRect : public UiComponent {
 public:
  UiRect() : UiComponent(Kind::Rect) {}
  explicit UiRect(glm::vec2 size) : UiComponent(Kind::Rect), size(size) {}
  UiRect(const UiRect&) = default;
  ENGINE_CLONEABLE(UiRect)

  // Offset from the anchor point: the transform's local x and y.
  glm::vec2 position() const;
  void setPosition(glm::vec2 p);

  // Point of the parent's rectangle (0,0 bottom left, 1,1 top right) the position counts from.
  glm::vec2 anchor{0.5f, 0.5f};
  // Point of this rectangle that sits at the position.
  glm::vec2 pivot{0.5f, 0.5f};
  // Width and height in UI units; on a stretched axis, what is added to the parent's extent
  // (0: exactly the parent's width or height, negative: a margin).
  glm::vec2 size{100.0f, 100.0f};
  bool stretchWidth = false;
  bool stretchHeight = false;
  // Opacity of this widget and everything below it (fades).
  float alpha = 1.0f;
  // Among siblings, higher is drawn later (on top); equal depths keep the hierarchy's order.
  int depth = 0;
  // Pointers that land on this rectangle stop here, even when it has no button (panels that
  // cover the screen).
  bool blocksPointer = false;
};

}  // namespace engine
