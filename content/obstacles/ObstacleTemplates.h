#pragma once
// The 64 obstacle templates the levels are assembled from, one per kind of game::Obstacles, and
// the checkpoint template among them. Every template is kept out of the scene (World templates)
// and named after its kind; LevelData copies them into its pools. The World owns the objects;
// the returned pointers stay valid as long as the World does.
//
// Footprints (length, height, where the top surface and the origin sit) are listed in
// docs/templates.md; the course runs along +x, y is up, the bike rides in the plane z = 0.
#include <array>

#include "shared/Obstacles.h"

namespace engine {
class World;
class SceneObject;
}  // namespace engine

namespace content {

inline constexpr std::size_t kObstacleKindCount =
    static_cast<std::size_t>(game::Obstacles::EnumLength);

// Builds every template once; index = game::Obstacles value.
std::array<engine::SceneObject*, kObstacleKindCount> buildObstacleTemplates(engine::World& world);

// Builds one kind's template (the same function buildObstacleTemplates uses for that index).
// nullptr for EnumLength or a value out of range.
engine::SceneObject* buildObstacleTemplate(engine::World& world, game::Obstacles kind);

// The checkpoint: a post with a red lamp "RedLight" and a green one "GreenLight", a barrier
// "Plank" turned about its local z (down at z = -90, up at 0), an audio source with the switch
// sound, and a trigger box on the root tagged "Checkpoint". Origin at the foot of the post, on
// the surface it stands on.
engine::SceneObject& buildCheckpointTemplate(engine::World& world);

}  // namespace content
