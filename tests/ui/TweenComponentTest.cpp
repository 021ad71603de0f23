// The UI's tween components: delay, duration and curve, finishing, rewinding, and which clock
// they follow.
#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/ui/PositionTween.h"
#include "engine/ui/ScaleTween.h"

using namespace engine;

namespace {

struct TweenComponentTest : UiTestScene {
  void frames(int n, float dt = 0.02f) {
    for (int i = 0; i < n; ++i) frame(dt);
  }
};

TEST_F(TweenComponentTest, ScaleTweenWaitsItsDelayThenPlaysItsDurationAndStops) {
  SceneObject& star = widget("Star", {0, 0}, {80, 80});
  star.transform().setLocalScale({0, 0, 0});
  int finished = 0;
  ScaleTween& t = star.addComponent<ScaleTween>(glm::vec3(0.0f), glm::vec3(1.0f), 0.2f, 0.12f);
  t.onFinished = [&] { ++finished; };

  frames(5);  // 0.10 s: still waiting
  EXPECT_FLOAT_EQ(star.transform().localScale().x, 0.0f);
  frames(6);  // 0.22 s: 0.10 s into the tween
  EXPECT_NEAR(star.transform().localScale().x, 0.5f, 1e-4);
  EXPECT_TRUE(t.enabled());
  frames(4);  // 0.30 s
  EXPECT_NEAR(star.transform().localScale().x, 0.9f, 1e-4);
  frames(1);  // 0.32 s: done
  EXPECT_EQ(star.transform().localScale(), glm::vec3(1.0f));
  EXPECT_FALSE(t.enabled());
  EXPECT_EQ(finished, 1);

  // Enabling a finished tween plays nothing more.
  t.play();
  frames(10);
  EXPECT_EQ(star.transform().localScale(), glm::vec3(1.0f));
  EXPECT_EQ(finished, 2);  // it finishes again at once, from its end

  // Rewound: back at the start value, and the delay counts again.
  t.resetToBeginning();
  EXPECT_EQ(star.transform().localScale(), glm::vec3(0.0f));
  t.play();
  frames(6);  // 0.12 s: the delay just ran out
  EXPECT_NEAR(star.transform().localScale().x, 0.0f, 1e-4);
  frames(5);
  EXPECT_NEAR(star.transform().localScale().x, 0.5f, 1e-4);
}

TEST_F(TweenComponentTest, EaseOutBackOvershootsAndLandsOnTheEnd) {
  SceneObject& b = widget("Button", {0, 0}, {80, 80});
  b.addComponent<ScaleTween>(glm::vec3(0, 0, 1), glm::vec3(1), 0.3f, 0.0f, Ease::OutBack);
  float peak = 0;
  for (int i = 0; i < 20; ++i) {
    frame(0.02f);
    peak = std::max(peak, b.transform().localScale().x);
  }
  EXPECT_GT(peak, 1.05f);
  EXPECT_EQ(b.transform().localScale(), glm::vec3(1.0f));
}

TEST_F(TweenComponentTest, ReenabledPartWayItCarriesOnFromWhereItStood) {
  SceneObject& item = widget("Item", {0, 0}, {80, 80});
  PositionTween& t = item.addComponent<PositionTween>(glm::vec3(-800, 0, 0), glm::vec3(0), 0.2f);
  t.resetToBeginning();
  frames(5);  // halfway
  EXPECT_NEAR(item.transform().localPosition().x, -400, 1e-2);
  item.setActive(false);
  frames(20);
  EXPECT_NEAR(item.transform().localPosition().x, -400, 1e-2);
  item.setActive(true);
  frames(4);
  EXPECT_NEAR(item.transform().localPosition().x, -80, 1e-2);
  frames(1);
  EXPECT_FLOAT_EQ(item.transform().localPosition().x, 0.0f);
}

TEST_F(TweenComponentTest, RealTimeTweensPlayWhilePausedScaledOnesFreeze) {
  SceneObject& menu = widget("Menu", {0, 0}, {80, 80});
  SceneObject& game = widget("Hud", {0, 0}, {80, 80});
  menu.addComponent<ScaleTween>(glm::vec3(0), glm::vec3(1), 0.2f);
  game.addComponent<ScaleTween>(glm::vec3(0), glm::vec3(1), 0.2f).ignoreTimeScale = false;
  world.time().setTimeScale(0);
  frames(5);
  EXPECT_NEAR(menu.transform().localScale().x, 0.5f, 1e-4);
  frames(50);
  EXPECT_EQ(game.transform().localScale(), glm::vec3(0.0f));
  world.time().setTimeScale(1);
  frames(5);
  EXPECT_NEAR(game.transform().localScale().x, 0.5f, 1e-4);
}

TEST_F(TweenComponentTest, MenuItemsSlideInOneAfterAnother) {
  // Three items, 0.2 s each, 0.12 s apart, started by one frame's enabling.
  SceneObject* items[3];
  for (int i = 0; i < 3; ++i) {
    items[i] = &widget("Item", {0, 0}, {80, 80});
    auto& t = items[i]->addComponent<PositionTween>(glm::vec3(-900, 0, 0),
                                                    glm::vec3(0, 100.0f * i, 0), 0.2f);
    t.startDelay = 0.12f * i;
    t.resetToBeginning();
    items[i]->setActive(false);
  }
  frame();
  for (SceneObject* o : items) o->setActive(true);
  frames(10);  // 0.20 s
  EXPECT_FLOAT_EQ(items[0]->transform().localPosition().x, 0.0f);
  EXPECT_NEAR(items[1]->transform().localPosition().x, -900 + 900 * 0.4f, 1e-2);
  EXPECT_FLOAT_EQ(items[2]->transform().localPosition().x, -900.0f);
  frames(12);  // 0.44 s: the last one is done too
  EXPECT_EQ(items[2]->transform().localPosition(), glm::vec3(0, 200, 0));
}

}  // namespace
