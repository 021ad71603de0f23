/*
 * Builds a Bullet cylinder and its world box from a radius, a full height and an axis index. Sizes
 * are kept as given, and their signs are dropped only where they are used. The axis index also
 * subscripts the scale vector, so the constructor and setDirection both pass it through validAxis
 * first.
 */
#include "engine/physics/CylinderCollider.h"

#include <algorithm>

#include "engine/physics/BulletConvert.h"
#include "engine/physics/ShapeMath.h"

namespace engine {

CylinderCollider::CylinderCollider(float radius, float height, int direction, glm::vec3 center)
    : radius_(radius), height_(height), direction_(shapes::validAxis(direction, 2)) {
  setCenter(center);
}
CylinderCollider::CylinderCollider(const CylinderCollider& other)
    : Collider(other),
      radius_(other.radius_),
      height_(other.height_),
      direction_(other.direction_) {}

void CylinderCollider::setRadius(float radius) {
  radius_ = radius;
  shapeChanged();
}
void CylinderCollider::setHeight(float height) {
  height_ = height;
  shapeChanged();
}
void CylinderCollider::setDirection(int direction) {
  direction_ = shapes::validAxis(direction, 2);
  shapeChanged();
}

std::unique_ptr<btCollisionShape> CylinderCollider::createShape(glm::vec3 scale) const {
  const float r = shapes::positive(std::abs(radius_) * shapes::crossScale(scale, direction_));
  // Bullet takes half extents, hence the 0.5: a height of 0.2 with a scale of 3 along the axis
  // gives 0.3.
  const float h = shapes::positive(0.5f * std::abs(height_ * scale[direction_]));
  std::unique_ptr<btCylinderShape> shape;
  // Bullet has one cylinder class per axis, and the half height must sit in the component of that
  // same axis.
  if (direction_ == 0)
    shape = std::make_unique<btCylinderShapeX>(btVector3(h, r, r));
  else if (direction_ == 1)
    shape = std::make_unique<btCylinderShape>(btVector3(r, h, r));
  else
    shape = std::make_unique<btCylinderShapeZ>(btVector3(r, r, h));
  // Keep the outer size exact for thin discs too (see BoxCollider).
  shape->setMargin(std::min(shapes::kDefaultMargin, 0.5f * std::min(r, h)));
  return shape;
}

Bounds CylinderCollider::shapeBounds(glm::vec3 origin, glm::quat rotation, glm::vec3 scale) const {
  const float r = std::abs(radius_) * shapes::crossScale(scale, direction_);
  const float h = 0.5f * std::abs(height_ * scale[direction_]);
  // Only the turned axis matters for the box, since spinning a round section about its own axis
  // does not change its extent.
  const glm::vec3 axis = rotation * shapes::unitAxis(direction_);
  return shapes::around(origin, shapes::sweptHalfExtents(axis, h, r, true));
}

}  // namespace engine
