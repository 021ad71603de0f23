/*
 * Plays a timetable of axis values against its own accumulated time, overriding both input axes
 * each frame once the first entry is due.
 */
#include "bike/SandboxPilot.h"

#include "engine/core/World.h"

namespace game {

void SandboxPilot::update() {
  elapsed_ += world().time().deltaTime();
  const Step* now = nullptr;
  // The last due entry in list order wins, so steps must be sorted by time: with entries at 0, 2
  // and 5, 3 seconds picks the one at 2.
  for (const Step& s : steps)
    if (s.at <= elapsed_) now = &s;
  if (!now) return;
  world().input().setAxisOverride("Vertical", now->vertical);
  world().input().setAxisOverride("Horizontal", now->horizontal);
}

}  // namespace game
