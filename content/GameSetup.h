#pragma once
// Everything the executable needs to know about the game: its scenes in build order, the
// project settings that hold for the whole run (physics layer names, whether house ads show) and
// the names of its folders.
#include "engine/store/DataPaths.h"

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

// The game's name on its window, and the program's name that starts its messages.
inline constexpr const char* kGameTitle = "Throttle Yard";
inline constexpr const char* kProgramName = "throttle-yard";

// The game's folder, "throttle-yard", and the variables that move its folders,
// THROTTLE_YARD_DATA_DIR and THROTTLE_YARD_CACHE_DIR.
engine::DataPathNames gameDataPathNames();
// Hands the folder names and the program name to the engine. Every program that runs the game or
// may open its folders calls it first: the executable, the tools, the benchmarks and the test
// programs.
void useGameNames();

}  // namespace content
