#include "engine/ui/Button.h"

#include <algorithm>

namespace engine {
namespace {
bool contains(const std::vector<int>& ids, int id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}
void call(const std::function<void()>& handler) {
  if (handler) handler();
}
}  // namespace

Button::Button(const Button& other)
    : UiComponent(other),
      onPress(other.onPress),
      onRelease(other.onRelease),
      onClick(other.onClick),
      onHoverIn(other.onHoverIn),
      onHoverOut(other.onHoverOut),
      interactable(other.interactable),
      pressedTint(other.pressedTint) {}

void Button::pointerDown(int pointerId) {
  if (!interactable || contains(pressing_, pointerId)) return;
  pressing_.push_back(pointerId);
  if (pressing_.size() == 1) call(onPress);
}

void Button::pointerUp(int pointerId, bool inside) {
  auto it = std::find(pressing_.begin(), pressing_.end(), pointerId);
  if (it == pressing_.end()) return;
  pressing_.erase(it);
  const bool clicked = inside && interactable && isActiveAndEnabled();
  if (pressing_.empty()) call(onRelease);
  // The handlers above may have hidden or disabled the button; a click still belongs to it.
  if (clicked) call(onClick);
}

void Button::pointerEnter(int pointerId) {
  if (contains(hovering_, pointerId)) return;
  hovering_.push_back(pointerId);
  if (hovering_.size() == 1 && interactable) call(onHoverIn);
}

void Button::pointerExit(int pointerId) {
  auto it = std::find(hovering_.begin(), hovering_.end(), pointerId);
  if (it == hovering_.end()) return;
  hovering_.erase(it);
  if (hovering_.empty() && interactable) call(onHoverOut);
}

void Button::onDisable() {
  // Hidden: nothing hovers it any more (silently: hiding runs during scene teardown too, when the
  // handlers' targets may be gone). Presses are kept so that the release still arrives.
  hovering_.clear();
}

}  // namespace engine
