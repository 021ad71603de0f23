/*
 * Turns a set of local points into a Bullet hull and into a world box, scaling the points the same
 * way for both. Points are stored as given and no hull is computed until createShape runs, so
 * setPoints only swaps the list and reports a shape change. The static helpers produce point lists
 * for a caller to pass in and touch no collider.
 */
#include "engine/physics/ConvexHullCollider.h"

#include <algorithm>
#include <limits>

#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <LinearMath/btConvexHullComputer.h>

#include "engine/physics/BulletConvert.h"
#include "engine/physics/ShapeMath.h"

namespace engine {

ConvexHullCollider::ConvexHullCollider(std::vector<glm::vec3> points, glm::vec3 center)
    : points_(std::move(points)) {
  setCenter(center);
}
ConvexHullCollider::ConvexHullCollider(const ConvexHullCollider& other)
    : Collider(other), points_(other.points_) {}

void ConvexHullCollider::setPoints(std::vector<glm::vec3> points) {
  points_ = std::move(points);
  shapeChanged();
}

std::vector<glm::vec3> ConvexHullCollider::wedgePoints(glm::vec3 size) {
  // The sign of size is dropped, so the slope cannot flip. A size of (4, 2, 3) gives h = (2, 1,
  // 1.5): four corners at y = -1 and two at x = 2, y = 1.
  const glm::vec3 h = glm::abs(size) * 0.5f;
  return {{-h.x, -h.y, -h.z}, {-h.x, -h.y, h.z}, {h.x, -h.y, -h.z},
          {h.x, -h.y, h.z},   {h.x, h.y, -h.z},  {h.x, h.y, h.z}};
}

std::vector<glm::vec3> ConvexHullCollider::extrudedPoints(const std::vector<glm::vec2>& outline,
                                                          float depth) {
  std::vector<glm::vec3> out;
  out.reserve(outline.size() * 2);
  const float hz = std::abs(depth) * 0.5f;
  for (glm::vec2 p : outline) {
    out.emplace_back(p.x, p.y, -hz);
    out.emplace_back(p.x, p.y, hz);
  }
  return out;
}

std::unique_ptr<btCollisionShape> ConvexHullCollider::createShape(glm::vec3 scale) const {
  std::vector<float> coords;
  coords.reserve(points_.size() * 3);
  for (glm::vec3 p : points_) {
    const glm::vec3 s = p * scale;
    coords.insert(coords.end(), {s.x, s.y, s.z});
  }
  auto hull = std::make_unique<btConvexHullShape>();
  if (points_.empty()) {
    hull->addPoint(btVector3(0, 0, 0), false);
    hull->setMargin(shapes::kMinExtent);
    hull->recalcLocalAabb();
    return hull;
  }
  // Bullet rounds a hull by its margin outside the points; shrink the hull by the margin first
  // so that the surface the bike meets is the one the level author placed.
  btConvexHullComputer computer;
  // compute returns the distance it really shrank by, limited to a quarter of the hull's inner
  // radius so that small props keep their form. That result, not the requested margin, becomes the
  // shape's margin, which brings the outer surface back to the points.
  const btScalar shrunk =
      computer.compute(coords.data(), 3 * static_cast<int>(sizeof(float)),
                       static_cast<int>(points_.size()), shapes::kDefaultMargin, 0.25f);
  if (shrunk > 0 && computer.vertices.size() >= 4) {
    for (int i = 0; i < computer.vertices.size(); ++i) hull->addPoint(computer.vertices[i], false);
    hull->setMargin(shrunk);
  } else {
    // Flat or degenerate: keep the points and a thin margin around them.
    for (std::size_t i = 0; i < points_.size(); ++i)
      hull->addPoint(btVector3(coords[3 * i], coords[3 * i + 1], coords[3 * i + 2]), false);
    hull->setMargin(0.005f);
  }
  // Points were added with the box update switched off, so the box is computed once here, after
  // setMargin because it includes the margin.
  hull->recalcLocalAabb();
  return hull;
}

Bounds ConvexHullCollider::shapeBounds(glm::vec3 origin, glm::quat rotation,
                                       glm::vec3 scale) const {
  if (points_.empty()) return Bounds{origin, origin};
  glm::vec3 lo(std::numeric_limits<float>::max());
  glm::vec3 hi(-std::numeric_limits<float>::max());
  for (glm::vec3 p : points_) {
    const glm::vec3 w = origin + rotation * (p * scale);
    lo = glm::min(lo, w);
    hi = glm::max(hi, w);
  }
  return Bounds{lo, hi};
}

}  // namespace engine
