#pragma once
// The game scene loaded in a World of its own, with no ads and nothing saved, as the tools that
// ride runs again use it (--verify, run-search, the replay benchmark). No state.
namespace engine {
class World;
}

namespace content {

// Starts the shared game state afresh, registers the game and steps the World until the game
// scene is up. False when it never loads.
bool loadHeadlessGame(engine::World& world);

}  // namespace content
