// The small behaviours of the screens on objects of their own, and the start values of the
// class-wide state whenever the game scene is built.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/ui/PositionTween.h"
#include "engine/ui/ScaleTween.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiRoot.h"
#include "menus/AutoScaleDisappear.h"
#include "menus/BlinkUITexture.h"
#include "menus/ButtonSwitch.h"
#include "menus/DisableButton.h"
#include "menus/DoorFrame.h"
#include "menus/InstructionsScript.h"
#include "menus/MenuFixture.h"
#include "menus/Popup.h"
#include "menus/ShowSlow.h"
#include "sound/SoundControl.h"

namespace menus_test {
namespace {

using engine::SceneObject;
using engine::World;
using game::CakeFactory;

// A bare world without the game scene, where a test builds just the objects it needs. The
// class-wide state is reset on both sides, as these tests write to it directly and other suites
// share the process.
struct Small : ::testing::Test {
  World world;
  void SetUp() override { game::ClassWideState::resetToStartValues(); }
  void TearDown() override { game::ClassWideState::resetToStartValues(); }
  SceneObject& object(const char* name, SceneObject* parent = nullptr) {
    return world.createObject(name, parent);
  }
};

// Both components sit on one holder but switch objects outside it, so hiding the holder does not
// by itself change what activeSelf() reports for the button or the board.
TEST_F(Small, LevelGatedControlsAndTheSlowSign) {
  SceneObject& holder = object("Holder");
  SceneObject& button = object("Button");
  SceneObject& board = object("Board");
  auto& gate = holder.addComponent<game::DisableButton>();
  gate.button = &button;
  holder.addComponent<game::ShowSlow>().slowBoard = &board;
  struct Case {
    int gateLevel;
    int current;
    bool buttonShown;
  };
  // The button shows once the current level reaches the gate: 4 is short of 5, while 5 is enough.
  // A current level of -1 keeps even gate 0 closed.
  for (const Case c : {Case{0, -1, false}, Case{0, 0, true}, Case{5, 4, false}, Case{5, 5, true},
                       Case{20, 19, false}}) {
    gate.level = c.gateLevel;
    CakeFactory::iCurrentLevel = c.current;
    // The level is looked at when the holder is shown, so it has to go off and on again after each
    // change.
    holder.setActive(false);
    holder.setActive(true);
    EXPECT_EQ(button.activeSelf(), c.buttonShown) << c.gateLevel << " at " << c.current;
  }
  for (int level = 0; level < 20; ++level) {
    CakeFactory::iCurrentLevel = level;
    holder.setActive(false);
    holder.setActive(true);
    // Counted from 0, so the sign belongs to the fifth and the eleventh level.
    EXPECT_EQ(board.activeSelf(), level == 4 || level == 10) << level;
  }
}

TEST_F(Small, TheInstructionsAlwaysOpenOnTheFirstPage) {
  SceneObject& screen = object("Screen");
  SceneObject& left = object("Left", &screen);
  SceneObject& right = object("Right", &screen);
  SceneObject& page1 = object("Page1", &screen);
  SceneObject& page2 = object("Page2", &screen);
  auto& pager = screen.addComponent<game::InstructionsScript>();
  pager.left = &left;
  pager.right = &right;
  pager.instructions1 = &page1;
  pager.instructions2 = &page2;
  pager.Right();
  EXPECT_TRUE(page2.activeSelf() && !page1.activeSelf() && left.activeSelf() &&
              !right.activeSelf());
  // Left on page two and then reopened: the page must come from the showing itself, not from where
  // the player stopped.
  screen.setActive(false);
  screen.setActive(true);
  EXPECT_TRUE(page1.activeSelf() && !page2.activeSelf() && !left.activeSelf() &&
              right.activeSelf());
}

TEST_F(Small, ATwoStateButtonShowsItsReleasedLookWhenShown) {
  SceneObject& b = object("B");
  SceneObject& up = object("Up", &b);
  SceneObject& down = object("Down", &b);
  auto& look = b.addComponent<game::ButtonSwitch>();
  look.buttonUp = &up;
  look.buttonDown = &down;
  // The button is hidden while still pressed and gets no release, so showing it again has to
  // restore the released look.
  look.OnDown();
  EXPECT_TRUE(down.activeSelf() && !up.activeSelf());
  b.setActive(false);
  b.setActive(true);
  EXPECT_TRUE(up.activeSelf() && !down.activeSelf());
}

// The notice and the blink run on game time: frozen while paused.
TEST_F(Small, TheNoticeHidesAfterASecondAndTheBlinkTogglesButBothWaitWhilePaused) {
  SceneObject& notice = object("Notice");
  notice.addComponent<engine::ScaleTween>(glm::vec3(0.0f), glm::vec3(1.0f), 0.2f);
  auto& autoHide = notice.addComponent<game::AutoScaleDisappear>();
  SceneObject& blink = object("Blink");
  auto& sprite = blink.addComponent<engine::Sprite>();
  // The sprite changes every 0.5 s of game time, beginning with the very first frame.
  blink.addComponent<game::BlinkUITexture>().blinkTimer = 0.5f;
  world.runFrame(0.1f);  // started; the first blink change comes on the first frame
  EXPECT_FALSE(sprite.enabled());
  world.time().setTimeScale(0.0f);
  // Three seconds of frames, longer than both timers, yet with a time scale of 0 neither may move
  // on.
  for (int i = 0; i < 30; ++i) world.runFrame(0.1f);
  EXPECT_TRUE(notice.activeSelf());
  EXPECT_FALSE(sprite.enabled());
  world.time().setTimeScale(1.0f);
  // Game time is now 0.7 s: past the blink's second change, due half a second after the first, but
  // short of the notice's full second.
  for (int i = 0; i < 6; ++i) world.runFrame(0.1f);  // 0.6 s: one more change
  EXPECT_TRUE(sprite.enabled());
  EXPECT_TRUE(notice.activeSelf());
  // Brings game time to 1.3 s, so the notice's second has run out.
  for (int i = 0; i < 6; ++i) world.runFrame(0.1f);
  EXPECT_FALSE(notice.activeSelf()) << "hidden a second after it was shown";
  // The timer is back at its full second, ready for the next showing.
  EXPECT_FLOAT_EQ(autoHide.fTimer, 1.0f);
}

TEST_F(Small, APopupReplaysFromTheStartEachTimeItIsShown) {
  SceneObject& p = object("Popup");
  auto& grow = p.addComponent<engine::ScaleTween>(glm::vec3(0.0f), glm::vec3(1.0f), 0.2f);
  p.addComponent<engine::PositionTween>(glm::vec3(0, 0, 0), glm::vec3(0, 50, 0), 0.2f);
  auto& popup = p.addComponent<game::Popup>();
  p.setActive(false);
  p.setActive(true);
  // One second of frames for tweens of 0.2 s, so both have surely ended before the popup is
  // closed.
  for (int i = 0; i < 10; ++i) world.runFrame(0.1f);
  EXPECT_TRUE(grow.isFinished());
  // Hides the popup and rewinds both tweens in the same call. No frame runs before the checks, so
  // the rewind cannot be put off until the next showing, which would otherwise begin at full size.
  popup.DisableGameObject();
  EXPECT_FALSE(p.activeSelf());
  EXPECT_FLOAT_EQ(grow.factor(), 0.0f);
  EXPECT_FLOAT_EQ(p.transform().localPosition().y, 0.0f);
}

// Covers 4:3, 16:9 and 21:9. The scale must carry the door's open position to half the canvas
// width: with a limit of 650, a canvas 1300 wide needs a scale of 1 and a wider one needs more.
TEST_F(Small, TheDoorFrameLetsAnOpenDoorJustLeaveTheScreenAtEveryShape) {
  for (const engine::ScreenSize s : {engine::ScreenSize{960, 720}, engine::ScreenSize{1280, 720},
                                     engine::ScreenSize{2520, 1080}}) {
    // Measured in canvas units, not pixels, because the doors are placed on the canvas.
    const float width = engine::UiRoot::virtualSize(s).x;
    // The left door's inner edge, open at -650 scaled by the frame, sits at the canvas edge.
    EXPECT_NEAR(game::DoorFrame::scaleFor(width) * game::DoorWipe::transDoorLimit, width / 2, 1e-3f)
        << s.width;
  }
}

// A second game in one process starts from the start values, however the first one ended.
class SecondGame : public MenuFixture {};

TEST_F(SecondGame, BuildingTheGameSceneStartsFromTheStartValues) {
  // Every value here differs from its start value, as if a game had ended in the middle of things.
  // The test does not call the reset itself, so loading the scene must bring the start values
  // back.
  CakeFactory::iCurrentLevel = 7;
  CakeFactory::iSelectedRider = 2;
  CakeFactory::bLevelComplete = true;
  game::TouchZone::bBreakCoroutine = true;
  game::TouchZone::bLevelCompleted = true;
  game::TouchZone::bInstructionsDisplayed = true;
  game::SoundControl::bPaused = true;
  world->loadScene(1);
  EXPECT_EQ(CakeFactory::iCurrentLevel, -1);
  EXPECT_EQ(CakeFactory::iSelectedRider, -1);
  EXPECT_FALSE(CakeFactory::bLevelComplete);
  EXPECT_FALSE(game::TouchZone::bBreakCoroutine);
  EXPECT_FALSE(game::TouchZone::bLevelCompleted);
  EXPECT_FALSE(game::TouchZone::bInstructionsDisplayed);
  EXPECT_FALSE(game::SoundControl::bPaused);
  // The saved volume levels are read again by the new scene's store.
  EXPECT_FLOAT_EQ(game::SoundControl::fSoundLevel, 1.0f);
}

}  // namespace
}  // namespace menus_test
