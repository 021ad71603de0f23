// Value tweening through the frame loop: paths by length, moves along them with a completion
// callback, position and scale tweens with a delay, stopping, and the scaled clock.
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenSystem.h"

using namespace engine;

namespace {

// Drives the tween system through World::runFrame in fixed steps, 0.02 s unless told otherwise, so
// a duration becomes a frame count: 1 s is 50 frames. Tests on the fixture start tweens on an
// object, advance some frames and compare its transform with values worked out by hand. A path has
// to be registered under its name before an object can be put on it or moved along it. The ease
// curves are checked last by direct calls, without a world.
void expectNear(glm::vec3 a, glm::vec3 b, float tol = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, tol);
  EXPECT_NEAR(a.y, b.y, tol);
  EXPECT_NEAR(a.z, b.z, tol);
}

// Member order matters: tweens and camera are references obtained from world, so world must be
// declared, and thus constructed, before them.
struct TweenTest : ::testing::Test {
  World world;
  TweenSystem& tweens = world.system<TweenSystem>();
  SceneObject& camera = world.createObject("CameraLust");
  void frames(int n, float dt = 0.02f) {
    for (int i = 0; i < n; ++i) world.runFrame(dt);
  }
};

// Uneven segments: 10 long, then 2, then 8 (20 in all).
const std::vector<glm::vec3> kUneven = {{0, 0, 0}, {10, 0, 0}, {10, 2, 0}, {2, 2, 0}};

// Fraction 0.55 of 20 is 11: the first segment uses 10, leaving 1 up the second, at (10, 1, 0).
// Fraction 0.8 is 16: 12 are used, leaving 4 back along the third, at (6, 2, 0). Fractions outside
// 0 to 1 land on the nearer end, and NaN counts as 0.
TEST_F(TweenTest, FractionOfAPathIsMeasuredAlongItsLength) {
  tweens.registerPath("PathScroll3", kUneven);
  struct Case {
    float fraction;
    glm::vec3 at;
  };
  const Case cases[] = {{0.0f, {0, 0, 0}},   {0.25f, {5, 0, 0}}, {0.5f, {10, 0, 0}},
                        {0.55f, {10, 1, 0}}, {0.8f, {6, 2, 0}},  {1.0f, {2, 2, 0}},
                        {-0.5f, {0, 0, 0}},  {1.5f, {2, 2, 0}},  {NAN, {0, 0, 0}}};
  for (const Case& c : cases) {
    ASSERT_TRUE(tweens.putOnPath(camera, "PathScroll3", c.fraction));
    expectNear(camera.transform().position(), c.at);
  }
  // An unknown name returns false. The origin is expected below because the last case, NaN, put
  // the camera at the path's start.
  EXPECT_FALSE(tweens.putOnPath(camera, "NoSuchPath", 0.5f));
  expectNear(camera.transform().position(), {0, 0, 0});  // left where it was
}

// "Single" and "Still" have no length to divide by and must still give their point. "Pause" is 8
// long with an empty middle segment: half lands on the doubled point, and 0.75 is 6, which lies
// beyond it.
TEST_F(TweenTest, PathsWithOnePointOrRepeatedPointsStayFinite) {
  tweens.registerPath("Single", {{3, 4, 5}});
  tweens.registerPath("Still", {{1, 1, 1}, {1, 1, 1}, {1, 1, 1}});
  tweens.registerPath("Pause", {{0, 0, 0}, {4, 0, 0}, {4, 0, 0}, {8, 0, 0}});
  ASSERT_TRUE(tweens.putOnPath(camera, "Single", 0.7f));
  expectNear(camera.transform().position(), {3, 4, 5});
  ASSERT_TRUE(tweens.putOnPath(camera, "Still", 0.3f));
  expectNear(camera.transform().position(), {1, 1, 1});
  ASSERT_TRUE(tweens.putOnPath(camera, "Pause", 0.5f));
  expectNear(camera.transform().position(), {4, 0, 0});
  ASSERT_TRUE(tweens.putOnPath(camera, "Pause", 0.75f));
  expectNear(camera.transform().position(), {6, 0, 0});
}

TEST_F(TweenTest, MoveAlongPathTakesItsDurationAndCallsBackOnce) {
  tweens.registerPath("Path1", kUneven);
  int done = 0;
  TweenSettings s;
  s.onComplete = [&] { ++done; };
  camera.transform().setPosition(kUneven.front());
  const TweenId id = tweens.moveAlongPath(camera, "Path1", 2.0f, s);
  ASSERT_NE(id, 0u);
  frames(50);  // 1 s: half the length, the end of the long segment
  expectNear(camera.transform().position(), {10, 0, 0});
  EXPECT_EQ(done, 0);
  EXPECT_TRUE(tweens.isRunning(id));
  // 99 frames make 1.98 s, one step short of the 2 s duration, so the callback may not have fired
  // yet.
  frames(49);
  EXPECT_EQ(done, 0);
  frames(1);
  expectNear(camera.transform().position(), {2, 2, 0});
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(tweens.isTweening(camera));
  frames(10);
  EXPECT_EQ(done, 1);
  // Zero is the id returned when no tween was started, here for an unregistered path.
  EXPECT_EQ(tweens.moveAlongPath(camera, "Missing", 1.0f), 0u);
}

TEST_F(TweenTest, ScaledTimeFreezesWhilePaused) {
  tweens.registerPath("Path2", kUneven);
  bool done = false;
  TweenSettings s;
  s.onComplete = [&] { done = true; };
  tweens.moveAlongPath(camera, "Path2", 1.0f, s);
  frames(25);  // halfway
  const glm::vec3 held = camera.transform().position();
  // 200 frames at scale 0 would be 4 s of unscaled time, far more than the half second left, yet
  // neither the position nor the callback may advance.
  world.time().setTimeScale(0);
  frames(200);
  expectNear(camera.transform().position(), held);
  EXPECT_FALSE(done);
  world.time().setTimeScale(1);
  frames(25);
  EXPECT_TRUE(done);
}

// The 0.12 s delay is six frames, so five leave the scale untouched. Halfway from 0.5 to 1 is
// 0.75; a start value taken at the call would give 0.5 there instead.
TEST_F(TweenTest, ScaleTweenWaitsItsDelayAndStartsFromTheScaleItFindsThen) {
  SceneObject& button = world.createObject("Level03");
  button.transform().setLocalScale({0, 0, 1});
  TweenSettings s;
  s.delay = 0.12f;
  tweens.scaleTo(button, {1, 1, 1}, 0.2f, s);
  frames(5);
  expectNear(button.transform().localScale(), {0, 0, 1});
  button.transform().setLocalScale({0.5f, 0.5f, 1});  // changed during the delay
  frames(1);                                          // 0.12 s: starts now
  frames(5);                                          // halfway
  expectNear(button.transform().localScale(), {0.75f, 0.75f, 1});
  frames(5);
  // Zero tolerance: the finished tween must leave exactly the target value, with no rounding
  // residue.
  expectNear(button.transform().localScale(), {1, 1, 1}, 0);
}

TEST_F(TweenTest, MoveToInWorldOrLocalSpaceWithAnEase) {
  SceneObject& garage = world.createObject("Garage");
  garage.transform().setPosition({0, 100, 0});
  SceneObject& rider = world.createObject("Rider", &garage);
  rider.transform().setLocalPosition({3, 902, 0});  // world y 1002
  TweenSettings s;
  s.ease = Ease::OutQuart;
  tweens.moveTo(rider, {3, 999.5f, 0}, 0.4f, s);
  frames(10);  // 0.2 s: a quartic ease-out has covered 15/16 of the way
  // OutQuart at half time is 1 - 0.5^4 = 0.9375, so 2.34375 of the 2.5 units are covered and y is
  // about 999.656.
  EXPECT_NEAR(rider.transform().position().y, 1002 - 2.5f * 0.9375f, 1e-3);
  frames(10);
  EXPECT_NEAR(rider.transform().position().y, 999.5f, 1e-4);

  // The target is now relative to the parent, so local zero ends at the garage's own world
  // position.
  s.space = Space::Self;
  tweens.moveTo(rider, {0, 0, 0}, 0.1f, s);
  frames(5);
  expectNear(rider.transform().localPosition(), {0, 0, 0});
  expectNear(rider.transform().position(), {0, 100, 0});
}

// A move and a scale run side by side on one object, and one call ends both. After 25 frames of 50
// the scale is halfway from 1 to 2, hence 1.5.
TEST_F(TweenTest, StopAllLeavesTheObjectWhereItStandsWithoutCallbacks) {
  int done = 0;
  TweenSettings s;
  s.onComplete = [&] { ++done; };
  tweens.moveTo(camera, {10, 0, 0}, 1.0f, s);
  tweens.scaleTo(camera, {2, 2, 2}, 1.0f, s);
  frames(25);
  tweens.stopAll(camera);
  const glm::vec3 p = camera.transform().position();
  frames(100);
  expectNear(camera.transform().position(), p);
  expectNear(camera.transform().localScale(), {1.5f, 1.5f, 1.5f});
  EXPECT_EQ(done, 0);
  EXPECT_EQ(tweens.runningCount(), 0u);
}

// The second scaleTo replaces the first because both scale the same object. Its callback starts a
// third in frame 10, which finishes in frame 20. The 60 further frames bring the total to 1.6 s,
// past the first tween's 1 s, so a surviving one would have added its 1 to order.
TEST_F(TweenTest, ANewTweenOfTheSameKindTakesOverAndCallbacksMayChain) {
  std::vector<int> order;
  TweenSettings first;
  first.onComplete = [&] { order.push_back(1); };
  tweens.scaleTo(camera, {3, 3, 3}, 1.0f, first);
  TweenSettings hover;
  hover.onComplete = [&] {
    order.push_back(2);
    // A callback starting the next move, as a hover-out after a hover-in would.
    tweens.scaleTo(camera, {1, 1, 1}, 0.2f,
                   TweenSettings{0, Ease::Linear, Space::World, [&] { order.push_back(3); }});
  };
  tweens.scaleTo(camera, {0.9f, 0.9f, 0.9f}, 0.2f, hover);
  frames(10);
  expectNear(camera.transform().localScale(), {0.9f, 0.9f, 0.9f});
  frames(10);
  expectNear(camera.transform().localScale(), {1, 1, 1});
  frames(60);
  EXPECT_EQ(order, (std::vector<int>{2, 3}));  // the replaced tween never completes
}

// Both moves share the same settings and counter, so the final count of 1 belongs to the door
// alone. Inactive for 1 s, the door makes no progress and then needs its full 0.2 s, ten frames.
TEST_F(TweenTest, TweensOfAFreedObjectAreDroppedAndInactiveOnesWait) {
  SceneObject& bike = world.createObject("TheBike(Clone)");
  int done = 0;
  TweenSettings s;
  s.onComplete = [&] { ++done; };
  tweens.moveTo(bike, {5, 0, 0}, 0.5f, s);
  frames(5);
  world.destroy(bike);
  frames(50);
  EXPECT_EQ(done, 0);
  EXPECT_EQ(tweens.runningCount(), 0u);

  SceneObject& door = world.createObject("Door");
  tweens.moveTo(door, {5, 0, 0}, 0.2f, s);
  door.setActive(false);
  frames(50);
  expectNear(door.transform().position(), {0, 0, 0});
  door.setActive(true);
  frames(10);
  expectNear(door.transform().position(), {5, 0, 0});
  EXPECT_EQ(done, 1);
}

// Starts a move from its update in a chosen frame.
class Starter : public Behaviour {
 public:
  ENGINE_CLONEABLE(Starter)
  int64_t atFrame = 0;
  // The equality test starts the move in one frame only; an atFrame already passed would never
  // match.
  void update() override {
    if (world().time().frameCount() == atFrame)
      world().system<TweenSystem>().moveTo(gameObject(), {4, 0, 0}, 0.1f);
  }
};

TEST_F(TweenTest, ATweenStartedInAFrameTakesItsFirstStepInTheNext) {
  // Started between two frames or inside a frame's update alike, the move is done exactly its
  // duration of game time later.
  frames(2);
  tweens.moveTo(camera, {4, 0, 0}, 0.1f);
  SceneObject& other = world.createObject("Other");
  // Two frames have run, so 3 is the next one.
  other.addComponent<Starter>().atFrame = 3;
  frames(1);  // frame 3: the first starts moving, the second is started
  EXPECT_GT(camera.transform().position().x, 0.0f);
  EXPECT_EQ(other.transform().position().x, 0.0f);
  // A 0.1 s move takes five steps: the first tween steps in frames 3 to 7, the second in frames 4
  // to 8.
  frames(4);  // frame 7: the first is done, the second one step short
  EXPECT_FLOAT_EQ(camera.transform().position().x, 4.0f);
  EXPECT_LT(other.transform().position().x, 4.0f);
  frames(1);
  EXPECT_FLOAT_EQ(other.transform().position().x, 4.0f);
}

// OutElastic is the loop's upper limit, so a curve declared after it would not be covered. Inputs
// below 0 and above 1 must give exactly the end values. In between only finiteness is required,
// since some curves overshoot.
TEST(Ease, EveryCurveRunsFromZeroToOne) {
  for (int i = 0; i <= static_cast<int>(Ease::OutElastic); ++i) {
    const auto e = static_cast<Ease>(i);
    EXPECT_EQ(easeValue(e, 0.0f), 0.0f) << easeName(e);
    EXPECT_EQ(easeValue(e, 1.0f), 1.0f) << easeName(e);
    EXPECT_EQ(easeValue(e, -1.0f), 0.0f) << easeName(e);
    EXPECT_EQ(easeValue(e, 2.0f), 1.0f) << easeName(e);
    float last = 0;
    for (int k = 1; k < 100; ++k) {
      const float v = easeValue(e, k / 100.0f);
      EXPECT_TRUE(std::isfinite(v)) << easeName(e);
      last = v;
    }
    // last holds the value at 0.99, so a curve that jumped to 1 only at the very end would fail.
    EXPECT_NEAR(last, 1.0f, 0.2f) << easeName(e);  // continuous into the end
  }
  EXPECT_NEAR(easeValue(Ease::OutQuart, 0.5f), 0.9375f, 1e-6);
  EXPECT_NEAR(easeValue(Ease::Linear, 0.3f), 0.3f, 1e-6);
  float peak = 0;
  for (int k = 0; k <= 100; ++k) peak = std::max(peak, easeValue(Ease::OutBack, k / 100.0f));
  EXPECT_GT(peak, 1.05f);  // overshoots before settling
}

}  // namespace
