#pragma once
// The physics of a World: a system (world.system<PhysicsWorld>()) that owns the Bullet dynamics
// world, the layer table and the record of which colliders touch. Components (RigidBody, the
// colliders, the joints) register with it while they are active and enabled and own their own
// Bullet objects.
//
// One fixed step (onFixedStep, called by the frame loop once per fixed step):
//   1. bring the simulation up to date with the scene: new, removed or reshaped bodies and
//      colliders, kinematic bodies and static colliders follow their transforms, dynamic bodies
//      whose transform the game moved are teleported there, joints are made or removed, and
//      collision-matrix changes are applied to pairs that already touch;
//   2. one Bullet step of dt (drag before integration, angular speed clamped after the solver);
//   3. dynamic bodies write their poses to their transforms, parents before children;
//   4. contacts are compared with the previous step's and the changes dispatched: trigger exits,
//      then trigger and collision enters, each in the order in which the colliders were first
//      enabled (never pointer order), side by side: the first-enabled collider's object first.
// Handlers may move, disable or destroy anything: dispatch works from a list made before the
// first call and skips behaviours and colliders that are no longer active and enabled.
// Disabling a collider raises the trigger exits of its current contacts at once.
//
// Gravity is (0, -9.81, 0). Same build and same input give bit-identical poses.
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/System.h"
#include "engine/physics/Layers.h"
#include "engine/physics/RaycastHit.h"

class btCollisionObject;
class btCollisionShape;

namespace engine {

class Collider;
class Joint;
class RigidBody;
class SceneObject;
class World;

class PhysicsWorld : public System {
 public:
  PhysicsWorld();
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  void onFixedStep(World& world, float fixedDt) override;
  void onObjectFreed(World& world, SceneObject& object) override;

  Layers& layers() { return layers_; }
  const Layers& layers() const { return layers_; }
  // Shorthands for the collision matrix of layers().
  void ignoreLayerCollision(int a, int b, bool ignore = true) {
    layers_.ignoreLayerCollision(a, b, ignore);
  }
  bool getIgnoreLayerCollision(int a, int b) const { return layers_.getIgnoreLayerCollision(a, b); }

  glm::vec3 gravity() const { return gravity_; }
  void setGravity(glm::vec3 gravity);
  // Whether rays hit trigger volumes when a ray asks QueryTriggers::UseGlobal.
  bool queriesHitTriggers() const { return queriesHitTriggers_; }
  void setQueriesHitTriggers(bool hit) { queriesHitTriggers_ = hit; }
  int solverIterations() const;
  void setSolverIterations(int iterations);

  // Nearest hit along the ray from origin in direction (need not be unit length) within
  // maxDistance, on the layers of layerMask. Never hits the "Ignore Raycast" layer, nor a
  // collider that contains the origin. No hit for a zero direction or a distance <= 0.
  std::optional<RaycastHit> raycast(glm::vec3 origin, glm::vec3 direction,
                                    float maxDistance = std::numeric_limits<float>::infinity(),
                                    LayerMask layerMask = Layers::kDefaultRaycastLayers,
                                    QueryTriggers triggers = QueryTriggers::UseGlobal);

  // Physics steps run so far.
  uint64_t stepCount() const { return stepCount_; }

  // Forgets everything the simulation learnt from its past (broadphase tree, cached contact
  // points, the order in which objects and joints were added) and rebuilds it from the scene as
  // it stands, in the order in which the objects of its bodies, colliders and joints were created.
  // Two worlds with the same scene then step bit for bit alike from here on, whatever each went
  // through before: a recorded run replays exactly in a freshly built game. Poses and velocities
  // are kept; the contact events in progress are kept too.
  void restartSimulationHistory();
  // Length of the last step (the fixed step until the first one runs).
  float lastStepLength() const { return lastDt_; }
  // Colliders touching now (trigger overlaps and contacts), for tests and debugging.
  std::size_t contactCount() const;

 private:
  friend class RigidBody;
  friend class Collider;
  friend class Joint;
  struct Impl;           // the Bullet world and the step's scratch lists (PhysicsWorldImpl.h)
  class ContactTracker;  // which colliders touch, and the events when that changes
  struct RayCallback;    // what a ray may hit, and the nearest hit

  // --- registration, called by the components (PhysicsWorld.cpp) ---
  void addBody(RigidBody& body);
  void removeBody(RigidBody& body);
  void addCollider(Collider& collider);
  // raiseExits: the trigger exits of the collider's current contacts are dispatched now.
  void removeCollider(Collider& collider, bool raiseExits);
  void addJoint(Joint& joint);
  void removeJoint(Joint& joint);
  void markDirty() { dirty_ = true; }
  void retireShape(std::unique_ptr<btCollisionShape> shape);
  // Takes the joint's constraint out of the simulation, if it has one.
  void detachConstraint(Joint& joint);

  // --- binding: components to Bullet objects (PhysicsBinding.cpp) ---
  // Brings the simulation's structure up to date (cheap when nothing changed).
  void flush();
  void bindCollider(Collider& c);
  void unbindCollider(Collider& c);
  void refreshShape(Collider& c);
  void measureLocalPose(Collider& c, const RigidBody& owner);
  void joinCompound(Collider& c, RigidBody& owner);
  void addStandalone(Collider& c);
  void rebuildBody(RigidBody& b);
  btCollisionShape& assembleBodyShape(RigidBody& b);
  int applyMotionKind(RigidBody& b, btCollisionShape& shape);
  void applyContinuousCollision(RigidBody& b, btCollisionShape& shape);
  void enterWorld(RigidBody& b);
  void retagRidingTriggers(const RigidBody& b);
  RigidBody* findOwner(const Collider& c) const;
  Collider* colliderAt(const btCollisionObject* object, int childIndex) const;
  std::vector<btCollisionObject*> objectsInCreationOrder() const;
  std::vector<Joint*> liveJointsInCreationOrder() const;

  // --- sync: scene to Bullet before the step, Bullet to scene after it (PhysicsSync.cpp) ---
  void syncFromScene();
  void syncBody(RigidBody& b);
  void followTransform(RigidBody& b);
  void syncCollider(Collider& c);
  bool syncStaticCollider(Collider& c);
  bool syncOwnedCollider(Collider& c, RigidBody& owner);
  void syncLayer(btCollisionObject& object, int layer);
  void requestRebind(Collider& c);
  void syncJoints();
  void syncJoint(Joint& j);
  void measureJointFrames(Joint& j, const RigidBody& a, const RigidBody* b);
  void writeBack();
  void refilter(const btCollisionObject* only);
  template <class T>
  static void insertInCreationOrder(std::vector<T*>& list, T& item);

  std::unique_ptr<Impl> impl_;
  Layers layers_;
  uint64_t appliedLayerRevision_ = 0;
  glm::vec3 gravity_{0.0f, -9.81f, 0.0f};
  bool queriesHitTriggers_ = true;
  bool dirty_ = false;
  uint64_t nextSequence_ = 1;
  uint64_t stepCount_ = 0;
  float lastDt_;

  // In the order their objects were created (then first registered): the same in every game
  // that builds the same scene, whatever was enabled, disabled and played before. The step
  // binds, moves and writes back in this order, and Bullet numbers and pairs what it is given in
  // that order.
  std::vector<RigidBody*> bodies_;
  std::vector<Collider*> colliders_;
  std::vector<Joint*> joints_;
};

// The world's physics ray cast, for code that holds a World.
std::optional<RaycastHit> raycast(World& world, glm::vec3 origin, glm::vec3 direction,
                                  float maxDistance = std::numeric_limits<float>::infinity(),
                                  LayerMask layerMask = Layers::kDefaultRaycastLayers,
                                  QueryTriggers triggers = QueryTriggers::UseGlobal);

}  // namespace engine
