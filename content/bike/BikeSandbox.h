#pragma once
// The bike's sandboxes (--sandbox NAME): "bike" rides the live bike on the test course,
// "bike-demo" lets a scripted rider take it over the ramp (for pictures), "second-rig" rides the
// second bike rig. Each replaces the start-up scene of the game.
#include <string_view>

namespace engine {
class World;
}

namespace content {

// Whether a sandbox of that name exists.
bool isBikeSandbox(std::string_view name);
// Makes the sandbox the scene the game opens with; false for an unknown name.
bool registerBikeSandbox(engine::World& world, std::string_view name);

}  // namespace content
