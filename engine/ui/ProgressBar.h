#pragma once
// A bar that shows a value from 0 to 1 as the filled part of its widget rectangle (level
// progress, checkpoint position). Values are clamped to 0..1 (NaN counts as 0); onChange runs
// with the new value whenever it actually changes, whether code or a drag changed it.
// The value and the looks are configuration and are copied with it.
#include <functional>
#include <memory>

#include <glm/glm.hpp>

#include "engine/ui/UiComponent.h"

namespace engine {

class Texture;

enum class BarDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class ProgressBar : public UiComponent {
 public:
  ProgressBar() : UiComponent(Kind::Bar) {}
  ProgressBar(const ProgressBar& other);
  ENGINE_CLONEABLE(ProgressBar)

  float value() const { return value_; }
  void setValue(float value);
  void setValueWithoutNotify(float value);

  std::function<void(float)> onChange;
  BarDirection direction = BarDirection::LeftToRight;
  glm::vec4 backgroundColor{0.1f, 0.1f, 0.12f, 0.75f};
  glm::vec4 fillColor{0.35f, 0.8f, 0.3f, 1.0f};
  std::shared_ptr<Texture> backgroundTexture;
  std::shared_ptr<Texture> fillTexture;

  static float clampValue(float value);

 protected:
  explicit ProgressBar(Kind kind) : UiComponent(kind) {}

 private:
  float value_ = 0.0f;
};

}  // namespace engine
