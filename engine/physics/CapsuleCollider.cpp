/*
 * Turns a radius, a full height and an axis into a Bullet capsule and its world bounds. Both go
 * through scaledCapsule(), so the collision shape and the reported box use the same scaled size.
 * The setters store unscaled values and report the change through shapeChanged().
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>

#include "engine/physics/BulletConvert.h"
#include "engine/physics/ShapeMath.h"

namespace engine {

CapsuleCollider::CapsuleCollider(float radius, float height, int direction, glm::vec3 center)
    : radius_(radius), height_(height), direction_(shapes::validAxis(direction, 1)) {
  setCenter(center);
}
CapsuleCollider::CapsuleCollider(const CapsuleCollider& other)
    : Collider(other),
      radius_(other.radius_),
      height_(other.height_),
      direction_(other.direction_) {}

void CapsuleCollider::setRadius(float radius) {
  radius_ = radius;
  shapeChanged();
}
void CapsuleCollider::setHeight(float height) {
  height_ = height;
  shapeChanged();
}
void CapsuleCollider::setDirection(int direction) {
  direction_ = shapes::validAxis(direction, 1);
  shapeChanged();
}

namespace {
struct CapsuleSize {
  float radius;
  float halfSegment;  // half the distance between the two cap centres
};
CapsuleSize scaledCapsule(float radius, float height, int axis, glm::vec3 scale) {
  const float r = shapes::positive(std::abs(radius) * shapes::crossScale(scale, axis));
  const float h = std::abs(height * scale[axis]);
  return {r, std::max(0.0f, 0.5f * h - r)};
}
}  // namespace

std::unique_ptr<btCollisionShape> CapsuleCollider::createShape(glm::vec3 scale) const {
  const CapsuleSize c = scaledCapsule(radius_, height_, direction_, scale);
  // Bullet's capsule height is the distance between the cap centres, not the full length.
  const float segment = 2.0f * c.halfSegment;
  if (direction_ == 0) return std::make_unique<btCapsuleShapeX>(c.radius, segment);
  if (direction_ == 2) return std::make_unique<btCapsuleShapeZ>(c.radius, segment);
  // Bullet's plain capsule lies along y.
  return std::make_unique<btCapsuleShape>(c.radius, segment);
}

Bounds CapsuleCollider::shapeBounds(glm::vec3 origin, glm::quat rotation, glm::vec3 scale) const {
  const CapsuleSize c = scaledCapsule(radius_, height_, direction_, scale);
  const glm::vec3 axis = rotation * shapes::unitAxis(direction_);
  return shapes::around(origin, shapes::sweptHalfExtents(axis, c.halfSegment, c.radius, false));
}

}  // namespace engine
