// Sliced sprites as the canvases hand them to the renderer, recorded without a GPU: the nine
// pieces' rectangles and picture parts, corners that keep their size, shrinking below the
// borders, mirroring and scaling, and pointers hitting the whole rectangle.
#include <vector>

#include <gtest/gtest.h>

#include "QuadRecorder.h"
#include "UiTestScene.h"
#include "engine/core/Transform.h"
#include "engine/render/Draw2D.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"
#include "engine/ui/Sprite.h"

using namespace engine;

namespace {

using testui::Recorder;

// A 16x8 picture with borders of different widths on every side, so a swapped side shows.
constexpr float kLeft = 4, kBottom = 2, kRight = 6, kTop = 3;

struct SlicedSprite : UiTestScene {
  std::shared_ptr<Texture> picture = Texture::create(Image(16, 8), "sliced");

  Sprite& sliced(SceneObject& o, float unitsPerPixel = 2.0f) {
    Sprite& s = o.addComponent<Sprite>();
    s.texture = picture;
    s.sliceBorder = {kLeft, kBottom, kRight, kTop};
    s.unitsPerPixel = unitsPerPixel;
    return s;
  }
  std::vector<Quad2D> drawn() {
    Recorder r;
    ui().draw(world, r);
    return r.quads;
  }
  // Expects the quads to tile the grid given by column and row edges (pixels, left to right and
  // top to bottom) with these picture coordinates, top row first; empty cells are skipped.
  static void expectGrid(const std::vector<Quad2D>& q, const std::vector<float>& xs,
                         const std::vector<float>& ys, const std::vector<float>& us,
                         const std::vector<float>& vs) {
    std::size_t i = 0;
    for (std::size_t r = 0; r + 1 < ys.size(); ++r)
      for (std::size_t c = 0; c + 1 < xs.size(); ++c) {
        if (xs[c + 1] <= xs[c] || ys[r + 1] <= ys[r]) continue;
        ASSERT_LT(i, q.size()) << "row " << r << " column " << c;
        SCOPED_TRACE(testing::Message() << "row " << r << " column " << c);
        EXPECT_NEAR(q[i].min.x, xs[c], 1e-3f);
        EXPECT_NEAR(q[i].max.x, xs[c + 1], 1e-3f);
        EXPECT_NEAR(q[i].min.y, ys[r], 1e-3f);
        EXPECT_NEAR(q[i].max.y, ys[r + 1], 1e-3f);
        EXPECT_NEAR(q[i].uvMin.x, us[c], 1e-6f);
        EXPECT_NEAR(q[i].uvMax.x, us[c + 1], 1e-6f);
        EXPECT_NEAR(q[i].uvMin.y, vs[r], 1e-6f);
        EXPECT_NEAR(q[i].uvMax.y, vs[r + 1], 1e-6f);
        ++i;
      }
    EXPECT_EQ(i, q.size());
  }
};

// The picture's own slice lines, the same at every size.
const std::vector<float> kUs{0, kLeft / 16, 1 - kRight / 16, 1};
const std::vector<float> kVs{0, kTop / 8, 1 - kBottom / 8, 1};

TEST_F(SlicedSprite, CornersKeepTheirSizeWhileEdgesAndCentreStretch) {
  // 1 unit is 1 pixel here; one picture pixel covers 2 units.
  for (glm::vec2 size : {glm::vec2(200, 100), glm::vec2(400, 60), glm::vec2(21, 11)}) {
    SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
    SceneObject& o = widget("Panel", {0, 0}, size);
    Sprite& s = sliced(o);
    s.color = {0.2f, 0.4f, 0.6f, 0.5f};
    const float x0 = 640 - size.x / 2, x1 = 640 + size.x / 2;
    const float y0 = 360 - size.y / 2, y1 = 360 + size.y / 2;
    auto q = drawn();
    ASSERT_EQ(q.size(), 9u);
    expectGrid(q, {x0, x0 + 2 * kLeft, x1 - 2 * kRight, x1},
               {y0, y0 + 2 * kTop, y1 - 2 * kBottom, y1}, kUs, kVs);
    for (const Quad2D& piece : q) {
      EXPECT_EQ(piece.texture, picture);
      EXPECT_EQ(piece.color, s.color);
    }
    world.destroy(o);
    world.flushDestroyed();
  }
}

TEST_F(SlicedSprite, ARectangleSmallerThanItsBordersShrinksTheCornersInProportion) {
  struct Case {
    glm::vec2 size;
    std::vector<float> xs, ys;  // pixel edges, from the centre at (640, 360)
  };
  // Borders: 8 + 12 units across, 6 + 4 down.
  const Case cases[] = {
      // Narrower than 20: left and right keep their 8:12 share and the middle column goes.
      {{15, 40}, {-7.5f, -1.5f, -1.5f, 7.5f}, {-20, -14, 16, 20}},
      // Lower than 10 as well: only the four corners are left.
      {{15, 5}, {-7.5f, -1.5f, -1.5f, 7.5f}, {-2.5f, 0.5f, 0.5f, 2.5f}},
      // Exactly the borders: no middle, corners full size.
      {{20, 10}, {-10, -2, -2, 10}, {-5, 1, 1, 5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.size.x << "x" << c.size.y);
    SceneObject& o = widget("Small", {0, 0}, c.size);
    sliced(o);
    std::vector<float> xs, ys;
    for (float x : c.xs) xs.push_back(640 + x);
    for (float y : c.ys) ys.push_back(360 + y);
    expectGrid(drawn(), xs, ys, kUs, kVs);
    world.destroy(o);
    world.flushDestroyed();
  }
}

TEST_F(SlicedSprite, MirroredWidgetsSwapTheBordersAndScaledOnesScaleTheCorners) {
  SceneObject& o = widget("Mirrored", {0, 0}, {200, 100});
  sliced(o);
  // A pop-up tween at half size, mirrored left to right: the right border (6 px) comes first,
  // one picture pixel covers 1 unit, and the picture runs backwards across.
  o.transform().setLocalScale({-0.5f, 0.5f, 1.0f});
  expectGrid(drawn(), {590, 596, 686, 690}, {335, 338, 383, 385},
             {1, 1 - kRight / 16, kLeft / 16, 0}, kVs);

  // Upside down: the bottom border (2 px) at the top, the picture's rows backwards.
  o.transform().setLocalScale({1.0f, -1.0f, 1.0f});
  expectGrid(drawn(), {540, 548, 728, 740}, {310, 314, 404, 410}, kUs,
             {1, 1 - kBottom / 8, kTop / 8, 0});
}

TEST_F(SlicedSprite, UnslicedSpritesStayOneQuadAndPointersHitTheWholeRectangle) {
  // No borders: one quad with the sprite's own picture part, as ever.
  SceneObject& plain = widget("Plain", {-300, 0}, {200, 100});
  Sprite& p = plain.addComponent<Sprite>();
  p.texture = picture;
  p.uvMin = {0.25f, 0.0f};
  p.uvMax = {0.75f, 2.0f};
  // Borders but no picture: a plain coloured rectangle.
  SceneObject& flat = widget("Flat", {0, 0}, {100, 100});
  Sprite& f = flat.addComponent<Sprite>(glm::vec4(1, 0, 0, 1));
  f.sliceBorder = {4, 4, 4, 4};
  auto q = drawn();
  ASSERT_EQ(q.size(), 2u);
  EXPECT_EQ(q[0].min, glm::vec2(240, 310));
  EXPECT_EQ(q[0].max, glm::vec2(440, 410));
  EXPECT_EQ(q[0].uvMin, glm::vec2(0.25f, 0.0f));
  EXPECT_EQ(q[0].uvMax, glm::vec2(0.75f, 2.0f));
  EXPECT_EQ(q[1].min, glm::vec2(590, 310));
  EXPECT_EQ(q[1].max, glm::vec2(690, 410));
  EXPECT_EQ(q[1].texture, nullptr);

  // A sliced button takes a press on the very corner of its rectangle, where its rounded
  // picture is clear.
  world.destroy(plain);
  world.destroy(flat);
  world.flushDestroyed();
  SceneObject& o = widget("Button", {300, 0}, {200, 100});
  sliced(o, 10.0f);
  ButtonLog log;
  log.bind(o.addComponent<Button>());
  pointer(0, PointerPhase::Down, px({300 + 99.5f, 49.5f}));
  frame();
  pointer(0, PointerPhase::Up, px({300 + 99.5f, 49.5f}));
  frame();
  EXPECT_EQ(log.click, 1);
}

}  // namespace
