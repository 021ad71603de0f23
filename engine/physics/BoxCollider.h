#pragma once
// A box collider: size along the object's local x, y, z, centred on center(). Configuration only;
// the Bullet shape lives in the Collider base.
#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
 public:
  ENGINE_CLONEABLE(BoxCollider)

  explicit BoxCollider(glm::vec3 size = glm::vec3(1.0f), glm::vec3 center = glm::vec3(0.0f));
  BoxCollider(const BoxCollider& other);

  glm::vec3 size() const { return size_; }
  void setSize(glm::vec3 size);

 protected:
  std::unique_ptr<btCollisionShape> createShape(glm::vec3 scale) const override;
  Bounds shapeBounds(glm::vec3 origin, glm::quat rotation, glm::vec3 scale) const override;

 private:
  glm::vec3 size_;
};

}  // namespace engine
