/*
 * Draws frames with known overlays or clear colours and checks single pixels, the frame's size and
 * the saved PNG. The tests change the fixture's world, screen size or renderer, draw through its
 * frame helpers and compare what comes back. Overlays are registered by address and live on the
 * test's stack, so the tests take them off again at their end.
 */
#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <cstdio>

#include "GlFixture.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Draw2D.h"

namespace {

using namespace engine;
using Screenshot = testgl::GlTest;

// Fills the top left quarter with one untextured colour: on a 320 by 180 frame it ends at (160,
// 90), so (5, 5) lies inside and (300, 170) outside.
struct Solid : Overlay {
  Solid(int order, glm::vec4 c) : order_(order), color(c) {}
  int overlayOrder() const override { return order_; }
  void drawOverlay(Draw2D& d) override { d.quad({{0, 0}, d.size() * 0.5f, color, nullptr}); }
  int order_;
  glm::vec4 color;
};

TEST_F(Screenshot, WritesTheLastFrameAsAnOpaquePng) {
  const std::string path = std::string(TY_TEST_BINARY_DIR) + "/screenshot_test.png";
  // A file left by an earlier run could otherwise be loaded as if this run had written it.
  std::remove(path.c_str());
  EXPECT_FALSE(renderer->writeScreenshot(path));  // nothing drawn yet
  world->createObject("Camera").addComponent<Camera>();
  Solid translucent(0, {1, 0, 0, 0.5f});
  renderer->addOverlay(&translucent);
  ASSERT_TRUE(renderFramesToPng(*world, 3, path));
  const Image saved = Image::load(path);
  const Image live = renderer->readPixels();
  ASSERT_EQ(saved.width(), width);
  ASSERT_EQ(saved.height(), height);
  // PNG loses nothing, so the file and the pixels read back must agree exactly.
  EXPECT_EQ(saved.pixels(), live.pixels());
  // A half-transparent overlay still gives an opaque picture.
  EXPECT_EQ(saved.at(10, 10).a, 255);
  // The overlay is blended with what lies behind it, so its red is compared with an uncovered
  // pixel instead of a fixed value.
  EXPECT_GT(saved.at(10, 10).r, saved.at(300, 170).r);
  renderer->removeOverlay(&translucent);
  std::remove(path.c_str());
}

TEST_F(Screenshot, SwitchedOffDrawsNothingButKeepsTheLastFrame) {
  Camera& cam = world->createObject("Camera").addComponent<Camera>();
  cam.clearMode = ClearMode::SolidColor;
  cam.clearColor = {1, 0, 0, 1};
  EXPECT_EQ(frames(1).at(5, 5).r, 255);
  renderer->setDrawingEnabled(false);
  // The colour changes while drawing is off: a pixel that is still red shows that the old frame
  // was kept, not drawn again.
  cam.clearColor = {0, 0, 1, 1};
  const Image img = frames(1);
  EXPECT_EQ(img.at(5, 5).r, 255);
  EXPECT_EQ(renderer->stats().drawCalls, 0);
  renderer->setDrawingEnabled(true);
  EXPECT_EQ(frames(1).at(5, 5).b, 255);
}

TEST_F(Screenshot, FrameFollowsTheScreenSize) {
  world->createObject("Camera").addComponent<Camera>();
  // A frame at the starting size comes first, so the next one has to replace a size already in
  // use.
  frames(1);
  world->screen().width = 200;
  world->screen().height = 100;
  const Image img = frames(1);
  EXPECT_EQ(img.width(), 200);
  EXPECT_EQ(img.height(), 100);
}

TEST_F(Screenshot, AFrameTooLargeForTheDriverIsNoPictureAtAll) {
  world->createObject("Camera").addComponent<Camera>();
  GLint most = 0;
  glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &most);
  // Just the width breaks the limit: where the driver allows 16384, this asks for 16448 by 4.
  world->screen().width = static_cast<int>(most) + 64;
  world->screen().height = 4;
  const std::string path = std::string(TY_TEST_BINARY_DIR) + "/too_large.png";
  std::remove(path.c_str());
  // Every frame at that size fails: none may pass for a drawn picture.
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(frames(1).empty()) << "frame " << i;
    EXPECT_FALSE(renderer->writeScreenshot(path)) << "frame " << i;
  }
  // Back at a size the driver can hold, drawing resumes.
  world->screen().width = 64;
  world->screen().height = 32;
  EXPECT_EQ(frames(1).width(), 64);
  std::remove(path.c_str());
}

TEST_F(Screenshot, OverlaysDrawInRisingOrderOnTop) {
  // The top overlay is registered first, so order of registration alone would give the wrong
  // colour.
  Solid top(5, {0, 0, 1, 1}), bottom(-5, {1, 0, 0, 1});
  renderer->addOverlay(&top);
  renderer->addOverlay(&bottom);
  renderer->addOverlay(&top);  // twice is once
  Image img = frames(1);
  EXPECT_EQ(glm::ivec3(img.at(5, 5)), glm::ivec3(0, 0, 255));
  // One removal must be enough although it was added twice; a leftover entry would keep the pixel
  // blue.
  renderer->removeOverlay(&top);
  img = frames(1);
  EXPECT_EQ(glm::ivec3(img.at(5, 5)), glm::ivec3(255, 0, 0));
  renderer->removeOverlay(&bottom);
}

TEST_F(Screenshot, LargeAndTiledPicturesDrawOutsideTheAtlas) {
  // Too big for the atlas, and a tiled quad that needs repeat addressing.
  Image big(600, 20, {0, 255, 0, 255});
  // The left half turns magenta and the right stays green. Drawn 300 pixels wide, the picture is
  // halved, so screen x 50 shows texel 100 and x 250 shows texel 500.
  for (int x = 0; x < 300; ++x)
    for (int y = 0; y < 20; ++y) big.set(x, y, {255, 0, 255, 255});
  auto bigTex = Texture::create(big);
  Image check(2, 1);
  check.set(0, 0, {255, 255, 255, 255});
  check.set(1, 0, {0, 0, 0, 255});
  auto tile = Texture::create(check);
  // Linear filtering would blend the two texels into greys and blur the stripe edges.
  tile->filter = TextureFilter::Nearest;
  struct Pictures : Overlay {
    std::shared_ptr<Texture> big, tile;
    void drawOverlay(Draw2D& d) override {
      d.quad({{0, 0}, {300, 10}, glm::vec4(1.0f), big});
      d.quad({{0, 100}, {40, 110}, glm::vec4(1.0f), tile, {0, 0}, {4, 1}});
    }
  } pics;
  pics.big = bigTex;
  pics.tile = tile;
  renderer->addOverlay(&pics);
  const Image img = frames(1);
  EXPECT_EQ(glm::ivec3(img.at(50, 5)), glm::ivec3(255, 0, 255));
  EXPECT_EQ(glm::ivec3(img.at(250, 5)), glm::ivec3(0, 255, 0));
  // Four repeats of white-black over 40 pixels: 5-pixel stripes.
  EXPECT_EQ(img.at(2, 105).r, 255);
  EXPECT_EQ(img.at(7, 105).r, 0);
  // Pixel 12 lies at about 1.25 across the texture, which wraps to 0.25 and is white; clamped
  // addressing would give the black edge texel.
  EXPECT_EQ(img.at(12, 105).r, 255);
  renderer->removeOverlay(&pics);
}

}  // namespace
