/*
 * Builds the bike's test track and, as a separate step, puts a live bike on it. The ground's
 * colliders are laid whatever the options say; the ramp and the shared game objects are added on
 * request. withCamera governs the camera, the light and all the course's meshes, so a headless run
 * meets the same solid shapes as a drawn one. spawnTestBike also sets static rider and run state,
 * which is shared by all bikes rather than kept in the copy.
 */
#include "content/bike/BikeTestCourse.h"

#include <memory>
#include <string>

#include "bike/BikeSandboxCamera.h"
#include "bike/MotorcycleController.h"
#include "content/bike/BikeTuning.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/ConvexHullCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/render/RenderSettings.h"
#include "game/CakeFactory.h"
#include "menus/ControlBindings.h"
#include "menus/TouchZone.h"
#include "shared/Tags.h"
#include "sound/SoundControl.h"

namespace content {
namespace {

using engine::Material;
using engine::PrimitiveMeshes;
using engine::SceneObject;

// Makes an object that is seen but not felt: it gets a mesh and no collider, so the scenery built
// with it cannot change a measurement.
SceneObject& shown(engine::World& world, const std::string& name, SceneObject* parent,
                   std::shared_ptr<engine::Mesh> mesh, std::shared_ptr<Material> m, glm::vec3 at,
                   glm::vec3 scale) {
  SceneObject& o = world.createObject(name, parent);
  o.transform().setPosition(at);
  o.transform().setLocalScale(scale);
  o.addComponent<engine::MeshRenderer>(std::move(mesh), std::move(m));
  return o;
}

}  // namespace

void buildBikeTestCourse(engine::World& world, const BikeTestCourse& options) {
  auto dirt = Material::create({0.50f, 0.42f, 0.33f, 1}, "CourseDirt");
  auto track = Material::create({0.36f, 0.33f, 0.30f, 1}, "CourseTrack");
  auto wood = Material::create({0.78f, 0.60f, 0.34f, 1}, "CourseRamp");
  auto post = Material::create({0.95f, 0.85f, 0.20f, 1}, "CoursePost");
  auto wall = Material::create({0.55f, 0.62f, 0.70f, 1}, "CourseWall");

  if (options.withCamera) {
    world.createObject("RenderSettings").addComponent<engine::RenderSettings>();
    SceneObject& sun = world.createObject("Sun");
    sun.transform().setEulerAngles({50, 30, 0});
    sun.addComponent<engine::Light>();
    SceneObject& cam = world.createObject("Main Camera");
    cam.setTag(game::Tags::mainCamera);
    cam.transform().setPosition({-1.5f, 2.5f, -8.0f});
    cam.addComponent<engine::Camera>().fieldOfView = 40.0f;
    cam.addComponent<game::BikeSandboxCamera>().crashedTargetPath = "TheBike(Clone)/GrimRider/Hips";
  }

  const float length = BikeTestCourse::kGroundEndX + 60.0f;
  const float centre = BikeTestCourse::kGroundEndX * 0.5f - 30.0f + 0.0f;
  SceneObject& ground = world.createObject("Ground");
  ground.setTag(game::Tags::ground);
  // In 50 m pieces: rays lose long boxes (beyond about 100 m they miss now and then).
  constexpr float kPiece = 50.0f;
  // Starts at x = -30, 20, 70 and so on up to 920: twenty pieces laid end to end from -30 to 970,
  // with no gap for a wheel to catch.
  for (float x = -30.0f; x < BikeTestCourse::kGroundEndX + 30.0f; x += kPiece) {
    SceneObject& strip = world.createObject("Ground", &ground);
    strip.setTag(game::Tags::ground);
    strip.transform().setPosition({x + 0.5f * kPiece, -0.5f, 0.0f});
    // One metre thick and centred at -0.5, so the riding surface is exactly y = 0, the level the
    // ramp and posts stand on.
    strip.addComponent<engine::BoxCollider>(glm::vec3(kPiece, 1.0f, 12.0f));
  }
  if (options.withCamera) {
    shown(world, "Ground_Mesh", &ground, PrimitiveMeshes::box(), dirt, {centre, -0.5f, 3.0f},
          {length, 1.0f, 18.0f});
    // Sits 5 mm higher than the ground mesh; with both tops at the same height the two surfaces
    // would flicker through each other.
    shown(world, "Track_Mesh", &ground, PrimitiveMeshes::box(), track, {centre, -0.495f, 0.0f},
          {length, 1.0f, 2.0f});
    shown(world, "Backdrop", &ground, PrimitiveMeshes::box(), wall, {centre, 4.0f, 14.0f},
          {length, 8.0f, 0.5f});
    // A post every 10 m, with a tall one at multiples of 50. Each centre is half the post's height
    // (0.75 for 1.5, 0.4 for 0.8), so both kinds stand on the ground. At z = 1.6 they are clear of
    // the track, which ends at z = 1.
    for (int x = -20; x <= static_cast<int>(BikeTestCourse::kGroundEndX); x += 10)
      shown(world, "Post", &ground, PrimitiveMeshes::box(), post,
            {static_cast<float>(x), x % 50 == 0 ? 0.75f : 0.4f, 1.6f},
            {0.12f, x % 50 == 0 ? 1.5f : 0.8f, 0.12f});
  }

  if (options.withRamp) {
    const glm::vec3 size{BikeTestCourse::kRampLength, BikeTestCourse::kRampHeight, 4.0f};
    SceneObject& ramp = world.createObject("Ramp");
    ramp.setTag(game::Tags::ground);
    ramp.transform().setPosition({BikeTestCourse::kRampFootX + 0.5f * size.x, 0.5f * size.y, 0});
    ramp.addComponent<engine::ConvexHullCollider>(engine::ConvexHullCollider::wedgePoints(size));
    if (options.withCamera) {
      SceneObject& mesh = world.createObject("Ramp_Mesh", &ramp);
      // The hull's points already have the full size, so the scale goes on this child and not on
      // the ramp, where it would apply to the collider's object too.
      mesh.transform().setLocalScale(size);
      mesh.addComponent<engine::MeshRenderer>(PrimitiveMeshes::wedge(), wood);
    }
  }

  if (options.withGameObjects) {
    SceneObject& cake = world.createObject("GameState");
    cake.setTag(game::Tags::cake);
    cake.addComponent<game::CakeFactory>();
    SceneObject& controller = world.createObject("GameController");
    controller.setTag(game::Tags::gameController);
    controller.addComponent<game::TouchZone>();
    // The player's controls: the pad's throttle and brake reach the bike through them.
    controller.addComponent<game::ControlBindings>();
    SceneObject& sound = world.createObject("Sound");
    sound.setTag(game::Tags::sound);
    sound.addComponent<game::SoundControl>();
  }
}

engine::SceneObject& spawnTestBike(engine::World& world, engine::SceneObject& bikeTemplate,
                                   int rider, glm::vec3 at) {
  // Set before the copy is made, so that whatever reads the selected rider while the bike comes to
  // life finds the right one.
  game::CakeFactory::iSelectedRider = rider;
  SceneObject& bike =
      world.instantiate(bikeTemplate, at, bikeTemplate.transform().rotation(), nullptr);
  // Rider 1 gets 28, for example. For the speed, a number outside 0 to 2 counts as rider 0, which
  // keeps the checked table access from throwing.
  if (auto* c = bike.getComponent<game::MotorcycleController>())
    c->speed = static_cast<float>(BikeTuning::kRiderBikeSpeed.at(
        static_cast<std::size_t>(rider >= 0 && rider < 3 ? rider : 0)));
  // These flags are static and outlive a bike: without the reset, a crash in one run would still
  // be set for the next bike.
  game::MotorcycleController::isControllable = false;
  game::MotorcycleController::crash = false;
  game::MotorcycleController::crashed = false;
  game::MotorcycleController::isReady = true;
  return bike;
}

}  // namespace content
