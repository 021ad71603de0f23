// Where widgets land on screen: anchors, pivots, stretching, scale from the transform, and the
// window-pixel centres that scripts press.
#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiLayout.h"

using namespace engine;

namespace {

struct LayoutTest : UiTestScene {};

TEST_F(LayoutTest, CanvasIs720UnitsHighAndFollowsTheAspect) {
  struct Case {
    ScreenSize screen;
    glm::vec2 units;
  };
  const Case cases[] = {{{1280, 720}, {1280, 720}},
                        {{1920, 1080}, {1280, 720}},
                        {{1024, 768}, {960, 720}},
                        {{2340, 1080}, {1560, 720}}};
  for (const Case& c : cases) {
    const glm::vec2 v = UiRoot::virtualSize(c.screen);
    EXPECT_NEAR(v.x, c.units.x, 1e-3) << c.screen.width << "x" << c.screen.height;
    EXPECT_NEAR(v.y, c.units.y, 1e-3);
  }
}

TEST_F(LayoutTest, AnchorPivotAndPositionPlaceTheRectangle) {
  // Top-right corner, pivot at its own top right, 20 units in from both edges.
  SceneObject& pause = widget("Pause", {-20, -20}, {100, 50});
  UiRect& r = *pause.getComponent<UiRect>();
  r.anchor = {1, 1};
  r.pivot = {1, 1};
  auto rect = ui().screenRectOf(pause);
  ASSERT_TRUE(rect);
  EXPECT_NEAR(rect->min.x, 1280 - 20 - 100, 1e-3);
  EXPECT_NEAR(rect->max.x, 1280 - 20, 1e-3);
  EXPECT_NEAR(rect->min.y, 20, 1e-3);
  EXPECT_NEAR(rect->max.y, 70, 1e-3);

  // A child anchored at its parent's bottom left, in a parent scaled by 2.
  pause.transform().setLocalScale({2, 2, 1});
  SceneObject& dot = widget("Dot", {5, 5}, {10, 10}, &pause);
  dot.getComponent<UiRect>()->anchor = {0, 0};
  // The parent now spans x 1060..1260 and y (pixels) 20..120; its bottom left is (1060, 120).
  auto c = ui().screenCenterOf(dot);
  ASSERT_TRUE(c);
  EXPECT_NEAR(c->x, 1060 + 2 * 5, 1e-3);
  EXPECT_NEAR(c->y, 120 - 2 * 5, 1e-3);
}

TEST_F(LayoutTest, StretchedRectanglesSpanTheScreenAtAnyAspect) {
  SceneObject& banner = widget("Banner", {0, 0}, {0, 90});
  UiRect& r = *banner.getComponent<UiRect>();
  r.stretchWidth = true;
  r.anchor = {0.5f, 1};
  r.pivot = {0.5f, 1};
  for (ScreenSize s : {ScreenSize{1280, 720}, ScreenSize{1024, 768}, ScreenSize{2340, 1080}}) {
    world.screen() = s;
    auto rect = ui().screenRectOf(banner);
    ASSERT_TRUE(rect);
    EXPECT_NEAR(rect->min.x, 0, 1e-2);
    EXPECT_NEAR(rect->max.x, s.width, 1e-2);
    EXPECT_NEAR(rect->min.y, 0, 1e-2);
    EXPECT_NEAR(rect->max.y, 90.0f * s.height / 720.0f, 1e-2);
  }
}

TEST_F(LayoutTest, PlainObjectsPassTheirParentsRectangleOnMoved) {
  // A screen root without a rect, moved by its transform (like a sliding door).
  SceneObject& door = world.createObject("Door", canvas);
  door.transform().setLocalPosition({-650, 0, -1000});
  SceneObject& panel = widget("Panel", {0, 0}, {200, 720}, &door);
  auto c = ui().screenCenterOf(panel);
  ASSERT_TRUE(c);
  EXPECT_NEAR(c->x, 640 - 650, 1e-3);
  EXPECT_NEAR(c->y, 360, 1e-3);
}

TEST_F(LayoutTest, ObjectsOutsideAnActiveCanvasHaveNoScreenPosition) {
  SceneObject& loose = world.createObject("Loose");
  loose.addComponent<UiRect>();
  EXPECT_FALSE(ui().screenCenterOf(loose));
  SceneObject& inside = widget("Inside", {0, 0}, {10, 10});
  canvas->getComponent<UiRoot>()->setEnabled(false);
  EXPECT_FALSE(ui().screenCenterOf(inside));
  canvas->getComponent<UiRoot>()->setEnabled(true);
  EXPECT_TRUE(ui().screenCenterOf(inside));
}

TEST_F(LayoutTest, AspectLockKeepsTheRatioUntilReleased) {
  SceneObject& bg = widget("Background", {0, 0}, {1000, 500});
  Sprite& s = bg.addComponent<Sprite>();
  s.setAspectLock(AspectLock::BasedOnWidth);
  s.setSize({1200, 100});
  EXPECT_EQ(s.size(), glm::vec2(1200, 600));
  s.setAspectLock(AspectLock::BasedOnHeight);
  s.setSize({0, 300});
  EXPECT_EQ(s.size(), glm::vec2(600, 300));
  s.releaseAspectLock();
  s.setSize({600, 385});
  EXPECT_EQ(s.size(), glm::vec2(600, 385));
  EXPECT_EQ(s.aspectLock(), AspectLock::Free);
}

}  // namespace
