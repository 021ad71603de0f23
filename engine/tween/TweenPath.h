#pragma once
// A named path of the scene: a list of points joined by straight segments, measured by length so
// that a fraction of the path means a fraction of the distance along it (a path with a long and a
// short segment reaches its middle inside the long one). Owned by the TweenSystem, which keeps the
// scene's paths by name; values only, no references into the scene.
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

class TweenPath {
 public:
  TweenPath() = default;
  explicit TweenPath(std::vector<glm::vec3> points);

  const std::vector<glm::vec3>& points() const { return points_; }
  bool empty() const { return points_.empty(); }
  float length() const { return cumulative_.empty() ? 0.0f : cumulative_.back(); }
  // The point at fraction (clamped to 0..1) of the length; the first point for a path whose
  // points all coincide, (0, 0, 0) for an empty path.
  glm::vec3 pointAt(float fraction) const;

 private:
  std::vector<glm::vec3> points_;
  std::vector<float> cumulative_;  // length from the first point to each point
};

}  // namespace engine
