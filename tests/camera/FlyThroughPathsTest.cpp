/*
 * Checks the camera paths built for each level, first as plain point lists and then as named paths
 * held by a TweenSystem. One set of obstacle heights feeds levelCourse for each level, and the
 * course it returns gives both the flight and the scroll points, so the two can be compared where
 * they meet. The last test leaves levels aside and gives sampleSmoothCurve hand-made keys,
 * including empty, single and repeated ones.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "camera/CameraLust.h"
#include "content/camera/FlyThroughPaths.h"
#include "engine/tween/TweenSystem.h"
#include "game/LevelContent.h"

namespace {

using namespace content;

// Angle between the step a to b and the step b to c: 0 is straight on, 90 a square corner, 180 a
// turn back. A step shorter than 1e-4 counts as no turn, which avoids dividing by a zero length,
// and the clamp keeps rounding from pushing the cosine outside what acos accepts.
float turnDegrees(glm::vec3 a, glm::vec3 b, glm::vec3 c) {
  const glm::vec3 u = b - a, v = c - b;
  const float lu = glm::length(u), lv = glm::length(v);
  if (lu < 1e-4f || lv < 1e-4f) return 0.0f;
  return glm::degrees(std::acos(glm::clamp(glm::dot(u, v) / (lu * lv), -1.0f, 1.0f)));
}

TEST(FlyThroughPaths, EveryLevelIsFlownFromTheStartPastTheFinishAndBackSmoothly) {
  const auto heights = obstacleHeights(nullptr);
  for (int level = 0; level < game::LevelContent::kLevels; ++level) {
    SCOPED_TRACE(level);
    const LevelCourse course = levelCourse(level, heights);
    EXPECT_EQ(course.finish, game::LevelContent::kFinishLine[static_cast<std::size_t>(level)]);
    const auto flight = flightPathPoints(course);
    const auto scroll = scrollPathPoints(course);
    // Fatal, unlike the checks around it, because flight.front() and flight.back() below need a
    // non-empty list.
    ASSERT_GT(flight.size(), 100u);
    float furthest = -1e9f;
    float worstTurn = 0.0f;
    for (std::size_t i = 0; i < flight.size(); ++i) {
      furthest = std::max(furthest, flight[i].x);
      EXPECT_LT(flight[i].z, -10.0f) << i;  // always in front of the riding line
      if (i >= 1) {
        EXPECT_LT(glm::length(flight[i] - flight[i - 1]), 2.5f) << i;
      }
      // A turn takes three points, so the first one is measured at i = 2.
      if (i >= 2)
        worstTurn = std::max(worstTurn, turnDegrees(flight[i - 2], flight[i - 1], flight[i]));
    }
    EXPECT_GT(furthest, course.finish.x);
    EXPECT_LT(worstTurn, 20.0f);  // no kinks between the straight segments
    // It starts before the start line and ends where the scroll view begins.
    EXPECT_LT(flight.front().x, 0.0f);
    // Compared exactly, so the camera does not jump when the scroll view takes over.
    EXPECT_EQ(flight.back(), scroll.front());
    // Above every obstacle it passes in front of.
    for (const glm::vec3& top : course.obstacleTops)
      for (const glm::vec3& p : flight)
        if (std::fabs(p.x - top.x) < 2.0f) {
          EXPECT_GT(p.y, top.y + 2.0f) << top.x;
        }
    // The scroll path runs from the start to the finish.
    EXPECT_NEAR(scroll.front().x, 0.0f, 1e-4f);
    EXPECT_NEAR(scroll.back().x, course.finish.x, 1e-3f);
  }
}

TEST(FlyThroughPaths, EveryLevelHasItsNamedFlightAndScrollPaths) {
  engine::TweenSystem tweens;
  registerFlyThroughPaths(tweens, nullptr);
  for (int n = 1; n <= 20; ++n) {
    EXPECT_FALSE(tweens.pathPoints("Path" + std::to_string(n)).empty()) << n;
    EXPECT_FALSE(tweens.pathPoints("PathScroll" + std::to_string(n)).empty()) << n;
  }
  // Path names count from 1 although the levels above count from 0; an unknown name gives an empty
  // list.
  EXPECT_TRUE(tweens.pathPoints("Path0").empty());
  EXPECT_TRUE(tweens.pathPoints("Path21").empty());
}

TEST(FlyThroughPaths, TheCurvePassesThroughItsKeys) {
  const std::vector<glm::vec3> keys = {{0, 0, 0}, {10, 5, 0}, {20, 0, 0}, {30, 5, 0}};
  const auto points = sampleSmoothCurve(keys, 1.0f);
  for (const glm::vec3& k : keys) {
    float nearest = 1e9f;
    // With a spacing of 1, samples that skipped over a key could miss it by about 0.5, so this
    // asks for a sample on the key itself.
    for (const glm::vec3& p : points) nearest = std::min(nearest, glm::length(p - k));
    EXPECT_LT(nearest, 1e-3f);
  }
  EXPECT_EQ(sampleSmoothCurve({}, 1.0f).size(), 0u);
  EXPECT_EQ(sampleSmoothCurve({{1, 2, 3}}, 1.0f).size(), 1u);
  // Repeated keys and a silly spacing do not explode.
  const auto odd = sampleSmoothCurve({{0, 0, 0}, {0, 0, 0}, {5, 0, 0}}, -3.0f);
  // One NaN or infinite coordinate makes the whole sum non-finite, so one check covers all three.
  for (const glm::vec3& p : odd) EXPECT_TRUE(std::isfinite(p.x + p.y + p.z));
}

}  // namespace
