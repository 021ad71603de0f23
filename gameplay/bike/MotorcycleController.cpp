/*
 * Drives the live bike's two wheel bodies and finds out whether it stands on ground. BikeCore's
 * update leaves the player's intent in fields; fixedUpdate applies it here as wheel torque, drag
 * and lean torque, but only while the player has control. The ground test closes each step, so
 * drag, brake sound and lean work with the inAir value of the step before. A crash arrives as a
 * class-wide flag set by an event and is carried out in the next update.
 */
#include "bike/MotorcycleController.h"

#include "engine/core/CloneMap.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "shared/GameLayers.h"
#include "shared/RunEvents.h"

namespace game {
namespace {

// Control is on after a reset, but each bike's start switches it off again until the first
// throttle.
[[maybe_unused]] const bool kResetRegistered = ClassWideState::registerReset([] {
  MotorcycleController::crash = false;
  MotorcycleController::crashed = false;
  MotorcycleController::isControllable = true;
  MotorcycleController::isReady = false;
});

// Whatever asks for a crash, the live bike's flag takes it; the crash step runs in its update.
[[maybe_unused]] const bool kListensInEveryWorld = RunEvents::forEveryWorld([](RunEvents& events) {
  events.crashRequested.listen(Listener::ClassWide, [] { MotorcycleController::crash = true; });
});

}  // namespace

void MotorcycleController::remapReferences(const engine::CloneMap& map) {
  BikeCore::remapReferences(map);
  map.remap(frontWheel);
  map.remap(rearWheel);
  map.remap(rearWheelJoint);
  map.remap(frontWheelJoint);
}

void MotorcycleController::start() {
  BikeCore::start();
  if (frontWheel) frontWheel->setMaxAngularVelocity(speed);
  if (rearWheel) rearWheel->setMaxAngularVelocity(speed);
}

std::vector<engine::RigidBody*> MotorcycleController::crashFreedBodies() const {
  return {hips, body, frontWheel, rearWheel};
}

void MotorcycleController::removeCrashJoints() {
  engine::World& w = world();
  if (rearWheelJoint) w.destroy(*rearWheelJoint);
  if (frontWheelJoint) w.destroy(*frontWheelJoint);
  // Cleared so that a later call cannot destroy the same joint twice.
  rearWheelJoint = nullptr;
  frontWheelJoint = nullptr;
}

void MotorcycleController::fixedUpdate() {
  if (!isControllable) return;
  physicsStep(world().time().deltaTime());
}

void MotorcycleController::physicsStep(float dt) {
  if (!body || !frontWheel || !rearWheel) return;

  if (accelerate) {
    rearWheel->setDrag(0.0f);
    frontWheel->setDrag(0.0f);
    rearWheel->addTorque({0.0f, 0.0f, -speed}, engine::ForceMode::Impulse);
    frontWheel->addTorque({0.0f, 0.0f, -speed}, engine::ForceMode::Impulse);
    // Set again under throttle, so a speed assigned after start also reaches the spin limit.
    rearWheel->setMaxAngularVelocity(speed);
    frontWheel->setMaxAngularVelocity(speed);
  }
  motorSound();

  // Overrides the drag set under throttle: with both held on the ground the wheels get kBrakeDrag,
  // while in the air braking adds none.
  const float drag = brake && !inAir ? kBrakeDrag : 0.0f;
  rearWheel->setDrag(drag);
  frontWheel->setDrag(drag);
  brakeSignal();

  // Left wins when both directions are held. With the default tuning and a 0.02 s step, leaning
  // back on the ground gives 44, leaning forward -46.2, and either way in the air a strength of 8.
  if (left) {
    const float r = inAir ? airRotSpeed : groundRotSpeed;
    body->addTorque({0.0f, 0.0f, r * dt * kLeanFactor});
  } else if (right) {
    const float z =
        inAir ? -airRotSpeed * dt * kLeanFactor : -groundRotSpeed * dt * kGroundLeanFrontFactor;
    body->addTorque({0.0f, 0.0f, z});
  }

  groundTest();
}

std::optional<engine::RaycastHit> MotorcycleController::wheelRay(engine::RigidBody& wheel) const {
  const auto* collider = wheel.gameObject().getComponent<engine::Collider>();
  const float halfHeight =
      collider ? 0.5f * (collider->bounds().max.y - collider->bounds().min.y) : 0.0f;
  // The ray follows the frame's own down direction, so it turns with the bike on slopes and in
  // flips.
  const glm::vec3 down = -body->transform().up();
  return world().system<engine::PhysicsWorld>().raycast(
      wheel.position(), down, halfHeight + kRayMargin, engine::Layers::kDefaultRaycastLayers,
      engine::QueryTriggers::Collide);
}

// The rear wheel decides whenever its ray hits something, even a pass-through object, which counts
// as air. Only a rear miss asks the front wheel: solid ground there clears inAir, a pass-through
// object leaves it unchanged, and a miss by both sets it. hit holds the rear result only.
void MotorcycleController::groundTest() {
  hit = wheelRay(*rearWheel);
  if (hit) {
    inAir = hit->gameObject && isPassThroughTag(*hit->gameObject);
    return;
  }
  const std::optional<engine::RaycastHit> front = wheelRay(*frontWheel);
  if (front) {
    if (!(front->gameObject && isPassThroughTag(*front->gameObject))) inAir = false;
    return;
  }
  inAir = true;
}

}  // namespace game
