#pragma once
// The sound object of the game scene (tag "Sound"): SoundControl and its seventeen audio sources,
// one child object each, with the game's synthesized clips.
namespace engine {
class World;
class SceneObject;
}  // namespace engine

namespace game {
class SoundControl;
}

namespace content {
game::SoundControl& buildSoundRig(engine::World& world);
}
