/*
 * Renders one small scene and judges the result by the colours of picked pixel regions instead of
 * a stored reference picture. The two fixtures differ in the graphics context they ask for, and
 * both hand their world and renderer to checkSmokeScene, which fills the world, runs a few frames
 * and reads the pixels back. The camera, sun, box, burst and label must be in place before those
 * frames run, since the picture is taken once, after the last of them.
 */
#include <gtest/gtest.h>

#include <cstdio>

#include "GlFixture.h"
#include "content/effects/ParticlePresets.h"
#include "engine/core/SceneObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Draw2D.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/render/TextRasterizer.h"

namespace {

using namespace engine;
using content::ParticlePresets;

// A label drawn by the test itself through the overlay interface.
class LabelOverlay : public Overlay {
 public:
  LabelOverlay(std::shared_ptr<Texture> t, glm::vec2 at) : texture(std::move(t)), pos(at) {}
  void drawOverlay(Draw2D& d) override {
    // The quad is exactly as large as the texture, so one texel covers one pixel and the glyphs
    // keep their full white for the pixel count.
    d.quad({pos, pos + glm::vec2(texture->width(), texture->height()), glm::vec4(1.0f), texture});
  }
  std::shared_ptr<Texture> texture;
  glm::vec2 pos;
};

SceneObject& addCamera(World& w, glm::vec3 pos) {
  SceneObject& cam = w.createObject("Main Camera");
  cam.transform().setPosition(pos);
  cam.addComponent<Camera>();
  return cam;
}

SceneObject& addSun(World& w) {
  SceneObject& sun = w.createObject("Sun");
  // From the origin this points down and towards +z, so the box side facing a camera at z -6
  // catches the light.
  sun.transform().lookAt(glm::vec3(0.4f, -1.0f, 0.5f));
  sun.addComponent<Light>();
  return sun;
}

SceneObject& addBox(World& w, glm::vec3 pos, glm::vec3 scale, glm::vec4 color) {
  SceneObject& o = w.createObject("Box");
  o.transform().setPosition(pos);
  o.transform().setLocalScale(scale);
  o.addComponent<MeshRenderer>(PrimitiveMeshes::box(), Material::create(color));
  return o;
}

using SmokeTest = testgl::GlTest;

// The same scene through an OpenGL ES 3.0 context (the mobile path), with multisampling.
class SmokeTestEs : public testgl::GlTest {
 protected:
  void SetUp() override {
    // Both choices are made before the base set-up runs, so that it can act on them.
    gles = true;
    samples = 4;
    GlTest::SetUp();
  }
};

void checkSmokeScene(World& world, Renderer& renderer, const std::string& png);

TEST_F(SmokeTest, LitBoxParticleBurstAndLabelShowWhereExpected) {
  checkSmokeScene(*world, *renderer, "render_smoke.png");
}

TEST_F(SmokeTestEs, LitBoxParticleBurstAndLabelShowWhereExpected) {
  // Without this check, a desktop context handed out in place of the mobile one could pass
  // unnoticed.
  EXPECT_NE(renderer->contextDescription().find("OpenGL ES"), std::string::npos)
      << renderer->contextDescription();
  checkSmokeScene(*world, *renderer, "render_smoke_es.png");
}

void checkSmokeScene(World& w, Renderer& r, const std::string& png) {
  World* world = &w;
  Renderer* renderer = &r;
  const int width = 320, height = 180;
  addCamera(*world, {0, 0, -6});
  addSun(*world);
  addBox(*world, {0, 0, 0}, glm::vec3(1.6f), {0.85f, 0.12f, 0.1f, 1.0f});
  SceneObject& burst = world->createObject("Burst");
  burst.transform().setPosition({-2.4f, 0.6f, -1.0f});
  ParticleSettings fx = ParticlePresets::starBurst();
  // With no pull, low speed and a long life the particles stay where the test samples: at 0.5
  // units a second they move at most 0.05 units in the 0.1 seconds run below.
  fx.gravity = glm::vec3(0.0f);
  fx.speed = {0.2f, 0.5f};
  fx.lifetime = {5, 5};
  burst.addComponent<ParticleSystem>(fx);

  TextRasterizer text;
  TextStyle style;
  style.pixelSize = 28;
  style.bold = true;
  auto label = Texture::create(text.render("GO", style));
  LabelOverlay overlay(label, {250, 8});
  renderer->addOverlay(&overlay);

  for (int i = 0; i < 6; ++i) world->runFrame(1.0f / 60.0f);
  const Image img = renderer->readPixels();
  // The regions below are fixed pixel positions for a 320 by 180 frame, so another size ends the
  // check here.
  ASSERT_EQ(img.width(), width);
  ASSERT_EQ(img.height(), height);
  // Saved before the colours are judged, so a failing run still leaves a picture to look at.
  img.savePng(std::string(TY_TEST_BINARY_DIR) + "/" + png);

  // The box in the middle: red, lit.
  const glm::vec4 box = img.average(150, 80, 20, 20);
  // The sampled square runs from 150 to 170 across and 80 to 100 down, centred on the frame's
  // middle at (160, 90).
  EXPECT_GT(box.r, 110) << "box colour " << box.r << "," << box.g << "," << box.b;
  EXPECT_GT(box.r, box.g + 60);
  // The sky at the top left: the gradient's blue, brighter in blue than red.
  const glm::vec4 sky = img.average(10, 5, 30, 10);
  EXPECT_GT(sky.b, sky.r + 20) << "sky " << sky.r << "," << sky.g << "," << sky.b;
  // The burst at the left: gold, brighter than the sky next to it would be.
  const glm::vec4 fxArea = img.average(50, 55, 40, 40);
  const glm::vec4 fxFar = img.average(50, 140, 40, 30);
  // Gold is strong in both red and green, so their sum is compared with a patch in the same
  // columns lower down.
  EXPECT_GT(fxArea.r + fxArea.g, fxFar.r + fxFar.g + 20)
      << "burst " << fxArea.r << "," << fxArea.g << " vs " << fxFar.r << "," << fxFar.g;
  // The label: white glyph pixels in its rectangle.
  int white = 0;
  // The loop covers the rectangle given to the overlay, starting at (250, 8); the limit of 240
  // leaves out the soft glyph edges.
  for (int y = 8; y < 8 + label->height(); ++y)
    for (int x = 250; x < 250 + label->width(); ++x) {
      const auto p = img.at(x, y);
      if (p.r > 240 && p.g > 240 && p.b > 240) ++white;
    }
  EXPECT_GT(white, 40);
  renderer->removeOverlay(&overlay);
}

}  // namespace
