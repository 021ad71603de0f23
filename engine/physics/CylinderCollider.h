#pragma once
// A cylinder collider (a wheel): radius and full height along the local axis direction
// (0 = x, 1 = y, 2 = z; z by default, the wheels' spin axis). Configuration only.
#include "engine/physics/Collider.h"

namespace engine {

class CylinderCollider : public Collider {
 public:
  ENGINE_CLONEABLE(CylinderCollider)

  explicit CylinderCollider(float radius = 0.5f, float height = 0.2f, int direction = 2,
                            glm::vec3 center = glm::vec3(0.0f));
  CylinderCollider(const CylinderCollider& other);

  float radius() const { return radius_; }
  void setRadius(float radius);
  float height() const { return height_; }
  void setHeight(float height);
  int direction() const { return direction_; }
  // Values other than 0, 1 and 2 are taken as 2 (z).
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
