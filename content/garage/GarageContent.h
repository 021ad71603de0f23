#pragma once
// Puts the garage into the game scene: the rider stand and its controls in the garage frame of
// the menus' screens (the bike shown is the level assembly's bike template), the play button on
// to the level selection, and the hints of the end-of-level screens.
namespace engine {
class World;
}

namespace game {
class TouchZone;
}

namespace content {

struct GameScreens;

void buildGarageContent(engine::World& world, GameScreens& screens, game::TouchZone& touchZone);

}  // namespace content
