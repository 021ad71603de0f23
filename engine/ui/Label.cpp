/*
 * Works out how far a line of text shrinks to fit its box; a copied label starts with an empty
 * picture cache.
 */
#include "engine/ui/Label.h"

#include "engine/render/Texture.h"

namespace engine {

Label::Label(const Label& other)
    : UiComponent(other),
      text(other.text),
      fontSize(other.fontSize),
      color(other.color),
      align(other.align),
      bold(other.bold),
      outline(other.outline),
      outlineColor(other.outlineColor),
      wrap(other.wrap) {}

int Label::fittedPixelSize(int pixelSize, int width, float boxPixels) {
  if (width <= 0 || boxPixels <= 0.0f || static_cast<float>(width) <= boxPixels) return pixelSize;
  // At pixelSize 48, a width of 400 in a box of 300 gives 0.75, so 36; a width of 600 gives 0.5,
  // raised to 0.6, so 28.
  const float fit = boxPixels / static_cast<float>(width);
  const float scale = fit < kMinimumFit ? kMinimumFit : fit;
  const int fitted = static_cast<int>(static_cast<float>(pixelSize) * scale);
  return fitted < 1 ? 1 : fitted;
}

}  // namespace engine
