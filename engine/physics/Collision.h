#pragma once
// What a behaviour's onCollisionEnter receives: the other collider of a new contact, seen from
// the receiving side, with the contact points of the step in which the touch began. Built by
// PhysicsWorld for the duration of the handler call; pointers stay valid until the end of the
// frame (objects are freed at the end of the frame at the earliest).
#include <vector>

#include <glm/glm.hpp>

namespace engine {

class Collider;
class RigidBody;
class SceneObject;

struct ContactPoint {
  glm::vec3 point{0.0f};
  // Points from the other collider towards this one: the direction this side is pushed.
  glm::vec3 normal{0.0f};
  // Negative while the shapes overlap.
  float separation = 0.0f;
  Collider* thisCollider = nullptr;
  Collider* otherCollider = nullptr;
};

struct Collision {
  Collider* collider = nullptr;       // the other collider
  SceneObject* gameObject = nullptr;  // the other collider's object
  RigidBody* rigidbody = nullptr;     // the other collider's body; nullptr for a static collider
  std::vector<ContactPoint> contacts;
  // Velocity of the other side's body minus this side's, both taken before the step that
  // brought them together (so a box landing on the ground reports its impact speed, upwards).
  glm::vec3 relativeVelocity{0.0f};
};

}  // namespace engine
