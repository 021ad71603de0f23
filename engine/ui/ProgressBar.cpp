/*
 * Keeps value_ within 0..1 by passing both setters through clampValue(); only setValue() reports a
 * change.
 */
#include "engine/ui/ProgressBar.h"

#include <algorithm>

namespace engine {

ProgressBar::ProgressBar(const ProgressBar& other)
    : UiComponent(other),
      onChange(other.onChange),
      direction(other.direction),
      backgroundColor(other.backgroundColor),
      fillColor(other.fillColor),
      backgroundTexture(other.backgroundTexture),
      fillTexture(other.fillTexture),
      value_(other.value_) {}

float ProgressBar::clampValue(float value) {
  if (!(value > 0)) return 0.0f;  // also NaN
  return std::min(value, 1.0f);
}

void ProgressBar::setValue(float value) {
  const float v = clampValue(value);
  if (v == value_) return;
  value_ = v;
  // Called after the value is stored, so a handler reads the new value(), and setting the same
  // value again stops at the check above.
  if (onChange) onChange(value_);
}

void ProgressBar::setValueWithoutNotify(float value) {
  value_ = clampValue(value);
}

}  // namespace engine
