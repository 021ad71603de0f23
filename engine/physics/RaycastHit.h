#pragma once
// The nearest hit of a ray cast (PhysicsWorld::raycast) and the choice of whether trigger
// volumes count. A plain value owned by the caller.
#include <glm/glm.hpp>

namespace engine {

class Collider;
class RigidBody;
class SceneObject;

enum class QueryTriggers {
  UseGlobal,  // PhysicsWorld::queriesHitTriggers() decides (true unless changed)
  Ignore,     // rays pass through trigger volumes
  Collide,    // trigger volumes are hit like solid colliders
};

struct RaycastHit {
  Collider* collider = nullptr;
  glm::vec3 point{0.0f};
  glm::vec3 normal{0.0f};
  float distance = 0.0f;
  SceneObject* gameObject = nullptr;  // the hit collider's object
  RigidBody* rigidbody = nullptr;     // the hit collider's body; nullptr for a static collider
};

}  // namespace engine
