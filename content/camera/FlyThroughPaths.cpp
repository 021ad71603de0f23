#include "content/camera/FlyThroughPaths.h"

#include <algorithm>
#include <cmath>

#include "camera/CameraLust.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/TweenSystem.h"
#include "game/CakeFactory.h"
#include "game/LevelContent.h"
#include "game/LevelData.h"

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
      out.push_back(length < 1e-4f || k == n ? p2 : catmullRom(p0, p1, p2, p3, u));
    }
  }
  return out;
}

namespace {

constexpr float kSpacing = 1.5f;
constexpr float kDefaultHeight = 2.5f;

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

// Where the scroll view begins: just behind the bike at the start.
glm::vec3 scrollStart(const LevelCourse& c) {
  return {0.0f, c.startHeight + 4.0f, -16.0f};
}

// The table as the level assembly fills it, on level data of our own (never in a scene).
const game::LevelData& levelTable() {
  static game::LevelData data;
  static const bool filled = [] {
    data.iObstaclesPerLevel = game::LevelContent::kEntriesPerLevel;
    data.SetupLevelObstacleOrder();
    return true;
  }();
  (void)filled;
  return data;
}

}  // namespace

std::vector<glm::vec3> flightPathPoints(const LevelCourse& c) {
  // Out along the course in front of it, a few metres above what stands near each station; round
  // behind the finish; back high and far, where the whole course is in view at once; and down to
  // the start of the scroll path, where the hand-over puts the camera.
  const float end = courseEnd(c);
  const int stations = std::clamp(static_cast<int>(end / 30.0f), 3, 12);
  auto stationX = [&](int i) {
    return end * static_cast<float>(i) / static_cast<float>(stations + 1);
  };
  std::vector<glm::vec3> keys;
  keys.push_back({-10.0f, c.startHeight + 7.0f, -20.0f});
  for (int i = 1; i <= stations; ++i)
    keys.push_back({stationX(i), skyline(c, stationX(i), 15.0f) + 7.0f, -24.0f});
  keys.push_back({end + 8.0f, c.finish.y + 8.0f, -20.0f});
  keys.push_back({end + 18.0f, c.finish.y + 12.0f, -30.0f});
  keys.push_back({end + 8.0f, c.finish.y + 18.0f, -46.0f});
  for (int i = stations; i >= 1; i -= 2)
    keys.push_back({stationX(i), skyline(c, stationX(i), 25.0f) + 20.0f, -52.0f});
  keys.push_back({10.0f, c.startHeight + 10.0f, -30.0f});
  keys.push_back(scrollStart(c));
  return sampleSmoothCurve(keys, kSpacing);
}

std::vector<glm::vec3> scrollPathPoints(const LevelCourse& c) {
  const float end = courseEnd(c);
  const int stations = std::clamp(static_cast<int>(end / 25.0f), 2, 16);
  std::vector<glm::vec3> keys;
  keys.push_back(scrollStart(c));
  for (int i = 1; i <= stations; ++i) {
    const float x = end * static_cast<float>(i) / static_cast<float>(stations);
    keys.push_back({x, skyline(c, x, 12.0f) + 4.0f, -16.0f});
  }
  return sampleSmoothCurve(keys, kSpacing);
}

std::array<float, 64> obstacleHeights(const ObstacleTemplates* templates) {
  std::array<float, 64> heights;
  heights.fill(kDefaultHeight);
  if (!templates) return heights;
  for (std::size_t k = 0; k < heights.size(); ++k) {
    const engine::SceneObject* t = (*templates)[k];
    if (!t) continue;
    const glm::mat4 toRoot = t->transform().worldToLocalMatrix();
    bool any = false;
    float top = 0.0f;
    for (const engine::MeshRenderer* r : t->getComponentsInChildren<engine::MeshRenderer>(true)) {
      if (!r->mesh) continue;
      const glm::mat4 m = toRoot * r->transform().localToWorldMatrix();
      const glm::vec3 lo = r->mesh->boundsMin(), hi = r->mesh->boundsMax();
      for (int c = 0; c < 8; ++c) {
        const glm::vec3 corner((c & 1) ? hi.x : lo.x, (c & 2) ? hi.y : lo.y, (c & 4) ? hi.z : lo.z);
        const float y = (m * glm::vec4(corner, 1.0f)).y;
        top = any ? std::max(top, y) : y;
        any = true;
      }
    }
    if (any) heights[k] = std::max(top, 0.0f);
  }
  return heights;
}

LevelCourse levelCourse(int levelIndex, const std::array<float, 64>& heights) {
  LevelCourse c;
  if (levelIndex < 0 || levelIndex >= game::LevelContent::kLevels) return c;
  const auto l = static_cast<std::size_t>(levelIndex);
  c.startHeight = game::LevelContent::kBikeStartHeight[l];
  c.finish = game::LevelContent::kFinishLine[l];
  const game::LevelData& table = levelTable();
  const std::vector<int>& kinds = table.iObstacleOrder[l];
  const std::vector<glm::vec3>& at = table.v3ObstaclePositions[l];
  const std::vector<glm::vec3>& scale = table.v3ObstacleScales[l];
  for (std::size_t i = 0; i < kinds.size() && i < at.size(); ++i) {
    const auto kind = static_cast<game::Obstacles>(kinds[i]);
    // What the flight shows is the riding line: pickups, ground sheets and scenery placed well
    // off the track do not shape it.
    if (kind == game::Obstacles::Star || kind == game::Obstacles::Checkpoint ||
        kind == game::Obstacles::Ground1 || kind == game::Obstacles::Ground_Flat)
      continue;
    if (std::fabs(at[i].z) > 6.0f) continue;
    const float h = heights[static_cast<std::size_t>(kinds[i]) % heights.size()];
    c.obstacleTops.push_back({at[i].x, at[i].y + h * std::fabs(scale[i].y), at[i].z});
  }
  return c;
}

void registerFlyThroughPaths(engine::TweenSystem& tweens, const ObstacleTemplates* templates) {
  const std::array<float, 64> heights = obstacleHeights(templates);
  for (int i = 0; i < game::CakeFactory::iMaxLevel; ++i) {
    const LevelCourse c = levelCourse(i, heights);
    tweens.registerPath(game::CameraLust::flightPathName(i), flightPathPoints(c));
    tweens.registerPath(game::CameraLust::scrollPathName(i), scrollPathPoints(c));
  }
}

}  // namespace content
