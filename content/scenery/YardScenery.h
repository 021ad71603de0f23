#pragma once
// The backdrop of the game scene's menus: a stretch of the yard with containers, ramps, barrels
// and a parked bike, lit by the sun, seen by the main camera (tag "MainCamera").
namespace engine {
class World;
}

namespace content {
void buildYardScenery(engine::World& world);
}
