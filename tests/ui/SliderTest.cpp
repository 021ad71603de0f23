// Sliders and progress bars: values clamped to 0..1, the change handler on real changes only,
// and dragging by a pointer along the bar.
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Slider.h"

using namespace engine;

namespace {

struct SliderTest : UiTestScene {
  SceneObject* volume = nullptr;
  std::vector<float> changes;
  Slider& slider() { return *volume->getComponent<Slider>(); }
  void SetUp() override {
    UiTestScene::SetUp();
    volume = &widget("Volume", {0, 0}, {400, 40});  // x -200..200
    volume->addComponent<Slider>().onChange = [this](float v) { changes.push_back(v); };
  }
};

TEST_F(SliderTest, ValuesAreClampedAndOnlyRealChangesAreReported) {
  struct Step {
    float set;
    float value;
    bool reported;
  };
  const Step steps[] = {{0.25f, 0.25f, true}, {0.25f, 0.25f, false}, {1.5f, 1.0f, true},
                        {7.0f, 1.0f, false},  {-3.0f, 0.0f, true},   {NAN, 0.0f, false},
                        {0.6f, 0.6f, true}};
  for (const Step& s : steps) {
    const std::size_t before = changes.size();
    slider().setValue(s.set);
    EXPECT_FLOAT_EQ(slider().value(), s.value) << "set " << s.set;
    EXPECT_EQ(changes.size() - before, s.reported ? 1u : 0u) << "set " << s.set;
    if (s.reported) {
      EXPECT_FLOAT_EQ(changes.back(), s.value);
    }
  }
  slider().setValueWithoutNotify(2.0f);
  EXPECT_FLOAT_EQ(slider().value(), 1.0f);
  EXPECT_EQ(changes.size(), 4u);
}

TEST_F(SliderTest, DraggingSetsTheValueFromThePointerAndClampsPastTheEnds) {
  pointer(2, PointerPhase::Down, px({-100, 0}));  // a quarter along
  frame();
  EXPECT_NEAR(slider().value(), 0.25f, 1e-5);
  EXPECT_TRUE(slider().isDragging());
  // Still dragging when the finger leaves the bar, vertically and past the right end.
  pointer(2, PointerPhase::Move, px({100, 150}));
  frame();
  EXPECT_NEAR(slider().value(), 0.75f, 1e-5);
  pointer(2, PointerPhase::Move, px({900, 0}));
  frame();
  EXPECT_FLOAT_EQ(slider().value(), 1.0f);
  pointer(2, PointerPhase::Up, px({900, 0}));
  frame();
  EXPECT_FALSE(slider().isDragging());
  pointer(2, PointerPhase::Move, px({-200, 0}));  // no longer held: nothing changes
  frame();
  EXPECT_FLOAT_EQ(slider().value(), 1.0f);
  ASSERT_EQ(changes.size(), 3u);
  EXPECT_NEAR(changes[0], 0.25f, 1e-5);
  EXPECT_NEAR(changes[1], 0.75f, 1e-5);
  EXPECT_FLOAT_EQ(changes[2], 1.0f);
}

TEST_F(SliderTest, VerticalBarsAndProgressBarsThatTakeNoPointer) {
  SceneObject& scroll = widget("Scroll", {400, 0}, {40, 400});
  Slider& s = scroll.addComponent<Slider>();
  s.direction = BarDirection::BottomToTop;
  SceneObject& progress = widget("Progress", {0, 300}, {600, 20});
  ProgressBar& bar = progress.addComponent<ProgressBar>();
  pointer(1, PointerPhase::Down, px({400, 100}));  // three quarters up
  pointer(3, PointerPhase::Down, px({150, 300}));  // on the progress bar
  frame();
  EXPECT_NEAR(s.value(), 0.75f, 1e-5);
  EXPECT_FLOAT_EQ(bar.value(), 0.0f);
  bar.setValue(-0.5f);  // a bike behind the start shows an empty bar
  EXPECT_FLOAT_EQ(bar.value(), 0.0f);
  bar.setValue(1.7f);  // past the finish, a full one
  EXPECT_FLOAT_EQ(bar.value(), 1.0f);
}

TEST_F(SliderTest, ANewPressOfThePointerEndsItsEarlierDrag) {
  // The mouse was let go outside the window, so the slider never heard the release; the next
  // press lands on a button, and moving that pointer must not drag the slider along.
  SceneObject& ok = widget("Ok", {0, 200}, {120, 60});
  ButtonLog okLog;
  okLog.bind(ok.addComponent<Button>());
  pointer(0, PointerPhase::Down, px({-100, 0}));
  frame();
  ASSERT_TRUE(slider().isDragging());
  pointer(0, PointerPhase::Down, px({0, 200}));
  frame();
  EXPECT_EQ(okLog.press, 1);
  EXPECT_FALSE(slider().isDragging());
  pointer(0, PointerPhase::Move, px({150, 200}));
  pointer(0, PointerPhase::Up, px({150, 200}));
  frame();
  EXPECT_NEAR(slider().value(), 0.25f, 1e-5);
  // And the slider takes a fresh drag as usual.
  pointer(0, PointerPhase::Down, px({100, 0}));
  pointer(0, PointerPhase::Move, px({0, 0}));
  frame();
  EXPECT_NEAR(slider().value(), 0.5f, 1e-5);
}

}  // namespace
