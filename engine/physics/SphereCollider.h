#pragma once
// A sphere collider of the given radius around center(). Configuration only.
#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
 public:
  ENGINE_CLONEABLE(SphereCollider)

  explicit SphereCollider(float radius = 0.5f, glm::vec3 center = glm::vec3(0.0f));
  SphereCollider(const SphereCollider& other);

  float radius() const { return radius_; }
  void setRadius(float radius);

 protected:
  std::unique_ptr<btCollisionShape> createShape(glm::vec3 scale) const override;
  Bounds shapeBounds(glm::vec3 origin, glm::quat rotation, glm::vec3 scale) const override;

 private:
  float radius_;
};

}  // namespace engine
