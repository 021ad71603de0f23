#include "engine/physics/BoxCollider.h"

#include <algorithm>

#include "engine/physics/BulletConvert.h"
#include "engine/physics/ShapeMath.h"

namespace engine {

BoxCollider::BoxCollider(glm::vec3 size, glm::vec3 center) : size_(size) {
  setCenter(center);
}
BoxCollider::BoxCollider(const BoxCollider& other) : Collider(other), size_(other.size_) {}

void BoxCollider::setSize(glm::vec3 size) {
  size_ = size;
  shapeChanged();
}

std::unique_ptr<btCollisionShape> BoxCollider::createShape(glm::vec3 scale) const {
  const glm::vec3 s = glm::abs(size_ * scale) * 0.5f;
  const glm::vec3 half(shapes::positive(s.x), shapes::positive(s.y), shapes::positive(s.z));
  auto box = std::make_unique<btBoxShape>(bullet::toBt(half));
  // Bullet keeps the box's outer size and rounds its edges by the margin; a thin plank needs a
  // margin below its half thickness.
  box->setMargin(std::min(shapes::kDefaultMargin, 0.5f * std::min({half.x, half.y, half.z})));
  return box;
}

Bounds BoxCollider::shapeBounds(glm::vec3 origin, glm::quat rotation, glm::vec3 scale) const {
  return shapes::around(origin, shapes::boxHalfExtents(rotation, glm::abs(size_ * scale) * 0.5f));
}

}  // namespace engine
