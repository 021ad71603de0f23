#pragma once
// A convex hull collider around a set of local points (ramps, wedges, odd-shaped props), offset
// by center(). The surface lies on the hull of the scaled points; a negative scale mirrors them.
// Configuration only. Fewer than four points that span a volume make a thin slab around them.
#include <vector>

#include <glm/glm.hpp>

#include "engine/physics/Collider.h"

namespace engine {

class ConvexHullCollider : public Collider {
 public:
  ENGINE_CLONEABLE(ConvexHullCollider)

  explicit ConvexHullCollider(std::vector<glm::vec3> points = {},
                              glm::vec3 center = glm::vec3(0.0f));
  ConvexHullCollider(const ConvexHullCollider& other);

  const std::vector<glm::vec3>& points() const { return points_; }
  void setPoints(std::vector<glm::vec3> points);

  // A wedge filling a box of this size centred on the origin: full height at +x, sloping down to
  // nothing at -x (a ramp driven up towards +x).
  static std::vector<glm::vec3> wedgePoints(glm::vec3 size);
  // A prism: the convex outline in the x-y plane, extruded depth along z and centred on z = 0.
  static std::vector<glm::vec3> extrudedPoints(const std::vector<glm::vec2>& outline, float depth);

 protected:
  std::unique_ptr<btCollisionShape> createShape(glm::vec3 scale) const override;
  Bounds shapeBounds(glm::vec3 origin, glm::quat rotation, glm::vec3 scale) const override;

 private:
  std::vector<glm::vec3> points_;
};

}  // namespace engine
