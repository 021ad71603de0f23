#pragma once
// Layout arithmetic of the UI: where a widget's rectangle lies in canvas units and in window
// pixels. A frame is worked out from the canvas down through the object's ancestors (see UiRect
// for the rules), so it always reflects the transforms as they are now. Stateless.
#include <optional>

#include <glm/glm.hpp>

namespace engine {

class SceneObject;
class UiRect;
class UiRoot;
struct ScreenSize;

// A widget's rectangle: its pivot point in canvas units, the accumulated scale, and the
// rectangle's corners relative to the pivot before scaling.
struct UiFrame {
  glm::vec2 origin{0.0f};
  glm::vec2 scale{1.0f};
  glm::vec2 localMin{0.0f};
  glm::vec2 localMax{0.0f};
  float alpha = 1.0f;

  glm::vec2 min() const { return glm::min(origin + scale * localMin, origin + scale * localMax); }
  glm::vec2 max() const { return glm::max(origin + scale * localMin, origin + scale * localMax); }
  glm::vec2 size() const { return max() - min(); }
  glm::vec2 center() const { return (min() + max()) * 0.5f; }
  // Edges included: a pointer on the border hits.
  bool contains(glm::vec2 p) const;
};

// A rectangle in window pixels, origin top left, y down.
struct PixelRect {
  glm::vec2 min{0.0f};
  glm::vec2 max{0.0f};
  glm::vec2 center() const { return (min + max) * 0.5f; }
  glm::vec2 size() const { return max - min; }
};

class UiLayout {
 public:
  // The outermost canvas above the object (or on it), nullptr when none.
  static UiRoot* canvasOf(const SceneObject& object);
  // The canvas's own frame: the whole screen.
  static UiFrame canvasFrame(const ScreenSize& screen);
  // A child's frame from its parent's.
  static UiFrame childFrame(const UiFrame& parent, const SceneObject& child);
  // The same with the child's rect already at hand (nullptr: it has none).
  static UiFrame childFrame(const UiFrame& parent, const SceneObject& child, const UiRect* rect);
  // The object's frame, nullopt when it is not below a canvas.
  static std::optional<UiFrame> frameOf(const SceneObject& object, const ScreenSize& screen);

  static float pixelsPerUnit(const ScreenSize& screen);
  static glm::vec2 toPixels(glm::vec2 ui, const ScreenSize& screen);
  static glm::vec2 toUnits(glm::vec2 pixels, const ScreenSize& screen);
  static PixelRect toPixels(const UiFrame& frame, const ScreenSize& screen);
};

}  // namespace engine
