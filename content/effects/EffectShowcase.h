#pragma once
// `--show-effect NAME`: opens a small stage in place of the game scene to look at one of the
// level effects: "barrel" (a blast barrel going off in the yard), "fireworks" (the finish
// line's fireworks lighting pair by pair), "ride" (the game taken to the start of level 1) and
// "flythrough" (the same, with the level's fly-through started). The stage runs on the game's own
// behaviours and templates; its cues are frame counts at 60 frames a second, so a screenshot after
// N frames always shows the same moment.
#include <string_view>

namespace engine {
class World;
}

namespace content {

bool isEffectShowcase(std::string_view name);
// Replaces the game scene (build index 1) by the named stage.
void registerEffectShowcase(engine::World& world, std::string_view name);

}  // namespace content
