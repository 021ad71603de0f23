/*
 * Checks how background sprites and cameras adapt to the shape of the screen. The first test
 * builds a small world for each row of a table, runs one frame and compares the sprite sizes and
 * camera values with that row. The second calls the ScreenFit functions directly, close to their
 * limits and with a screen of no size.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "camera/BGHalfStretch.h"
#include "camera/BGStretch.h"
#include "camera/ScreenFit.h"
#include "camera/iPadCheck_Camera.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiRect.h"

namespace {

using namespace engine;
using namespace game;

struct Shape {
  const char* name;
  int width, height;
  // Expected: a 1000 x 100 background under BGStretch / BGHalfStretch, the ortho size.
  glm::vec2 stretched, halfStretched;
  float orthoSize;
};

// Height over width picks the case. 768 / 1024 = 0.75 is near-square, so the height grows to 128
// and the ortho size to 1.3. 1080 / 2340 = 0.46 is extra wide, so the width grows, by less under
// BGHalfStretch. The rows at 0.5625 and 0.5 lie between the two limits and keep their sizes.
const Shape kShapes[] = {
    {"4:3", 1024, 768, {1000, 128}, {1000, 128}, 1.3f},
    {"16:9", 1920, 1080, {1000, 100}, {1000, 100}, 1.0f},
    {"2:1", 2000, 1000, {1000, 100}, {1000, 100}, 1.0f},
    {"19.5:9", 2340, 1080, {1201, 100}, {1100, 100}, 1.0f},
};

TEST(ScreenFit, BackgroundsAndCamerasFollowTheScreenShape) {
  for (const Shape& s : kShapes) {
    SCOPED_TRACE(s.name);
    World world;
    world.screen() = {s.width, s.height};
    SceneObject& bg = world.createObject("Background");
    bg.addComponent<UiRect>(glm::vec2(1000, 100));
    auto& full = bg.addComponent<Sprite>();
    // Starting locked gives the aspectLock check below its meaning: a sprite that was already Free
    // would pass whatever BGStretch did.
    full.setAspectLock(AspectLock::BasedOnWidth);
    bg.addComponent<BGStretch>();
    SceneObject& half = world.createObject("HalfBackground");
    half.addComponent<UiRect>(glm::vec2(1000, 100));
    auto& halfSprite = half.addComponent<Sprite>();
    half.addComponent<BGHalfStretch>();
    SceneObject& ui = world.createObject("UiCamera");
    auto& ortho = ui.addComponent<Camera>();
    ortho.projection = Projection::Orthographic;
    // Set before iPadCheck_Camera is added, because awake runs inside addComponent.
    ortho.orthographicSize = 1.0f;
    ui.addComponent<iPadCheck_Camera>();
    SceneObject& view = world.createObject("View");
    auto& persp = view.addComponent<Camera>();
    // Half of this is the 21 degrees used below. Visible height follows the tangent of the half
    // angle, so 1.3 times the height at 4:3 means about 53 degrees, not 42 x 1.3 = 54.6.
    persp.fieldOfView = 42.0f;
    view.addComponent<iPadCheck_Camera>();
    world.runFrame(1.0f / 60.0f);

    EXPECT_EQ(full.size(), s.stretched);
    EXPECT_EQ(halfSprite.size(), s.halfStretched);
    EXPECT_FLOAT_EQ(ortho.orthographicSize, s.orthoSize);
    // The perspective view is as much taller as the orthographic one.
    EXPECT_NEAR(std::tan(glm::radians(persp.fieldOfView) / 2) / std::tan(glm::radians(21.0f)),
                s.orthoSize, 1e-4f);
    if (s.stretched != glm::vec2(1000, 100)) {
      EXPECT_EQ(full.aspectLock(), AspectLock::Free);
    }
  }
}

TEST(ScreenFit, ThresholdsAndTruncation) {
  // Each pair brackets a limit closely, so a small change to either threshold shows up here.
  EXPECT_TRUE(ScreenFit::nearSquare(0.748634f));
  EXPECT_FALSE(ScreenFit::nearSquare(0.7486f));
  EXPECT_TRUE(ScreenFit::extraWide(0.4628f));
  EXPECT_FALSE(ScreenFit::extraWide(0.46282265f));
  // Truncated towards zero, not rounded: 7 x 1.2859 = 9.0.
  EXPECT_EQ(ScreenFit::fittedSize({10, 7}, 0.75f, 1.2f), glm::vec2(10, 9));
  // At 0.4 only the width is scaled, and the fraction of 999 x kWiden is dropped.
  EXPECT_EQ(ScreenFit::fittedSize({999, 7}, 0.4f, BGStretch::kWiden), glm::vec2(1200, 7));
  // A screen with no size counts as an ordinary one.
  World world;
  world.screen() = {0, 0};
  EXPECT_FLOAT_EQ(ScreenFit::ratio(world), 9.0f / 16.0f);
}

}  // namespace
