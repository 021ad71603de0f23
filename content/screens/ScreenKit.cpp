/*
 * Draws the interface's pictures in code and builds the widgets that use them. A picture starts as
 * a signed distance function or a pixel loop, becomes an Image and goes through finish, which
 * makes a texture that can be drawn again later. Finished pictures stay in static variables or,
 * for rounded panels, in a cache, so repeated calls share them. The builders rest on widget and
 * screenRoot, which create an object with its rectangle; panels, buttons and captions then add
 * sprites, handlers and labels, and the press sound goes on once the Button exists.
 */
#include "content/screens/ScreenKit.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <tuple>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiRect.h"
#include "sound/Sound_Button.h"

namespace content::kit {
namespace {

using engine::Image;
using engine::SceneObject;

float clamp01(float v) {
  return std::clamp(v, 0.0f, 1.0f);
}

// Coverage of a pixel by a shape at signed distance d (pixels, negative inside).
float cover(float d) {
  // On the outline d is 0 and the pixel counts half; from 0.5 inside it is full and from 0.5
  // outside it is empty, a soft edge one pixel wide.
  return clamp01(0.5f - d);
}

float segmentDistance(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
  const glm::vec2 ab = b - a;
  const float t = clamp01(glm::dot(p - a, ab) / std::max(glm::dot(ab, ab), 1e-6f));
  return glm::length(p - (a + t * ab));
}

// Signed distance to a closed polygon (even-odd inside test).
float polygonDistance(glm::vec2 p, const std::vector<glm::vec2>& poly) {
  float d = 1e9f;
  bool inside = false;
  // j trails i by one and starts at the last point, so the closing edge is included. With no
  // points the loop does not run and the result is a large positive distance.
  for (std::size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
    d = std::min(d, segmentDistance(p, poly[j], poly[i]));
    // Counts the edges that a ray from p towards larger x crosses. The first condition holds for
    // edges with ends on different sides of p.y, so the division below never meets a zero.
    if ((poly[i].y > p.y) != (poly[j].y > p.y) &&
        p.x < (poly[j].x - poly[i].x) * (p.y - poly[i].y) / (poly[j].y - poly[i].y) + poly[i].x)
      inside = !inside;
  }
  return inside ? -d : d;
}

float roundedBoxDistance(glm::vec2 p, glm::vec2 centre, glm::vec2 half, float r) {
  // Inside, the second term gives the distance to the nearest side; near a corner the first gives
  // the distance to the corner's arc. For half {42, 34} and r 10, the centre has q = {-32, -24}
  // and yields -24 - 10 = -34.
  const glm::vec2 q = glm::abs(p - centre) - half + glm::vec2(r);
  return glm::length(glm::max(q, glm::vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - r;
}

glm::u8vec4 grey(float level, float alpha) {
  const auto c = static_cast<uint8_t>(std::lround(clamp01(level) * 255.0f));
  return {c, c, c, static_cast<uint8_t>(std::lround(clamp01(alpha) * 255.0f))};
}

// A kit picture made by `make`: once it is on the GPU its CPU copy goes, and `make` draws it
// again when it is needed (a new GL context, the atlas packed again).
std::shared_ptr<engine::Texture> finish(std::function<Image()> make, const char* name,
                                        engine::TextureWrap wrap = engine::TextureWrap::Clamp,
                                        bool mipmaps = false) {
  // make runs once here and is then moved into the texture for later redraws, so it has to own
  // what it uses: a reference to a caller's local would be dead by then.
  auto t = engine::Texture::create(make(), name);
  t->wrap = wrap;
  t->mipmaps = mipmaps;
  t->releaseAfterUpload(std::move(make));
  return t;
}

// A white shape given by its signed distance, with a darker rim of rimWidth pixels.
template <class Sdf>
Image shape(int w, int h, Sdf sdf, float rimWidth, float rimLevel = 0.62f) {
  Image img(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const glm::vec2 p(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
      const float d = sdf(p);
      const float a = cover(d);
      if (a <= 0.0f) continue;
      // inner is the coverage of the shape shrunk by rimWidth: 0 in the rim, 1 inside it. With a
      // rim of 4, a pixel at d = -2 takes rimLevel and one at d = -10 takes shade. A width of 0
      // means no rim.
      const float inner = rimWidth > 0.0f ? cover(d + rimWidth) : 1.0f;
      // Light from above: the top is full white, the bottom a little darker.
      const float shade = 1.0f - 0.16f * (static_cast<float>(y) / static_cast<float>(h));
      img.set(x, y, grey(rimLevel + (shade - rimLevel) * inner, a));
    }
  return img;
}

std::vector<glm::vec2> starPoints(glm::vec2 c, float outer, float inner) {
  std::vector<glm::vec2> pts;
  for (int i = 0; i < 10; ++i) {
    const float r = (i % 2 == 0) ? outer : inner;
    // Ten points 36 degrees apart, tips and notches in turn. The first is at -90 degrees, which
    // points up because y grows downwards.
    const float a = -1.5707963f + static_cast<float>(i) * 0.6283185f;
    pts.push_back(c + r * glm::vec2(std::cos(a), std::sin(a)));
  }
  return pts;
}

}  // namespace

Image roundedPanelImage(int width, int height, float radius, bool rim) {
  const int w = std::max(width, 1);
  const int h = std::max(height, 1);
  const glm::vec2 half(static_cast<float>(w) * 0.5f, static_cast<float>(h) * 0.5f);
  // The half-pixel inset puts the outline through the centres of the border pixels, so they are
  // half covered and the edge stays soft. radius is in pixels of the picture, not in widget units.
  Image img = shape(
      w, h,
      [&](glm::vec2 p) { return roundedBoxDistance(p, half, half - glm::vec2(0.5f), radius); },
      rim ? 2.0f : 0.0f);
  // A thin highlight under the top rim gives buttons their glossy edge.
  if (rim)
    for (int x = 0; x < w; ++x) {
      const int y = 3;
      glm::u8vec4 c = img.at(x, y);
      // The alpha test leaves out the soft pixels at the rounded corners. Row 3 needs a picture at
      // least 4 high; panelPixels gives 8 or more.
      if (c.a > 200) img.set(x, y, grey(1.0f, c.a / 255.0f));
    }
  return img;
}

namespace {

// The picture's size and corner radius in pixels for a widget of this size: half the widget's
// resolution, the radius at most half the shorter side.
struct PanelPixels {
  int width, height;
  float radius;
};

PanelPixels panelPixels(glm::vec2 size, float radius) {
  PanelPixels p;
  p.width = std::max(8, static_cast<int>(std::lround(std::min(size.x, 16384.0f) * 0.5f)));
  p.height = std::max(8, static_cast<int>(std::lround(std::min(size.y, 16384.0f) * 0.5f)));
  // The sides are at least 8 pixels, so the upper bound is at least 4 and stays above the lower
  // bound of 1, as std::clamp requires.
  const float r =
      std::clamp(radius * 0.5f, 1.0f, static_cast<float>(std::min(p.width, p.height)) * 0.5f);
  // In sixteenths of a pixel, so that near radii share a picture.
  p.radius = static_cast<float>(std::lround(r * 16.0f)) / 16.0f;
  return p;
}

// The columns of a corner: those left of the centre, where the outline still bends.
int cornerColumns(float radiusPixels) {
  return static_cast<int>(std::ceil(radiusPixels));
}

// The shading runs down the whole height (and the rim's highlight sits a fixed row below the
// top), so a picture is as high as its widget at half resolution and only its width is cut
// down: two corners and two columns of the middle, stretched sideways when drawn. A widget
// hardly wider than its two corners keeps a picture of its own width, drawn whole.
std::shared_ptr<engine::Texture> roundedPanelPicture(PanelPixels px, bool rim) {
  static std::map<std::tuple<int, int, float, bool>, std::shared_ptr<engine::Texture>> cache;
  const int narrow = 2 * cornerColumns(px.radius) + 2;
  // The key takes this width, not the widget's, so wide panels of the same height, radius and rim
  // share one picture.
  const int w = narrow < px.width ? narrow : px.width;
  auto key = std::make_tuple(w, px.height, px.radius, rim);
  if (auto it = cache.find(key); it != cache.end()) return it->second;
  auto t =
      finish([w, h = px.height, r = px.radius, rim] { return roundedPanelImage(w, h, r, rim); },
             "roundedPanel");
  cache[key] = t;
  return t;
}

}  // namespace

void roundedPanel(engine::Sprite& sprite, glm::vec2 size, float radius, bool rim) {
  const PanelPixels px = panelPixels(size, radius);
  sprite.texture = roundedPanelPicture(px, rim);
  // For a button of 400 by 104 with radius 30, the full picture is 200 by 52 with a radius of 15.
  // The one made is 2 * 15 + 2 = 32 wide, so 15 columns at each side keep their shape, and
  // unitsPerPixel is 400 / 200 = 2. A picture drawn whole needs no border and gets 0.
  const int side = sprite.texture->width() < px.width ? cornerColumns(px.radius) : 0;
  sprite.sliceBorder = glm::vec4(static_cast<float>(side), 0.0f, static_cast<float>(side), 0.0f);
  // One picture pixel is as wide as one of the full-size picture's.
  sprite.unitsPerPixel = std::max(size.x, 1.0f) / static_cast<float>(px.width);
}

std::shared_ptr<engine::Texture> disc() {
  static auto t = finish(
      [] {
        return shape(
            128, 128, [](glm::vec2 p) { return glm::length(p - glm::vec2(64.0f)) - 62.0f; }, 4.0f);
      },
      "disc");
  return t;
}

std::shared_ptr<engine::Texture> star() {
  static auto t = finish(
      [] {
        // A star with its tip up reaches 62 above its centre but about 50 below it, so the centre
        // sits lower than the middle, at 67. Subtracting 1.5 from the distance grows the shape and
        // rounds its tips.
        const auto pts = starPoints({64.0f, 67.0f}, 62.0f, 26.0f);
        return shape(
            128, 128, [&](glm::vec2 p) { return polygonDistance(p, pts) - 1.5f; }, 5.0f, 0.7f);
      },
      "star");
  return t;
}

std::shared_ptr<engine::Texture> starHollow() {
  static auto t = finish(
      [] {
        const auto pts = starPoints({64.0f, 67.0f}, 60.0f, 25.0f);
        Image img(128, 128);
        for (int y = 0; y < 128; ++y)
          for (int x = 0; x < 128; ++x) {
            const glm::vec2 p(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            const float d = polygonDistance(p, pts);
            // A dark star socket with a light rim.
            const float a = cover(d);
            if (a <= 0.0f) continue;
            const float rim = 1.0f - cover(d + 5.0f);
            img.set(x, y, grey(0.25f + 0.6f * rim, a * (0.55f + 0.45f * rim)));
          }
        return img;
      },
      "starHollow");
  return t;
}

std::shared_ptr<engine::Texture> padlock() {
  static auto t = finish(
      [] {
        auto sdf = [](glm::vec2 p) {
          const float body = roundedBoxDistance(p, {64.0f, 86.0f}, {42.0f, 34.0f}, 10.0f);
          // The shackle: a half ring above the body.
          const glm::vec2 c(64.0f, 52.0f);
          // A ring of radius 26 and thickness 16. The body's top edge is at 86 - 34 = 52, level
          // with the ring's centre, so the ring's upper half stands out above the body.
          float ring = std::abs(glm::length(p - c) - 26.0f) - 8.0f;
          if (p.y > c.y)
            ring = std::max(ring, std::min(std::abs(p.x - 38.0f), std::abs(p.x - 90.0f)) - 8.0f);
          if (p.y > 70.0f) ring = 1e9f;
          return std::min(body, ring);
        };
        Image img = shape(128, 128, sdf, 4.0f, 0.55f);
        // Keyhole.
        for (int y = 0; y < 128; ++y)
          for (int x = 0; x < 128; ++x) {
            const glm::vec2 p(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            const float hole = std::min(glm::length(p - glm::vec2(64.0f, 82.0f)) - 8.0f,
                                        roundedBoxDistance(p, {64.0f, 96.0f}, {3.5f, 10.0f}, 2.0f));
            const float k = cover(hole);
            if (k > 0.0f) {
              glm::u8vec4 c = img.at(x, y);
              // Blends the keyhole over the drawn lock: full coverage gives level 0.2, partial
              // coverage mixes it with the grey already there. Red is enough to read because the
              // three channels are equal.
              const float level = (c.r / 255.0f) * (1.0f - k) + 0.2f * k;
              img.set(x, y, grey(level, c.a / 255.0f));
            }
          }
        return img;
      },
      "padlock");
  return t;
}

std::shared_ptr<engine::Texture> chevron(bool right) {
  static std::shared_ptr<engine::Texture> made[2];
  auto& t = made[right ? 1 : 0];
  if (!t) {
    // s mirrors the shape about x = 64: the right arrow has its tip at 86 and its ends at 46, the
    // left one at 42 and 82.
    const float s = right ? 1.0f : -1.0f;
    const glm::vec2 tip(64.0f + s * 22.0f, 64.0f);
    const glm::vec2 top(64.0f - s * 18.0f, 22.0f);
    const glm::vec2 bottom(64.0f - s * 18.0f, 106.0f);
    t = finish(
        [=] {
          return shape(
              128, 128,
              [&](glm::vec2 p) {
                return std::min(segmentDistance(p, top, tip), segmentDistance(p, tip, bottom)) -
                       14.0f;
              },
              4.0f);
        },
        right ? "chevronRight" : "chevronLeft");
  }
  return t;
}

std::shared_ptr<engine::Texture> verticalFade() {
  static auto t = finish(
      [] {
        Image img(4, 64);
        for (int y = 0; y < 64; ++y)
          for (int x = 0; x < 4; ++x) img.set(x, y, grey(1.0f, static_cast<float>(y) / 63.0f));
        return img;
      },
      "verticalFade");
  return t;
}

std::shared_ptr<engine::Texture> hazardStripes() {
  static auto t = finish(
      [] {
        Image img(64, 64);
        for (int y = 0; y < 64; ++y)
          for (int x = 0; x < 64; ++x) {
            // The pattern repeats every 32 pixels along x and y, which divides 64, so neighbouring
            // copies join without a seam when the texture repeats.
            const bool yellow = ((x + y) / 16) % 2 == 0;
            img.set(x, y, yellow ? glm::u8vec4(250, 196, 40, 255) : glm::u8vec4(28, 26, 24, 255));
          }
        return img;
      },
      "hazardStripes", engine::TextureWrap::Repeat, true);
  return t;
}

void addTap(SceneObject& buttonObject) {
  auto* b = buttonObject.getComponent<engine::Button>();
  if (!b) return;
  auto& tap = buttonObject.addComponent<game::Sound_Button>();
  // The earlier handler is kept and runs after the sound. The Button has to exist before this
  // call, and assigning onPress later removes the sound.
  std::function<void()> before = std::move(b->onPress);
  b->onPress = [&tap, before] {
    tap.ButtonTap();
    if (before) before();
  };
}

SceneObject& widget(engine::World& world, const std::string& name, SceneObject& parent,
                    glm::vec2 pos, glm::vec2 size, glm::vec2 anchor) {
  // Anchor and pivot are the same point, so pos is the distance between matching corners: anchor
  // {1, 1} with pos {-22, -24} puts the top right corner 22 in and 24 down.
  return widget(world, name, parent, pos, size, anchor, anchor);
}

SceneObject& widget(engine::World& world, const std::string& name, SceneObject& parent,
                    glm::vec2 pos, glm::vec2 size, glm::vec2 anchor, glm::vec2 pivot) {
  SceneObject& o = world.createObject(name, &parent);
  auto& rect = o.addComponent<engine::UiRect>(size);
  rect.anchor = anchor;
  rect.pivot = pivot;
  rect.setPosition(pos);
  return o;
}

SceneObject& screenRoot(engine::World& world, const std::string& name, SceneObject& canvas) {
  SceneObject& o = world.createObject(name, &canvas);
  auto& rect = o.addComponent<engine::UiRect>(glm::vec2(0.0f));
  rect.stretchWidth = true;
  rect.stretchHeight = true;
  return o;
}

SceneObject& fill(engine::World& world, const std::string& name, SceneObject& parent,
                  glm::vec4 color, bool blocksPointer) {
  SceneObject& o = screenRoot(world, name, parent);
  o.getComponent<engine::UiRect>()->blocksPointer = blocksPointer;
  o.addComponent<engine::Sprite>(color);
  return o;
}

engine::Label& text(SceneObject& object, const std::string& value, float size, glm::vec4 color,
                    bool bold) {
  auto& l = object.addComponent<engine::Label>(value, size);
  l.color = color;
  l.bold = bold;
  l.outline = bold ? std::max(2.0f, size * 0.055f) : 1.5f;
  l.outlineColor = kInk;
  return l;
}

engine::Label& caption(engine::World& world, SceneObject& parent, const std::string& value,
                       float size, glm::vec4 color, bool bold) {
  SceneObject& o = screenRoot(world, "Text", parent);
  return text(o, value, size, color, bold);
}

SceneObject& panel(engine::World& world, const std::string& name, SceneObject& parent,
                   glm::vec2 pos, glm::vec2 size, glm::vec2 anchor, glm::vec4 color) {
  SceneObject& o = widget(world, name, parent, pos, size, anchor);
  auto& sprite = o.addComponent<engine::Sprite>(color);
  roundedPanel(sprite, size, 28.0f, false);
  o.getComponent<engine::UiRect>()->blocksPointer = true;
  return o;
}

SceneObject& button(engine::World& world, const std::string& name, SceneObject& parent,
                    glm::vec2 pos, glm::vec2 size, const std::string& label, glm::vec4 color,
                    std::function<void()> onClick, glm::vec2 anchor) {
  SceneObject& o = widget(world, name, parent, pos, size, anchor);
  auto& sprite = o.addComponent<engine::Sprite>(color);
  // Radius and label size follow the height up to a limit: a height of 80 gives 25.6 and 36.8, a
  // height of 104 reaches the limits 30 and 44.
  roundedPanel(sprite, size, std::min(size.y * 0.32f, 30.0f));
  auto& b = o.addComponent<engine::Button>();
  b.onClick = std::move(onClick);
  addTap(o);
  caption(world, o, label, std::min(size.y * 0.46f, 44.0f));
  return o;
}

SceneObject& roundButton(engine::World& world, const std::string& name, SceneObject& parent,
                         glm::vec2 pos, float diameter, const std::string& glyph, glm::vec4 color,
                         std::function<void()> onClick, glm::vec2 anchor,
                         std::shared_ptr<engine::Texture> picture) {
  SceneObject& o = widget(world, name, parent, pos, {diameter, diameter}, anchor);
  auto& sprite = o.addComponent<engine::Sprite>(color);
  sprite.texture = disc();
  auto& b = o.addComponent<engine::Button>();
  // Tested before the move, since a moved-from std::function may or may not be empty. A round
  // button without a handler at this point gets no tap sound, and setting onClick later does not
  // add it; button() adds the sound in either case.
  const bool clickable = static_cast<bool>(onClick);
  b.onClick = std::move(onClick);
  if (clickable) addTap(o);
  if (picture) {
    image(world, "Icon", o, {0, 0}, glm::vec2(diameter * 0.56f), std::move(picture));
  } else if (!glyph.empty()) {
    caption(world, o, glyph, diameter * 0.5f);
  }
  return o;
}

SceneObject& image(engine::World& world, const std::string& name, SceneObject& parent,
                   glm::vec2 pos, glm::vec2 size, std::shared_ptr<engine::Texture> picture,
                   glm::vec4 color, glm::vec2 anchor) {
  SceneObject& o = widget(world, name, parent, pos, size, anchor);
  auto& sprite = o.addComponent<engine::Sprite>(color);
  sprite.texture = std::move(picture);
  return o;
}

engine::Label& title(engine::World& world, SceneObject& parent, const std::string& value, float y,
                     float size) {
  // y is the title's middle, measured from the top edge. The garage's -60 at size 66 makes a box
  // 85.8 high, from 17.1 to 102.9 below the edge.
  SceneObject& o =
      widget(world, "Title", parent, {0, y}, {1000, size * 1.3f}, {0.5f, 1.0f}, {0.5f, 0.5f});
  return text(o, value, size, kGold);
}

}  // namespace content::kit
