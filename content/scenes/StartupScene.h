#pragma once
// Build index 0: what the player sees while the game scene loads, and the behaviour that loads it.
namespace engine {
class World;
}

namespace content {
void buildStartupScene(engine::World& world);
}
