/*
 * Drives a bare frame and two wheels from the arrow keys. update turns key presses and releases
 * into held states, and fixedUpdate reads them to spin the wheels, set their drag and tilt the
 * frame. The ground test comes last, so its inAir result shapes the lean of the next physics step.
 */
#include "bike/BikeTest.h"

#include "engine/core/CloneMap.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"

namespace game {
namespace {

// The ray starts at the wheel's centre and reaches 0.2 past its half height: a wheel 0.6 high
// gives a length of 0.5. Without a collider only the 0.2 remains.
std::optional<engine::RaycastHit> downRay(engine::World& world, engine::RigidBody& wheel,
                                          engine::RigidBody& frame) {
  const auto* collider = wheel.gameObject().getComponent<engine::Collider>();
  const float half = collider ? 0.5f * (collider->bounds().max.y - collider->bounds().min.y) : 0.0f;
  return world.system<engine::PhysicsWorld>().raycast(
      wheel.position(), -frame.transform().up(), half + 0.2f, engine::Layers::kDefaultRaycastLayers,
      engine::QueryTriggers::Collide);
}

}  // namespace

void BikeTest::remapReferences(const engine::CloneMap& map) {
  map.remap(body);
  map.remap(rearWheel);
  map.remap(frontWheel);
}

void BikeTest::start() {
  if (rearWheel) rearWheel->setMaxAngularVelocity(speed);
  if (frontWheel) frontWheel->setMaxAngularVelocity(speed);
}

void BikeTest::update() {
  const engine::Input& in = world().input();
  auto track = [&in](engine::Key key, bool& state) {
    if (in.keyDown(key)) state = true;
    if (in.keyUp(key)) state = false;
  };
  track(engine::Key::Up, bAccel);
  track(engine::Key::Down, bBrake);
  track(engine::Key::Left, bLeft);
  track(engine::Key::Right, bRight);
}

void BikeTest::fixedUpdate() {
  if (!body || !rearWheel || !frontWheel) return;
  const float dt = world().time().deltaTime();
  if (bAccel) {
    rearWheel->addTorque({0.0f, 0.0f, -speed}, engine::ForceMode::Impulse);
    frontWheel->addTorque({0.0f, 0.0f, -speed}, engine::ForceMode::Impulse);
  }
  const float drag = bBrake ? 10.0f : 0.0f;
  rearWheel->setDrag(drag);
  frontWheel->setDrag(drag);
  const float r = inAir ? airRotSpeed : groundRotSpeed;
  if (bLeft) body->addTorque({0.0f, 0.0f, r * dt * 10.0f});
  // Leaning forward on the ground is slightly stronger. With a 0.02 s step and groundRotSpeed 110,
  // left gives 22 and right gives -24.2.
  if (bRight) body->addTorque({0.0f, 0.0f, -r * dt * (inAir ? 10.0f : 11.0f)});
  // In the air the frame also gets a small torque in the lean-back direction, whatever keys are
  // held.
  if (inAir) body->addTorque({0.0f, 0.0f, airRotSpeed * dt * 5.0f});
  groundTest();
}

void BikeTest::groundTest() {
  const auto rear = downRay(world(), *rearWheel, *body);
  if (!rear) {
    inAir = true;
    engine::logInfo("Sadly in Air");
    return;
  }
  // A rear hit settles the test only if the object's name contains "Ground"; after any other hit
  // the front ray decides, and there any hit counts.
  if (rear->gameObject && rear->gameObject->name().find("Ground") != std::string::npos) {
    inAir = false;
    return;
  }
  inAir = !downRay(world(), *frontWheel, *body).has_value();
}

}  // namespace game
