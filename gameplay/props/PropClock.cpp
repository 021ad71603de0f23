/*
 * Keeps only an offset to the world's time: setting 10 at world time 40 stores -30, so at 41 it
 * reads 11.
 */
#include "props/PropClock.h"

#include "engine/core/World.h"

namespace game {

double PropClock::now(const engine::World& world) const {
  return world.time().time() + shift_;
}

void PropClock::setNow(const engine::World& world, double seconds) {
  shift_ = seconds - world.time().time();
}

}  // namespace game
