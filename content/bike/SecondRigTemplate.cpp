/*
 * Assembles a ridable bike template from separate rigid bodies, a frame, two forks and two wheels,
 * held together by joints. The frame comes first because both forks are jointed to it; the wheels
 * are then jointed to the forks, and the rider is built under the frame. The controller goes on
 * the root early and receives its pointers as the parts come into being, so it is wired only once
 * the builder returns.
 */
#include "content/bike/SecondRigTemplate.h"

#include <string>

#include "bike/BikeSuspension.h"
#include "bike/BreakBike.h"
#include "bike/MotorcycleController.h"
#include "bike/Motorcycle_Controller.h"
#include "camera/CameraTarget.h"
#include "content/bike/BikeParts.h"
#include "content/bike/BikeTuning.h"
#include "content/bike/RiderRig.h"
#include "content/effects/ParticlePresets.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Glow.h"
#include "engine/render/Material.h"
#include "engine/render/PrimitiveMeshes.h"
#include "shared/GameLayers.h"

namespace content {
namespace {

using engine::PrimitiveMeshes;
using engine::SceneObject;
using T = BikeTuning;

// Leaves a body free to move in X and Y and to turn about Z: forward, up and pitch. The frame and
// both forks use it, so an uneven contact cannot tip them out of the riding plane.
constexpr auto kPlane = engine::RigidBodyConstraints::FreezePositionZ |
                        engine::RigidBodyConstraints::FreezeRotationX |
                        engine::RigidBodyConstraints::FreezeRotationY;

// This rig's own drive: the spin limit it ramps up to (rad/s). The field's default of 60 lets
// the tyres run at 23 m/s, too fast for the sandbox's short course.
constexpr float kRigSpeed = 30.0f;

// The fork becomes a sibling of the frame, not its child, so the joint the caller adds is what
// ties the two together.
SceneObject& fork(engine::World& world, SceneObject& bike, const char* name, glm::vec3 at) {
  SceneObject& f = world.createTemplate(name, &bike);
  f.setLayer(game::GameLayers::kMotorcycle);
  f.transform().setLocalPosition(at);
  f.addComponent<engine::BoxCollider>(glm::vec3(0.12f, 0.12f, 0.2f));
  engine::RigidBody::Settings s;
  s.mass = 0.5f;
  s.constraints = kPlane;
  f.addComponent<engine::RigidBody>(s);
  return f;
}

// The wheel turns on its fork and moves with it.
engine::ConfigurableJoint& axle(SceneObject& wheel, engine::RigidBody& fork) {
  // Z is the spin axis and alone stays free; with it locked the wheel could not roll against its
  // fork.
  engine::ConfigurableJoint::Settings s;
  s.xMotion = s.yMotion = s.zMotion = engine::JointMotion::Locked;
  s.angularXMotion = s.angularYMotion = engine::JointMotion::Locked;
  s.angularZMotion = engine::JointMotion::Free;
  auto& j = wheel.addComponent<engine::ConfigurableJoint>(s);
  j.setConnectedBody(&fork);
  return j;
}

}  // namespace

SceneObject& buildSecondRigTemplate(engine::World& world) {
  auto& layers = world.system<engine::PhysicsWorld>().layers();
  // The hull and fork boxes overlap, so without the second rule their contacts would push the rig
  // apart. Both rules are set on the world's physics and hold for everything on these layers, not
  // just this rig.
  layers.ignoreLayerCollision(game::GameLayers::kMotorcycle, game::GameLayers::kRagdoll);
  layers.ignoreLayerCollision(game::GameLayers::kMotorcycle, game::GameLayers::kMotorcycle);

  BikeMaterials m;
  m.plastic = engine::Material::create({0.14f, 0.38f, 0.85f, 1}, "BikePlastic");
  m.rider.jacket = engine::Material::create({0.92f, 0.78f, 0.12f, 1}, "RiderJacket");

  SceneObject& bike = world.createTemplate("Reveze");
  bike.setLayer(game::GameLayers::kMotorcycle);
  bike.transform().setPosition({0.0f, 0.7f, 0.0f});
  auto& controller = bike.addComponent<game::Motorcycle_Controller>();
  // By the ratio given at kRigSpeed, 60 rad/s for 23 m/s, this limit is about 11.5 m/s.
  controller.speed = kRigSpeed;
  auto& breaker = bike.addComponent<game::BreakBike>();

  SceneObject& body = world.createTemplate("Bike_Body", &bike);
  body.setLayer(game::GameLayers::kMotorcycle);
  engine::RigidBody::Settings fs;
  fs.mass = T::kFrameMass;
  fs.angularDrag = T::kFrameAngularDrag;
  fs.constraints = kPlane;
  auto& frame = body.addComponent<engine::RigidBody>(fs);
  frame.setCenterOfMass({T::kFrameComX, T::kFrameComY, 0.0f});
  // Only the Z entry matters for the ride, since kPlane freezes the other two rotations.
  frame.setInertiaTensor(glm::vec3(T::kFramePitchInertia));
  {
    SceneObject& hull = world.createTemplate("Bike_Hull", &body);
    hull.setLayer(game::GameLayers::kMotorcycle);
    hull.addComponent<engine::BoxCollider>(glm::vec3(0.70f, 0.42f, 0.26f),
                                           glm::vec3(0.05f, 0.08f, 0.0f));
  }
  frameModel(world, body, m, breaker, false);

  const FrameFittings fittings = frameFittings(world, body, m);

  // Rear fork: swings on a hinge at the frame's pivot.
  SceneObject& rearFork = fork(world, bike, "RearFork", {-0.14f, -0.08f, 0.0f});
  // The rod's ends are in the fork's space, so the fork's offset (-0.14, -0.08) is taken off the
  // wheel's position: -0.14 + (kRearWheelX + 0.14) is kRearWheelX again. Moving the fork means
  // changing these numbers too.
  rod(world, rearFork, "Bike_Swingarm", m.engineBlock, {0.0f, 0.0f},
      {T::kRearWheelX + 0.14f, T::kWheelY + 0.08f}, 0.07f, 0.24f);
  engine::HingeJoint::Settings hs;
  hs.useLimits = true;
  hs.minAngle = -12.0f;
  hs.maxAngle = 12.0f;
  auto& hinge = rearFork.addComponent<engine::HingeJoint>(hs);
  // Z is the one rotation kPlane leaves free, so about another axis the fork could not swing.
  hinge.setAxis({0.0f, 0.0f, 1.0f});
  hinge.setConnectedBody(&frame);
  // Front fork: slides along the frame's up axis on a spring.
  SceneObject& frontFork = fork(world, bike, "FrontFork", {0.62f, 0.10f, 0.0f});
  // One leg on each side of the wheel. In the bike's space each runs from (0.47, 0.56) down to
  // (0.72, -0.30).
  for (float z : {-0.09f, 0.09f})
    rod(world, frontFork, "Bike_Fork", m.chrome, {-0.15f, 0.46f}, {0.10f, -0.40f}, 0.05f, 0.05f, z);
  engine::ConfigurableJoint::Settings slide;
  slide.xMotion = slide.zMotion = engine::JointMotion::Locked;
  slide.yMotion = engine::JointMotion::Limited;
  // With its rotations locked the fork pitches with the frame, and Y is its only movement relative
  // to it.
  slide.angularXMotion = slide.angularYMotion = slide.angularZMotion = engine::JointMotion::Locked;
  slide.linearLimit = T::kSuspensionTravel;
  slide.linearLimitSpring = T::kSuspensionSpring;
  slide.linearLimitDamper = T::kSuspensionDamper;
  auto& forkSlide = frontFork.addComponent<engine::ConfigurableJoint>(slide);
  forkSlide.setConnectedBody(&frame);

  SceneObject& rear = wheel(world, bike, "Bike_RearWheel", T::kRearWheelX, m, false);
  SceneObject& front = wheel(world, bike, "Bike_FrontWheel", T::kFrontWheelX, m, true);
  // This rig's gentle drive (speed x dt a step) spins plain wheels, not the live bike's heavy
  // ones.
  for (SceneObject* w : {&rear, &front}) {
    auto* b = w->getComponent<engine::RigidBody>();
    b->resetInertiaTensor();
    b->setAngularDrag(0.05f);
  }
  // The rear spring sits between wheel and swingarm; the front one is the fork's slide.
  controller.rearWheelJoint = &suspension(rear, *rearFork.getComponent<engine::RigidBody>());
  controller.frontWheelJoint = &axle(front, *frontFork.getComponent<engine::RigidBody>());
  controller.rearForkHinge = &hinge;
  controller.frontForkJoint = &forkSlide;

  auto& susp = bike.addComponent<game::BikeSuspension>();
  susp.frontSuspension = &frontFork.transform();
  susp.backSuspension = &rearFork.transform();

  RiderRig rig = buildRiderRig(world, body, m.rider);
  controller.body = &frame;
  controller.rearFork = &rearFork.transform();
  controller.frontFork = &frontFork.transform();
  controller.rearWheel = &rear.transform();
  controller.frontWheel = &front.transform();
  controller.tGrimRider = &rig.rider->transform();
  // The rig builds the limbs in the controller's order.
  const auto limbFields = controller.limbFields();
  // Entry i of one list fills entry i of the other, and all are RigidBody pointers, so a changed
  // order would compile and still put limbs in the wrong fields. The controller may list no more
  // fields than the rig has limbs.
  for (std::size_t i = 0; i < limbFields.size(); ++i) *limbFields[i] = rig.limbs[i];
  controller.tailLight = fittings.tailLight;
  controller.exhaust = fittings.exhaust;
  controller.charJacket = rig.jacket;
  return bike;
}

}  // namespace content
