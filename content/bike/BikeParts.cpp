/*
 * Builds the bike's drawn and physical pieces as templates below a parent object. part() makes one
 * drawn mesh, and rod() lays a box between two points through it, so both put their results on the
 * motorcycle layer. wheel() gives its object a collider and a rigid body, and suspension() then
 * joins that object to the frame's body. frameModel() and frameFittings() fill the body with its
 * model, camera target, tail lamp and exhaust. One BikeMaterials is passed through, so the pieces
 * share its material objects.
 */
#include "content/bike/BikeParts.h"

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
#include "shared/GameLayers.h"
#include "props/AddExplosionForce.h"
#include "props/DestroyParticles.h"

namespace content {

using engine::Material;
using engine::PrimitiveMeshes;
using engine::SceneObject;
using T = BikeTuning;

// Parts hold shared pointers to these materials, so changing one material shows on all parts made
// with it. The rider entries are filled by position and must keep the order of that struct's
// fields.
BikeMaterials::BikeMaterials()
    : plastic(Material::create({0.93f, 0.42f, 0.08f, 1}, "BikePlastic")),
      plasticTrim(Material::create({0.95f, 0.95f, 0.93f, 1}, "BikePlasticTrim")),
      frame(Material::create({0.78f, 0.80f, 0.84f, 1}, "BikeFrame")),
      engineBlock(Material::create({0.20f, 0.21f, 0.23f, 1}, "BikeEngine")),
      seat(Material::create({0.10f, 0.10f, 0.11f, 1}, "BikeSeat")),
      tyre(Material::create({0.07f, 0.07f, 0.08f, 1}, "Tyre")),
      rim(Material::create({0.85f, 0.72f, 0.18f, 1}, "BikeRim")),
      chrome(Material::create({0.86f, 0.87f, 0.90f, 1}, "BikeChrome")),
      tailLamp(Material::create({0.55f, 0.05f, 0.04f, 1}, "TailLamp")),
      rider{
          Material::create({0.96f, 0.96f, 0.94f, 1}, "RiderHelmet"),
          Material::create({0.08f, 0.09f, 0.12f, 1}, "RiderVisor"),
          Material::create({0.16f, 0.30f, 0.62f, 1}, "RiderJacket"),
          Material::create({0.20f, 0.22f, 0.28f, 1}, "RiderTrousers"),
          Material::create({0.12f, 0.12f, 0.13f, 1}, "RiderBoots"),
          Material::create({0.85f, 0.20f, 0.12f, 1}, "RiderGloves"),
          Material::create({0.86f, 0.66f, 0.52f, 1}, "RiderSkin"),
          Material::create({0.10f, 0.10f, 0.10f, 1}, "RiderExtraJacket"),
      } {
  // The lamp gives off red by itself, apart from the halo that frameFittings() adds switched off.
  tailLamp->emissive = {0.6f, 0.05f, 0.03f};
}

// Position, angles (in degrees) and scale are local to the parent, so the part moves with it. No
// collider or body is added: the piece is only drawn unless the caller adds more.
SceneObject& part(engine::World& world, SceneObject& parent, const std::string& name,
                  std::shared_ptr<engine::Mesh> mesh, std::shared_ptr<Material> m, glm::vec3 at,
                  glm::vec3 scale, glm::vec3 euler) {
  SceneObject& o = world.createTemplate(name, &parent);
  o.setLayer(game::GameLayers::kMotorcycle);
  o.transform().setLocalPosition(at);
  o.transform().setLocalEulerAngles(euler);
  o.transform().setLocalScale(scale);
  o.addComponent<engine::MeshRenderer>(std::move(mesh), std::move(m));
  return o;
}

// A box from a to b in the x-y plane (at depth z), thick across and wide along z.
SceneObject& rod(engine::World& world, SceneObject& parent, const std::string& name,
                 std::shared_ptr<Material> m, glm::vec2 a, glm::vec2 b, float thick, float wide,
                 float z) {
  // For the top frame tube, a = (0.44, 0.46) and b = (-0.16, 0.30) give d = (-0.60, -0.16): a box
  // about 0.62 long, centred on (0.14, 0.38) and turned by about -165 degrees.
  const glm::vec2 d = b - a;
  // atan2 also copes with an upright rod: Bike_FrameRear has d.x = 0 and gets -90 degrees.
  const float angle = glm::degrees(std::atan2(d.y, d.x));
  return part(world, parent, name, PrimitiveMeshes::box(), std::move(m),
              {0.5f * (a.x + b.x), 0.5f * (a.y + b.y), z}, {glm::length(d), thick, wide},
              {0, 0, angle});
}

// The collider and body sit on the unscaled wheel object and the drawn pieces are scaled children,
// so reshaping a mesh leaves the physics as it is.
SceneObject& wheel(engine::World& world, SceneObject& bike, const std::string& name, float x,
                   const BikeMaterials& m, bool front) {
  SceneObject& w = world.createTemplate(name, &bike);
  w.setLayer(game::GameLayers::kMotorcycle);
  w.transform().setLocalPosition({x, T::kWheelY, 0.0f});
  auto& c = w.addComponent<engine::CylinderCollider>(T::kWheelRadius, T::kWheelWidth);
  c.setFriction(T::kTyreFriction);
  engine::RigidBody::Settings s;
  s.mass = T::kWheelMass;
  s.angularDrag = T::kWheelSpinDrag;
  // A fast wheel could otherwise pass through thin ground between two physics steps.
  s.continuousCollision = true;
  // Keeps the wheel in the riding plane: it may move along x and y and spin about z, but not drift
  // sideways or tip over.
  s.constraints = engine::RigidBodyConstraints::FreezePositionZ |
                  engine::RigidBodyConstraints::FreezeRotationX |
                  engine::RigidBodyConstraints::FreezeRotationY;
  // The same value on all three axes; with only z rotation free, it decides how readily the wheel
  // spins up.
  w.addComponent<engine::RigidBody>(s).setInertiaTensor(glm::vec3(T::kWheelInertia));
  // The meshes are scaled by diameter, so tyre, rim and spokes follow kWheelRadius together with
  // the collider. The hub and disc have fixed sizes.
  const float d = 2.0f * T::kWheelRadius;
  part(world, w, name + "_Tyre", PrimitiveMeshes::torus(0.14f, 28, 10), m.tyre, {}, {d, d, 1.4f});
  part(world, w, name + "_Rim", PrimitiveMeshes::torus(0.05f, 28, 6), m.rim, {},
       {d * 0.74f, d * 0.74f, 0.8f});
  // Each bar crosses the whole wheel, so four of them at 0, 45, 90 and 135 degrees look like eight
  // spokes.
  for (int i = 0; i < 4; ++i)
    part(world, w, name + "_Spoke", PrimitiveMeshes::box(), m.chrome, {},
         {d * 0.7f, 0.012f, 0.012f}, {0, 0, 45.0f * static_cast<float>(i)});
  // The quarter turn about x lays the cylinder's long axis, y, along the axle, z.
  part(world, w, name + "_Hub", PrimitiveMeshes::cylinder(12), m.engineBlock, {},
       {0.09f, 0.16f, 0.09f}, {90, 0, 0});
  if (front)
    part(world, w, name + "_Disc", PrimitiveMeshes::cylinder(16), m.chrome, {0, 0, -0.05f},
         {0.22f, 0.01f, 0.22f}, {90, 0, 0});
  return w;
}

// Call this after wheel(), which gives the object its rigid body. Against the frame the wheel
// keeps two freedoms: limited travel along y and free spin about z.
engine::ConfigurableJoint& suspension(SceneObject& w, engine::RigidBody& frame) {
  engine::ConfigurableJoint::Settings s;
  // Locking x holds the wheelbase, and locking z keeps the wheel in line with the frame.
  s.xMotion = s.zMotion = engine::JointMotion::Locked;
  s.yMotion = engine::JointMotion::Limited;
  s.angularXMotion = s.angularYMotion = engine::JointMotion::Locked;
  // If this were locked too, the wheel could not roll independently of the frame.
  s.angularZMotion = engine::JointMotion::Free;
  s.linearLimit = T::kSuspensionTravel;
  s.linearLimitSpring = T::kSuspensionSpring;
  s.linearLimitDamper = T::kSuspensionDamper;
  auto& j = w.addComponent<engine::ConfigurableJoint>(s);
  j.setConnectedBody(&frame);
  return j;
}

// The swingarm and forks end at the wheel positions from BikeTuning, so they still reach the axles
// when the tuning changes. Without forks, the bar and clamp are still made. Calling this twice
// with the same breaker would list a second set of plastics in it.
void frameModel(engine::World& world, SceneObject& body, const BikeMaterials& m,
                game::BreakBike& breaker, bool withForks) {
  const float rx = T::kRearWheelX, fx = T::kFrontWheelX, wy = T::kWheelY;
  part(world, body, "Bike_Engine", PrimitiveMeshes::box(), m.engineBlock, {0.02f, -0.06f, 0},
       {0.36f, 0.30f, 0.22f});
  part(world, body, "Bike_Cylinder", PrimitiveMeshes::box(), m.engineBlock, {0.14f, 0.12f, 0},
       {0.16f, 0.18f, 0.18f}, {0, 0, -15});
  rod(world, body, "Bike_FrameTop", m.frame, {0.44f, 0.46f}, {-0.16f, 0.30f}, 0.06f, 0.08f);
  rod(world, body, "Bike_FrameDown", m.frame, {0.44f, 0.46f}, {0.18f, -0.16f}, 0.06f, 0.08f);
  rod(world, body, "Bike_FrameRear", m.frame, {-0.16f, 0.30f}, {-0.16f, -0.12f}, 0.06f, 0.08f);
  rod(world, body, "Bike_FrameSub", m.frame, {-0.16f, 0.28f}, {-0.62f, 0.36f}, 0.04f, 0.16f);
  rod(world, body, "Bike_Swingarm", m.engineBlock, {-0.14f, -0.08f}, {rx, wy}, 0.07f, 0.24f);
  // Forks and bars.
  for (float z : {-0.09f, 0.09f}) {
    if (!withForks) break;
    // Each pass makes one side, at z -0.09 and then 0.09. Both sides use the same names, so a name
    // alone does not tell left from right.
    rod(world, body, "Bike_Fork", m.chrome, {0.47f, 0.56f}, {fx, wy + 0.04f}, 0.05f, 0.05f, z);
    rod(world, body, "Bike_ForkLeg", m.engineBlock, {0.62f, 0.12f}, {fx, wy}, 0.065f, 0.06f, z);
  }
  part(world, body, "Bike_Bar", PrimitiveMeshes::cylinder(10), m.engineBlock, {0.43f, 0.61f, 0},
       {0.035f, 0.72f, 0.035f}, {90, 0, 0});
  part(world, body, "Bike_Clamp", PrimitiveMeshes::box(), m.engineBlock, {0.46f, 0.56f, 0},
       {0.08f, 0.06f, 0.22f});
  // Plastics: the parts a blast throws away.
  auto plastic = [&](SceneObject& o) {
    // The list holds plain pointers to template objects, so the parts must outlive their entries.
    // BreakBike::remapReferences passes the list through the clone map, so that a copied bike can
    // refer to its own parts.
    o.addComponent<game::AddExplosionForce>();
    breaker.bikeParts.push_back(&o);
    return &o;
  };
  plastic(rod(world, body, "Bike_Tank", m.plastic, {0.36f, 0.44f}, {0.02f, 0.36f}, 0.16f, 0.26f));
  plastic(rod(world, body, "Bike_Seat", m.seat, {0.02f, 0.40f}, {-0.60f, 0.44f}, 0.06f, 0.20f));
  plastic(rod(world, body, "Bike_RearFender", m.plastic, {-0.42f, 0.42f}, {-0.98f, 0.36f}, 0.04f,
              0.18f));
  plastic(rod(world, body, "Bike_SidePanel", m.plasticTrim, {-0.10f, 0.30f}, {-0.48f, 0.34f}, 0.14f,
              0.24f));
  plastic(rod(world, body, "Bike_FrontFender", m.plastic, {0.60f, 0.20f}, {1.02f, 0.16f}, 0.035f,
              0.16f));
  // The plate and the radiator are set by centre and tilt, not by two end points, so they use
  // part() directly.
  plastic(part(world, body, "Bike_NumberPlate", PrimitiveMeshes::box(), m.plasticTrim,
               {0.53f, 0.44f, 0}, {0.03f, 0.20f, 0.24f}, {0, 0, -20}));
  plastic(part(world, body, "Bike_Radiator", PrimitiveMeshes::box(), m.plastic, {0.30f, 0.18f, 0},
               {0.05f, 0.22f, 0.28f}, {0, 0, -22}));
  // Exhaust pipe and silencer along the far side.
  rod(world, body, "Bike_Pipe", m.chrome, {0.22f, -0.02f}, {-0.26f, 0.22f}, 0.045f, 0.045f, 0.13f);
  // Starts at x -0.24, just ahead of the pipe's end at -0.26, so the two overlap and leave no gap.
  rod(world, body, "Bike_Silencer", m.chrome, {-0.24f, 0.23f}, {-0.74f, 0.34f}, 0.09f, 0.09f,
      0.13f);
}

// Returns the tail lamp and the exhaust as plain pointers that do not own the objects; the camera
// target is created but not returned.
FrameFittings frameFittings(engine::World& world, SceneObject& body, const BikeMaterials& m) {
  SceneObject& cameraTarget = world.createTemplate("CameraTarget", &body);
  cameraTarget.setLayer(game::GameLayers::kMotorcycle);
  cameraTarget.transform().setLocalPosition({0.0f, 0.3f, 0.0f});
  cameraTarget.addComponent<game::CameraTarget>();
  // A trigger reports overlaps without pushing back, so the target can pass through volumes
  // without disturbing the ride.
  cameraTarget.addComponent<engine::SphereCollider>(0.25f).setTrigger(true);

  SceneObject& tail = part(world, body, "TailLight", PrimitiveMeshes::box(), m.tailLamp,
                           {-0.97f, 0.39f, 0.0f}, {0.05f, 0.06f, 0.12f});
  auto& halo = tail.addComponent<engine::Glow>();
  // Takes the name from the controller's constant, so a lookup by that constant keeps matching if
  // the text changes.
  halo.name = std::string(game::MotorcycleController::kHaloGlow);
  halo.color = {1.0f, 0.12f, 0.08f};
  halo.size = 0.55f;
  halo.setOn(false);

  SceneObject& exhaust = world.createTemplate("Exhaust", &body);
  // Lies 0.04 behind the silencer's rear end at (-0.74, 0.34) and at the same depth, so the
  // particles start outside the metal. Move both together.
  exhaust.transform().setLocalPosition({-0.78f, 0.35f, 0.13f});
  exhaust.addComponent<engine::ParticleSystem>(ParticlePresets::exhaust());
  return {&tail, &exhaust};
}

}  // namespace content
