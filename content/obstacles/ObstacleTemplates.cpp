#include "content/obstacles/ObstacleTemplates.h"

#include <string>

#include "engine/core/World.h"

namespace content {

engine::SceneObject* buildObstacleTemplate(engine::World& world, game::Obstacles kind) {
  const std::string_view name = game::obstacleName(kind);
  if (name.empty()) return nullptr;
  if (kind == game::Obstacles::Checkpoint) return &buildCheckpointTemplate(world);
  return &world.createTemplate(std::string(name));
}

std::array<engine::SceneObject*, kObstacleKindCount> buildObstacleTemplates(engine::World& world) {
  std::array<engine::SceneObject*, kObstacleKindCount> out{};
  for (std::size_t i = 0; i < out.size(); ++i)
    out[i] = buildObstacleTemplate(world, static_cast<game::Obstacles>(i));
  return out;
}

engine::SceneObject& buildCheckpointTemplate(engine::World& world) {
  engine::SceneObject& root = world.createTemplate("Checkpoint");
  root.setTag("Checkpoint");
  return root;
}

}  // namespace content
