#pragma once
// The game's named values for scripts and tests (engine::DebugValues): the menu state, the level,
// the run's money, stars and timer, the saved total and unlocked level, the door wipe, the
// bike's flags and position, and the chosen rider. Each reader looks its object up when it is
// read, so the values follow scene changes. No state of its own.
namespace engine {
class World;
}

namespace content {

void registerGameValues(engine::World& world);

// The name of a menu state as scripts see it ("MainMenu", "InGame", ...).
const char* menuStateName(int state);

}  // namespace content
