/*
 * Copies a label's settings one by one and leaves cache_ empty; a new setting must be listed here
 * too.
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

}  // namespace engine
