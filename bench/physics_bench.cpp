// Fixed physics steps per second of a representative riding scene, through our physics layer
// and built directly on Bullet, in the same run. The scene: a bike of three bodies (frame and
// two wheels on sprung joints), fifteen kinematic rider limbs following the frame, five loose
// boxes, 150 static boxes and 30 trigger volumes with behaviours that count their contacts.
// Our figure runs the whole frame loop (one fixed step per frame); the bare figure does what a
// game hand-written on Bullet would do at the least: move the limbs, step, clamp the wheel spin,
// read the poses and scan the manifolds for trigger touches.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include <BulletCollision/CollisionDispatch/btManifoldResult.h>
#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>

#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/CylinderCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"

namespace {

using namespace engine;
using Clock = std::chrono::steady_clock;

// Both scenes advance by this much in each step(), so their steps per second can be compared
// directly.
constexpr float kDt = 0.02f;
constexpr int kStatics = 150;
constexpr int kTriggers = 30;
constexpr int kLimbs = 15;
constexpr int kLoose = 5;
constexpr int kMotorcycle = 8;
constexpr int kRagdoll = 9;
// Top wheel spin in radians a second. With a wheel radius of 0.35 it allows a rolling speed of
// about 3.5 m/s.
constexpr float kWheelSpin = 10.0f;
constexpr float kDriveImpulse = 0.5f;

// The boxes are 2 long and 1 high, so at this spacing they join into one floor with its top at y =
// 0, from x = -11 to x = 289. The default 2,000 steps are 40 s, about 140 m at the top rolling
// speed.
glm::vec3 staticPosition(int i) {
  return {-10.0f + 2.0f * static_cast<float>(i), -0.5f, 0.0f};
}
// Unit cubes spanning y = 0.7 to 1.7, in the path of the bike's frame, which starts at a height of
// 1.
glm::vec3 triggerPosition(int i) {
  return {5.0f + 10.0f * static_cast<float>(i), 1.2f, 0.0f};
}
// Resting beside the bike's plane, on the same floor.
glm::vec3 loosePosition(int i) {
  // Half of the 0.8 box size puts the underside at y = 0. At z = 1 a box spans 0.6 to 1.4, clear
  // of the bike but still on the floor, which reaches z = 1.5.
  return {15.0f + 12.0f * static_cast<float>(i), 0.4f, 1.0f};
}
// Offset from the frame's centre. The height repeats every five limbs, from 0.35 to 0.59, so the
// 0.2 boxes stay above the frame's top at 0.15.
glm::vec3 limbOffset(int i) {
  return {-0.3f + 0.04f * static_cast<float>(i), 0.35f + 0.06f * static_cast<float>(i % 5), 0.0f};
}
const glm::vec3 kFramePosition(0, 1.0f, 0);
const glm::vec3 kFrameSize(1.4f, 0.3f, 0.3f);
const float kWheelX[2] = {-0.7f, 0.7f};
// With a radius of 0.35 the wheels start 0.05 above the floor and drop onto it during the settling
// steps.
const float kWheelY = 0.4f;
const float kWheelRadius = 0.35f;
const float kWheelWidth = 0.2f;

// ---------------------------------------------------------------------------------------------
// Through our layer

class Counter : public Behaviour {
 public:
  ENGINE_CLONEABLE(Counter)
  static inline long events = 0;
  // events is static and is not reset between scenes, so the total that main prints covers all the
  // repeats, settling steps included.
  void onTriggerEnter(Collider&) override { ++events; }
  void onTriggerExit(Collider&) override { ++events; }
  void onCollisionEnter(const Collision&) override { ++events; }
};

class Drive : public Behaviour {
 public:
  ENGINE_CLONEABLE(Drive)
  RigidBody* wheels[2] = {nullptr, nullptr};
  // Both wheel pointers must be set before the first step, as they are used without a null check.
  // The impulse is applied whole on each step, like applyTorqueImpulse in the bare scene; a
  // negative turn about z rolls the bike towards +x.
  void fixedUpdate() override {
    for (RigidBody* w : wheels) w->addTorque({0, 0, -kDriveImpulse}, ForceMode::Impulse);
  }
};

// Builds the scene from objects and components. Sizes, masses, joint settings and collision rules
// have to match BareScene, or the ratio would compare two different rides.
struct LayerScene {
  std::unique_ptr<World> world = std::make_unique<World>();
  SceneObject* frame = nullptr;

  LayerScene() {
    World& w = *world;
    auto& physics = w.system<PhysicsWorld>();
    physics.layers().setLayerName(kMotorcycle, "Motorcycle");
    physics.layers().setLayerName(kRagdoll, "Ragdoll");
    // The bike ignores the rider and its own parts, as the bare scene's masks arrange. A wheel's
    // top starts at 0.75 and may rise 0.1 on its spring, which brings it level with the frame's
    // underside at 0.85.
    physics.ignoreLayerCollision(kMotorcycle, kRagdoll);
    physics.ignoreLayerCollision(kMotorcycle, kMotorcycle);
    for (int i = 0; i < kStatics; ++i) {
      SceneObject& o = w.createObject("Ground" + std::to_string(i));
      o.transform().setPosition(staticPosition(i));
      o.addComponent<BoxCollider>(glm::vec3(2, 1, 3));
    }
    for (int i = 0; i < kTriggers; ++i) {
      SceneObject& o = w.createObject("Star" + std::to_string(i));
      o.transform().setPosition(triggerPosition(i));
      o.addComponent<BoxCollider>(glm::vec3(1)).setTrigger(true);
      o.addComponent<Counter>();
    }
    for (int i = 0; i < kLoose; ++i) {
      SceneObject& o = w.createObject("Crate" + std::to_string(i));
      o.transform().setPosition(loosePosition(i));
      o.addComponent<BoxCollider>(glm::vec3(0.8f));
      o.addComponent<RigidBody>();
    }
    // Holds the frame in the x-y plane: it can move along x and y and turn about z only.
    RigidBody::Settings plane;
    plane.constraints = RigidBodyConstraints::FreezePositionZ |
                        RigidBodyConstraints::FreezeRotationX |
                        RigidBodyConstraints::FreezeRotationY;
    SceneObject& bike = w.createObject("TheBike(Clone)");
    frame = &w.createObject("Body", &bike);
    frame->setLayer(kMotorcycle);
    frame->transform().setPosition(kFramePosition);
    frame->addComponent<BoxCollider>(kFrameSize);
    RigidBody::Settings heavy = plane;
    heavy.mass = 5;
    auto& frameBody = frame->addComponent<RigidBody>(heavy);
    frame->addComponent<Counter>();
    // drive and frameBody are references used while further objects are created below, so this
    // relies on components staying at the same address.
    auto& drive = frame->addComponent<Drive>();
    for (int k = 0; k < 2; ++k) {
      SceneObject& wheel = w.createObject(k == 0 ? "RearWheel" : "FrontWheel", &bike);
      wheel.setLayer(kMotorcycle);
      wheel.transform().setPosition({kWheelX[k], kWheelY, 0});
      wheel.addComponent<CylinderCollider>(kWheelRadius, kWheelWidth);
      RigidBody::Settings ws;
      // Only z is frozen on the wheel's own body; its turning about x and y is held by the joint's
      // locked angular axes.
      ws.constraints = RigidBodyConstraints::FreezePositionZ;
      ws.maxAngularVelocity = kWheelSpin;
      drive.wheels[k] = &wheel.addComponent<RigidBody>(ws);
      ConfigurableJoint::Settings js;
      // The wheel can slide along y by up to 0.1 against the spring. Rotation about z is left out
      // of the locks so that the wheel can roll.
      js.xMotion = js.zMotion = JointMotion::Locked;
      js.yMotion = JointMotion::Limited;
      js.angularXMotion = js.angularYMotion = JointMotion::Locked;
      js.linearLimit = 0.1f;
      js.linearLimitSpring = 2000;
      js.linearLimitDamper = 40;
      wheel.addComponent<ConfigurableJoint>(js).setConnectedBody(&frameBody);
    }
    RigidBody::Settings limb;
    limb.isKinematic = true;
    // Limbs are children of the frame, so they follow it through the hierarchy, where the bare
    // scene has to place them by hand. Limb 0 is a trigger that counts its contacts.
    for (int i = 0; i < kLimbs; ++i) {
      SceneObject& o = w.createObject("Limb" + std::to_string(i), frame);
      o.setLayer(kRagdoll);
      o.transform().setLocalPosition(limbOffset(i));
      o.addComponent<BoxCollider>(glm::vec3(0.2f)).setTrigger(i == 0);
      o.addComponent<RigidBody>(limb);
      if (i == 0) o.addComponent<Counter>();
    }
  }

  void step() { world->runFrame(kDt); }
  float frameX() const { return frame->transform().position().x; }
};

// ---------------------------------------------------------------------------------------------
// Bare Bullet

struct BareScene {
  // Declaration order matters: the world is built from the four members above it, and members are
  // destroyed in reverse, so joints, bodies and shapes go before the world does.
  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
  // Bullet takes half extents, so these are half the sizes given to the layer's colliders: 2 x 1 x
  // 3 becomes 1, 0.5, 1.5.
  btBoxShape groundShape{btVector3(1, 0.5f, 1.5f)};
  btBoxShape starShape{btVector3(0.5f, 0.5f, 0.5f)};
  btBoxShape crateShape{btVector3(0.4f, 0.4f, 0.4f)};
  btBoxShape frameShape{btVector3(0.7f, 0.15f, 0.15f)};
  btCylinderShapeZ wheelShape{btVector3(kWheelRadius, kWheelRadius, kWheelWidth / 2)};
  btBoxShape limbShape{btVector3(0.1f, 0.1f, 0.1f)};
  std::vector<std::unique_ptr<btCollisionObject>> objects;
  std::vector<std::unique_ptr<btTypedConstraint>> joints;
  // These plain pointers do not own the bodies; objects does. They stay valid as that vector
  // grows, because only the unique_ptrs move.
  btRigidBody* frame = nullptr;
  btRigidBody* wheels[2] = {nullptr, nullptr};
  std::vector<btRigidBody*> limbs;
  long touches = 0;

  static btVector3 bt(glm::vec3 v) { return btVector3(v.x, v.y, v.z); }

  // Creates a body, adds it to the world and keeps ownership in objects. A mass of 0 makes it
  // static, with zero inertia; the caller can then turn it kinematic.
  btRigidBody* addBody(btCollisionShape* shape, float mass, glm::vec3 position, int group,
                       int mask) {
    btVector3 inertia(0, 0, 0);
    if (mass > 0) shape->calculateLocalInertia(mass, inertia);
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
    info.m_startWorldTransform.setOrigin(bt(position));
    auto body = std::make_unique<btRigidBody>(info);
    btRigidBody* raw = body.get();
    world.addRigidBody(raw, group, mask);
    // Keeps bodies from falling asleep. Boxes at rest would otherwise drop out of the simulation
    // and make later steps cheaper.
    raw->setActivationState(DISABLE_DEACTIVATION);
    raw->setFriction(0.6f);
    objects.push_back(std::move(body));
    return raw;
  }

  // Bullet multiplies the two values by default: 0.6 and 0.6 would give 0.36, while the average
  // keeps 0.6.
  static btScalar averageFriction(const btCollisionObject* a, const btCollisionObject* b) {
    return (a->getFriction() + b->getFriction()) * btScalar(0.5);
  }
  static btScalar averageRestitution(const btCollisionObject* a, const btCollisionObject* b) {
    return (a->getRestitution() + b->getRestitution()) * btScalar(0.5);
  }

  BareScene() {
    // The same surface rules as our layer, so that both rides take the same course.
    gCalculateCombinedFrictionCallback = &averageFriction;
    // Bullet holds these two hooks in globals, so they apply beyond this one world and remain set
    // after the scene is destroyed.
    gCalculateCombinedRestitutionCallback = &averageRestitution;
    world.setGravity(btVector3(0, -9.81f, 0));
    world.setForceUpdateAllAabbs(false);
    // Bits for Bullet's filter, which lets a pair through only if each side's mask contains the
    // other's group. The static mask leaves out kStatic, so floor boxes and stars are not paired
    // with one another.
    const int kDefault = 1, kBike = 2, kRider = 4, kStatic = 8;
    for (int i = 0; i < kStatics; ++i)
      addBody(&groundShape, 0, staticPosition(i), kStatic, kDefault | kBike | kRider);
    for (int i = 0; i < kTriggers; ++i) {
      // A star needs no rigid body. Without contact response Bullet still records its manifolds,
      // which step() scans, but nothing is pushed.
      auto o = std::make_unique<btCollisionObject>();
      o->setCollisionShape(&starShape);
      o->getWorldTransform().setOrigin(bt(triggerPosition(i)));
      o->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT |
                           btCollisionObject::CF_NO_CONTACT_RESPONSE);
      world.addCollisionObject(o.get(), kStatic, kDefault | kBike | kRider);
      objects.push_back(std::move(o));
    }
    for (int i = 0; i < kLoose; ++i)
      addBody(&crateShape, 1, loosePosition(i), kDefault, kDefault | kBike | kStatic);
    frame = addBody(&frameShape, 5, kFramePosition, kBike, kDefault | kStatic);
    // Factors of 0 cancel motion along z and turning about x and y, matching the frozen axes in
    // the layer scene.
    frame->setLinearFactor(btVector3(1, 1, 0));
    frame->setAngularFactor(btVector3(0, 0, 1));
    for (int k = 0; k < 2; ++k) {
      wheels[k] = addBody(&wheelShape, 1, {kWheelX[k], kWheelY, 0}, kBike, kDefault | kStatic);
      wheels[k]->setLinearFactor(btVector3(1, 1, 0));
      btTransform frameA, frameB;
      frameA.setIdentity();
      frameB.setIdentity();
      frameA.setOrigin(btVector3(0, 0, 0));
      // The joint's anchor in the frame's own space: the wheel centre lies 0.4 - 1.0 = -0.6 below
      // the frame's centre. The frame is the constructor's first body, so frameB is passed before
      // frameA.
      frameB.setOrigin(btVector3(kWheelX[k], kWheelY - kFramePosition.y, 0));
      auto joint =
          std::make_unique<btGeneric6DofSpring2Constraint>(*frame, *wheels[k], frameB, frameA);
      // Equal lower and upper limits lock an axis, so x and z are fixed and y has 0.1 of travel
      // each way.
      joint->setLinearLowerLimit(btVector3(0, -0.1f, 0));
      joint->setLinearUpperLimit(btVector3(0, 0.1f, 0));
      // A lower limit above the upper one leaves an axis free in Bullet. That frees z for rolling,
      // while x and y stay locked at 0.
      joint->setAngularLowerLimit(btVector3(0, 0, 1));
      joint->setAngularUpperLimit(btVector3(0, 0, -1));
      // Index 1 is the linear y axis. The false arguments below make Bullet use the stiffness and
      // damping as given instead of limiting them to suit the time step.
      joint->enableSpring(1, true);
      joint->setStiffness(1, 2000, false);
      joint->setDamping(1, 40, false);
      joint->setEquilibriumPoint(1, 0);
      world.addConstraint(joint.get(), true);
      joints.push_back(std::move(joint));
    }
    for (int i = 0; i < kLimbs; ++i) {
      btRigidBody* limb =
          addBody(&limbShape, 0, kFramePosition + limbOffset(i), kRider, kDefault | kStatic);
      // The mass of 0 made the limb static; the kinematic flag marks it as moved by the program.
      // Limb 0 also gives up contact response, as the counterpart of the layer's trigger limb.
      limb->setCollisionFlags(limb->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT |
                              (i == 0 ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0));
      limb->setActivationState(DISABLE_DEACTIVATION);
      limbs.push_back(limb);
    }
  }

  // Runs before the members are destroyed, so the world lets go of joints and bodies while they
  // still exist. Joints come out first because they refer to the bodies. The second loop serves
  // both rigid bodies and stars.
  ~BareScene() {
    for (auto& j : joints) world.removeConstraint(j.get());
    for (auto& o : objects) world.removeCollisionObject(o.get());
  }

  // The order follows a game's fixed step: drive, place the limbs, simulate, then clamp and read
  // contacts from the result.
  void step() {
    for (btRigidBody* w : wheels) w->applyTorqueImpulse(btVector3(0, 0, -kDriveImpulse));
    const btTransform& f = frame->getWorldTransform();
    for (int i = 0; i < kLimbs; ++i) {
      // Turns with the frame and puts the limb at its offset in the frame's space. The pose is the
      // one from before this step, so limbs trail the frame by one step.
      btTransform t(f.getBasis(), f * bt(limbOffset(i)));
      limbs[static_cast<std::size_t>(i)]->setWorldTransform(t);
    }
    // With 0 substeps Bullet takes exactly one step of the given length, with no time carried over
    // and no interpolation.
    world.stepSimulation(kDt, 0, kDt);
    for (btRigidBody* w : wheels) {
      const btVector3 av = w->getAngularVelocity();
      // Scales the whole vector and so keeps its direction: a spin of 12.5 is multiplied by 10 /
      // 12.5 = 0.8. A wheel at rest never reaches the division.
      if (av.length() > kWheelSpin) w->setAngularVelocity(av * (kWheelSpin / av.length()));
    }
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
      const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
      for (int k = 0; k < m->getNumContacts(); ++k)
        if (m->getContactPoint(k).getDistance() <= 0) {
          // Counts a touching pair once per step however many points it has. Points with a
          // positive distance are near but not yet in contact, so they are passed over.
          ++touches;
          break;
        }
    }
  }
  float frameX() const { return frame->getWorldTransform().getOrigin().x(); }
};

// Returns the fastest of the repeats, the one least disturbed by other work on the machine. Each
// repeat builds a fresh scene outside the timed part. travelled ends up with the last repeat's
// position, which includes the settling steps.
template <class Scene>
double stepsPerSecond(int steps, int repeats, float* travelled) {
  double best = 0;
  for (int r = 0; r < repeats; ++r) {
    Scene scene;
    for (int i = 0; i < 50; ++i) scene.step();  // settle and warm the caches
    const auto start = Clock::now();
    for (int i = 0; i < steps; ++i) scene.step();
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    best = std::max(best, steps / seconds);
    *travelled = scene.frameX();
  }
  return best;
}

}  // namespace

int main(int argc, char** argv) {
  int steps = 2000;
  // At least 100 steps are run; text that is not a number reads as 0 and so also gives 100.
  if (argc > 1) steps = std::max(100, std::atoi(argv[1]));
  const int repeats = 5;
  float layerTravel = 0, bareTravel = 0;
  const double bare = stepsPerSecond<BareScene>(steps, repeats, &bareTravel);
  const double layer = stepsPerSecond<LayerScene>(steps, repeats, &layerTravel);
  std::printf("physics_bench: %d steps of %.2f s, best of %d runs\n", steps, kDt, repeats);
  std::printf(
      "  scene: bike (3 bodies, 2 joints), %d kinematic limbs, %d loose boxes, %d static "
      "boxes, %d triggers\n",
      kLimbs, kLoose, kStatics, kTriggers);
  std::printf("  bare Bullet:      %10.0f steps/s  (bike at x = %.1f m)\n", bare, bareTravel);
  std::printf("  our layer:        %10.0f steps/s  (bike at x = %.1f m, %ld contact events)\n",
              layer, layerTravel, Counter::events);
  // Cost is time per step, the inverse of the rate, so the bare rate goes on top: 20,000 bare
  // against 16,000 ours gives 1.25x.
  std::printf("  cost ratio (ours / bare): %.2fx   goal <= 1.30x and >= 10000 steps/s\n",
              bare / layer);
  return 0;
}
