#pragma once
// Build index 1: every screen and the play field of the game.
namespace engine {
class World;
}

namespace content {
void buildGameScene(engine::World& world);
}
