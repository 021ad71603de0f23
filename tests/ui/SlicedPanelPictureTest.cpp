// The screens' rounded panels and buttons drawn by the real renderer: the narrow shared picture
// drawn sliced must look like the panel's whole picture made at its full size, for the sizes the
// screens use, at window shapes from 4:3 to 21:9 and at smaller and larger windows.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "content/screens/ScreenKit.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiRoot.h"
#include "engine/ui/UiSystem.h"
#include "render/GlFixture.h"

using namespace engine;

namespace {

struct PanelCase {
  const char* what;
  glm::vec2 size;
  float radius;
  bool rim;
  glm::vec4 color;
};

// The looks the screens use (content/screens, content/replay).
const PanelCase kPanels[] = {
    {"instructions panel", {880, 580}, 28, false, content::kit::kGlass},
    {"pause panel", {520, 560}, 28, false, content::kit::kGlass},
    {"quit panel", {640, 330}, 28, false, content::kit::kGlass},
    {"replay bar", {1000, 110}, 28, false, content::kit::kGlass},
    {"timer box", {300, 70}, 22, false, content::kit::kGlass},
    {"slider track", {452, 34}, 16, false, content::kit::kGlass},
    {"big button", {400, 96}, 30, true, content::kit::kGreen},
    {"menu button", {400, 80}, 25.6f, true, content::kit::kOrange},
    {"small button", {130, 64}, 20.48f, true, content::kit::kBlue},
    {"slow sign", {300, 64}, 20, true, content::kit::kOrange},
    {"level tile", {124, 124}, 26, true, content::kit::kBlue},
    {"narrow button", {60, 64}, 20.48f, true, content::kit::kSteel},
};

// The panel's whole picture at the widget's size, at half resolution, as the screens used to
// make one for every panel.
std::shared_ptr<Texture> wholePicture(const PanelCase& c) {
  const int w = std::max(8, static_cast<int>(std::lround(c.size.x * 0.5f)));
  const int h = std::max(8, static_cast<int>(std::lround(c.size.y * 0.5f)));
  const float r = std::clamp(c.radius * 0.5f, 1.0f, static_cast<float>(std::min(w, h)) * 0.5f);
  auto t = Texture::create(content::kit::roundedPanelImage(w, h, r, c.rim), "whole");
  t->wrap = TextureWrap::Clamp;
  t->mipmaps = false;
  return t;
}

struct SlicedPanelPicture : testgl::GlTest, testing::WithParamInterface<glm::ivec2> {
  void SetUp() override {
    pauseLeakChecks = true;  // the GL driver's own allocations outlive it
    width = GetParam().x;
    height = GetParam().y;
    GlTest::SetUp();
  }
};

TEST_P(SlicedPanelPicture, LooksLikeTheWholePictureAtEverySizeTheScreensUse) {
  SceneObject& canvas = world->createObject("Canvas");
  canvas.addComponent<UiRoot>();
  // A busy backdrop, so that the panels' see-through glass and soft edges count too.
  SceneObject& back = world->createObject("Back", &canvas);
  auto& backRect = back.addComponent<UiRect>(glm::vec2(0.0f));
  backRect.stretchWidth = backRect.stretchHeight = true;
  Image stripes(64, 64);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x)
      stripes.set(
          x, y, ((x + y) / 8) % 2 ? glm::u8vec4(200, 170, 90, 255) : glm::u8vec4(60, 90, 140, 255));
  back.addComponent<Sprite>().texture = Texture::create(std::move(stripes), "stripes");

  UiSystem& ui = world->system<UiSystem>();
  for (const PanelCase& c : kPanels) {
    SCOPED_TRACE(c.what);
    // Off centre by a fraction of a unit, as widgets laid out from an edge are.
    SceneObject& o = world->createObject(c.what, &canvas);
    o.addComponent<UiRect>(c.size).setPosition({13.25f, -7.5f});
    Sprite& s = o.addComponent<Sprite>(c.color);
    const std::shared_ptr<Texture> full = wholePicture(c);
    s.texture = full;
    const Image whole = frames();
    content::kit::roundedPanel(s, c.size, c.radius, c.rim);
    ASSERT_TRUE(s.sliced());
    EXPECT_LT(s.texture->width(), full->width());
    EXPECT_EQ(s.texture->height(), full->height());
    const Image sliced = frames();
    // On the GPU, the shared picture has left the CPU.
    EXPECT_FALSE(s.texture->holdsPixels());
    ASSERT_FALSE(whole.empty());
    ASSERT_EQ(whole.width(), sliced.width());

    const auto rect = ui.screenRectOf(o);
    ASSERT_TRUE(rect);
    const int x0 = std::max(0, static_cast<int>(rect->min.x) - 2);
    const int y0 = std::max(0, static_cast<int>(rect->min.y) - 2);
    const int x1 = std::min(width, static_cast<int>(rect->max.x) + 2);
    const int y1 = std::min(height, static_cast<int>(rect->max.y) + 2);
    double sum = 0;
    int worst = 0, count = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) {
        const glm::ivec4 a(whole.at(x, y)), b(sliced.at(x, y));
        for (int k = 0; k < 3; ++k) {
          const int d = std::abs(a[k] - b[k]);
          sum += d;
          worst = std::max(worst, d);
          ++count;
        }
      }
    const double mean = sum / std::max(count, 1);
    EXPECT_LT(mean, 0.2) << "worst " << worst;
    EXPECT_LE(worst, 8);
    world->destroy(o);
    world->flushDestroyed();
  }
}

TEST(SlicedPanelLook, WidgetsOfOneHeightAndRadiusShareOnePictureWhateverTheirWidth) {
  Sprite wide, narrow, taller, plain;
  content::kit::roundedPanel(wide, {400, 80}, 25.6f);
  content::kit::roundedPanel(narrow, {130, 80}, 25.6f);
  content::kit::roundedPanel(taller, {130, 96}, 25.6f);
  content::kit::roundedPanel(plain, {400, 80}, 25.6f, false);
  EXPECT_EQ(wide.texture, narrow.texture);
  EXPECT_NE(wide.texture, taller.texture);  // the shading runs down the whole height
  EXPECT_NE(wide.texture, plain.texture);   // no rim
  // Corners of 13 columns (a radius of 12.8 pixels) and two of the middle, 40 rows high.
  EXPECT_EQ(wide.texture->width(), 28);
  EXPECT_EQ(wide.texture->height(), 40);
  EXPECT_EQ(wide.sliceBorder, glm::vec4(13, 0, 13, 0));
  EXPECT_FLOAT_EQ(wide.unitsPerPixel, 2.0f);
}

// 4:3, 16:9 and 21:9 at the canvas's own 720 rows, a small 16:9 window (the picture
// shrunk) and a tall one (magnified).
INSTANTIATE_TEST_SUITE_P(Windows, SlicedPanelPicture,
                         testing::Values(glm::ivec2(960, 720), glm::ivec2(1280, 720),
                                         glm::ivec2(1680, 720), glm::ivec2(640, 360),
                                         glm::ivec2(1920, 1080)),
                         [](const testing::TestParamInfo<glm::ivec2>& info) {
                           return std::to_string(info.param.x) + "x" + std::to_string(info.param.y);
                         });

}  // namespace
