#pragma once
// A picture of one whole course for level designers: the level's placements copied straight
// from the obstacle templates, the finish line, and side views stacked top to bottom, each an
// orthographic camera over the next stretch of the course (start at the top left). Scenery more
// than 4 m behind or in front of the track is left out so that the track reads clearly. Used by
// --show-level N with --screenshot FILE. No game behaviours run the level; the moving props do.
namespace engine {
class World;
}

namespace content {

// Registers a scene 0 that shows level `levelNumber` (1 to 20; anything else shows level 1).
void registerLevelViewer(engine::World& world, int levelNumber);

}  // namespace content
