/*
 * Carries each display choice between the shared DisplaySettings, which hold the wishes for the
 * running window, and the key-value store, which keeps them for the next launch. The setters
 * change both and flush; start() copies sound saved values into the wishes, and update() goes the
 * other way, saving what the window itself has become. The static methods need only a world, so a
 * screen can call them without finding this behaviour.
 */
#include "menus/DisplayChoices.h"

#include <algorithm>

#include "engine/app/DisplaySettings.h"
#include "engine/core/World.h"
#include "engine/store/KeyValueStore.h"
#include "progress/SaveKeys.h"

namespace game {
namespace {

engine::DisplaySettings& wishes(engine::World& world) {
  return world.system<engine::DisplaySettings>();
}

engine::KeyValueStore& store(engine::World& world) {
  return world.system<engine::KeyValueStore>();
}

// Guards against a saved number that is not one of the steps, such as 75.
bool isFrameCap(int cap) {
  return std::find(DisplayChoices::kFrameCaps.begin(), DisplayChoices::kFrameCaps.end(), cap) !=
         DisplayChoices::kFrameCaps.end();
}

}  // namespace

// The limits are inclusive. A size never saved reads as 0 by 0 and fails here, so start() needs no
// separate test for missing keys.
bool DisplayChoices::isSoundWindowSize(glm::ivec2 size) {
  return size.x >= 320 && size.y >= 240 && size.x <= 16384 && size.y <= 16384;
}

bool DisplayChoices::fullscreen(engine::World& world) {
  return wishes(world).fullscreen;
}

void DisplayChoices::setFullscreen(engine::World& world, bool on) {
  wishes(world).fullscreen = on;
  store(world).setInt(SaveKeys::iFullscreen, on ? 1 : 0);
  store(world).flush();
}

int DisplayChoices::frameCap(engine::World& world) {
  return wishes(world).frameCap;
}

// Steps through kFrameCaps by position, not by size: 144 goes to 0, and 0, the last entry, wraps
// to -1. A current cap outside the list also goes to the first entry.
void DisplayChoices::nextFrameCap(engine::World& world) {
  const int now = frameCap(world);
  auto it = std::find(kFrameCaps.begin(), kFrameCaps.end(), now);
  const int next =
      it == kFrameCaps.end() || it + 1 == kFrameCaps.end() ? kFrameCaps.front() : *(it + 1);
  wishes(world).frameCap = next;
  store(world).setInt(SaveKeys::iFrameCap, next);
  store(world).flush();
}

std::string DisplayChoices::frameCapText(int cap) {
  if (cap < 0) return "DISPLAY RATE";
  if (cap == 0) return "NO CAP";
  return std::to_string(cap) + " FPS";
}

namespace {

// In the order the settings screen steps through them, which is also their saved number.
constexpr std::array<engine::RenderQuality, 4> kQualities = {
    engine::RenderQuality::Auto, engine::RenderQuality::Low, engine::RenderQuality::Medium,
    engine::RenderQuality::High};

// The index in kQualities, not the enum's own value, is what gets saved, so reordering that array
// would change the meaning of existing saves.
int qualityNumber(engine::RenderQuality q) {
  return static_cast<int>(std::find(kQualities.begin(), kQualities.end(), q) - kQualities.begin());
}

}  // namespace

engine::RenderQuality DisplayChoices::quality(engine::World& world) {
  return wishes(world).quality;
}

// The remainder closes the circle: High is 3, and (3 + 1) % 4 gives 0, Auto.
void DisplayChoices::nextQuality(engine::World& world) {
  const int next = (qualityNumber(quality(world)) + 1) % static_cast<int>(kQualities.size());
  wishes(world).quality = kQualities[static_cast<std::size_t>(next)];
  store(world).setInt(SaveKeys::iQuality, next);
  store(world).flush();
}

std::string DisplayChoices::qualityText(engine::RenderQuality q) {
  switch (q) {
    case engine::RenderQuality::Low:
      return "LOW";
    case engine::RenderQuality::Medium:
      return "MEDIUM";
    case engine::RenderQuality::High:
      return "HIGH";
    case engine::RenderQuality::Auto:
      break;
  }
  return "AUTO";
}

void DisplayChoices::start() {
  engine::DisplaySettings& wish = wishes(world());
  const engine::KeyValueStore& saved = store(world());
  // The default of -1 is neither 0 nor 1, so a missing key leaves the window mode as it is.
  const int32_t full = saved.getInt(SaveKeys::iFullscreen, -1);
  if (!wish.fullscreenFromCommandLine && (full == 0 || full == 1)) wish.fullscreen = full == 1;
  const glm::ivec2 size{saved.getInt(SaveKeys::iWindowWidth, 0),
                        saved.getInt(SaveKeys::iWindowHeight, 0)};
  if (!wish.commandLineSize && isSoundWindowSize(size)) wish.windowSize = size;
  // Here -1 is itself a valid cap, so the default cannot stand for a missing key; hasKey() tells
  // the two apart.
  const int32_t cap = saved.getInt(SaveKeys::iFrameCap, -1);
  if (!wish.frameCapFromCommandLine && saved.hasKey(SaveKeys::iFrameCap) && isFrameCap(cap))
    wish.frameCap = cap;
  // A missing key reads as 0, which is Auto.
  const int32_t quality = saved.getInt(SaveKeys::iQuality, 0);
  if (!wish.qualityFromCommandLine && quality >= 0 &&
      quality < static_cast<int32_t>(kQualities.size()))
    wish.quality = kQualities[static_cast<std::size_t>(quality)];
}

void DisplayChoices::update() {
  engine::DisplaySettings& wish = wishes(world());
  if (!wish.hasWindow) return;
  engine::KeyValueStore& saved = store(world());
  // F11 or Alt+Enter: the window's own change, saved like a choice on the settings screen.
  if (!wish.fullscreenFromCommandLine &&
      saved.getInt(SaveKeys::iFullscreen, 0) != (wish.windowFullscreen ? 1 : 0)) {
    saved.setInt(SaveKeys::iFullscreen, wish.windowFullscreen ? 1 : 0);
    saved.flush();
  }
  // The size is saved only after it has stayed the same for kSizeSettleSeconds. pendingSize_ holds
  // the candidate and pendingSince_ the real time it was first seen; 0 by 0 means nothing is
  // waiting.
  const glm::ivec2 size = wish.windowedSize;
  const glm::ivec2 kept{saved.getInt(SaveKeys::iWindowWidth, 0),
                        saved.getInt(SaveKeys::iWindowHeight, 0)};
  const double now = world().time().realtime();
  // The command line's size is this run's, not a new one to remember; a drag from it is.
  if (!isSoundWindowSize(size) || size == kept || size == wish.commandLineSize) {
    // Drops any candidate, so a window dragged away and back to its saved size writes nothing, and
    // a later drag starts a new wait.
    pendingSize_ = {0, 0};
    return;
  }
  // Each new size restarts the wait: a drag that passes 1300 and stops at 1400 is timed from the
  // first frame at 1400.
  if (size != pendingSize_) {
    pendingSize_ = size;
    pendingSince_ = now;
    return;
  }
  if (now - pendingSince_ < kSizeSettleSeconds) return;
  saved.setInt(SaveKeys::iWindowWidth, size.x);
  saved.setInt(SaveKeys::iWindowHeight, size.y);
  wish.windowSize = size;  // what the window is now: nothing to apply
  saved.flush();
  pendingSize_ = {0, 0};
}

}  // namespace game
