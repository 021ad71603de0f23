/*
 * Drives the moving level props frame by frame at 0.02 s and compares their positions, angles and
 * emission with values worked out from the elapsed time. Components are set up before the first
 * frame, since several begin their motion from the state found then. The ping-pong axis follows
 * the world clock, while the smooth variant keeps its own timer that restarts when the object is
 * enabled again. The closing tests cover a stopped clock and the removal of a finished particle
 * effect.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "PropsScene.h"
#include "props/DestroyParticles.h"
#include "props/DustEmitter.h"
#include "props/ObjectRotate360.h"
#include "props/PingPongAxis.h"
#include "props/RotateSpeed.h"
#include "props/SmoothPingPong.h"

namespace props_test {
namespace {

// The wave rises to `length` and falls back, repeating every 2 x length. For length 2, t = 3 gives
// 4 - 3 = 1, and t = -1 lands on that same point one period earlier. A zero or negative length, or
// a time that is not a number, gives 0.
TEST(PingPong, TriangleWaveAtItsEdges) {
  struct Case {
    float t, length, expected;
  };
  for (Case c : {Case{0, 2, 0}, Case{1, 2, 1}, Case{2, 2, 2}, Case{3, 2, 1}, Case{4, 2, 0},
                 Case{5, 2, 1}, Case{-1, 2, 1}, Case{1, 0, 0}, Case{1, -3, 0}, Case{NAN, 2, 0}}) {
    SCOPED_TRACE(c.t);
    EXPECT_NEAR(PingPongAxis::PingPong(c.t, c.length), c.expected, 1e-5f);
  }
}

TEST_F(PropsScene, PingPongAxisGoesDownTwoAndBackOnTheGameClock) {
  SceneObject& o = world.createObject("Lift");
  o.transform().setLocalPosition({3, 5, 1});
  auto& p = o.addComponent<PingPongAxis>();
  p.iAxis = 1;
  p.pingPongLength = 2;
  p.speed = 1;
  p.direction = -1;
  // 400 frames of 0.02 s make 8 s, which is two full trips of 4 s. ASSERT stops at the first wrong
  // frame instead of reporting hundreds.
  for (int i = 0; i < 400; ++i) {
    frames(1);
    const float t = static_cast<float>(world.time().time());
    const glm::vec3 at = o.transform().localPosition();
    ASSERT_NEAR(at.y, 5.0f - PingPongAxis::PingPong(t, 2.0f), 1e-4f) << t;
    ASSERT_EQ(at.x, 3.0f);
    ASSERT_EQ(at.z, 1.0f);
  }
  // At the turning points: 2 below at t = 2 + 4k, back at rest at t = 4k.
  const float t = static_cast<float>(world.time().time());  // 8 s
  EXPECT_NEAR(t, 8.0f, 1e-3f);
  EXPECT_NEAR(o.transform().localPosition().y, 5.0f, 1e-3f);
}

TEST_F(PropsScene, PingPongAxisOnAnUnknownAxisStandsStill) {
  SceneObject& o = world.createObject("Lift");
  o.transform().setLocalPosition({3, 5, 1});
  auto& p = o.addComponent<PingPongAxis>();
  p.iAxis = 3;
  p.pingPongLength = 2;
  // 60 frames are 1.2 s, long enough for a valid axis to show movement.
  frames(60);
  EXPECT_EQ(o.transform().localPosition(), glm::vec3(3, 5, 1));
}

TEST_F(PropsScene, SmoothPingPongReachesTheEndAtTenSecondsAndIsBackAtTwentySlowAtTheEnds) {
  SceneObject& o = world.createObject("Swing");
  o.transform().setLocalPosition({0, 7, 2});
  auto& s = o.addComponent<SmoothPingPong>();
  s.start = -3;
  s.end = 5;
  s.speed = 1;
  std::vector<float> xs;
  for (int i = 0; i < 1000; ++i) {
    frames(1);
    xs.push_back(o.transform().localPosition().x);
    ASSERT_EQ(o.transform().localPosition().y, 7.0f);
  }
  // The timer counts from the first frame after enabling: frame k shows timer (k + 1) x 0.02.
  EXPECT_NEAR(xs[499], 5.0f, 1e-3f);   // 10 s
  EXPECT_NEAR(xs[999], -3.0f, 1e-3f);  // 20 s
  const float nearStart = std::fabs(xs[1] - xs[0]);
  // Frame 249 shows timer 5 s, halfway along, where the motion is fastest. A straight-line motion
  // would move 8 / 500 = 0.016 in every frame, so the ratios below would fail.
  const float middle = std::fabs(xs[250] - xs[249]);
  const float nearEnd = std::fabs(xs[499] - xs[498]);
  EXPECT_LT(nearStart, middle / 50);
  EXPECT_LT(nearEnd, middle / 50);
  // Enabled again, it starts over from `start`.
  o.setActive(false);
  o.setActive(true);
  EXPECT_EQ(s.timer, 0.0f);
  // One frame puts the timer at 0.02 s. Easing keeps x within 0.001 of -3, where a linear start
  // would already be 0.016 away.
  frames(1);
  EXPECT_NEAR(o.transform().localPosition().x, -3.0f, 1e-3f);
}

TEST_F(PropsScene, RotateSpeedWrapsItsAngleWithoutAJump) {
  SceneObject& o = world.createObject("Wheel");
  auto& r = o.addComponent<RotateSpeed>();
  r.speed = 100;
  r.angle = 358;
  frames(1);  // starts and turns: 358 + 2 = 360 wraps to 0
  EXPECT_NEAR(r.angle, 0.0f, 1e-4f);
  frames(1);
  EXPECT_NEAR(r.angle, 2.0f, 1e-4f);
  EXPECT_NEAR(o.transform().localEulerAngles().z, 2.0f, 1e-3f);
  // 359.5 + 2 = 361.5 must become 1.5: the excess past 360 is carried over, not dropped to 0.
  r.angle = 359.5f;
  frames(1);  // past 360
  EXPECT_NEAR(r.angle, 1.5f, 1e-4f);
}

TEST_F(PropsScene, ObjectRotate360TurnsAboutItsOwnX) {
  SceneObject& o = world.createObject("Fan");
  o.addComponent<ObjectRotate360>().speed = 0.5f;  // 50 degrees a second
  frames(50);
  // Turning about the object's own x leaves `up` without an x part and tilts it so that y is the
  // cosine of the angle. Fifty frames are one second, hence 50 degrees. The clamp keeps rounding
  // from pushing acos outside its domain.
  const glm::vec3 up = o.transform().up();
  EXPECT_NEAR(up.x, 0.0f, 1e-5f);
  EXPECT_NEAR(std::acos(glm::clamp(up.y, -1.0f, 1.0f)), glm::radians(50.0f), 2e-3f);
}

TEST_F(PropsScene, DustRisesOnlyWhileAGroundObjectIsInside) {
  SceneObject& o = world.createObject("DustEmitter");
  auto& dust = o.addComponent<DustEmitter>();
  ParticleSettings s;
  s.rate = 25;
  auto& ps = world.createObject("Dust", &o).addComponent<ParticleSystem>(s);
  Collider& ground = toucher("Ground_Flat");
  Collider& taggedOnly = toucher("Slab", "Ground");
  frames(1);
  // The particle settings start at a rate of 25, so 0 here shows that the emitter has silenced its
  // child system.
  EXPECT_EQ(ps.rate(), 0.0f);
  dust.onTriggerEnter(taggedOnly);
  frames(1);
  EXPECT_EQ(ps.rate(), 0.0f);  // the test is on the name
  // The trigger methods are called directly, and a frame is run before each check so that the new
  // state can reach the particle rate.
  dust.onTriggerEnter(ground);
  frames(1);
  EXPECT_EQ(ps.rate(), DustEmitter::kRate);
  dust.onTriggerExit(ground);
  frames(1);
  EXPECT_EQ(ps.rate(), 0.0f);
}

TEST_F(PropsScene, PropsStandStillWhilePaused) {
  SceneObject& lift = world.createObject("Lift");
  auto& p = lift.addComponent<PingPongAxis>();
  p.pingPongLength = 3;
  SceneObject& swing = world.createObject("Swing");
  auto& s = swing.addComponent<SmoothPingPong>();
  s.end = 4;
  SceneObject& wheel = world.createObject("Wheel");
  wheel.addComponent<RotateSpeed>();
  SceneObject& fan = world.createObject("Fan");
  fan.addComponent<ObjectRotate360>().speed = 1;
  frames(10);
  world.time().setTimeScale(0.0f);
  // One frame runs at time scale 0 before the snapshot, so that both sets of matrices come from a
  // stopped clock and can be compared exactly.
  frames(1);
  const glm::mat4 before[] = {lift.transform().localMatrix(), swing.transform().localMatrix(),
                              wheel.transform().localMatrix(), fan.transform().localMatrix()};
  frames(100);
  const glm::mat4 after[] = {lift.transform().localMatrix(), swing.transform().localMatrix(),
                             wheel.transform().localMatrix(), fan.transform().localMatrix()};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(before[i], after[i]) << i;
}

TEST_F(PropsScene, FinishedEffectIsRemoved) {
  ParticleSettings s;
  s.looping = false;
  s.duration = 0.1f;
  s.rate = 0;
  // The only particles are 3 released at time 0, each living 0.2 s. After 2 frames (0.04 s) they
  // are still there; 30 more bring the total to 0.64 s, well past both the lifetime and the 0.1 s
  // duration.
  s.bursts = {{0.0f, 3}};
  s.lifetime = {0.2f, 0.2f};
  SceneObject& fx = world.createObject("Impact");
  fx.addComponent<ParticleSystem>(s);
  fx.addComponent<DestroyParticles>();
  frames(2);
  EXPECT_TRUE(world.isAlive(&fx));
  frames(30);
  EXPECT_FALSE(world.isAlive(&fx));
}

}  // namespace
}  // namespace props_test
