#include "content/camera/FlyThroughPaths.h"

#include <algorithm>
#include <cmath>

#include "camera/CameraLust.h"
#include "engine/tween/TweenSystem.h"
#include "game/CakeFactory.h"

namespace content {
namespace {

// Centripetal Catmull-Rom between p1 and p2 at u in [0, 1].
glm::vec3 catmullRom(glm::vec3 p0, glm::vec3 p1, glm::vec3 p2, glm::vec3 p3, float u) {
  auto knot = [](float t, glm::vec3 a, glm::vec3 b) {
    const float d = glm::length(b - a);
    return t + std::sqrt(std::max(d, 1e-4f));
  };
  const float t0 = 0.0f;
  const float t1 = knot(t0, p0, p1);
  const float t2 = knot(t1, p1, p2);
  const float t3 = knot(t2, p2, p3);
  const float t = t1 + (t2 - t1) * u;
  const glm::vec3 a1 = (t1 - t) / (t1 - t0) * p0 + (t - t0) / (t1 - t0) * p1;
  const glm::vec3 a2 = (t2 - t) / (t2 - t1) * p1 + (t - t1) / (t2 - t1) * p2;
  const glm::vec3 a3 = (t3 - t) / (t3 - t2) * p2 + (t - t2) / (t3 - t2) * p3;
  const glm::vec3 b1 = (t2 - t) / (t2 - t0) * a1 + (t - t0) / (t2 - t0) * a2;
  const glm::vec3 b2 = (t3 - t) / (t3 - t1) * a2 + (t - t1) / (t3 - t1) * a3;
  return (t2 - t) / (t2 - t1) * b1 + (t - t1) / (t2 - t1) * b2;
}

}  // namespace

std::vector<glm::vec3> sampleSmoothCurve(const std::vector<glm::vec3>& keys, float spacing) {
  std::vector<glm::vec3> out;
  if (keys.empty()) return out;
  out.push_back(keys.front());
  if (keys.size() == 1) return out;
  const float step = spacing > 0.05f ? spacing : 0.05f;
  for (std::size_t i = 0; i + 1 < keys.size(); ++i) {
    const glm::vec3 p1 = keys[i];
    const glm::vec3 p2 = keys[i + 1];
    // Mirror the ends so the curve starts and ends along its first and last segments.
    const glm::vec3 p0 = i > 0 ? keys[i - 1] : p1 - (p2 - p1);
    const glm::vec3 p3 = i + 2 < keys.size() ? keys[i + 2] : p2 + (p2 - p1);
    const float length = glm::length(p2 - p1);
    const int n = std::max(1, static_cast<int>(std::ceil(length / step)));
    for (int k = 1; k <= n; ++k) {
      const float u = static_cast<float>(k) / static_cast<float>(n);
      out.push_back(length < 1e-4f ? p2 : catmullRom(p0, p1, p2, p3, u));
    }
  }
  return out;
}

namespace {

constexpr float kSpacing = 1.5f;

// Height the camera keeps above the course near x: above the tallest obstacle within reach.
float skyline(const LevelCourse& c, float x, float reach) {
  float top = std::max(c.startHeight, 0.0f);
  for (const glm::vec3& o : c.obstacleTops)
    if (std::fabs(o.x - x) <= reach) top = std::max(top, o.y);
  return top;
}

float courseEnd(const LevelCourse& c) {
  return std::max(c.finish.x, 20.0f);
}

}  // namespace

std::vector<glm::vec3> flightPathPoints(const LevelCourse& c) {
  // Out along the course in front of it, a little above the obstacles, round the finish, and
  // back nearer and lower to where the bike waits.
  const float end = courseEnd(c);
  const int stations = std::clamp(static_cast<int>(end / 30.0f), 3, 12);
  std::vector<glm::vec3> keys;
  keys.push_back({-8.0f, c.startHeight + 6.0f, -16.0f});
  for (int i = 1; i <= stations; ++i) {
    const float x = end * static_cast<float>(i) / static_cast<float>(stations + 1);
    keys.push_back({x, skyline(c, x, 15.0f) + 5.0f, -18.0f});
  }
  keys.push_back({end + 6.0f, c.finish.y + 7.0f, -16.0f});
  keys.push_back({end + 14.0f, c.finish.y + 9.0f, -4.0f});
  keys.push_back({end + 4.0f, c.finish.y + 11.0f, -26.0f});
  for (int i = stations; i >= 1; --i) {
    const float x = end * static_cast<float>(i) / static_cast<float>(stations + 1);
    keys.push_back({x, skyline(c, x, 20.0f) + 10.0f, -30.0f});
  }
  keys.push_back({4.0f, c.startHeight + 5.0f, -14.0f});
  return sampleSmoothCurve(keys, kSpacing);
}

std::vector<glm::vec3> scrollPathPoints(const LevelCourse& c) {
  const float end = courseEnd(c);
  const int stations = std::clamp(static_cast<int>(end / 25.0f), 2, 16);
  std::vector<glm::vec3> keys;
  keys.push_back({0.0f, c.startHeight + 4.0f, -16.0f});
  for (int i = 1; i <= stations; ++i) {
    const float x = end * static_cast<float>(i) / static_cast<float>(stations);
    keys.push_back({x, skyline(c, x, 12.0f) + 4.0f, -16.0f});
  }
  return sampleSmoothCurve(keys, kSpacing);
}

LevelCourse levelCourse(int levelIndex) {
  // wired when the level table lands: start, finish and obstacles from it.
  LevelCourse c;
  c.finish = {150.0f + 20.0f * static_cast<float>(levelIndex), 0.0f, 0.0f};
  return c;
}

void registerFlyThroughPaths(engine::TweenSystem& tweens) {
  for (int i = 0; i < game::CakeFactory::iMaxLevel; ++i) {
    const LevelCourse c = levelCourse(i);
    tweens.registerPath(game::CameraLust::flightPathName(i), flightPathPoints(c));
    tweens.registerPath(game::CameraLust::scrollPathName(i), scrollPathPoints(c));
  }
}

}  // namespace content
