#pragma once
// How our Bullet collision objects describe themselves to the broadphase filter, the contact
// scan and the ray casts: user index = layer, user index 2 = the flags below, user index 3 = the
// body group (objects of one body never touch each other), user pointer = the RigidBody (body
// objects) or the Collider (static and trigger objects). Runtime-internal.
#include <btBulletDynamicsCommon.h>

namespace engine::bullet {

enum TagFlags : int {
  kBodyObject = 1,   // a RigidBody's own object (its compound of solid colliders)
  kTrigger = 2,      // a trigger collider's object
  kDynamic = 4,      // moves with a non-kinematic body
  kKinematic = 8,    // moves with a kinematic body
  kNoContacts = 16,  // a body with no solid collider: takes part in nothing
};

inline int layerOf(const btCollisionObject& o) {
  return o.getUserIndex();
}
inline int flagsOf(const btCollisionObject& o) {
  return o.getUserIndex2();
}
inline int groupOf(const btCollisionObject& o) {
  return o.getUserIndex3();
}

}  // namespace engine::bullet
