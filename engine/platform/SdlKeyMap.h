#pragma once
// Translation of SDL's physical key codes to the game's keys (engine/input/Keys.h). Physical
// positions, so WASD stays WASD on any keyboard layout.
#include "engine/input/Keys.h"

namespace engine {
// Key::Unknown for keys the game does not read.
Key keyFromScancode(int sdlScancode);
// SDL scancode of a game key (0 for Key::Unknown); for tests that type keys.
int scancodeFromKey(Key key);
}  // namespace engine
