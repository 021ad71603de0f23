/*
 * Builds the menu's backdrop: render settings, a sun, and a yard of ground, track, ramps,
 * containers, barrels and one bike. The yard is a single parent object set at the menu's origin,
 * and the pieces hang beneath it, so their positions are local and the whole set moves with that
 * one object. One palette of materials is made per build and shared among the pieces. The bike is
 * copied from a template when there is one, and otherwise put together from primitives.
 */
#include "content/scenery/YardScenery.h"

#include <memory>
#include <string>

#include "content/bike/BikeVisuals.h"
#include "content/scenery/LeftAlone.h"
#include "engine/anim/Animation.h"
#include "engine/core/World.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/render/RenderSettings.h"
#include "shared/Tags.h"

namespace content {
namespace {

using engine::Material;
using engine::PrimitiveMeshes;
using engine::SceneObject;

// Pieces given the same entry share one Material, so changing it at run time recolours them all:
// the barrel entry covers all four barrels.
struct Palette {
  std::shared_ptr<Material> ground = Material::create({0.42f, 0.40f, 0.36f, 1}, "Ground");
  std::shared_ptr<Material> asphalt = Material::create({0.30f, 0.30f, 0.32f, 1}, "Asphalt");
  std::shared_ptr<Material> ramp = Material::create({0.78f, 0.62f, 0.36f, 1}, "RampWood");
  std::shared_ptr<Material> containerRed = Material::create({0.72f, 0.20f, 0.16f, 1}, "Red");
  std::shared_ptr<Material> containerBlue = Material::create({0.18f, 0.38f, 0.66f, 1}, "Blue");
  std::shared_ptr<Material> containerGreen = Material::create({0.22f, 0.52f, 0.34f, 1}, "Green");
  std::shared_ptr<Material> containerOrange = Material::create({0.90f, 0.52f, 0.16f, 1}, "Orange");
  std::shared_ptr<Material> barrel = Material::create({0.85f, 0.72f, 0.10f, 1}, "Barrel");
  std::shared_ptr<Material> tyre = Material::create({0.08f, 0.08f, 0.09f, 1}, "Tyre");
  std::shared_ptr<Material> frame = Material::create({0.86f, 0.18f, 0.12f, 1}, "BikeFrame");
  std::shared_ptr<Material> rider = Material::create({0.16f, 0.22f, 0.34f, 1}, "Rider");
  std::shared_ptr<Material> helmet = Material::create({0.95f, 0.95f, 0.92f, 1}, "Helmet");
};

// Position, rotation in degrees and scale are local to the parent, so a piece hung on a tilted or
// moved object follows it.
SceneObject& piece(engine::World& world, SceneObject& parent, const std::string& name,
                   std::shared_ptr<engine::Mesh> mesh, std::shared_ptr<Material> material,
                   glm::vec3 position, glm::vec3 scale, glm::vec3 euler = {0, 0, 0}) {
  SceneObject& o = world.createObject(name, &parent);
  o.transform().setLocalPosition(position);
  o.transform().setLocalEulerAngles(euler);
  o.transform().setLocalScale(scale);
  auto& r = o.addComponent<engine::MeshRenderer>();
  r.mesh = std::move(mesh);
  r.material = std::move(material);
  return o;
}

// `at` is the middle of the box, not its foot. The ribs stand at x offsets -2.4, -1.2, 0, 1.2 and
// 2.4, on the negative z side only; their -1.22 lies just past half the 2.4 depth, so they stand
// out from the face.
void container(engine::World& world, SceneObject& parent, const Palette& p,
               std::shared_ptr<Material> m, glm::vec3 at) {
  piece(world, parent, "Container", PrimitiveMeshes::box(), std::move(m), at, {6.0f, 2.6f, 2.4f});
  // Ribs along the side make a box read as a container.
  for (int i = 0; i < 5; ++i)
    piece(world, parent, "Rib", PrimitiveMeshes::box(), p.asphalt,
          at + glm::vec3(-2.4f + 1.2f * i, 0, -1.22f), {0.08f, 2.5f, 0.04f});
}

void parkedBike(engine::World& world, SceneObject& parent, const Palette& p, glm::vec3 at) {
  SceneObject& bike = world.createObject("ParkedBike", &parent);
  bike.transform().setLocalPosition(at);
  // Tilts the whole bike, and the parts' own z angles add to it: the body's -6 ends at 2 degrees,
  // the fork's 25 at 33.
  bike.transform().setLocalEulerAngles({0, 0, 8});
  // The wheel centres sit at 0.42, half their 0.84 scale, which puts y = 0 of the bike at the foot
  // of the wheels before the tilt.
  for (float x : {-0.75f, 0.75f})
    piece(world, bike, "Wheel", PrimitiveMeshes::torus(0.14f), p.tyre, {x, 0.42f, 0},
          {0.84f, 0.84f, 0.84f});
  piece(world, bike, "Body", PrimitiveMeshes::box(), p.frame, {0, 0.85f, 0}, {1.2f, 0.3f, 0.28f},
        {0, 0, -6});
  piece(world, bike, "Fork", PrimitiveMeshes::box(), p.frame, {0.62f, 0.72f, 0},
        {0.08f, 0.7f, 0.08f}, {0, 0, 25});
  piece(world, bike, "Torso", PrimitiveMeshes::capsule(), p.rider, {-0.1f, 1.45f, 0},
        {0.34f, 0.3f, 0.3f}, {0, 0, -25});
  piece(world, bike, "Helmet", PrimitiveMeshes::sphere(10, false), p.helmet, {0.12f, 1.95f, 0},
        {0.34f, 0.34f, 0.34f});
}

// The real bike and rider, standing still on the track with the rider shifting his weight.
void realBike(engine::World& world, SceneObject& parent, const SceneObject& bikeTemplate,
              glm::vec3 at) {
  SceneObject& bike = world.createObject("ParkedBike", &parent);
  copyBikeVisuals(world, bikeTemplate, bike);
  // Measured after the visuals are copied in and before the bike is moved: a lowest point of -0.4
  // lifts it by 0.4, so that it stands at the height asked for.
  bike.transform().setLocalPosition(at + glm::vec3(0, -lowestPointOf(bike), 0));
  if (auto* clips = bike.getComponentInChildren<engine::Animation>(true)) clips->play("Idle");
  bike.addComponent<RestingAnimation>();
}

}  // namespace

void buildYardScenery(engine::World& world, const SceneObject* bikeTemplate) {
  const Palette p;
  SceneObject& settings = world.createObject("RenderSettings");
  settings.addComponent<engine::RenderSettings>();

  SceneObject& sun = world.createObject("Sun");
  sun.transform().setEulerAngles({50, 30, 0});
  sun.addComponent<engine::Light>();

  // The main camera is the camera rig's (content/camera).

  SceneObject& yard = world.createObject("MenuYard");
  yard.transform().setPosition(kMenuYardOrigin);
  // The middle is half the slab's height below zero, which brings its top to y = 0, the level the
  // other pieces are placed from.
  SceneObject& ground =
      piece(world, yard, "Ground", PrimitiveMeshes::box(), p.ground, {0, -0.5f, 6}, {240, 1, 40});
  ground.setTag(game::Tags::ground);
  // Raised 0.01 above the ground's height, because two faces in the same plane would flicker where
  // they overlap.
  piece(world, yard, "Track", PrimitiveMeshes::box(), p.asphalt, {0, -0.49f, 0}, {240, 1, 4});
  piece(world, yard, "Ramp", PrimitiveMeshes::wedge(), p.ramp, {-4, 0.75f, 0}, {4, 1.5f, 3});
  // Half a turn about y makes this ramp slope the opposite way to the first.
  piece(world, yard, "Ramp", PrimitiveMeshes::wedge(), p.ramp, {16, 1.0f, 0}, {5, 2.0f, 3},
        {0, 180, 0});
  container(world, yard, p, p.containerRed, {8, 1.3f, 0.2f});
  // Stacked on the red one: 3.9 is its middle at 1.3 plus one container height of 2.6.
  container(world, yard, p, p.containerBlue, {8.8f, 3.9f, 0.2f});
  container(world, yard, p, p.containerGreen, {-12, 1.3f, 6});
  container(world, yard, p, p.containerOrange, {22, 1.3f, 7});
  container(world, yard, p, p.containerBlue, {22.6f, 3.9f, 7});
  for (int i = 0; i < 3; ++i)
    piece(world, yard, "Barrel", PrimitiveMeshes::cylinder(), p.barrel,
          {12.5f + 1.1f * i, 0.6f, -0.4f}, {0.9f, 1.2f, 0.9f});
  // The fourth barrel rests on the first two: 13.05 is midway between 12.5 and 13.6, and 1.8 is
  // 0.6 plus a barrel's height of 1.2.
  piece(world, yard, "Barrel", PrimitiveMeshes::cylinder(), p.barrel, {13.05f, 1.8f, -0.4f},
        {0.9f, 1.2f, 0.9f});
  // The template may be null. Both bikes are given height 0, since each works out its own standing
  // height from there.
  if (bikeTemplate)
    realBike(world, yard, *bikeTemplate, {-0.7f, 0.0f, -1.2f});
  else
    parkedBike(world, yard, p, {1.5f, 0.0f, -0.6f});
}

}  // namespace content
