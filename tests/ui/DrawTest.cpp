// What the canvases hand to the renderer's 2D pass, recorded without a GPU: drawing order,
// hidden and disabled widgets, fades, bars and text.
#include <vector>

#include <gtest/gtest.h>

#include "QuadRecorder.h"
#include "UiTestScene.h"
#include "engine/render/Draw2D.h"
#include "engine/render/Texture.h"
#include "engine/ui/Label.h"
#include "engine/ui/MessageBubble.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Sprite.h"

using namespace engine;

namespace {

using testui::Recorder;

// Each test builds widgets on the fixture's canvas, runs a draw pass straight into a recorder and
// checks the quads by index, so the order in the list is the drawing order. The expected pixels
// follow from a 1280x720 canvas whose centre is (640, 360), with widget y pointing up and pixel y
// pointing down.
struct DrawTest : UiTestScene {
  // A new recorder for every call keeps the counts to one pass. Nothing here advances a frame, so
  // property changes made just before the call must show without an update.
  std::vector<Quad2D> drawn() {
    Recorder r;
    ui().draw(world, r);
    return r.quads;
  }
};

TEST_F(DrawTest, CanvasesDrawInDepthOrderAndSkipHiddenOrDisabledWidgets) {
  SceneObject& back = widget("Back", {0, 0}, {100, 100});
  back.addComponent<Sprite>(glm::vec4(1, 0, 0, 1));
  SceneObject& overlay = world.createObject("Overlay");
  overlay.addComponent<UiRoot>(10);
  widget("Front", {0, 0}, {50, 50}, &overlay).addComponent<Sprite>(glm::vec4(0, 0, 1, 1));
  SceneObject& below = world.createObject("Below");
  below.addComponent<UiRoot>(-10);
  // Created last but expected first: canvas depth decides the order, not creation.
  widget("Under", {0, 0}, {50, 50}, &below).addComponent<Sprite>(glm::vec4(0, 1, 0, 1));

  auto q = drawn();
  // Stops the test on a wrong count, since the lines below index into the list.
  ASSERT_EQ(q.size(), 3u);
  EXPECT_EQ(q[0].color, glm::vec4(0, 1, 0, 1));
  EXPECT_EQ(q[1].color, glm::vec4(1, 0, 0, 1));
  EXPECT_EQ(q[2].color, glm::vec4(0, 0, 1, 1));
  EXPECT_EQ(q[1].min, glm::vec2(590, 310));
  EXPECT_EQ(q[1].max, glm::vec2(690, 410));

  // Two ways of hiding are checked together: a disabled component on an active object, and an
  // inactive object that takes its child widget with it.
  back.getComponent<Sprite>()->setEnabled(false);  // a blinking image in its off phase
  overlay.setActive(false);                        // a hidden screen
  q = drawn();
  ASSERT_EQ(q.size(), 1u);
  EXPECT_EQ(q[0].color, glm::vec4(0, 1, 0, 1));
}

TEST_F(DrawTest, ACanvasInsideAnotherIsDrawnOnceAsPartOfIt) {
  SceneObject& inner = widget("Inner", {100, 0}, {200, 200});
  // The depth of 50 must not make this a second top-level canvas, or the icon would be recorded
  // twice.
  inner.addComponent<UiRoot>(50);
  widget("Icon", {0, 0}, {20, 20}, &inner).addComponent<Sprite>();
  auto q = drawn();
  ASSERT_EQ(q.size(), 1u);
  EXPECT_EQ(q[0].min, glm::vec2(640 + 100 - 10, 350));  // laid out inside the outer canvas
}

TEST_F(DrawTest, AlphaFadesEverythingBelowAndBarsFillToTheirValue) {
  SceneObject& group = widget("Group", {0, 0}, {400, 100});
  group.getComponent<UiRect>()->alpha = 0.5f;
  SceneObject& bar = widget("Bar", {0, 0}, {400, 20}, &group);
  ProgressBar& p = bar.addComponent<ProgressBar>();
  p.backgroundColor = {0, 0, 0, 1};
  p.fillColor = {1, 1, 1, 1};
  p.setValue(0.25f);
  auto q = drawn();
  ASSERT_EQ(q.size(), 2u);
  EXPECT_FLOAT_EQ(q[0].color.a, 0.5f);
  EXPECT_FLOAT_EQ(q[1].color.a, 0.5f);
  // The bar is centred, so its left edge is 640 - 200 = 440, and the fill grows rightwards from
  // there by 0.25 * 400 = 100.
  EXPECT_FLOAT_EQ(q[1].min.x, 440);
  EXPECT_FLOAT_EQ(q[1].max.x, 540);  // a quarter of 400
  p.setValue(0);
  EXPECT_EQ(drawn().size(), 1u);  // an empty fill draws nothing
}

TEST_F(DrawTest, LabelsDrawTheirTextCentredInTheirRectangle) {
  SceneObject& money = widget("Money", {0, 200}, {600, 60});
  Label& l = money.addComponent<Label>("$ 90", 40.0f);
  auto q = drawn();
  ASSERT_EQ(q.size(), 1u);
  ASSERT_TRUE(q[0].texture);
  EXPECT_GT(q[0].texture->width(), 20);
  EXPECT_NEAR((q[0].min.x + q[0].max.x) / 2, 640, 1.0);
  // 200 units above the centre is pixel row 360 - 200 = 160.
  EXPECT_NEAR((q[0].min.y + q[0].max.y) / 2, 160, 1.0);
  // The picture is made again only when the text changes.
  auto first = q[0].texture->version();
  drawn();
  EXPECT_EQ(q[0].texture->version(), first);
  l.text = "$ 1200";
  auto again = drawn();
  EXPECT_GT(again[0].texture->width(), q[0].texture->width() - 1);
  l.align = TextAlign::Left;
  // The left edge of the 600-wide rectangle is 640 - 300 = 340.
  EXPECT_NEAR(drawn()[0].min.x, 340, 1.0);
}

TEST_F(DrawTest, MessageBubbleRisesFadesAndHidesItself) {
  SceneObject& b = widget("Bubble", {0, 0}, {600, 60});
  b.addComponent<Sprite>();
  widget("Text", {0, 0}, {600, 60}, &b).addComponent<Label>();
  MessageBubble& bubble = b.addComponent<MessageBubble>();
  bubble.duration = 2.0f;
  // Hidden first, to prove that showing the message activates the object by itself.
  b.setActive(false);
  bubble.show("YOU HAVE GOT '200'$.");
  EXPECT_TRUE(b.activeSelf());
  EXPECT_EQ(b.transform().find("Text")->gameObject().getComponent<Label>()->text,
            "YOU HAVE GOT '200'$.");
  // Taken before any frame has run, so it is the resting height that the rise is measured from.
  const float y0 = b.transform().localPosition().y;
  world.time().setTimeScale(0);                   // it runs on real time
  for (int i = 0; i < 48; ++i) frame(1.0f / 60);  // 0.8 s: risen, still opaque
  EXPECT_GT(b.transform().localPosition().y, y0 + 50);
  EXPECT_FLOAT_EQ(b.getComponent<UiRect>()->alpha, 1.0f);
  for (int i = 0; i < 42; ++i) frame(1.0f / 60);  // 1.5 s: fading
  EXPECT_LT(b.getComponent<UiRect>()->alpha, 0.8f);
  EXPECT_TRUE(bubble.isShowing());
  // 121 frames in all, about 2.02 s, just past the 2 s duration.
  for (int i = 0; i < 31; ++i) frame(1.0f / 60);
  EXPECT_FALSE(bubble.isShowing());
  EXPECT_FALSE(b.activeSelf());
  // Shown again, it starts over.
  bubble.show("again");
  // Checked with no frame in between: the call itself puts the bubble back at its starting height.
  EXPECT_FLOAT_EQ(b.transform().localPosition().y, y0);
  EXPECT_TRUE(b.activeSelf());
}

}  // namespace
