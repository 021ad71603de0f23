#pragma once
// Everything the executable needs to know about the game: its scenes, in build order.
namespace engine {
class World;
}

namespace content {
void registerGame(engine::World& world);
}
