#pragma once
// An on-screen control that reports presses: the game binds its operations to the handlers.
// Mouse and fingers alike; each pointer is tracked by its id, so several buttons can be held at
// once (throttle and lean together) and a button held by two fingers is released when the last
// one lifts.
//
//   onPress     a pointer went down on it (the first one, when several hold it)
//   onRelease   the last pointer holding it went up, wherever it went up, also when the button
//               was hidden in between, so that a held control never stays stuck
//   onClick     a pointer went down and up on it, and it is still shown and interactable
//   onHoverIn   a pointer came over it (the mouse at any time, a finger while it is down)
//   onHoverOut  the last pointer over it left (hiding the button forgets the hover silently)
//
// The UiSystem routes the pointers and calls the pointer* methods below. The handlers are part of
// the button's configuration and are copied with it (a copied handler still calls what it was
// bound to); who is pressing and hovering is runtime state and is not copied.
#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/ui/UiComponent.h"

namespace engine {

class Button : public UiComponent {
 public:
  Button() : UiComponent(Kind::Button) {}
  Button(const Button& other);
  ENGINE_CLONEABLE(Button)

  bool isPressed() const { return !pressing_.empty(); }
  bool isHovered() const { return !hovering_.empty(); }
  // Pointer ids now holding the button.
  const std::vector<int>& pressingPointers() const { return pressing_; }

  std::function<void()> onPress;
  std::function<void()> onRelease;
  std::function<void()> onClick;
  std::function<void()> onHoverIn;
  std::function<void()> onHoverOut;
  // False: pointers land on it and stop there, but no handler runs.
  bool interactable = true;
  // Multiplies the colour of the Sprite on the same object while held.
  glm::vec4 pressedTint{0.8f, 0.8f, 0.8f, 1.0f};

  // --- called by the UiSystem ---
  void pointerDown(int pointerId);
  // inside: the pointer went up over this button, which is still shown.
  void pointerUp(int pointerId, bool inside);
  void pointerEnter(int pointerId);
  void pointerExit(int pointerId);

 protected:
  void onDisable() override;

 private:
  std::vector<int> pressing_;
  std::vector<int> hovering_;
};

}  // namespace engine
