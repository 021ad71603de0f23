#include "content/level/LevelViewer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "content/GameSetup.h"
#include "content/obstacles/ObstacleTemplates.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/render/RenderSettings.h"
#include "game/LevelContent.h"
#include "game/LevelData.h"

namespace content {
namespace {

void marker(engine::World& world, const char* name, glm::vec3 at, glm::vec4 colour,
            glm::vec3 size) {
  engine::SceneObject& o = world.createObject(name);
  o.transform().setPosition(at + glm::vec3(0, size.y / 2, -1.5f));
  o.transform().setLocalScale(size);
  auto& r = o.addComponent<engine::MeshRenderer>();
  r.mesh = engine::PrimitiveMeshes::box();
  r.material = engine::Material::create(colour, name);
}

void buildViewer(engine::World& world, int index) {
  engine::SceneObject& settings = world.createObject("RenderSettings");
  auto& air = settings.addComponent<engine::RenderSettings>();
  air.fog = false;  // the far end of the course must read as well as the start
  engine::SceneObject& sun = world.createObject("Sun");
  sun.transform().setEulerAngles({40, 25, 0});
  sun.addComponent<engine::Light>().shadowDistance = 120.0f;

  // The table as the game fills it, each entry copied straight from its template.
  game::LevelData table;
  table.SetupLevelObstacleOrder();
  const auto templates = buildObstacleTemplates(world);
  const auto l = static_cast<size_t>(index);
  for (size_t i = 0; i < table.iObstacleOrder[l].size(); ++i) {
    const auto k = static_cast<size_t>(table.iObstacleOrder[l][i]);
    if (k >= templates.size() || !templates[k]) continue;
    // Scenery behind the track would hide the track in a flat side view; the ground stays.
    const bool ground = k == static_cast<size_t>(game::Obstacles::Ground1) ||
                        k == static_cast<size_t>(game::Obstacles::Ground_Flat);
    if (!ground && std::abs(table.v3ObstaclePositions[l][i].z) > 4.0f) continue;
    engine::SceneObject& copy = world.instantiate(*templates[k]);
    copy.transform().setPosition(table.v3ObstaclePositions[l][i]);
    copy.transform().setEulerAngles(table.v3ObstacleRotations[l][i]);
    copy.transform().setLocalScale(table.v3ObstacleScales[l][i]);
  }

  const glm::vec3 finish = game::LevelContent::kFinishLine[l];
  const float start = game::LevelContent::kBikeStartHeight[l];
  // The bike's start and the finish line, as posts in front of the track.
  marker(world, "StartMarker", {0, 0, 0}, {0.2f, 0.8f, 0.3f, 1}, {0.4f, 2.0f + start, 0.2f});
  marker(world, "FinishMarker", {finish.x, 0, 0}, {0.95f, 0.95f, 0.95f, 1}, {0.4f, 6.0f, 0.2f});

  // Strips 13 m high, as many as it takes to show x = -8 to 12 past the finish line, laid end
  // to end from the top.
  const float x0 = -8.0f;
  const float length = finish.x + 12.0f - x0;
  const float screenAspect = static_cast<float>(world.screen().width) /
                             static_cast<float>(std::max(1, world.screen().height));
  const float kHalfHeight = 6.5f;
  int rows = 1;
  while (static_cast<float>(rows * rows) * 2.0f * kHalfHeight * screenAspect < length) ++rows;
  const float strip = 2.0f * kHalfHeight * screenAspect * static_cast<float>(rows);
  for (int row = 0; row < rows; ++row) {
    engine::SceneObject& o = world.createObject("StripCamera" + std::to_string(row + 1));
    const float cx = x0 + strip * (static_cast<float>(row) + 0.5f);
    auto& cam = o.addComponent<engine::Camera>();
    cam.projection = engine::Projection::Orthographic;
    cam.orthographicSize = kHalfHeight;
    o.transform().setPosition({cx, kHalfHeight - 2.0f, -80.0f});
    cam.nearClip = 1.0f;
    cam.farClip = 400.0f;
    const float h = 1.0f / static_cast<float>(rows);
    cam.viewport = {0.0f, 1.0f - h * static_cast<float>(row + 1), 1.0f, h};
    cam.depth = static_cast<float>(row);
  }
}

}  // namespace

void registerLevelViewer(engine::World& world, int levelNumber) {
  registerGame(world);  // the game's layers and settings, so that copies behave as in play
  const int index =
      (levelNumber >= 1 && levelNumber <= game::LevelContent::kLevels) ? levelNumber - 1 : 0;
  world.registerScene(0, "LevelViewer", [index](engine::World& w) { buildViewer(w, index); });
}

}  // namespace content
