#pragma once
// The developer's look at one obstacle template: a scene with the template alone on a plain
// floor, lit by the sun and framed by the camera, for `--show-template NAME --screenshot FILE`.
#include <string>
#include <string_view>

namespace engine {
class World;
}

namespace content {

// Whether name is the exact name of one of the 64 obstacle kinds ("Ramp1", "Checkpoint", ...).
bool isObstacleTemplateName(std::string_view name);

// Makes build index 0 (the scene the program opens) show that template. Call after the game's
// own scenes are registered; an unknown name shows an empty floor.
void registerTemplateShow(engine::World& world, const std::string& name);

}  // namespace content
