#pragma once
// The UI's runtime service (world.system<UiSystem>()): routes the frame's pointer events to the
// buttons and sliders under them, topmost first, steps the tween components and message
// bubbles, and draws the canvases through the renderer's 2D overlay when a Renderer is
// installed. Headless (no renderer) everything but the drawing works the same: widgets keep
// their state and injected pointer events reach them by their rectangles.
//
// Pointers are handled in the input phase, before the behaviours' update, so a button pressed
// between two frames is seen held in the next frame's update. Tweens and bubbles step in the
// update phase, after the behaviours.
//
// Owned by the World. It keeps lists of the active canvases, tweens and bubbles (the components
// add and remove themselves as they are enabled and disabled) and, per pointer id, the button it
// holds, the slider it drags and the button it hovers, through references that expire with them.
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "engine/core/System.h"
#include "engine/ui/UiLayout.h"

namespace engine {

class Button;
class Draw2D;
class Label;
class MessageBubble;
class ProgressBar;
class Renderer;
class SceneObject;
class Slider;
class Sprite;
class TextRasterizer;
class UiOverlay;
class UiRoot;
class UiTween;
class World;
struct PointerEvent;

class UiSystem : public System {
 public:
  UiSystem();
  ~UiSystem() override;

  int order() const override { return 60; }
  void onInput(World& world) override;
  void onUpdate(World& world) override;
  void onDraw(World& world) override;
  void onObjectFreed(World& world, SceneObject& object) override;

  // Window-pixel centre of the object's widget rectangle; nullopt when the object is not shown
  // (inactive, or not below an active canvas). For scripts that press controls by object path.
  std::optional<glm::vec2> screenCenterOf(const SceneObject& object) const;
  std::optional<PixelRect> screenRectOf(const SceneObject& object) const;
  // The object of the topmost widget that takes a pointer at this window pixel (a button, a
  // slider or a blocking rectangle), nullptr when the pointer would fall through to the game.
  SceneObject* widgetAt(const World& world, glm::vec2 pixel) const;
  // Draws every active canvas, lowest depth first. The renderer's overlay calls it; tests may
  // call it with a Draw2D of their own.
  void draw(const World& world, Draw2D& draw);

  // --- registration, by the components themselves ---
  void addRoot(UiRoot& root);
  void removeRoot(UiRoot& root);
  void addTween(UiTween& tween);
  void removeTween(UiTween& tween);
  void addBubble(MessageBubble& bubble);
  void removeBubble(MessageBubble& bubble);

 private:
  struct Hit {
    Button* button = nullptr;
    Slider* slider = nullptr;
  };
  // One shown object of a canvas, in drawing order, with its frame and its UI components.
  struct Node {
    SceneObject* object = nullptr;
    UiFrame frame;
    const UiRect* rect = nullptr;
    const Sprite* sprite = nullptr;
    const Label* label = nullptr;
    const ProgressBar* bar = nullptr;
    Slider* slider = nullptr;
    Button* button = nullptr;
  };
  static void classify(SceneObject& object, Node& node);
  void collect(const World& world, std::vector<Node>& out) const;
  void collectChildren(const Node& parent, std::vector<Node>& out) const;
  std::vector<UiRoot*> sortedCanvases() const;
  // The nodes that take pointers (buttons, sliders, blocking rects), in drawing order.
  std::vector<Node> targets(const World& world) const;
  static Hit hitAt(const std::vector<Node>& targets, const World& world, glm::vec2 pixel);
  // True when the event changed anything (a handler ran, a hover moved, a slider moved).
  bool handlePointer(World& world, const std::vector<Node>& targets, const PointerEvent& e);
  void setHover(int pointerId, Button* button);
  float sliderFraction(const World& world, const Slider& slider, glm::vec2 pixel) const;

  void drawSprite(const Node& n, const World& w, Draw2D& d) const;
  void drawBar(const Node& n, const World& w, Draw2D& d) const;
  void drawLabel(const Label& l, const UiFrame& f, const World& w, Draw2D& d);

  std::vector<UiRoot*> roots_;
  std::vector<UiTween*> tweens_;  // nullptr once removed during a step
  std::vector<MessageBubble*> bubbles_;
  std::map<int, Ref<Button>> pressed_;
  std::map<int, Ref<Slider>> dragging_;
  std::map<int, Ref<Button>> hovered_;
  std::vector<int> fingersDown_;
  // Shared with the label pictures, which render their text again when the Renderer dropped it.
  std::shared_ptr<TextRasterizer> text_;
  std::unique_ptr<UiOverlay> overlay_;
  Renderer* overlayHost_ = nullptr;
};

}  // namespace engine
