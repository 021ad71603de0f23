// Queries: ray casts against the simulation as it stands.
#include <algorithm>
#include <cmath>
#include <limits>

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/BulletTags.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PhysicsWorldImpl.h"

namespace engine {

using bullet::toBt;
using bullet::toGlm;

// The nearest hit from `from` to `to` on the layers of mask, past the collider the ray starts in.
struct PhysicsWorld::RayCallback : btCollisionWorld::RayResultCallback {
  RayCallback(const PhysicsWorld& physics, LayerMask mask, bool hitTriggers, btVector3 from,
              btVector3 to)
      : physics(physics), mask(mask), hitTriggers(hitTriggers), from(from), to(to) {
    m_flags = btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
  }

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    if (!o) return false;
    const int flags = bullet::flagsOf(*o);
    if (flags & bullet::kNoContacts) return false;
    if ((flags & bullet::kTrigger) && !hitTriggers) return false;
    if (!(flags & bullet::kBodyObject) && !(mask & Layers::mask(bullet::layerOf(*o)))) return false;
    if (o->getCollisionShape()->getShapeType() == BOX_SHAPE_PROXYTYPE) {
      // Bullet's convex cast loses its way on boxes hundreds of metres long (a level's ground
      // pieces): now and then it misses them or tilts the normal. A box is tested exactly here
      // instead, and Bullet is told to skip it.
      const_cast<RayCallback*>(this)->testBox(*o);
      return false;
    }
    return true;
  }

  // The ray against a box by its slabs, in the box's own frame. Reported like Bullet's own hits,
  // so the same rules apply (a ray starting inside the box sees past it).
  void testBox(const btCollisionObject& o) {
    const auto* box = static_cast<const btBoxShape*>(o.getCollisionShape());
    const btVector3 half = box->getHalfExtentsWithMargin();
    const btTransform toLocal = o.getWorldTransform().inverse();
    const btVector3 a = toLocal * from;
    const btVector3 d = toLocal * to - a;
    double enter = -std::numeric_limits<double>::infinity();
    double exit = std::numeric_limits<double>::infinity();
    btVector3 normal(0, 0, 0);
    for (int k = 0; k < 3; ++k) {
      if (std::fabs(d[k]) < btScalar(1e-12)) {
        if (a[k] < -half[k] || a[k] > half[k]) return;
        continue;
      }
      double near = (-static_cast<double>(half[k]) - a[k]) / d[k];
      double far = (static_cast<double>(half[k]) - a[k]) / d[k];
      if (near > far) std::swap(near, far);
      if (near > enter) {
        enter = near;
        normal = btVector3(0, 0, 0);
        normal[k] = d[k] > 0 ? btScalar(-1) : btScalar(1);
      }
      exit = std::min(exit, far);
    }
    if (!(enter <= exit) || enter <= 0.0 || enter > 1.0) return;
    btCollisionWorld::LocalRayResult result(&o, nullptr, o.getWorldTransform().getBasis() * normal,
                                            static_cast<btScalar>(enter));
    addSingleResult(result, true);
  }

  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
    // Bullet's convex cast reports a shape that already holds the ray's start (capsules, hulls)
    // at fraction 0; boxes, spheres and cylinders it skips. A ray sees past the collider it
    // starts in, whatever its shape.
    if (!(r.m_hitFraction > 0)) return m_closestHitFraction;
    const int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    Collider* c = physics.colliderAt(r.m_collisionObject, child);
    if (!c) return m_closestHitFraction;
    const int layer = Layers::clampLayer(c->gameObject().layer());
    if (!(mask & Layers::mask(layer))) return m_closestHitFraction;
    if (r.m_hitFraction >= m_closestHitFraction) return m_closestHitFraction;
    m_closestHitFraction = r.m_hitFraction;
    m_collisionObject = r.m_collisionObject;
    collider = c;
    normal = normalInWorldSpace
                 ? r.m_hitNormalLocal
                 : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    return r.m_hitFraction;
  }

  const PhysicsWorld& physics;
  LayerMask mask;
  bool hitTriggers;
  btVector3 from;
  btVector3 to;
  Collider* collider = nullptr;
  btVector3 normal{0, 0, 0};
};

std::optional<RaycastHit> PhysicsWorld::raycast(glm::vec3 origin, glm::vec3 direction,
                                                float maxDistance, LayerMask layerMask,
                                                QueryTriggers triggers) {
  const float length = glm::length(direction);
  if (!(length > 1e-12f) || !(maxDistance > 0.0f) || std::isnan(maxDistance)) return std::nullopt;
  if (!std::isfinite(origin.x) || !std::isfinite(origin.y) || !std::isfinite(origin.z))
    return std::nullopt;
  flush();
  // Bullet needs an end point; a million units is past any level.
  const float distance = std::min(maxDistance, 1.0e6f);
  const glm::vec3 unit = direction / length;
  const btVector3 from = toBt(origin);
  const btVector3 to = toBt(origin + unit * distance);
  const bool hitTriggers = triggers == QueryTriggers::Collide ||
                           (triggers == QueryTriggers::UseGlobal && queriesHitTriggers_);
  const LayerMask mask = layerMask & ~Layers::mask(Layers::kIgnoreRaycast);
  RayCallback callback(*this, mask, hitTriggers, from, to);
  impl_->world.rayTest(from, to, callback);
  if (!callback.collider) return std::nullopt;
  RaycastHit hit;
  hit.collider = callback.collider;
  hit.distance = callback.m_closestHitFraction * distance;
  hit.point = origin + unit * hit.distance;
  const glm::vec3 n = toGlm(callback.normal);
  hit.normal = glm::length(n) > 0 ? glm::normalize(n) : glm::vec3(0.0f);
  hit.gameObject = &callback.collider->gameObject();
  hit.rigidbody = callback.collider->attachedRigidbody();
  return hit;
}

std::optional<RaycastHit> raycast(World& world, glm::vec3 origin, glm::vec3 direction,
                                  float maxDistance, LayerMask layerMask, QueryTriggers triggers) {
  return world.system<PhysicsWorld>().raycast(origin, direction, maxDistance, layerMask, triggers);
}

}  // namespace engine
