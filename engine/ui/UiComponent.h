#pragma once
// Base of the UI components that the UiSystem lays out, draws and hands pointers to (rects,
// sprites, labels, bars, sliders, buttons). Each says what it is once, at construction, so that a
// walk over the canvases sorts an object's components with one type check apiece instead of one
// per kind. Holds no state beyond that tag.
#include "engine/core/Component.h"

namespace engine {

class UiComponent : public Component {
 public:
  enum class Kind { Rect, Sprite, Label, Bar, Slider, Button };
  Kind uiKind() const { return kind_; }

 protected:
  explicit UiComponent(Kind kind) : kind_(kind) {}
  UiComponent(const UiComponent& other) = default;

 private:
  Kind kind_;
};

}  // namespace engine
