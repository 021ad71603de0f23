/*
 * Lets one pointer at a time own the slider: beginDrag() claims it, the other calls ignore foreign
 * ids, and disabling drops the claim. Values go through setValue(), which clamps them and runs
 * onChange.
 */
#include "engine/ui/Slider.h"

namespace engine {

Slider::Slider(const Slider& other)
    : ProgressBar(other),
      interactable(other.interactable),
      thumbColor(other.thumbColor),
      thumbTexture(other.thumbTexture),
      thumbSize(other.thumbSize) {}

void Slider::beginDrag(int pointerId, float fraction) {
  if (!interactable || dragPointer_ != kNoDrag) return;
  dragPointer_ = pointerId;
  setValue(fraction);
}

void Slider::dragTo(int pointerId, float fraction) {
  if (dragPointer_ != pointerId || !interactable) return;
  setValue(fraction);
}

void Slider::endDrag(int pointerId) {
  if (dragPointer_ == pointerId) dragPointer_ = kNoDrag;
}

void Slider::onDisable() {
  dragPointer_ = kNoDrag;
}

}  // namespace engine
