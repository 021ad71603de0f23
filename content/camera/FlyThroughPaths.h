#pragma once
// The fly-through paths of the levels, derived from each level's course (start height, finish,
// where its obstacles stand and how high they reach) rather than drawn by hand: the flight rises
// over the start, sweeps along the obstacles to the finish, swings round and comes back to the
// bike; the scroll path runs along the course at the height of its obstacles. Both are sampled
// from a smooth curve (centripetal Catmull-Rom through a few key points), so the tween's
// straight segments are short and the flight reads as smooth. No state.
#include <array>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

namespace engine {
class SceneObject;
class TweenSystem;
}  // namespace engine

namespace content {

// What a path needs to know of a level.
struct LevelCourse {
  float startHeight = 0.0f;
  glm::vec3 finish{100.0f, 0.0f, 0.0f};
  // Each obstacle's position; y is where it reaches up to (position y plus its height).
  std::vector<glm::vec3> obstacleTops;
};

// Points of the smooth curve through keys, about `spacing` world units apart.
std::vector<glm::vec3> sampleSmoothCurve(const std::vector<glm::vec3>& keys, float spacing);

std::vector<glm::vec3> flightPathPoints(const LevelCourse& course);
std::vector<glm::vec3> scrollPathPoints(const LevelCourse& course);

// How high each obstacle kind reaches above its origin, measured from its template's models;
// kinds without a template (or without models) count as 2.5 units.
using ObstacleTemplates = std::array<engine::SceneObject*, 64>;
std::array<float, 64> obstacleHeights(const ObstacleTemplates* templates);

// The course of level index 0..19 from the level content table.
LevelCourse levelCourse(int levelIndex, const std::array<float, 64>& heights);

// Registers "Path1".."Path20" and "PathScroll1".."PathScroll20"; templates may be null.
void registerFlyThroughPaths(engine::TweenSystem& tweens, const ObstacleTemplates* templates);

}  // namespace content
