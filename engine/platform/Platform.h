#pragma once
// What the engine runs on, for the few places that differ in the browser build (WebAssembly in
// a page: one canvas, WebGL 2, a main loop driven by the browser, storage that must be synced).

namespace engine {

#ifdef __EMSCRIPTEN__
inline constexpr bool kBrowser = true;
#else
inline constexpr bool kBrowser = false;
#endif

}  // namespace engine
