#pragma once
// The browser build's bridge to its page (web/index.html): the frame loop handed to the browser,
// the data folder's storage kept in step with the page's IndexedDB, and the few functions the
// page calls (pause, read a game value, find a control on screen). On the desktop these do
// nothing.
#include <functional>
#include <string>

namespace engine {

class World;

// Runs `frame` once per display frame (as often as the browser allows when `uncapped`: the
// benchmarks) until it returns false; then tells the page that the game ended. In the browser
// build it does not return (the page keeps the program's stack alive).
void runBrowserFrames(World& world, std::function<bool()> frame, bool uncapped);

// After every durable write the data folder is copied to the page's storage (one IndexedDB
// transaction: a tab closed meanwhile keeps what was stored before).
void syncBrowserStorageAfterWrites();

// The GPU's name as the page's WebGL gives it to the page ("" off the web). Plain WebGL only says
// "WebKit WebGL"; the name the quality choice needs comes from the debug extension.
std::string browserGpuName();

}  // namespace engine
