/*
 * Flattens the active canvases into a list of nodes in drawing order and uses that order twice:
 * drawing walks it forwards, pointer hits search it backwards, so what is drawn last is hit first.
 * The lists hold raw pointers and are rebuilt for each use, not kept between frames. What lasts is
 * the registered roots, tweens and bubbles, and the maps from a pointer id to what it hovers,
 * presses or drags. Handlers can change the hierarchy while they run, so the press and hover maps
 * are updated before a button is told, and tweens and bubbles leave holes instead of shifting the
 * list.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/Draw2D.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextRasterizer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/MessageBubble.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiComponent.h"
#include "engine/ui/UiOverlay.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiRoot.h"
#include "engine/ui/UiTween.h"

namespace engine {
namespace {

// Closes the gap at once, so it suits the roots but not a list that is being stepped by index.
template <class T>
void eraseValue(std::vector<T*>& list, const T* value) {
  list.erase(std::remove(list.begin(), list.end(), value), list.end());
}

// Clamped before the conversion because a byte cannot hold more than 255: 1.2 would become 306. A
// channel of 0.8 gives 204.
glm::u8vec4 toBytes(glm::vec4 c) {
  c = glm::clamp(c, glm::vec4(0.0f), glm::vec4(1.0f));
  return glm::u8vec4(glm::round(c * 255.0f));
}

// Pointer 0 hovers without being down and goes on hovering after its release; other ids hover only
// between down and up.
bool isMouse(int pointerId) {
  return pointerId == 0;
}

// Whole pixels from a size in units, kept in a range the text code can take (NaN gives lo).
int pixels(float units, float ppu, int lo, int hi) {
  const float v = units * ppu;
  // Negated so that NaN, which fails every comparison, returns here. Both bounds are checked
  // before rounding, so the result fits an int; 32 units at 1.5 pixels per unit give 48.
  if (!(v > static_cast<float>(lo))) return lo;
  if (v >= static_cast<float>(hi)) return hi;
  return static_cast<int>(std::lround(v));
}

// Fraction of the bar's length at a point in canvas units.
float barFraction(BarDirection dir, const UiFrame& f, glm::vec2 p) {
  // The corners come sorted even under a negative scale, so a direction means the same on screen
  // for a mirrored bar. With the left edge at 100 and a width of 200, a point at 150 gives 0.25
  // left to right and 0.75 right to left; a point at 320 gives 1.1, past the end.
  const glm::vec2 lo = f.min();
  const glm::vec2 size = f.size();
  // An axis without extent gives 0 instead of dividing by zero.
  const float fx = size.x > 0 ? (p.x - lo.x) / size.x : 0.0f;
  const float fy = size.y > 0 ? (p.y - lo.y) / size.y : 0.0f;
  switch (dir) {
    case BarDirection::LeftToRight:
      return fx;
    case BarDirection::RightToLeft:
      return 1.0f - fx;
    case BarDirection::BottomToTop:
      return fy;
    case BarDirection::TopToBottom:
      return 1.0f - fy;
  }
  return fx;
}

// The filled part of a bar in canvas units.
void fillRect(BarDirection dir, const UiFrame& f, float value, glm::vec2& lo, glm::vec2& hi) {
  // Starts from the whole bar and moves only the edge where the fill ends, which drawBar also uses
  // to place the thumb. A bar from 100 to 300 at 0.25 fills 100 to 150 left to right, or 250 to
  // 300 right to left.
  lo = f.min();
  hi = f.max();
  const glm::vec2 size = f.size();
  switch (dir) {
    case BarDirection::LeftToRight:
      hi.x = lo.x + size.x * value;
      break;
    case BarDirection::RightToLeft:
      lo.x = hi.x - size.x * value;
      break;
    case BarDirection::BottomToTop:
      hi.y = lo.y + size.y * value;
      break;
    case BarDirection::TopToBottom:
      lo.y = hi.y - size.y * value;
      break;
  }
}

void quadUnits(Draw2D& d, const World& w, glm::vec2 lo, glm::vec2 hi, glm::vec4 color,
               const std::shared_ptr<Texture>& texture, glm::vec2 uvMin = {0, 0},
               glm::vec2 uvMax = {1, 1}, bool joined = false) {
  // Drops invisible and empty quads here, so callers can pass an empty fill (value 0) or a fully
  // faded widget without checking.
  if (color.a <= 0.0f || hi.x <= lo.x || hi.y <= lo.y) return;
  // Units have y up and pixels y down, so the lower corner in units is not the upper left in
  // pixels; the corners are sorted again below.
  const glm::vec2 a = UiLayout::toPixels(lo, w.screen());
  const glm::vec2 b = UiLayout::toPixels(hi, w.screen());
  Quad2D q;
  q.min = glm::min(a, b);
  q.max = glm::max(a, b);
  q.color = color;
  q.texture = texture;
  q.uvMin = uvMin;
  q.uvMax = uvMax;
  q.joined = joined;
  d.quad(q);
}

}  // namespace

UiSystem::UiSystem() = default;
// The overlay is not taken back from the renderer here: at the World's end the renderer may
// already be gone, and it draws nothing after that anyway.
UiSystem::~UiSystem() = default;

// ---------------------------------------------------------------------------------------------
// Registration

void UiSystem::addRoot(UiRoot& root) {
  // Adding twice keeps one entry, so a canvas cannot be drawn twice.
  if (std::find(roots_.begin(), roots_.end(), &root) == roots_.end()) roots_.push_back(&root);
}
void UiSystem::removeRoot(UiRoot& root) {
  eraseValue(roots_, &root);
}

void UiSystem::addTween(UiTween& tween) {
  // A tween added while others are being stepped goes to the end, beyond the count onUpdate took,
  // and gets its first step on the next update.
  if (std::find(tweens_.begin(), tweens_.end(), &tween) == tweens_.end()) tweens_.push_back(&tween);
}
void UiSystem::removeTween(UiTween& tween) {
  // Removal may happen while the tweens are being stepped: leave a hole, compacted afterwards.
  std::replace(tweens_.begin(), tweens_.end(), &tween, static_cast<UiTween*>(nullptr));
}

void UiSystem::addBubble(MessageBubble& bubble) {
  if (std::find(bubbles_.begin(), bubbles_.end(), &bubble) == bubbles_.end())
    bubbles_.push_back(&bubble);
}
void UiSystem::removeBubble(MessageBubble& bubble) {
  // A message that ends hides its own object, so this can be reached from inside onUpdate's loop
  // over the bubbles; hence a hole here too.
  std::replace(bubbles_.begin(), bubbles_.end(), &bubble, static_cast<MessageBubble*>(nullptr));
}

void UiSystem::onObjectFreed(World&, SceneObject& object) {
  // Components leave in onDisable; this only guards against one that never got there.
  auto owned = [&](const Component* c) { return c && &c->gameObject() == &object; };
  // Roots can be erased outright because no handler runs while they are walked; tweens and bubbles
  // may be in the middle of a step and get holes, which the null check in the test above skips.
  roots_.erase(std::remove_if(roots_.begin(), roots_.end(), owned), roots_.end());
  std::replace_if(tweens_.begin(), tweens_.end(), owned, static_cast<UiTween*>(nullptr));
  std::replace_if(bubbles_.begin(), bubbles_.end(), owned, static_cast<MessageBubble*>(nullptr));
}

// ---------------------------------------------------------------------------------------------
// Walking the canvases in drawing order

std::vector<UiRoot*> UiSystem::sortedCanvases() const {
  std::vector<UiRoot*> out;
  for (UiRoot* r : roots_)
    // A canvas inside another is laid out as part of the outer one.
    if (r->isActiveAndEnabled() && UiLayout::canvasOf(r->gameObject()) == r) out.push_back(r);
  // Stable, so canvases of equal depth stay in the order in which they registered.
  std::stable_sort(out.begin(), out.end(),
                   [](const UiRoot* a, const UiRoot* b) { return a->depth < b->depth; });
  return out;
}

// Sorts the components into the node's slots in one pass. Disabled components are recorded too;
// targets() and draw() check that for themselves, while a disabled rect still takes part in the
// layout.
void UiSystem::classify(SceneObject& object, Node& node) {
  node.object = &object;
  for (const auto& owned : object.components()) {
    // A component already marked destroyed may still be in the list and must not take the slot of
    // a live one.
    if (owned->isDestroyed()) continue;
    auto* c = dynamic_cast<UiComponent*>(owned.get());
    if (!c) continue;
    // The first of each kind counts, as getComponent would find it.
    switch (c->uiKind()) {
      case UiComponent::Kind::Rect:
        if (!node.rect) node.rect = static_cast<const UiRect*>(c);
        break;
      case UiComponent::Kind::Sprite:
        if (!node.sprite) node.sprite = static_cast<const Sprite*>(c);
        break;
      case UiComponent::Kind::Label:
        if (!node.label) node.label = static_cast<const Label*>(c);
        break;
      case UiComponent::Kind::Slider:
        // A slider is also a bar: it fills both slots, so drawBar draws its background and fill
        // and then finds the thumb.
        if (!node.slider) node.slider = static_cast<Slider*>(c);
        [[fallthrough]];
      case UiComponent::Kind::Bar:
        if (!node.bar) node.bar = static_cast<const ProgressBar*>(c);
        break;
      case UiComponent::Kind::Button:
        if (!node.button) node.button = static_cast<Button*>(c);
        break;
    }
  }
}

// Appends the subtree parent first, so children are drawn over their parent. Depth orders siblings
// only, and each takes its whole subtree along: a child of depth 5 under a sibling of depth 0
// still lies below a sibling of depth 1.
void UiSystem::collectChildren(const Node& parent, std::vector<Node>& out) const {
  const auto& children = parent.object->transform().children();
  if (children.empty()) return;
  std::vector<Node> kids;
  kids.reserve(children.size());
  bool layered = false;
  for (Transform* t : children) {
    SceneObject& o = t->gameObject();
    // An inactive object is skipped with everything below it, which hides a whole screen from both
    // drawing and pointers.
    if (!o.activeInHierarchy()) continue;
    Node n;
    classify(o, n);
    if (n.rect && n.rect->depth != 0) layered = true;
    kids.push_back(n);
  }
  // With all depths 0 the hierarchy order already is the drawing order, so the sort is skipped.
  if (layered)
    std::stable_sort(kids.begin(), kids.end(), [](const Node& a, const Node& b) {
      // An object without a rect counts as depth 0, so a sibling with a negative depth goes
      // beneath it.
      return (a.rect ? a.rect->depth : 0) < (b.rect ? b.rect->depth : 0);
    });
  for (Node& n : kids) {
    n.frame = UiLayout::childFrame(parent.frame, *n.object, n.rect);
    out.push_back(n);
    const Node copy = out.back();  // out may grow below
    collectChildren(copy, out);
  }
}

void UiSystem::collect(const World& world, std::vector<Node>& out) const {
  out.clear();
  for (UiRoot* root : sortedCanvases()) {
    Node n;
    classify(root->gameObject(), n);
    n.frame = UiLayout::canvasFrame(world.screen());
    // The canvas frame is the whole screen whatever the root's rect says; only the rect's opacity
    // is taken over, so that fading the root fades the canvas.
    if (n.rect) n.frame.alpha = n.rect->alpha;
    out.push_back(n);
    collectChildren(n, out);
  }
}

// ---------------------------------------------------------------------------------------------
// Pointers

std::vector<UiSystem::Node> UiSystem::targets(const World& world) const {
  // Keeps only the nodes that can stop a pointer, still in drawing order, as hitAt relies on when
  // it searches from the end.
  std::vector<Node> all;
  collect(world, all);
  std::vector<Node> out;
  for (Node& n : all) {
    // Clears the slot in this list's node only, not the component. A disabled button thus lets
    // pointers through, unlike one that is merely not interactable.
    if (n.button && !n.button->isActiveAndEnabled()) n.button = nullptr;
    if (n.slider && !n.slider->isActiveAndEnabled()) n.slider = nullptr;
    const bool blocks = n.rect && n.rect->isActiveAndEnabled() && n.rect->blocksPointer;
    if (n.button || n.slider || blocks) out.push_back(n);
  }
  return out;
}

UiSystem::Hit UiSystem::hitAt(const std::vector<Node>& targets, const World& world,
                              glm::vec2 pixel) {
  // An empty result means either that nothing was there or that the topmost target swallowed the
  // pointer without reacting.
  const glm::vec2 p = UiLayout::toUnits(pixel, world.screen());
  for (auto it = targets.rbegin(); it != targets.rend(); ++it) {
    if (!it->frame.contains(p)) continue;
    Hit hit;
    // On an object with both, the button wins; when it is not interactable the slider stays out of
    // reach too.
    if (it->button && it->button->interactable)
      hit.button = it->button;
    else if (!it->button && it->slider && it->slider->interactable)
      hit.slider = it->slider;
    return hit;  // the topmost target takes the pointer, handled or not
  }
  return {};
}

// Finds the same topmost target as hitAt but returns its object, also for a mere blocker or a
// control that is not interactable.
SceneObject* UiSystem::widgetAt(const World& world, glm::vec2 pixel) const {
  const glm::vec2 p = UiLayout::toUnits(pixel, world.screen());
  const std::vector<Node> all = targets(world);
  for (auto it = all.rbegin(); it != all.rend(); ++it)
    if (it->frame.contains(p)) return it->object;
  return nullptr;
}

float UiSystem::sliderFraction(const World& world, const Slider& slider, glm::vec2 pixel) const {
  std::optional<UiFrame> f = UiLayout::frameOf(slider.gameObject(), world.screen());
  // Outside a canvas there is no rectangle to measure against; the current value is handed back,
  // so the drag leaves the slider where it is.
  if (!f) return slider.value();
  return barFraction(slider.direction, *f, UiLayout::toUnits(pixel, world.screen()));
}

// Moves one pointer's hover to another button, or to none with nullptr, and is where both buttons
// are told of it.
void UiSystem::setHover(int pointerId, Button* button) {
  Button* old = nullptr;
  if (auto it = hovered_.find(pointerId); it != hovered_.end()) old = it->second.get();
  // Repeated moves over the same button end here, so enter and exit are reported only on a change.
  if (old == button) return;
  if (button)
    hovered_[pointerId] = button;
  else
    hovered_.erase(pointerId);
  // The map is already up to date when these run, and the old button hears of the exit before the
  // new one hears of the enter.
  if (old) old->pointerExit(pointerId);
  if (button) button->pointerEnter(pointerId);
}

// Returns true when handlers may have run or a value may have changed, which tells onInput to
// rebuild its targets before the next event.
bool UiSystem::handlePointer(World& world, const std::vector<Node>& targets,
                             const PointerEvent& e) {
  const Hit hit = hitAt(targets, world, e.position);
  const bool fingerDown =
      std::find(fingersDown_.begin(), fingersDown_.end(), e.id) != fingersDown_.end();
  auto hoverChanges = [&](Button* b) {
    auto it = hovered_.find(e.id);
    return (it == hovered_.end() ? nullptr : it->second.get()) != b;
  };
  switch (e.phase) {
    case PointerPhase::Down: {
      // A second down without an up in between: the first press ends first.
      if (auto it = pressed_.find(e.id); it != pressed_.end()) {
        Button* b = it->second.get();
        // Erased before the button is told, so its release handler already finds the pointer free.
        // Passing false makes this a release without a click.
        pressed_.erase(it);
        if (b) b->pointerUp(e.id, false);
      }
      if (auto it = dragging_.find(e.id); it != dragging_.end()) {
        if (Slider* s = it->second.get()) s->endDrag(e.id);
        dragging_.erase(it);
      }
      if (!fingerDown) fingersDown_.push_back(e.id);
      // Hover comes before the press, so a finger landing on a button reports the enter first and
      // then the down.
      setHover(e.id, hit.button);
      if (hit.button) {
        pressed_[e.id] = hit.button;
        hit.button->pointerDown(e.id);
      } else if (hit.slider) {
        // The slider is remembered by pointer id, so later moves reach it even when the pointer
        // has left the bar.
        dragging_[e.id] = hit.slider;
        hit.slider->beginDrag(e.id, sliderFraction(world, *hit.slider, e.position));
      }
      return true;
    }
    case PointerPhase::Move: {
      bool changed = false;
      if (auto it = dragging_.find(e.id); it != dragging_.end())
        if (Slider* s = it->second.get()) {
          s->dragTo(e.id, sliderFraction(world, *s, e.position));
          changed = true;
        }
      // A finger that is not down cannot hover; the check for a change spares onInput a new layout
      // walk for each idle mouse move.
      if ((isMouse(e.id) || fingerDown) && hoverChanges(hit.button)) {
        setHover(e.id, hit.button);
        changed = true;
      }
      return changed;
    }
    case PointerPhase::Up: {
      fingersDown_.erase(std::remove(fingersDown_.begin(), fingersDown_.end(), e.id),
                         fingersDown_.end());
      if (auto it = dragging_.find(e.id); it != dragging_.end()) {
        if (Slider* s = it->second.get()) s->endDrag(e.id);
        dragging_.erase(it);
      }
      if (auto it = pressed_.find(e.id); it != pressed_.end()) {
        Button* b = it->second.get();
        pressed_.erase(it);
        // Counts as inside only when the topmost target is the very button that was pressed, so
        // sliding off, or a panel now covering it, gives no click.
        if (b) b->pointerUp(e.id, hit.button == b);
      }
      // The mouse stays where it is and keeps hovering (what is under it now: the release may
      // have changed the screen); a lifted finger hovers nothing.
      setHover(e.id,
               isMouse(e.id) ? hitAt(this->targets(world), world, e.position).button : nullptr);
      return true;
    }
  }
  return false;
}

void UiSystem::onInput(World& world) {
  // A copy: handlers may queue further events, which belong to the next frame.
  const std::vector<PointerEvent> events = world.input().pointerEvents();
  // Without events the layout walk is skipped altogether.
  if (events.empty()) return;
  // The layout is walked once and again only after an event that may have changed it.
  std::vector<Node> current = targets(world);
  for (const PointerEvent& e : events)
    if (handlePointer(world, current, e)) current = targets(world);
}

// ---------------------------------------------------------------------------------------------
// Tweens and bubbles

void UiSystem::onUpdate(World& world) {
  // Tweens get both the real and the scaled step; bubbles get the real one only, so they keep
  // moving while the game is paused.
  const float realDt = world.time().unscaledDeltaTime();
  const float scaledDt = world.time().deltaTime();
  const int64_t frame = world.time().frameCount();
  // Handlers may enable and disable tweens: step the ones present now, by index.
  const std::size_t n = tweens_.size();
  for (std::size_t i = 0; i < n; ++i)
    if (UiTween* t = tweens_[i]) t->step(realDt, scaledDt, frame);
  // The holes are closed only after the loop, when no index into the list is in use any more.
  tweens_.erase(std::remove(tweens_.begin(), tweens_.end(), nullptr), tweens_.end());
  const std::size_t m = bubbles_.size();
  for (std::size_t i = 0; i < m; ++i)
    if (MessageBubble* b = bubbles_[i]) b->step(realDt, frame);
  bubbles_.erase(std::remove(bubbles_.begin(), bubbles_.end(), nullptr), bubbles_.end());
}

// ---------------------------------------------------------------------------------------------
// Queries

std::optional<PixelRect> UiSystem::screenRectOf(const SceneObject& object) const {
  // Gives no rectangle for anything that would not be on screen: an inactive object, one outside a
  // canvas, or one whose outermost canvas is disabled.
  if (!object.activeInHierarchy()) return std::nullopt;
  UiRoot* canvas = UiLayout::canvasOf(object);
  if (!canvas || !canvas->isActiveAndEnabled()) return std::nullopt;
  std::optional<UiFrame> f = UiLayout::frameOf(object, object.world().screen());
  if (!f) return std::nullopt;
  return UiLayout::toPixels(*f, object.world().screen());
}

std::optional<glm::vec2> UiSystem::screenCenterOf(const SceneObject& object) const {
  std::optional<PixelRect> r = screenRectOf(object);
  if (!r) return std::nullopt;
  return r->center();
}

// ---------------------------------------------------------------------------------------------
// Drawing

void UiSystem::onDraw(World& world) {
  Renderer* renderer = world.findSystem<Renderer>();
  // Runs on each draw, but while the renderer stays the same there is nothing to do, so the
  // overlay is not registered again every frame.
  if (renderer == overlayHost_) return;
  if (!overlay_) overlay_ = std::make_unique<UiOverlay>(*this, world);
  if (overlayHost_ == nullptr && renderer) renderer->addOverlay(overlay_.get());
  overlayHost_ = renderer;
}

void UiSystem::drawSprite(const Node& n, const World& w, Draw2D& d) const {
  const Sprite& s = *n.sprite;
  const UiFrame& f = n.frame;
  glm::vec4 color = s.color;
  // The tint multiplies all four channels: at its default, a colour of 1.0 is drawn at 0.8 while
  // held and its opacity is unchanged.
  if (n.button && n.button->isPressed()) color *= n.button->pressedTint;
  color.a *= f.alpha;
  // Negative scales mirror the picture.
  glm::vec2 uvMin = s.uvMin, uvMax = s.uvMax;
  // The frame's corners are sorted and no longer show the mirroring, so it is put into the uvs.
  // slices() reads the swap from them and exchanges the borders to match.
  if (f.scale.x < 0) std::swap(uvMin.x, uvMax.x);
  if (f.scale.y < 0) std::swap(uvMin.y, uvMax.y);
  if (s.sliced()) {
    for (const Sprite::Slice& p : s.slices(f.min(), f.max(), uvMin, uvMax, f.scale))
      quadUnits(d, w, p.min, p.max, color, s.texture, p.uvMin, p.uvMax, true);
    return;
  }
  quadUnits(d, w, f.min(), f.max(), color, s.texture, uvMin, uvMax);
}

void UiSystem::drawBar(const Node& n, const World& w, Draw2D& d) const {
  const ProgressBar& b = *n.bar;
  const UiFrame& f = n.frame;
  glm::vec4 back = b.backgroundColor;
  back.a *= f.alpha;
  // The background covers the full length and the fill is drawn over it, so a translucent fill
  // lets the background show through.
  quadUnits(d, w, f.min(), f.max(), back, b.backgroundTexture);
  glm::vec2 lo, hi;
  fillRect(b.direction, f, b.value(), lo, hi);
  glm::vec4 fill = b.fillColor;
  fill.a *= f.alpha;
  quadUnits(d, w, lo, hi, fill, b.fillTexture);
  const Slider* slider = n.slider;
  if (!slider) return;
  // The thumb sits on the end of the fill.
  const bool horizontal =
      b.direction == BarDirection::LeftToRight || b.direction == BarDirection::RightToLeft;
  const glm::vec2 barSize = f.size();
  const float thickness = horizontal ? barSize.y : barSize.x;
  // The size given in units has to be scaled here, whereas the thickness used in its place comes
  // from the frame and is scaled already.
  glm::vec2 thumb = slider->thumbSize * glm::abs(f.scale);
  if (thumb.x <= 0) thumb.x = thickness;
  if (thumb.y <= 0) thumb.y = thickness;
  // Centred across the bar; along it, the moving edge of the fill replaces the centre, so half the
  // thumb sticks out beyond the bar at 0 and at 1.
  glm::vec2 c = f.center();
  if (b.direction == BarDirection::LeftToRight) c.x = hi.x;
  if (b.direction == BarDirection::RightToLeft) c.x = lo.x;
  if (b.direction == BarDirection::BottomToTop) c.y = hi.y;
  if (b.direction == BarDirection::TopToBottom) c.y = lo.y;
  glm::vec4 tc = slider->thumbColor;
  tc.a *= f.alpha;
  quadUnits(d, w, c - thumb * 0.5f, c + thumb * 0.5f, tc, slider->thumbTexture);
}

void UiSystem::drawLabel(const Label& l, const UiFrame& f, const World& w, Draw2D& d) {
  // These early returns come before any rasterising, so an empty, fully faded or zero-scaled label
  // costs no picture.
  if (l.text.empty() || f.alpha <= 0.0f) return;
  const float ppu = UiLayout::pixelsPerUnit(w.screen());
  const glm::vec2 scale = glm::abs(f.scale);
  if (scale.x <= 0 || scale.y <= 0) return;
  TextStyle style;
  style.pixelSize = pixels(l.fontSize, ppu, 1, 1024);
  style.bold = l.bold;
  style.color = toBytes(l.color);
  // An outline thinner than a pixel still gets one pixel; only zero or less turns it off.
  style.outline = l.outline > 0 ? pixels(l.outline, ppu, 1, 64) : 0;
  style.outlineColor = toBytes(l.outlineColor);
  // Rasterised at the canvas's pixel size; a scaled label stretches that picture rather than
  // rasterising again on every step of a tween.
  const glm::vec2 boxUnits = f.localMax - f.localMin;
  if (l.wrap && boxUnits.x > 0) style.wrapWidth = pixels(boxUnits.x, ppu, 1, 16384);
  // Zero means no shrinking. Like the picture, the box is measured before the widget's scale, so a
  // scale tween neither changes the fit nor invalidates the cache.
  const float boxPixels = l.shrinkToFit && !l.wrap ? boxUnits.x * ppu : 0.0f;
  Label::Cache& cache = l.cache();
  const TextStyle& was = cache.style;
  // Compares the sizes asked for, not those drawn: a label shrunk from 48 to 36 would otherwise
  // differ from its cached style on every frame and be rasterised each time. The fade is not
  // compared, as it is applied to the quad.
  const bool same = cache.texture && cache.text == l.text &&
                    cache.askedPixelSize == style.pixelSize && cache.boxPixels == boxPixels &&
                    cache.askedOutline == style.outline && was.bold == style.bold &&
                    was.wrapWidth == style.wrapWidth && was.color == style.color &&
                    was.outlineColor == style.outlineColor;
  if (!same) {
    // Created with the first label that needs a picture, then shared by all labels of this system.
    if (!text_) text_ = std::make_shared<TextRasterizer>();
    const int asked = style.pixelSize;
    const int askedOutline = style.outline;
    if (boxPixels > 0.0f) {
      // Too wide for its rectangle (a long word of another language): drawn a little smaller.
      const int fitted = Label::fittedPixelSize(asked, text_->measure(l.text, style).x, boxPixels);
      if (fitted != asked) {
        // The outline shrinks with the text, rounded down but not below one pixel: 3 at a size of
        // 48 fitted to 36 becomes 2.
        if (style.outline > 0) style.outline = std::max(1, style.outline * fitted / asked);
        style.pixelSize = fitted;
      }
    }
    Image image = text_->render(l.text, style);
    if (cache.texture) {
      // The texture object is reused when the text changes; only its image is replaced.
      cache.texture->setImage(std::move(image));
    } else {
      cache.texture = Texture::create(std::move(image), "label");
      cache.texture->mipmaps = false;
      cache.texture->wrap = TextureWrap::Clamp;
    }
    // Once on the GPU the picture can go: the same text in the same style makes it again.
    cache.texture->releaseAfterUpload(
        [text = text_, value = l.text, style] { return text->render(value, style); });
    cache.text = l.text;
    // Holds the fitted size and outline, so the sizes asked for are stored beside it for the
    // comparison above.
    cache.style = style;
    cache.askedPixelSize = asked;
    cache.askedOutline = askedOutline;
    cache.boxPixels = boxPixels;
  }
  // Back from pixels to units, and only here does the widget's scale come in: a picture 300 pixels
  // wide at 1.5 pixels per unit and scale 2 covers 400 units.
  const glm::vec2 sizeUnits =
      glm::vec2(cache.texture->width(), cache.texture->height()) / ppu * scale;
  const glm::vec2 lo = f.min();
  const glm::vec2 hi = f.max();
  glm::vec2 at;  // bottom left of the text, in canvas units
  // Always centred vertically; text taller than the rectangle overflows equally above and below.
  at.y = (lo.y + hi.y) * 0.5f - sizeUnits.y * 0.5f;
  switch (l.align) {
    case TextAlign::Left:
      at.x = lo.x;
      break;
    case TextAlign::Center:
      at.x = (lo.x + hi.x) * 0.5f - sizeUnits.x * 0.5f;
      break;
    case TextAlign::Right:
      at.x = hi.x - sizeUnits.x;
      break;
  }
  // The text and outline colours are already in the picture, so the quad is white and adds only
  // the fade.
  quadUnits(d, w, at, at + sizeUnits, glm::vec4(1.0f, 1.0f, 1.0f, f.alpha), cache.texture);
}

void UiSystem::draw(const World& world, Draw2D& d) {
  std::vector<Node> nodes;
  collect(world, nodes);
  for (const Node& n : nodes) {
    // Within one object the sprite lies at the bottom, the bar over it and the label on top, so a
    // button's caption shows over its picture. A disabled component is left out without hiding the
    // children, which are nodes of their own.
    if (n.sprite && n.sprite->isActiveAndEnabled()) drawSprite(n, world, d);
    if (n.bar && n.bar->isActiveAndEnabled()) drawBar(n, world, d);
    if (n.label && n.label->isActiveAndEnabled()) drawLabel(*n.label, n.frame, world, d);
  }
}

}  // namespace engine
