/*
 * Assembles the live bike as a template. The root carries the controller, the breaker and the
 * looks; the frame and the two wheels are separate rigid bodies below it, and the rider hangs
 * under the frame. Helpers build the pieces, and this code ties them together: the frame's body
 * goes to both suspension joints, and the finished bodies, joints, limbs and fittings are stored
 * in the controller's fields. Building therefore comes first and wiring last.
 */
#include "content/bike/BikeTemplate.h"

#include <cmath>
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "bike/BreakBike.h"
#include "bike/CollisionSound.h"
#include "bike/MotorcycleController.h"
#include "bike/RevezeObstacleTrigger.h"
#include "bike/RiderLook.h"
#include "bike/RiderTrigger.h"
#include "camera/CameraTarget.h"
#include "content/bike/BikeParts.h"
#include "content/bike/BikeTuning.h"
#include "content/bike/RiderRig.h"
#include "content/effects/ParticlePresets.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/CylinderCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Glow.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMeshes.h"
#include "props/AddExplosionForce.h"
#include "props/DestroyParticles.h"
#include "shared/GameLayers.h"

namespace content {
using engine::PrimitiveMeshes;
using engine::SceneObject;
using T = BikeTuning;

SceneObject& buildBikeTemplate(engine::World& world) {
  // The bike's colliding parts ignore each other and the rider; set here too so that a bike
  // made before any bike has started never feels itself.
  auto& layers = world.system<engine::PhysicsWorld>().layers();
  layers.ignoreLayerCollision(game::GameLayers::kMotorcycle, game::GameLayers::kRagdoll);
  layers.ignoreLayerCollision(game::GameLayers::kMotorcycle, game::GameLayers::kMotorcycle);

  // One set of materials serves frame, wheels and rider. The set itself dies with this function,
  // but its materials are held by shared pointers.
  const BikeMaterials m;
  SceneObject& bike = world.createTemplate("TheBike");
  bike.setLayer(game::GameLayers::kMotorcycle);
  // At 0.7 the wheel centres, 0.28 lower, lie at 0.42. That is the wheel radius, so the tyres just
  // touch ground at y = 0.
  bike.transform().setPosition({0.0f, 0.7f, 0.0f});
  auto& controller = bike.addComponent<game::MotorcycleController>();
  auto& breaker = bike.addComponent<game::BreakBike>();

  // --- frame ---
  SceneObject& body = world.createTemplate("Body", &bike);
  body.setLayer(game::GameLayers::kMotorcycle);
  engine::RigidBody::Settings fs;
  fs.mass = T::kFrameMass;
  fs.angularDrag = T::kFrameAngularDrag;
  fs.maxAngularVelocity = T::kFrameMaxAngularVelocity;
  // Leaves the frame free to move in x and y and to pitch about z, which keeps it in the riding
  // plane.
  fs.constraints = engine::RigidBodyConstraints::FreezePositionZ |
                   engine::RigidBodyConstraints::FreezeRotationX |
                   engine::RigidBodyConstraints::FreezeRotationY;
  auto& frame = body.addComponent<engine::RigidBody>(fs);
  frame.setCenterOfMass({T::kFrameComX, T::kFrameComY, 0.0f});
  frame.setInertiaTensor({T::kFramePitchInertia, T::kFramePitchInertia, T::kFramePitchInertia});
  body.addComponent<game::RevezeObstacleTrigger>();
  // The frame's solid shape: engine and frame block, and the seat and tank above it. Kept clear
  // of the space below the rear axle, where the ground ray looks.
  {
    SceneObject& hull = world.createTemplate("Bike_Hull", &body);
    hull.setLayer(game::GameLayers::kMotorcycle);
    // Spans x -0.30 to 0.40 and y -0.13 to 0.29, so the block begins 0.40 m ahead of the rear axle
    // at x = -0.70.
    hull.addComponent<engine::BoxCollider>(glm::vec3(0.70f, 0.42f, 0.26f),
                                           glm::vec3(0.05f, 0.08f, 0.0f));
    SceneObject& top = world.createTemplate("Bike_Top", &body);
    top.setLayer(game::GameLayers::kMotorcycle);
    // Reaches back to x = -0.665, over the rear wheel. Its underside at y = 0.34 is 0.20 above the
    // tyre's top at 0.14, more than the 0.12 m of suspension travel.
    top.addComponent<engine::BoxCollider>(glm::vec3(1.05f, 0.12f, 0.26f),
                                          glm::vec3(-0.14f, 0.40f, 0.0f));
  }
  frameModel(world, body, m, breaker);

  const FrameFittings fittings = frameFittings(world, body, m);

  // --- wheels ---
  SceneObject& rear = wheel(world, bike, "Bike_RearWheel", T::kRearWheelX, m, false);
  SceneObject& front = wheel(world, bike, "Bike_FrontWheel", T::kFrontWheelX, m, true);
  controller.rearWheelJoint = &suspension(rear, frame);
  controller.frontWheelJoint = &suspension(front, frame);

  // --- rider ---
  RiderRig rig = buildRiderRig(world, body, m.rider);
  rig.bodyTrigger->addComponent<game::RiderTrigger>();
  // Impact puffs where the rag-doll hits something.
  SceneObject& puff = world.createTemplate("ImpactPuff");
  puff.addComponent<engine::ParticleSystem>(ParticlePresets::impact());
  puff.addComponent<game::DestroyParticles>();
  for (engine::RigidBody* limb : rig.limbs)
    if (auto* sound = limb->gameObject().getComponent<game::CollisionSound>())
      sound->effect = &puff;

  controller.body = &frame;
  controller.rearWheel = rear.getComponent<engine::RigidBody>();
  controller.frontWheel = front.getComponent<engine::RigidBody>();
  controller.tGrimRider = &rig.rider->transform();
  // The rig builds the limbs in the controller's order.
  const auto limbFields = controller.limbFields();
  // limbFields holds pointers to the controller's own fields, so this assigns them in place. Limbs
  // are matched by index alone: a change of order on either side would put, say, a shin where a
  // hand belongs, and the list may not be longer than the rig's fifteen limbs.
  for (std::size_t i = 0; i < limbFields.size(); ++i) *limbFields[i] = rig.limbs[i];
  controller.tailLight = fittings.tailLight;
  controller.exhaust = fittings.exhaust;
  controller.charJacket = rig.jacket;

  // --- the riders' looks ---
  auto& look = bike.addComponent<game::RiderLook>();
  // Each look pairs material names with colours. The names have to match those the shared
  // materials were created with; the slot number is the rider's.
  look.looks[0] = {{"RiderJacket", {0.16f, 0.30f, 0.62f, 1}},
                   {"RiderHelmet", {0.96f, 0.96f, 0.94f, 1}},
                   {"RiderTrousers", {0.20f, 0.22f, 0.28f, 1}},
                   {"RiderGloves", {0.85f, 0.20f, 0.12f, 1}},
                   {"BikePlastic", {0.93f, 0.42f, 0.08f, 1}}};
  look.looks[1] = {{"RiderJacket", {0.85f, 0.12f, 0.10f, 1}},
                   {"RiderHelmet", {0.98f, 0.80f, 0.10f, 1}},
                   {"RiderTrousers", {0.12f, 0.12f, 0.14f, 1}},
                   {"RiderGloves", {0.96f, 0.96f, 0.94f, 1}},
                   {"BikePlastic", {0.85f, 0.12f, 0.10f, 1}}};
  // The one look that colours RiderExtraJacket, the material of the jacket that the rig builds
  // switched off.
  look.looks[2] = {
      {"RiderJacket", {0.18f, 0.55f, 0.22f, 1}},      {"RiderHelmet", {0.10f, 0.10f, 0.11f, 1}},
      {"RiderTrousers", {0.28f, 0.28f, 0.30f, 1}},    {"RiderGloves", {0.98f, 0.80f, 0.10f, 1}},
      {"RiderExtraJacket", {0.12f, 0.12f, 0.12f, 1}}, {"BikePlastic", {0.18f, 0.55f, 0.22f, 1}}};
  return bike;
}

}  // namespace content
