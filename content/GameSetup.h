#pragma once
// Everything the executable needs to know about the game: its scenes in build order, and the
// project settings that hold for the whole run (physics layer names, whether house ads show).
namespace engine {
class World;
}

namespace content {

struct GameSettings {
  bool adsEnabled = true;
};

// Registers the scenes and applies the project settings to a fresh World.
void registerGame(engine::World& world, const GameSettings& settings = {});
const GameSettings& gameSettings();

}  // namespace content
