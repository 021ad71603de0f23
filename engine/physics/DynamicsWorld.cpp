/*
 * Adjusts body velocities at two points of Bullet's step and then hands over to the base class.
 * Drag scales the velocities before motion is predicted, and the spin limit is applied just before
 * poses are integrated. Both passes read their settings from the RigidBody behind each Bullet body
 * at every call, so changed values need no push.
 */
#include "engine/physics/DynamicsWorld.h"

#include <algorithm>

#include "engine/physics/RigidBody.h"

namespace engine {

DynamicsWorld::DynamicsWorld(btDispatcher* dispatcher, btBroadphaseInterface* broadphase,
                             btConstraintSolver* solver, btCollisionConfiguration* configuration)
    : btDiscreteDynamicsWorld(dispatcher, broadphase, solver, configuration) {}

void DynamicsWorld::predictUnconstraintMotion(btScalar timeStep) {
  // v <- v * max(0, 1 - drag * dt): Bullet's own damping clamps drag to 1 and follows another
  // law, so its damping stays 0 and ours runs here.
  for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
    btRigidBody* body = m_nonStaticRigidBodies[i];
    if (body->isStaticOrKinematicObject()) continue;
    // The user pointer must hold a RigidBody or null, because the cast is unchecked; bodies with
    // null get no drag here.
    const auto* owner = static_cast<const RigidBody*>(body->getUserPointer());
    if (!owner) continue;
    // With a step of 0.02, a drag of 2 keeps 0.96 of the velocity, while a drag of 60 would give
    // -0.2 and is held at 0, so the body stops instead of reversing.
    const btScalar linear = std::max(btScalar(0), btScalar(1) - owner->drag() * timeStep);
    const btScalar angular = std::max(btScalar(0), btScalar(1) - owner->angularDrag() * timeStep);
    if (linear != btScalar(1)) body->setLinearVelocity(body->getLinearVelocity() * linear);
    if (angular != btScalar(1)) body->setAngularVelocity(body->getAngularVelocity() * angular);
  }
  btDiscreteDynamicsWorld::predictUnconstraintMotion(timeStep);
}

void DynamicsWorld::integrateTransforms(btScalar timeStep) {
  for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
    btRigidBody* body = m_nonStaticRigidBodies[i];
    if (body->isStaticOrKinematicObject()) continue;
    const auto* owner = static_cast<const RigidBody*>(body->getUserPointer());
    if (!owner) continue;
    const btScalar limit = std::max(btScalar(0), btScalar(owner->maxAngularVelocity()));
    const btVector3 w = body->getAngularVelocity();
    const btScalar speed2 = w.length2();
    // A spin of 14 with a limit of 7 is halved, keeping its axis. The comparison also guarantees
    // that speed2 is above zero before the division, even when the limit is 0.
    if (speed2 > limit * limit) body->setAngularVelocity(w * (limit / btSqrt(speed2)));
  }
  btDiscreteDynamicsWorld::integrateTransforms(timeStep);
}

}  // namespace engine
