#pragma once
// A line (or lines) of text inside its widget rectangle: size in UI units, colour, horizontal
// alignment, bold, an optional outline, and wrapping at the rectangle's width. Drawn with the
// DejaVu fonts through the TextRasterizer when a renderer exists; headless, the text is kept and
// nothing is drawn.
//
// The fields are the label's configuration and are copied with it; the rasterised picture is
// the label's own runtime cache and is never copied.
#include <cstdint>
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/render/TextRasterizer.h"
#include "engine/ui/UiComponent.h"

namespace engine {

class Texture;

enum class TextAlign { Left, Center, Right };

class Label : public UiComponent {
 public:
  Label() : UiComponent(Kind::Label) {}
  explicit Label(std::string text, float fontSize = 32.0f)
      : UiComponent(Kind::Label), text(std::move(text)), fontSize(fontSize) {}
  Label(const Label& other);
  ENGINE_CLONEABLE(Label)

  void setText(std::string value) { text = std::move(value); }

  std::string text;
  float fontSize = 32.0f;  // line height, UI units
  glm::vec4 color{1.0f};
  TextAlign align = TextAlign::Center;
  bool bold = false;
  float outline = 0.0f;  // UI units around the glyphs (0: none)
  glm::vec4 outlineColor{0.0f, 0.0f, 0.0f, 1.0f};
  bool wrap = false;  // wrap at the rectangle's width
  // A line too wide for its rectangle is drawn smaller until it fits, down to kMinimumFit of its
  // size (a longer word in another language); below that it overflows.
  bool shrinkToFit = true;
  static constexpr float kMinimumFit = 0.6f;
  // The pixel size a line is drawn at: `pixelSize`, or smaller so that `width` (what it
  // measures at pixelSize) fits `boxPixels`.
  static int fittedPixelSize(int pixelSize, int width, float boxPixels);

  // Runtime cache of the drawing code: the picture of the text as last rasterised and what it
  // was made from.
  struct Cache {
    std::shared_ptr<Texture> texture;
    std::string text;
    TextStyle style;
    int askedPixelSize = 0;  // before shrinking to fit
    int askedOutline = 0;
    float boxPixels = 0.0f;
  };
  Cache& cache() const { return cache_; }

 private:
  mutable Cache cache_;
};

}  // namespace engine
