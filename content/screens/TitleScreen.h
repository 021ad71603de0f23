#pragma once
// The game scene's first screen: the game's name over the yard, the sound and music levels, and a
// way out. The sliders drive SoundControl, which keeps the levels in the saved progress.
namespace engine {
class World;
}
namespace game {
class SoundControl;
}

namespace content {
void buildTitleScreen(engine::World& world, game::SoundControl& sound);
}
