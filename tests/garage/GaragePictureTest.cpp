// The garage drawn by the real renderer: the stand's camera fills the screen's window and the
// controls lie around it and over it. Writes garage-picture.png next to the test binary.
#include <gtest/gtest.h>

#include "content/garage/GarageBuilder.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/store/DataPaths.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiRoot.h"
#include "shared/ClassWideState.h"
#include "shared/Tags.h"
#include "progress/PlayerPrefsData.h"
#include "progress/PlayerSelection.h"
#include "render/GlFixture.h"
#include "store/TempFolder.h"

namespace {

struct GaragePicture : testgl::GlTest {
  TempFolder data;
  void SetUp() override {
    pauseLeakChecks = true;  // the GL driver's own allocations outlive it
    width = 1280;
    height = 720;
    GlTest::SetUp();
    game::ClassWideState::resetToStartValues();
  }
  void TearDown() override {
    GlTest::TearDown();
    game::ClassWideState::resetToStartValues();
  }
};

TEST_F(GaragePicture, TheStandShowsThroughTheWindowAndNotBehindTheBackdrop) {
  engine::World& w = *world;
  engine::setDataDirectoryOverride(data.path());
  w.beginBuild();
  engine::SceneObject& cake = w.createObject("GameState");
  cake.setTag(game::Tags::cake);
  game::PlayerPrefsData::createOn(cake).SetTotalMoney(4200);
  engine::SceneObject& sun = w.createObject("Sun");
  sun.transform().setEulerAngles({50, -30, 0});
  sun.addComponent<engine::Light>();
  // The yard's camera, far below, sees only sky.
  engine::SceneObject& main = w.createObject("MainCamera");
  main.addComponent<engine::Camera>().clearMode = engine::ClearMode::SolidColor;

  engine::SceneObject& canvas = w.createObject("Canvas");
  canvas.addComponent<engine::UiRoot>();
  engine::SceneObject& screen = w.createObject("PlayerSelectionMenu", &canvas);
  auto& rect = screen.addComponent<engine::UiRect>();
  rect.stretchWidth = rect.stretchHeight = true;
  rect.size = {0, 0};
  content::GarageParts parts = content::buildGarage(w, screen);
  w.endBuild();
  const engine::Image img = frames(20);
  ASSERT_FALSE(img.empty());
  img.savePng(std::string(TY_TEST_BINARY_DIR) + "/garage-picture.png");

  // Inside the window, away from the lock and arrows, the stand's room is drawn, not the yard
  // camera's flat colour.
  const engine::Camera& mainCam = *main.getComponent<engine::Camera>();
  const glm::u8vec4 yard(static_cast<uint8_t>(mainCam.clearColor.r * 255 + 0.5f),
                         static_cast<uint8_t>(mainCam.clearColor.g * 255 + 0.5f),
                         static_cast<uint8_t>(mainCam.clearColor.b * 255 + 0.5f), 255);
  const auto& v = parts.camera->viewport;
  const int x = static_cast<int>((v.x + v.width * 0.2f) * 1280);
  const int y = static_cast<int>((1 - (v.y + v.height * 0.8f)) * 720);
  auto near = [](glm::u8vec4 a, glm::u8vec4 b) {
    return std::abs(a.r - b.r) <= 2 && std::abs(a.g - b.g) <= 2 && std::abs(a.b - b.b) <= 2;
  };
  EXPECT_FALSE(near(img.at(x, y), yard)) << "window pixel " << x << "," << y;
  // Outside the window the stand's camera draws nothing.
  EXPECT_TRUE(near(img.at(5, 715), yard));

  // The purchase celebration: fireworks either side of the stand while the new rider shows off.
  parts.selection->NextRider();
  frames(30);
  parts.selection->Buy();
  ASSERT_TRUE(parts.selection->fireworksL->activeInHierarchy());
  const engine::Image party = frames(40);
  party.savePng(std::string(TY_TEST_BINARY_DIR) + "/garage-celebration.png");
  engine::setDataDirectoryOverride({});
}

}  // namespace
