#include "engine/platform/BrowserPage.h"

#include "engine/platform/Platform.h"

#ifdef __EMSCRIPTEN__

#include <emscripten.h>

#include <cstdlib>
#include <string>

#include "engine/app/DebugValues.h"
#include "engine/core/World.h"
#include "engine/store/DurableFile.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/UiSystem.h"

EM_JS(char*, ty_web_gpu_name, (), {
  var gl = typeof GLctx != 'undefined' ? GLctx : null;
  var ext = gl && gl.getExtension('WEBGL_debug_renderer_info');
  var name = ext  ? gl.getParameter(ext.UNMASKED_RENDERER_WEBGL)
             : gl ? gl.getParameter(gl.RENDERER)
                  : '';
  var size = lengthBytesUTF8(name) + 1;
  var text = _malloc(size);
  stringToUTF8(name, text, size);
  return text;
});

namespace engine {

namespace {

World* gWorld = nullptr;
std::function<bool()> gFrame;
std::string gAnswer;

void browserFrame() {
  static bool first = true;
  const bool more = gFrame();
  if (first) {
    first = false;
    EM_ASM({
      if (Module.onFirstFrame) Module.onFirstFrame();
    });
  }
  if (more) return;
  emscripten_cancel_main_loop();
  gWorld = nullptr;
  EM_ASM({
    if (Module.onGameEnded) Module.onGameEnded();
  });
}

void syncStorage() {
  EM_ASM({
    if (Module.syncStorage) Module.syncStorage();
  });
}

}  // namespace

void runBrowserFrames(World& world, std::function<bool()> frame, bool uncapped) {
  gWorld = &world;
  gFrame = std::move(frame);
  EM_ASM({
    if (Module.onGameStarted) Module.onGameStarted();
  });
  // 0: the browser's own display pace (requestAnimationFrame).
  emscripten_set_main_loop(browserFrame, 0, 0);
  if (uncapped) emscripten_set_main_loop_timing(EM_TIMING_SETIMMEDIATE, 0);
  emscripten_exit_with_live_runtime();
}

void syncBrowserStorageAfterWrites() {
  DurableFile::setAfterDurableWrite(syncStorage);
}

std::string browserGpuName() {
  char* text = ty_web_gpu_name();
  std::string name = text ? text : "";
  std::free(text);
  return name;
}

}  // namespace engine

// Called by the page.
extern "C" {

// The page went to the background (hidden tab, lost focus, portrait): held controls let go and
// a ride pauses.
EMSCRIPTEN_KEEPALIVE void ty_web_background() {
  if (!engine::gWorld) return;
  engine::gWorld->input().releaseAll();
  engine::gWorld->input().queueWindowLeft();
  // A page in the background may be closed without another word: what the game holds unsaved
  // goes to storage now (the desktop game does this when it quits).
  if (auto* store = engine::gWorld->findSystem<engine::KeyValueStore>()) store->flush();
}

// A game value as JSON text ("null" when the game has no such value or is not running): read
// only, for the page's tests.
EMSCRIPTEN_KEEPALIVE const char* ty_web_value(const char* name) {
  engine::gAnswer = "null";
  if (engine::gWorld && name)
    if (auto* values = engine::gWorld->findSystem<engine::DebugValues>())
      if (auto v = values->read(name)) engine::gAnswer = *v;
  return engine::gAnswer.c_str();
}

// The centre of the on-screen control at this object path, "[x,y]" in drawable pixels, or
// "null" when it is not shown.
EMSCRIPTEN_KEEPALIVE const char* ty_web_control(const char* path) {
  engine::gAnswer = "null";
  if (!engine::gWorld || !path) return engine::gAnswer.c_str();
  const engine::SceneObject* o = engine::gWorld->find(path);
  auto* ui = engine::gWorld->findSystem<engine::UiSystem>();
  if (o && ui && o->activeInHierarchy())
    if (auto c = ui->screenCenterOf(*o))
      engine::gAnswer = "[" + engine::jsonNumber(c->x) + "," + engine::jsonNumber(c->y) + "]";
  return engine::gAnswer.c_str();
}
}

#else

namespace engine {

void runBrowserFrames(World&, std::function<bool()>, bool) {}
void syncBrowserStorageAfterWrites() {}
std::string browserGpuName() {
  return "";
}

}  // namespace engine

#endif
