/*
 * Turns a radius and the object's scale into a Bullet sphere and its world bounds, both through
 * one scaled radius. The stored radius keeps its sign and is made positive only on use.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>

#include "engine/physics/BulletConvert.h"
#include "engine/physics/ShapeMath.h"

namespace engine {

SphereCollider::SphereCollider(float radius, glm::vec3 center) : radius_(radius) {
  setCenter(center);
}
SphereCollider::SphereCollider(const SphereCollider& other)
    : Collider(other), radius_(other.radius_) {}

void SphereCollider::setRadius(float radius) {
  radius_ = radius;
  shapeChanged();
}

// A sphere cannot stretch, so the largest axis wins: radius 0.5 at scale (1, -3, 2) gives 1.5.
static float scaledRadius(float radius, glm::vec3 scale) {
  const glm::vec3 s = glm::abs(scale);
  return std::abs(radius) * std::max({s.x, s.y, s.z});
}

std::unique_ptr<btCollisionShape> SphereCollider::createShape(glm::vec3 scale) const {
  return std::make_unique<btSphereShape>(shapes::positive(scaledRadius(radius_, scale)));
}

Bounds SphereCollider::shapeBounds(glm::vec3 origin, glm::quat, glm::vec3 scale) const {
  return shapes::around(origin, glm::vec3(scaledRadius(radius_, scale)));
}

}  // namespace engine
