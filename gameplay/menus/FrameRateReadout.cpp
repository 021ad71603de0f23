/*
 * Counts updates over a stretch of real time and writes the mean to the label when the stretch
 * reaches kRefreshSeconds. The setting is read from the store on every update, so a switch made
 * elsewhere takes effect without a call to this object.
 */
#include "menus/FrameRateReadout.h"

#include <cstdio>

#include "engine/core/CloneMap.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/Label.h"

namespace game {

bool FrameRateReadout::enabledIn(engine::World& world) {
  return world.system<engine::KeyValueStore>().getInt(kSettingKey, 0) == 1;
}

void FrameRateReadout::setEnabledIn(engine::World& world, bool on) {
  auto& store = world.system<engine::KeyValueStore>();
  store.setInt(kSettingKey, on ? 1 : 0);
  store.flush();
}

// For example, 30 frames in 0.5 seconds give 60 FPS and 16.7 ms. The early return also avoids
// dividing by zero.
std::string FrameRateReadout::readoutText(int frames, double seconds) {
  if (frames <= 0 || seconds <= 0.0) return "-- FPS  -- ms";
  char text[48];
  std::snprintf(text, sizeof text, "%.0f FPS  %.1f ms", frames / seconds,
                seconds * 1000.0 / frames);
  return text;
}

void FrameRateReadout::update() {
  const bool on = enabledIn(world());
  if (panel && panel->activeSelf() != on) panel->setActive(on);
  const double now = world().time().realtime();
  // While off, and on the very first update, the count keeps restarting, so switching on begins a
  // fresh stretch and time spent off does not lower the first reading.
  if (!on || since_ < 0.0) {
    frames_ = 0;
    since_ = now;
    return;
  }
  ++frames_;
  if (now - since_ < kRefreshSeconds) return;
  if (label) label->text = readoutText(frames_, now - since_);
  frames_ = 0;
  since_ = now;
}

void FrameRateReadout::remapReferences(const engine::CloneMap& map) {
  map.remap(panel);
  map.remap(label);
}

}  // namespace game
