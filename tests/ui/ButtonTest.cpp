// Buttons driven by injected pointers through the frame loop: several held at once, releases
// that still arrive after the control was hidden, clicks only on the control, hover, and the
// topmost control taking the pointer.
#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/ui/Sprite.h"

using namespace engine;

namespace {

struct ButtonTest : UiTestScene {
  SceneObject* throttle = nullptr;
  SceneObject* lean = nullptr;
  ButtonLog throttleLog, leanLog;

  void SetUp() override {
    UiTestScene::SetUp();
    throttle = &widget("Throttle", {450, -200}, {160, 160});
    lean = &widget("Lean", {-450, -200}, {160, 160});
    throttleLog.bind(throttle->addComponent<Button>());
    leanLog.bind(lean->addComponent<Button>());
  }
  Button& button(SceneObject* o) { return *o->getComponent<Button>(); }
};

TEST_F(ButtonTest, TwoFingersHoldTwoButtonsAndReleaseEachOnItsOwn) {
  pointer(1, PointerPhase::Down, px({450, -200}));
  pointer(2, PointerPhase::Down, px({-450, -200}));
  frame();
  EXPECT_TRUE(button(throttle).isPressed());
  EXPECT_TRUE(button(lean).isPressed());
  EXPECT_EQ(throttleLog.press, 1);
  EXPECT_EQ(leanLog.press, 1);

  // The fingers wander while held; the presses stay with them.
  pointer(1, PointerPhase::Move, px({470, -180}));
  pointer(2, PointerPhase::Move, px({-430, -220}));
  frame();
  pointer(1, PointerPhase::Up, px({470, -180}));
  frame();
  EXPECT_FALSE(button(throttle).isPressed());
  EXPECT_TRUE(button(lean).isPressed());
  EXPECT_EQ(throttleLog.release, 1);
  EXPECT_EQ(throttleLog.click, 1);
  EXPECT_EQ(leanLog.release, 0);

  pointer(2, PointerPhase::Up, px({-430, -220}));
  frame();
  EXPECT_FALSE(button(lean).isPressed());
  EXPECT_EQ(leanLog.release, 1);
  EXPECT_EQ(throttleLog.press, 1);  // nothing repeated
}

TEST_F(ButtonTest, TwoFingersOnOneButtonReleaseItWhenTheLastLifts) {
  pointer(1, PointerPhase::Down, px({440, -200}));
  pointer(2, PointerPhase::Down, px({460, -190}));
  frame();
  EXPECT_EQ(throttleLog.press, 1);
  pointer(1, PointerPhase::Up, px({440, -200}));
  frame();
  EXPECT_TRUE(button(throttle).isPressed());
  EXPECT_EQ(throttleLog.release, 0);
  pointer(2, PointerPhase::Up, px({460, -190}));
  frame();
  EXPECT_FALSE(button(throttle).isPressed());
  EXPECT_EQ(throttleLog.release, 1);
}

TEST_F(ButtonTest, ReleasedOffTheButtonReleasesWithoutAClick) {
  pointer(0, PointerPhase::Down, px({450, -200}));
  frame();
  pointer(0, PointerPhase::Move, px({0, 0}));
  pointer(0, PointerPhase::Up, px({0, 0}));
  frame();
  EXPECT_EQ(throttleLog.press, 1);
  EXPECT_EQ(throttleLog.release, 1);
  EXPECT_EQ(throttleLog.click, 0);
}

TEST_F(ButtonTest, AHeldButtonHiddenMeanwhileStillGetsItsRelease) {
  pointer(3, PointerPhase::Down, px({450, -200}));
  frame();
  throttle->setActive(false);  // the screen changed under the finger
  frame();
  pointer(3, PointerPhase::Up, px({450, -200}));
  frame();
  EXPECT_EQ(throttleLog.release, 1);
  EXPECT_EQ(throttleLog.click, 0);
  EXPECT_FALSE(button(throttle).isPressed());
}

TEST_F(ButtonTest, PressesBetweenFramesReachTheButtonBeforeTheFramesUpdate) {
  // A press and release queued between two frames both arrive in the next frame, in order.
  pointer(4, PointerPhase::Down, px({-450, -200}));
  pointer(4, PointerPhase::Up, px({-450, -200}));
  frame();
  EXPECT_EQ(leanLog.press, 1);
  EXPECT_EQ(leanLog.release, 1);
  EXPECT_EQ(leanLog.click, 1);
}

TEST_F(ButtonTest, MouseHoverComesAndGoesOnce) {
  pointer(0, PointerPhase::Move, px({450, -200}));
  frame();
  pointer(0, PointerPhase::Move, px({455, -205}));
  frame();
  EXPECT_EQ(throttleLog.hoverIn, 1);
  EXPECT_TRUE(button(throttle).isHovered());
  pointer(0, PointerPhase::Move, px({0, 200}));
  frame();
  EXPECT_EQ(throttleLog.hoverOut, 1);
  EXPECT_FALSE(button(throttle).isHovered());
  // A finger hovers only while it is down.
  pointer(7, PointerPhase::Down, px({-450, -200}));
  frame();
  EXPECT_EQ(leanLog.hoverIn, 1);
  pointer(7, PointerPhase::Up, px({-450, -200}));
  frame();
  EXPECT_EQ(leanLog.hoverOut, 1);
}

TEST_F(ButtonTest, TheTopmostControlTakesThePointer) {
  // A second canvas above the first, with a button over the throttle.
  SceneObject& top = world.createObject("Popup");
  top.addComponent<UiRoot>(5);
  SceneObject& over = widget("Over", {450, -200}, {60, 60}, &top);
  ButtonLog overLog;
  overLog.bind(over.addComponent<Button>());
  // A later sibling on the same canvas is drawn above an earlier one, unless depth says otherwise.
  SceneObject& panel = widget("Panel", {-450, -200}, {400, 400});
  panel.getComponent<UiRect>()->blocksPointer = true;

  pointer(1, PointerPhase::Down, px({450, -200}));   // on both: the top canvas wins
  pointer(2, PointerPhase::Down, px({520, -200}));   // only the throttle
  pointer(3, PointerPhase::Down, px({-450, -200}));  // the blocking panel covers the lean button
  frame();
  EXPECT_EQ(overLog.press, 1);
  EXPECT_EQ(throttleLog.press, 1);
  EXPECT_EQ(leanLog.press, 0);
  EXPECT_EQ(ui().widgetAt(world, px({-450, -200})), &panel);

  panel.getComponent<UiRect>()->depth = -1;  // now below the lean button
  pointer(4, PointerPhase::Down, px({-450, -200}));
  frame();
  EXPECT_EQ(leanLog.press, 1);
}

TEST_F(ButtonTest, HiddenOrDisabledButtonsTakeNoPointer) {
  button(throttle).setEnabled(false);
  lean->setActive(false);
  pointer(1, PointerPhase::Down, px({450, -200}));
  pointer(2, PointerPhase::Down, px({-450, -200}));
  frame();
  EXPECT_EQ(throttleLog.press, 0);
  EXPECT_EQ(leanLog.press, 0);
  EXPECT_FALSE(ui().screenCenterOf(*lean).has_value());

  // Not interactable: the pointer stops there but nothing is reported.
  button(throttle).setEnabled(true);
  button(throttle).interactable = false;
  pointer(3, PointerPhase::Down, px({450, -200}));
  frame();
  EXPECT_EQ(throttleLog.press, 0);
  EXPECT_EQ(ui().widgetAt(world, px({450, -200})), throttle);
}

TEST_F(ButtonTest, ACopiedButtonKeepsItsHandlersButNotItsPresses) {
  pointer(1, PointerPhase::Down, px({450, -200}));
  frame();
  SceneObject& copy = world.instantiate(*throttle, canvas);
  copy.getComponent<UiRect>()->setPosition({0, 250});
  frame();
  EXPECT_FALSE(copy.getComponent<Button>()->isPressed());
  pointer(2, PointerPhase::Down, px({0, 250}));
  frame();
  EXPECT_EQ(throttleLog.press, 2);  // the copy calls what the original was bound to
}

TEST_F(ButtonTest, AButtonFreedWhileHeldIsForgottenSafely) {
  pointer(1, PointerPhase::Down, px({450, -200}));
  pointer(0, PointerPhase::Move, px({-450, -200}));  // the mouse hovers the other one
  frame();
  world.destroy(*throttle);
  world.destroy(*lean);
  frame();
  pointer(1, PointerPhase::Up, px({450, -200}));
  pointer(0, PointerPhase::Move, px({0, 0}));
  frame();
  EXPECT_EQ(throttleLog.release, 0);  // it is gone: nothing to call
  EXPECT_EQ(leanLog.hoverOut, 0);
}

}  // namespace
