#pragma once
// A picture or a plain coloured rectangle filling its widget rectangle: a texture (loaded or
// generated in code) tinted by a colour, or just the colour. Disabling the component stops it
// being drawn and nothing else. The size lives in the object's UiRect; an aspect lock keeps the
// width and height in ratio when the size is set through setSize, and can be released (free
// aspect). Configuration only; the texture is shared with whoever else uses it.
//
// A sprite with slice borders is drawn sliced (nine-slice): a small picture of a rounded box,
// say, covers a panel of any size, its corners drawn at a fixed size (unitsPerPixel), its edges
// stretched along them and its centre both ways. Only the drawing changes: the pointer still hits
// the whole rectangle.
#include <array>
#include <memory>

#include <glm/glm.hpp>

#include "engine/ui/UiComponent.h"

namespace engine {

class Texture;

enum class AspectLock { Free, BasedOnWidth, BasedOnHeight };

class Sprite : public UiComponent {
 public:
  Sprite() : UiComponent(Kind::Sprite) {}
  explicit Sprite(glm::vec4 color) : UiComponent(Kind::Sprite), color(color) {}
  Sprite(const Sprite&) = default;
  ENGINE_CLONEABLE(Sprite)

  // Size in UI units (the UiRect's; a rect is added when the object has none).
  glm::vec2 size() const;
  // With a lock, the other side follows from the kept side and aspectRatio.
  void setSize(glm::vec2 size);
  AspectLock aspectLock() const { return aspectLock_; }
  // Locking takes the ratio of the current size (of the texture when the size is empty).
  void setAspectLock(AspectLock lock);
  void releaseAspectLock() { aspectLock_ = AspectLock::Free; }
  // Width / height kept by the lock.
  float aspectRatio() const { return aspectRatio_; }

  glm::vec4 color{1.0f};
  std::shared_ptr<Texture> texture;  // none: a plain colour
  glm::vec2 uvMin{0.0f, 0.0f};
  glm::vec2 uvMax{1.0f, 1.0f};

  // Slice borders in the picture's pixels: x left, y bottom, z right, w top. All zero (or no
  // texture): the picture is stretched over the rectangle as one quad.
  glm::vec4 sliceBorder{0.0f};
  // Canvas units one picture pixel covers in the borders (times the widget's scale).
  float unitsPerPixel = 1.0f;
  bool sliced() const;

  // One piece of a sliced sprite: a rectangle in canvas units (y up) and the part of the
  // picture on it (uvMin at its top left, as for a plain sprite).
  struct Slice {
    glm::vec2 min{0.0f}, max{0.0f};
    glm::vec2 uvMin{0.0f}, uvMax{0.0f};
  };
  struct Slices {
    std::array<Slice, 9> piece;
    int count = 0;
    const Slice* begin() const { return piece.data(); }
    const Slice* end() const { return piece.data() + count; }
  };
  // The pieces covering lo..hi, top row first, left to right; empty pieces are left out.
  // uvMin/uvMax are the sprite's, swapped on a mirrored axis (the borders swap sides with
  // them); scale is the widget's. When the rectangle is narrower (lower) than its two borders,
  // both shrink in proportion and the centre goes.
  Slices slices(glm::vec2 lo, glm::vec2 hi, glm::vec2 uvMin, glm::vec2 uvMax,
                glm::vec2 scale) const;

 private:
  AspectLock aspectLock_ = AspectLock::Free;
  float aspectRatio_ = 1.0f;
};

}  // namespace engine
