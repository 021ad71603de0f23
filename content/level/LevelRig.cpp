#include "content/level/LevelRig.h"

#include <memory>
#include <string>

#include "content/effects/Effects.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiRoot.h"
#include "game/LevelContent.h"
#include "game/LevelData.h"
#include "props/BarrelBlast.h"
#include "props/Barrel_Finish.h"
#include "props/FireworksStarter.h"
#include "shared/SceneNames.h"
#include "shared/Tags.h"

namespace content {
namespace {

using engine::Material;
using engine::PrimitiveMeshes;
using engine::SceneObject;

SceneObject& piece(engine::World& world, SceneObject& parent, const char* name,
                   std::shared_ptr<engine::Mesh> mesh, std::shared_ptr<Material> material,
                   glm::vec3 position, glm::vec3 scale) {
  SceneObject& o = world.createObject(name, &parent);
  o.transform().setLocalPosition(position);
  o.transform().setLocalScale(scale);
  auto& r = o.addComponent<engine::MeshRenderer>();
  r.mesh = std::move(mesh);
  r.material = std::move(material);
  return o;
}

// The finish line: two posts, a chequered banner across the track and a tall trigger between
// the posts. Its first child carries the fireworks.
SceneObject& buildFinishPoint(engine::World& world, LevelRig& rig) {
  SceneObject& finish = world.createObject(std::string(game::SceneNames::finishPoint));
  finish.transform().setPosition(game::LevelContent::kFinishLine[0]);
  // The rider's trigger starts the fireworks on the first child of the finish trigger's parent.
  rig.fireworksParent = &world.createObject("FireworksParent", &finish);
  // Four pairs of fountains behind the line, lit from the line outwards, with their sound.
  addFinishFireworks(world, *rig.fireworksParent);

  SceneObject& line = world.createObject("FinishLine", &finish);
  line.setTag(game::Tags::finish);
  line.addComponent<engine::BoxCollider>(glm::vec3(0.6f, 14.0f, 6.0f), glm::vec3(0, 6, 0))
      .setTrigger(true);

  const auto post = Material::create({0.92f, 0.92f, 0.9f, 1}, "FinishPost");
  const auto dark = Material::create({0.08f, 0.08f, 0.1f, 1}, "FinishDark");
  const auto light = Material::create({0.96f, 0.96f, 0.94f, 1}, "FinishLight");
  for (float z : {-2.2f, 2.2f})
    piece(world, line, "Post", PrimitiveMeshes::box(), post, {0, 2.6f, z}, {0.25f, 5.2f, 0.25f});
  SceneObject& banner = world.createObject("Banner", &line);
  banner.transform().setLocalPosition({0, 4.9f, 0});
  for (int row = 0; row < 2; ++row)
    for (int i = 0; i < 8; ++i)
      piece(world, banner, "Check", PrimitiveMeshes::box(), ((i + row) % 2) ? dark : light,
            {0, 0.3f - 0.6f * static_cast<float>(row), -2.1f + 0.6f * static_cast<float>(i)},
            {0.12f, 0.6f, 0.6f});
  // A chequered strip on the ground marks the line for a rider looking at the track.
  for (int i = 0; i < 6; ++i)
    piece(world, line, "Stripe", PrimitiveMeshes::box(), (i % 2) ? dark : light,
          {0, 0.02f, -1.5f + 0.6f * static_cast<float>(i)}, {0.6f, 0.04f, 0.6f});
  return finish;
}

// The barrel stack past the finish line: copies of the blast barrel in a pyramid of 3, 2 and 1,
// under a root tagged "FinishBarrel" whose trigger covers the stack. A rider who does not stop
// in time sets the whole stack off.
SceneObject& buildFinishBarrels(engine::World& world, SceneObject& finish,
                                const SceneObject* barrelTemplate) {
  SceneObject& stack = world.createObject("FinishBarrels", &finish);
  stack.setTag(game::Tags::finishBarrel);
  stack.transform().setLocalPosition({14, 0, 0});
  stack.addComponent<engine::BoxCollider>(glm::vec3(3.6f, 3.4f, 1.6f), glm::vec3(0, 1.7f, 0))
      .setTrigger(true);
  stack.addComponent<game::Barrel_Finish>();
  if (!barrelTemplate) return stack;
  const float d = 1.15f;  // barrel spacing
  const float h = 1.2f;   // barrel height
  int n = 0;
  for (int row = 0; row < 3; ++row)
    for (int i = 0; i < 3 - row; ++i) {
      SceneObject& b = world.instantiate(*barrelTemplate, &stack);
      b.setName("FinishBarrel" + std::to_string(++n));
      // These only burst: they neither crash the rider nor lose their collider.
      if (auto* blast = b.getComponent<game::BarrelBlast>()) blast->finishBarrel = true;
      b.transform().setLocalPosition(
          {(static_cast<float>(i) - static_cast<float>(2 - row) * 0.5f) * d, h * row, 0});
    }
  return stack;
}

engine::ProgressBar& slider(engine::World& world, SceneObject& canvas, const char* name,
                            glm::vec2 position, glm::vec4 fill) {
  SceneObject& o = world.createObject(name, &canvas);
  auto& rect = o.addComponent<engine::UiRect>(glm::vec2(420, 14));
  rect.anchor = {0.5f, 1.0f};
  rect.setPosition(position);
  auto& bar = o.addComponent<engine::ProgressBar>();
  bar.fillColor = fill;
  bar.backgroundColor = {0.05f, 0.05f, 0.07f, 0.55f};
  return bar;
}

}  // namespace

LevelRig buildLevelRig(engine::World& world, SceneObject& gameState,
                       const ObstacleTemplateArray& templates, SceneObject* bikeTemplate) {
  LevelRig rig;
  rig.obstacleHolder = &world.createObject(std::string(game::SceneNames::obstacleHolder));
  rig.finishPoint = &buildFinishPoint(world, rig);
  rig.finishBarrels = &buildFinishBarrels(
      world, *rig.finishPoint, templates[static_cast<std::size_t>(game::Obstacles::BlastBarrel)]);

  SceneObject& canvas = world.createObject("LevelSliders");
  canvas.addComponent<engine::UiRoot>();
  rig.levelProgress = &slider(world, canvas, "LevelProgress", {0, -24}, {0.35f, 0.8f, 0.3f, 1});
  rig.levelCheckpoint =
      &slider(world, canvas, "LevelCheckpoint", {0, -44}, {0.95f, 0.62f, 0.16f, 1});
  rig.levelCheckpoint->gameObject().setActive(false);

  auto& level = gameState.addComponent<game::LevelData>();
  level.Player = bikeTemplate;
  level.obstacles = templates;
  level.iObstaclesCount = game::LevelContent::kMinimumPoolSize;
  level.iObstaclesPerLevel = game::LevelContent::kEntriesPerLevel;
  level.finishBarrel = rig.finishBarrels;
  level.levelProg = rig.levelProgress;
  level.levelCheckpoint = rig.levelCheckpoint;
  level.iBikeSpeed.assign(kRiderBikeSpeeds.begin(), kRiderBikeSpeeds.end());
  level.iCurrentBikeSpeed = kRiderBikeSpeeds[0];
  rig.levelData = &level;
  return rig;
}

}  // namespace content
