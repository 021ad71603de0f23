#pragma once
// A capsule collider: a cylinder with hemispherical ends. height is the full length including
// both caps, along the local axis direction (0 = x, 1 = y, 2 = z). Configuration only.
#include "engine/physics/Collider.h"

namespace engine {

class CapsuleCollider : public Collider {
 public:
  ENGINE_CLONEABLE(CapsuleCollider)

  explicit CapsuleCollider(float radius = 0.5f, float height = 2.0f, int direction = 1,
                           glm::vec3 center = glm::vec3(0.0f));
  CapsuleCollider(const CapsuleCollider& other);

  float radius() const { return radius_; }
  void setRadius(float radius);
  float height() const { return height_; }
  void setHeight(float height);
  int direction() const { return direction_; }
  // Values other than 0, 1 and 2 are taken as 1 (y).
  void setDirection(int direction);

 protected:
  std::unique_ptr<btCollisionShape> createShape(glm::vec3 scale) const override;
  Bounds shapeBounds(glm::vec3 origin, glm::quat rotation, glm::vec3 scale) const override;

 private:
  float radius_;
  float height_;
  int direction_;
};

}  // namespace engine
