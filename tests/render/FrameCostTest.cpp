// What makes frames cheap without changing what the player sees: an unchanged frame is not drawn
// again (but every change is), the 3D view at a reduced resolution under full-size overlays, the
// one-tap shadow filter, a window that keeps no frame of its own, and the quality levels.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "GlFixture.h"
#include "engine/core/SceneObject.h"
#include "engine/render/AutoQuality.h"
#include "engine/render/Camera.h"
#include "engine/render/Draw2D.h"
#include "engine/render/Glow.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/render/RenderQuality.h"
#include "engine/render/Texture.h"

namespace {

using namespace engine;

// A plain quad in window pixels, movable between frames.
class BoxOverlay : public Overlay {
 public:
  void drawOverlay(Draw2D& d) override {
    Quad2D q;
    q.min = min;
    q.max = max;
    q.color = color;
    q.texture = texture;
    d.quad(q);
  }
  glm::vec2 min{10, 10}, max{40, 30};
  glm::vec4 color{1, 1, 0, 1};
  std::shared_ptr<Texture> texture;
};

class FrameCost : public testgl::GlTest {
 protected:
  // A lit red box before the camera, with a sun that casts its shadow on a floor.
  void buildScene() {
    SceneObject& cam = world->createObject("Camera");
    cam.transform().setPosition({0, 1.5f, -5});
    cam.transform().lookAt({0, 0, 0});
    camera = &cam.addComponent<Camera>();
    SceneObject& sun = world->createObject("Sun");
    sun.transform().lookAt({0.2f, -1, 0.3f});
    sun.addComponent<Light>();
    red = Material::create({0.9f, 0.1f, 0.1f, 1});
    SceneObject& box = world->createObject("Box");
    box.transform().setPosition({0, 0.5f, 0});
    boxObject = &box;
    box.addComponent<MeshRenderer>(PrimitiveMeshes::box(), red);
    SceneObject& floor = world->createObject("Floor");
    floor.transform().setLocalScale({20, 0.1f, 20});
    floor.addComponent<MeshRenderer>(PrimitiveMeshes::box(),
                                     Material::create({0.7f, 0.7f, 0.7f, 1}));
    renderer->addOverlay(&overlay);
  }
  void TearDown() override {
    if (renderer) renderer->removeOverlay(&overlay);
    testgl::GlTest::TearDown();
  }
  bool drawsNext() {
    world->runFrame(1.0f / 60.0f);
    return renderer->frameDrawn();
  }
  Camera* camera = nullptr;
  SceneObject* boxObject = nullptr;
  std::shared_ptr<Material> red;
  BoxOverlay overlay;
};

TEST_F(FrameCost, AnUnchangedFrameIsSkippedAndEveryKindOfChangeIsDrawn) {
  buildScene();
  ASSERT_TRUE(drawsNext()) << "the first frame is always drawn";
  const Image first = renderer->readPixels();
  EXPECT_FALSE(drawsNext());
  EXPECT_FALSE(drawsNext());
  EXPECT_TRUE(renderer->stats().skipped);
  EXPECT_EQ(renderer->readPixels().pixels(), first.pixels()) << "the last frame stays readable";

  auto tex = Texture::create(Image(4, 4, {255, 255, 255, 255}));
  struct Change {
    const char* what;
    std::function<void()> apply;
  } changes[] = {
      {"object moved",
       [&] {
         boxObject->transform().setPosition({0.3f, 0.5f, 0});
       }},
      {"object turned",
       [&] {
         boxObject->transform().setRotation(glm::quat({0, 0.4f, 0}));
       }},
      {"object hidden", [&] { boxObject->setActive(false); }},
      {"object shown", [&] { boxObject->setActive(true); }},
      {"camera moved",
       [&] {
         camera->transform().setPosition({0, 1.6f, -5});
       }},
      {"camera zoomed", [&] { camera->fieldOfView = 50; }},
      {"material colour",
       [&] {
         red->color = {0.2f, 0.9f, 0.1f, 1};
       }},
      {"material texture", [&] { red->texture = tex; }},
      {"texture edited",
       [&] {
         tex->editImage().fill({0, 0, 255, 255});
         tex->markChanged();
       }},
      {"overlay moved", [&] { overlay.min.x += 1; }},
      {"overlay colour", [&] { overlay.color.a = 0.5f; }},
      {"overlay picture", [&] { overlay.texture = tex; }},
      {"screen resized", [&] { world->screen().width = 300; }},
  };
  for (const Change& c : changes) {
    c.apply();
    EXPECT_TRUE(drawsNext()) << c.what;
    EXPECT_FALSE(drawsNext()) << c.what << ": drawn again though nothing changed";
  }
  // What cannot be seen is no change: a body trembling by a hundredth of a millimetre (resting
  // physics does), a bar a thousandth of a pixel wide.
  boxObject->transform().setPosition(boxObject->transform().position() + glm::vec3(1e-5f, 0, 0));
  EXPECT_FALSE(drawsNext()) << "trembling";
  overlay.max.x = overlay.min.x + 0.001f;
  EXPECT_TRUE(drawsNext()) << "the wide quad went away";
  overlay.max.x = overlay.min.x + 0.002f;
  EXPECT_FALSE(drawsNext()) << "a sliver grew by a sliver";
  boxObject->transform().setPosition(boxObject->transform().position() + glm::vec3(0.05f, 0, 0));
  EXPECT_TRUE(drawsNext()) << "five centimetres are seen";
  renderer->invalidate();
  EXPECT_TRUE(drawsNext()) << "an exposed window is drawn again";
  EXPECT_FALSE(drawsNext());
}

// Only what is drawn counts: a body (with its glow) falling far out of every view, and out of the
// sun's, moves nothing on screen; a shadow caster out of the camera's view but in the sun's still
// counts.
TEST_F(FrameCost, WhatNoViewHoldsIsNoChange) {
  buildScene();
  SceneObject& faller = world->createObject("Faller");
  faller.addComponent<MeshRenderer>(PrimitiveMeshes::box(), red);
  faller.addComponent<Glow>();
  SceneObject& caster = world->createObject("Caster");
  caster.transform().setPosition({0, 1, -8});  // behind the camera
  caster.addComponent<MeshRenderer>(PrimitiveMeshes::box(), red);
  faller.transform().setPosition({0, -1000, 0});
  ASSERT_TRUE(drawsNext());
  EXPECT_EQ(renderer->stats().glowsDrawn, 0) << "a glow out of view is not drawn";
  EXPECT_FALSE(drawsNext());
  for (int i = 1; i <= 3; ++i) {
    faller.transform().setPosition({0, -1000.0f - 50.0f * i, 0});
    EXPECT_FALSE(drawsNext()) << "the body far below moved " << i << " times";
  }
  caster.transform().setPosition({0.5f, 1, -8});
  EXPECT_TRUE(drawsNext()) << "a shadow caster in the sun's view moved";
  faller.transform().setPosition({0, 0.5f, 1});
  EXPECT_TRUE(drawsNext()) << "the body came into view";
  EXPECT_EQ(renderer->stats().glowsDrawn, 1);
  faller.transform().setPosition({0, -1000, 0});
  EXPECT_TRUE(drawsNext()) << "the body left the view";
  EXPECT_FALSE(drawsNext());
}

TEST_F(FrameCost, ASkippedFrameLooksLikeADrawnOne) {
  buildScene();
  drawsNext();
  drawsNext();
  const Image skipped = renderer->readPixels();
  renderer->invalidate();
  ASSERT_TRUE(drawsNext());
  EXPECT_EQ(renderer->readPixels().pixels(), skipped.pixels());
}

// An overlay of the quads a test lists, drawn in their order.
struct QuadList : Overlay {
  void drawOverlay(Draw2D& d) override {
    for (const Quad2D& q : quads) d.quad(q);
  }
  std::vector<Quad2D> quads;
};

class ReducedResolution : public FrameCost {
 protected:
  ReducedResolution() { resolutionScale = 0.5f; }
};

TEST_F(ReducedResolution, The3DViewIsStretchedAndTheOverlaysStaySharp) {
  buildScene();
  overlay.min = {100, 20};
  overlay.max = {161, 41};  // odd edges: a half-size overlay could not land on them
  const Image img = frames(1);
  ASSERT_EQ(img.width(), width) << "the frame keeps the window's size";
  ASSERT_EQ(img.height(), height);
  // The box is drawn, in the middle of the view as at full size.
  const glm::vec3 at = camera->worldToScreenPoint({0, 0.5f, -0.5f}, glm::vec2(width, height));
  const glm::vec4 c = img.average(static_cast<int>(at.x) - 2, static_cast<int>(at.y) - 2, 5, 5);
  EXPECT_GT(c.r, c.g + 40) << c.r << "," << c.g << "," << c.b;
  // Overlay edges are exact to the pixel.
  auto yellow = [&](int x, int y) {
    const glm::vec4 p = img.average(x, y, 1, 1);
    return p.r > 240 && p.g > 240 && p.b < 20;
  };
  EXPECT_TRUE(yellow(100, 20));
  EXPECT_TRUE(yellow(160, 40));
  EXPECT_FALSE(yellow(99, 30));
  EXPECT_FALSE(yellow(161, 30));
  EXPECT_FALSE(yellow(130, 41));
}

// Soft layers (plain shades, magnified pictures) on pixel edges of the reduced view are drawn
// into it; they must look as if drawn at full size (but for the softness of the stretched view at
// their edges), and in their place among the other quads.
TEST_F(ReducedResolution, SoftLayersKeepTheirEdgesAndTheirOrder) {
  buildScene();
  QuadList layers;
  Quad2D sharp;  // odd edges: full size only
  sharp.min = {101, 21};
  sharp.max = {161, 41};
  sharp.color = {1, 1, 0, 1};
  Quad2D over;  // a shade over the sharp quad: must stay on top of it
  over.min = {0, 0};
  over.max = {320, 60};
  over.color = {0, 0, 0, 0.5f};
  Quad2D apart;  // a shade elsewhere, on even edges
  apart.min = {0, 120};
  apart.max = {320, 180};
  apart.color = {0, 0, 0, 0.5f};
  layers.quads = {sharp, over, apart};
  renderer->removeOverlay(&overlay);
  renderer->addOverlay(&layers);
  const Image shaded = frames(1);
  layers.quads = {sharp};
  renderer->invalidate();
  const Image plain = frames(1);
  renderer->removeOverlay(&layers);
  const glm::vec4 y = shaded.average(130, 30, 1, 1);
  EXPECT_NEAR(y.r, 128, 6) << "the shade is drawn over the yellow quad, not under it";
  EXPECT_NEAR(y.b, 0, 6);
  // The shade's edge is as soft as the 3D view's under it: one pixel either side.
  for (int x : {0, 77, 319}) {
    const glm::vec4 in = shaded.average(x, 121, 1, 1), out = shaded.average(x, 118, 1, 1);
    const glm::vec4 inPlain = plain.average(x, 121, 1, 1), outPlain = plain.average(x, 118, 1, 1);
    EXPECT_NEAR(in.r, inPlain.r * 0.5f, 3) << x;
    EXPECT_NEAR(out.r, outPlain.r, 1) << x;
  }
}

// The pieces of a sliced panel meet edge to edge: none may go into the reduced view, whose
// stretch would soften the edge it shares with a piece drawn at full size (a seam).
TEST_F(ReducedResolution, JoinedQuadsMeetWithoutASeam) {
  buildScene();
  QuadList pieces;
  Quad2D left;  // even edges: on its own it would go into the reduced view
  left.min = {0, 120};
  left.max = {100, 180};
  left.color = {0.1f, 0.2f, 0.6f, 1.0f};
  left.joined = true;
  Quad2D right = left;  // an odd edge: full size only
  right.min = {100, 120};
  right.max = {161, 180};
  pieces.quads = {left, right};
  renderer->removeOverlay(&overlay);
  renderer->addOverlay(&pieces);
  const Image img = frames(1);
  renderer->removeOverlay(&pieces);
  for (int x : {98, 99, 100, 101}) {
    const glm::vec4 p = img.average(x, 150, 1, 1);
    EXPECT_NEAR(p.r, 0.1f * 255, 2) << x;
    EXPECT_NEAR(p.g, 0.2f * 255, 2) << x;
    EXPECT_NEAR(p.b, 0.6f * 255, 2) << x;
  }
}

class OneTapShadows : public FrameCost {
 protected:
  OneTapShadows() { shadowTaps = 1; }
};

TEST_F(OneTapShadows, TheBoxStillCastsItsShadow) {
  buildScene();
  boxObject->setActive(false);
  const Image bare = frames(1);
  boxObject->setActive(true);
  const Image shaded = frames(1);
  // Somewhere on the floor the box's shadow darkens what was lit before.
  int darker = 0;
  for (int y = height / 2; y < height; y += 3)
    for (int x = 0; x < width; x += 3) {
      const glm::vec4 a = bare.average(x, y, 1, 1), b = shaded.average(x, y, 1, 1);
      if (a.r > 60 && b.r + 25 < a.r && b.g + 25 < a.g) ++darker;
    }
  EXPECT_GT(darker, 5);
}

// Drawing into a buffer of its own (reduced or multisampled), a window that keeps no frame
// composes the picture in the window itself.
class WindowOnly : public FrameCost, public ::testing::WithParamInterface<int> {
 protected:
  WindowOnly() {
    keepFrame = false;
    samples = GetParam();
    resolutionScale = samples > 1 ? 1.0f : 0.5f;
  }
};

TEST_P(WindowOnly, AFrameNotKeptIsStillDrawnButCannotBeRead) {
  buildScene();
  EXPECT_TRUE(drawsNext());
  EXPECT_TRUE(renderer->readPixels().empty());
  EXPECT_FALSE(renderer->writeScreenshot(std::string(TY_TEST_BINARY_DIR) + "/never.png"));
  EXPECT_FALSE(drawsNext());
  overlay.min.y += 2;
  EXPECT_TRUE(drawsNext());
}

INSTANTIATE_TEST_SUITE_P(ReducedOrMultisampled, WindowOnly, ::testing::Values(1, 4));

TEST(RenderQuality, NamesAndDevices) {
  for (RenderQuality q :
       {RenderQuality::Auto, RenderQuality::Low, RenderQuality::Medium, RenderQuality::High}) {
    RenderQuality back = RenderQuality::Auto;
    ASSERT_TRUE(parseQuality(qualityName(q), back));
    EXPECT_EQ(back, q);
  }
  RenderQuality out = RenderQuality::Medium;
  for (const char* bad : {"", "LOW", "ultra", "high "}) {
    EXPECT_FALSE(parseQuality(bad, out)) << bad;
    EXPECT_EQ(out, RenderQuality::Medium) << "left alone on bad input";
  }
  const struct {
    const char* renderer;
    bool gles;
    RenderQuality expected;
  } devices[] = {
      {"llvmpipe (LLVM 15.0.6, 256 bits)", false, RenderQuality::Low},
      {"softpipe", false, RenderQuality::Low},
      {"Software Rasterizer", true, RenderQuality::Low},
      {"Google SwiftShader", true, RenderQuality::Low},
      {"Mali-G78", true, RenderQuality::Medium},
      {"AMD Radeon RX 6600 (radeonsi, navi23)", false, RenderQuality::High},
      {"", false, RenderQuality::High},
  };
  for (const auto& d : devices)
    EXPECT_EQ(qualityForDevice(d.renderer, d.gles), d.expected) << d.renderer;
}

TEST(RenderQuality, EachLevelSpendsNoLessThanTheOneBelow) {
  const RendererOptions low = optionsForQuality(RenderQuality::Low);
  const RendererOptions medium = optionsForQuality(RenderQuality::Medium);
  const RendererOptions high = optionsForQuality(RenderQuality::High);
  for (auto [a, b] : {std::pair{low, medium}, std::pair{medium, high}}) {
    EXPECT_LE(a.samples, b.samples);
    EXPECT_LE(a.shadowMapSize, b.shadowMapSize);
    EXPECT_LE(a.shadowTaps, b.shadowTaps);
    EXPECT_LE(a.resolutionScale, b.resolutionScale);
  }
  EXPECT_EQ(high.resolutionScale, 1.0f) << "full quality draws at full resolution";
  EXPECT_EQ(optionsForQuality(RenderQuality::Auto).quality, RenderQuality::High);
}

}  // namespace

namespace {

// Feeds the picker frames of the cost each level would take until it settles.
engine::RenderQuality settle(engine::RenderQuality start, double lowMs, double mediumMs,
                             double highMs) {
  engine::AutoQuality picker;
  picker.start(start);
  for (int i = 0; i < 2000 && picker.measuring(); ++i) {
    const engine::RenderQuality at = picker.level();
    picker.addFrame(at == engine::RenderQuality::Low      ? lowMs
                    : at == engine::RenderQuality::Medium ? mediumMs
                                                          : highMs);
  }
  EXPECT_FALSE(picker.measuring()) << "settles";
  return picker.level();
}

}  // namespace

TEST(AutoQuality, FollowsTheMeasuredFrameTimesAndSettles) {
  using engine::RenderQuality;
  struct Case {
    const char* what;
    RenderQuality start;
    double low, medium, high;
    RenderQuality expected;
  };
  const Case cases[] = {
      {"a fast GPU named like a slow one climbs to high", RenderQuality::Low, 0.8, 1.2, 2.0,
       RenderQuality::High},
      {"a slow device named like a GPU drops to low", RenderQuality::High, 9.0, 25.0, 60.0,
       RenderQuality::Low},
      {"a software rasteriser stays low", RenderQuality::Low, 6.0, 21.0, 40.0, RenderQuality::Low},
      {"a middling GPU stops at medium", RenderQuality::Medium, 2.0, 8.0, 15.0,
       RenderQuality::Medium},
      // Climbs from low to medium, finds medium too slow, comes back and stays: no flapping.
      {"a guess too hopeful comes back once", RenderQuality::Low, 3.5, 15.0, 30.0,
       RenderQuality::Low},
  };
  for (const Case& c : cases)
    EXPECT_EQ(settle(c.start, c.low, c.medium, c.high), c.expected) << c.what;
}

TEST(AutoQuality, SlowFirstFramesDoNotCount) {
  engine::AutoQuality picker;
  picker.start(engine::RenderQuality::High);
  for (int i = 0; i < engine::AutoQuality::kSkippedFrames; ++i) picker.addFrame(500.0);
  for (int i = 0; i < engine::AutoQuality::kMeasuredFrames; ++i) picker.addFrame(10.0);
  EXPECT_EQ(picker.level(), engine::RenderQuality::High);
  EXPECT_FALSE(picker.measuring());
}
