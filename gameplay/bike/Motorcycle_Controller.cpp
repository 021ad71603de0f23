/*
 * Drives the second rig, whose wheels and forks are wired as transforms, so their rigid bodies are
 * looked up when needed. Throttle raises the wheels' spin limit gradually, and the brake locks the
 * rear wheel and cuts that limit for both. The order in fixedUpdate matters: brake comes after
 * throttle and so wins when both are held, and the ground test comes last, feeding inAir to the
 * next step. Frame steps and the crash sequence come from BikeCore.
 */
#include "bike/Motorcycle_Controller.h"

#include "engine/core/CloneMap.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "shared/ClassWideState.h"
#include "shared/GameLayers.h"

namespace game {
namespace {

// Blocks rotation about z, the axis the wheels are driven around.
constexpr auto kFreezeSpin = engine::RigidBodyConstraints::FreezeRotationZ;

[[maybe_unused]] const bool kResetRegistered = ClassWideState::registerReset([] {
  Motorcycle_Controller::crash = false;
  Motorcycle_Controller::crashed = false;
  Motorcycle_Controller::isControllable = true;
  Motorcycle_Controller::isReady = false;
});

}  // namespace

// Returns nullptr for an unwired part or one without a rigid body; callers have to allow for both.
engine::RigidBody* Motorcycle_Controller::bodyOf(engine::Transform* t) const {
  return t ? t->gameObject().getComponent<engine::RigidBody>() : nullptr;
}

void Motorcycle_Controller::remapReferences(const engine::CloneMap& map) {
  BikeCore::remapReferences(map);
  map.remap(frontFork);
  map.remap(rearFork);
  map.remap(frontWheel);
  map.remap(rearWheel);
  map.remap(rearForkHinge);
  map.remap(frontForkJoint);
  map.remap(rearWheelJoint);
  map.remap(frontWheelJoint);
}

void Motorcycle_Controller::update() {
  const engine::Input& in = world().input();
  // Slow motion for looking at a jump: Z, and back to normal: X.
  if (in.keyUp(engine::Key::Z)) world().time().setTimeScale(kSlowMotionScale);
  // The time scale belongs to the world, so slow motion affects more than this bike and lasts
  // until X is released or something else sets it.
  if (in.keyUp(engine::Key::X)) world().time().setTimeScale(1.0f);
  // Without this call the rig would get no input, lean poses, level end or crash.
  BikeCore::update();
}

std::vector<engine::RigidBody*> Motorcycle_Controller::crashFreedBodies() const {
  // Entries may be null here; the crash step skips them.
  return {hips, body, bodyOf(frontWheel), bodyOf(rearWheel), bodyOf(frontFork), bodyOf(rearFork)};
}

void Motorcycle_Controller::removeCrashJoints() {
  engine::World& w = world();
  if (rearWheelJoint) w.destroy(*rearWheelJoint);
  if (frontWheelJoint) w.destroy(*frontWheelJoint);
  if (rearForkHinge) w.destroy(*rearForkHinge);
  if (frontForkJoint) w.destroy(*frontForkJoint);
  // Clearing the pointers keeps a second call from destroying the joints again.
  rearWheelJoint = frontWheelJoint = frontForkJoint = nullptr;
  rearForkHinge = nullptr;
}

void Motorcycle_Controller::fixedUpdate() {
  if (!isControllable) return;
  engine::RigidBody* rear = bodyOf(rearWheel);
  engine::RigidBody* front = bodyOf(frontWheel);
  // groundTest and brakeSignal use these parts without checks of their own, so this test has to
  // come first.
  if (!body || !rear || !front) return;
  const float dt = world().time().deltaTime();

  if (accelerate) {
    rear->setDrag(0.0f);
    // Lifts the brake's lock before the torque is applied, as a frozen wheel could not turn.
    rear->setConstraints(rear->constraints() & ~kFreezeSpin);
    rear->addTorque({0.0f, 0.0f, -speed * dt}, engine::ForceMode::Impulse);
    front->addTorque({0.0f, 0.0f, -speed * dt}, engine::ForceMode::Impulse);
    // The spin limit grows step by step, so the rig pulls away gently.
    if (rear->maxAngularVelocity() < speed) {
      // With speed 25 each throttled step adds 0.25 to the limit. Only the rear limit is tested,
      // and the front grows along with it.
      rear->setMaxAngularVelocity(rear->maxAngularVelocity() + speed / 100.0f);
      front->setMaxAngularVelocity(front->maxAngularVelocity() + speed / 100.0f);
    }
  }
  motorSound();

  if (brake) {
    // Adds the spin lock to the wheel's other constraints without replacing them.
    rear->setConstraints(rear->constraints() | kFreezeSpin);
    if (!inAir) rear->setDrag(kBrakeDrag);
    // Releasing the brake does not restore these limits; the throttle has to build them up again
    // step by step.
    rear->setMaxAngularVelocity(kBrakeSpinLimit);
    front->setMaxAngularVelocity(kBrakeSpinLimit);
  } else {
    // Runs on every step without brake, so the wheel rolls freely even when no throttle follows.
    rear->setConstraints(rear->constraints() & ~kFreezeSpin);
    rear->setDrag(0.0f);
  }
  brakeSignal();

  // One strength serves both directions, chosen by the previous step's ground result; left wins
  // when both are held.
  const float r = inAir ? inAirRotationSpeed : groundedWeightFactor;
  if (left)
    body->addTorque({0.0f, 0.0f, r * kLeanFactor * dt});
  else if (right)
    body->addTorque({0.0f, 0.0f, -r * kLeanFactor * dt});

  groundTest();
}

// Only the rear wheel is tested, so a bike standing on its front wheel alone counts as in the air.
void Motorcycle_Controller::groundTest() {
  const auto* collider = rearWheel->gameObject().getComponent<engine::Collider>();
  const float halfHeight =
      collider ? 0.5f * (collider->bounds().max.y - collider->bounds().min.y) : 0.0f;
  hit = world().system<engine::PhysicsWorld>().raycast(
      rearWheel->position(), -body->transform().up(), halfHeight + 0.2f,
      engine::Layers::kDefaultRaycastLayers, engine::QueryTriggers::Collide);
  // A hit on a pass-through object counts as air, just like no hit; a hit without an object counts
  // as ground.
  inAir = !hit || (hit->gameObject && isPassThroughTag(*hit->gameObject));
}

}  // namespace game
