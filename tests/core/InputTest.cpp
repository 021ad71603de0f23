// Input edges: a frame sees what happened since the last one.
#include <gtest/gtest.h>

#include "engine/core/World.h"

using namespace engine;

// Queued events take effect in the next runFrame. key() reads true as well, although the key is
// already up again by then, so a tap shorter than a frame is not lost; the frame after clears all
// three.
TEST(Input, PressAndReleaseWithinOneFrameReadAsBoth) {
  World world;
  Input& in = world.input();
  in.queueKey(Key::R, true);
  in.queueKey(Key::R, false);
  world.runFrame(0.02f);
  EXPECT_TRUE(in.keyDown(Key::R));
  EXPECT_TRUE(in.keyUp(Key::R));
  EXPECT_TRUE(in.key(Key::R));
  world.runFrame(0.02f);
  EXPECT_FALSE(in.keyDown(Key::R) || in.keyUp(Key::R) || in.key(Key::R));
}

TEST(Input, HeldKeysAndAxes) {
  World world;
  Input& in = world.input();
  in.queueKey(Key::Right, true);
  in.queueKey(Key::Right, true);  // key repeat does not press again
  world.runFrame(0.02f);
  EXPECT_TRUE(in.keyDown(Key::Right));
  EXPECT_EQ(in.axisRaw("Horizontal"), 1.0f);
  world.runFrame(0.02f);
  EXPECT_FALSE(in.keyDown(Key::Right));
  EXPECT_TRUE(in.key(Key::Right));
  // Right has not been released, so it still counts against A here.
  in.queueKey(Key::A, true);  // right and left together cancel
  world.runFrame(0.02f);
  EXPECT_EQ(in.axisRaw("Horizontal"), 0.0f);
  // The stick and the override are read at once, with no frame between. A stick at -0.8 reads as a
  // full -1, and the override then wins over it.
  in.setStick({0, -0.8f});
  EXPECT_EQ(in.axisRaw("Vertical"), -1.0f);
  in.setAxisOverride("Vertical", 1.0f);
  EXPECT_EQ(in.axisRaw("Vertical"), 1.0f);
  EXPECT_EQ(in.axisRaw("Unknown"), 0.0f);
}

TEST(Input, JoystickButtonsAndTwoFingers) {
  World world;
  Input& in = world.input();
  in.queueJoystickButton(1, true);
  in.queuePointer({1, PointerPhase::Down, {100, 600}});
  in.queuePointer({2, PointerPhase::Down, {1100, 600}});
  world.runFrame(0.02f);
  EXPECT_TRUE(in.joystickButtonDown(1));
  EXPECT_FALSE(in.joystickButton(2));
  EXPECT_EQ(in.pointersDown().size(), 2u);
  EXPECT_EQ(in.pointerEvents().size(), 2u);
  // The id ties this Up to its Down. Finger 2 stays in pointersDown without sending anything new,
  // whereas pointerEvents holds one frame's events.
  in.queuePointer({1, PointerPhase::Up, {100, 600}});
  world.runFrame(0.02f);
  ASSERT_EQ(in.pointersDown().size(), 1u);
  EXPECT_EQ(in.pointersDown()[0].id, 2);
  world.runFrame(0.02f);
  EXPECT_TRUE(in.pointerEvents().empty());
}

TEST(Random, RangesStayInBoundsAndReplayFromASeed) {
  Random a(7), b(7);
  for (int i = 0; i < 1000; ++i) {
    const int v = a.range(3, 6);
    EXPECT_GE(v, 3);
    EXPECT_LT(v, 6);
    EXPECT_EQ(v, b.range(3, 6));
    const float f = a.range(-1.0f, 1.0f);
    EXPECT_GE(f, -1.0f);
    EXPECT_LE(f, 1.0f);
    // The value is not needed, but b must draw it to stay in step with a, or the next integer
    // comparison would fail.
    b.range(-1.0f, 1.0f);
  }
  // An empty range gives its lower bound.
  EXPECT_EQ(a.range(5, 5), 5);
}
