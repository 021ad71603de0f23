#pragma once
// PhysicsWorld's Bullet objects and the scratch lists its step reuses. Runtime-internal: shared
// by the sources of PhysicsWorld only.
#include <memory>
#include <vector>

#include <BulletCollision/CollisionShapes/btEmptyShape.h>
#include <btBulletDynamicsCommon.h>

#include "engine/physics/ContactTracker.h"
#include "engine/physics/DynamicsWorld.h"
#include "engine/physics/LayerFilter.h"
#include "engine/physics/OrderedBroadphase.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

struct PhysicsWorld::Impl {
  explicit Impl(const Layers& layers) : filter(layers) {}

  // Bullet preallocates 4096 contact manifolds and 4096 pair algorithms (about 4 MiB, all
  // touched at start). A game level has a few hundred pairs at most; past the pools Bullet
  // allocates on the heap, so a smaller pool only changes where the rare extra ones live.
  static btDefaultCollisionConstructionInfo poolSizes() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 256;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 256;
    return info;
  }

  btDefaultCollisionConfiguration configuration{poolSizes()};
  btCollisionDispatcher dispatcher{&configuration};
  OrderedBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  DynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
  LayerFilter filter;
  btEmptyShape emptyShape;

  ContactTracker contacts;
  std::vector<RigidBody*> writeOrder;
  std::vector<std::unique_ptr<btCollisionShape>> retired;  // freed at the end of flush()
};

}  // namespace engine
