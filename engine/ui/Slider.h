#pragma once
// A progress bar that the player drags (volume levels, the fly-through scroll bar): a pointer
// that goes down on it sets the value from where it landed along the bar and keeps setting it
// while it moves, until it goes up; several sliders can be dragged at once by different
// pointers. A thumb is drawn at the value. Configuration is copied; the drag is not.
#include <memory>

#include <glm/glm.hpp>

#include "engine/ui/ProgressBar.h"

namespace engine {

class Slider : public ProgressBar {
 public:
  Slider() : ProgressBar(Kind::Slider) {}
  Slider(const Slider& other);
  ENGINE_CLONEABLE(Slider)

  bool isDragging() const { return dragPointer_ != kNoDrag; }
  bool interactable = true;
  glm::vec4 thumbColor{1.0f};
  std::shared_ptr<Texture> thumbTexture;
  // Thumb size in UI units (0 on an axis: the bar's thickness).
  glm::vec2 thumbSize{0.0f, 0.0f};

  // --- called by the UiSystem; fraction is where the pointer is along the bar, 0..1 ---
  void beginDrag(int pointerId, float fraction);
  void dragTo(int pointerId, float fraction);
  void endDrag(int pointerId);

 protected:
  void onDisable() override;

 private:
  static constexpr int kNoDrag = -1000000;
  int dragPointer_ = kNoDrag;
};

}  // namespace engine
