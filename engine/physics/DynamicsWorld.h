#pragma once
// Bullet's discrete dynamics world with the runtime's own laws hooked into its step: the drag
// law of RigidBody (applied before forces are integrated) and the clamp of each body's angular
// speed to its maximum (after the solver, before poses move). Owned by PhysicsWorld.
#include <btBulletDynamicsCommon.h>

namespace engine {

class DynamicsWorld : public btDiscreteDynamicsWorld {
 public:
  DynamicsWorld(btDispatcher* dispatcher, btBroadphaseInterface* broadphase,
                btConstraintSolver* solver, btCollisionConfiguration* configuration);

 protected:
  void predictUnconstraintMotion(btScalar timeStep) override;
  void integrateTransforms(btScalar timeStep) override;
};

}  // namespace engine
