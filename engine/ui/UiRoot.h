#pragma once
// The root of a UI canvas: every widget below this object is laid out in its virtual units,
// 720 units high with the width following the screen's aspect ratio (1280 units on a 16:9
// screen), origin at the screen's centre, x to the right and y up. Canvases are drawn in rising
// depth, so a canvas of higher depth lies on top and receives pointers first.
//
// A screen of the game is a subtree below a canvas: activating its root shows it, deactivating
// it hides it. The canvas registers itself with the UiSystem while it is active; its
// configuration (depth) is copied with it.
#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {

struct ScreenSize;

class UiRoot : public Component {
 public:
  static constexpr float kVirtualHeight = 720.0f;

  UiRoot() = default;
  explicit UiRoot(int depth) : depth(depth) {}
  UiRoot(const UiRoot&) = default;
  ENGINE_CLONEABLE(UiRoot)

  // Size of the canvas in UI units on a screen of this size.
  static glm::vec2 virtualSize(const ScreenSize& screen);

  int depth = 0;

 protected:
  void onEnable() override;
  void onDisable() override;
};

}  // namespace engine
