#pragma once
// The clock the moving parts of the obstacles follow: the game's scaled clock, which runs on
// through restarts and respawns, so a re-placed part resumes its cycle where the clock has it.
// A replay shifts it so that the parts move as they did when its run was ridden, whatever the
// clock of the game watching it. One per world (a system, made on first use); owns the shift.
#include "engine/core/System.h"

namespace engine {
class World;
}

namespace game {

class PropClock : public engine::System {
 public:
  // Seconds on the clock now: the world's scaled clock, unless a replay shifted it.
  double now(const engine::World& world) const;
  // From this moment the clock reads `seconds` (and runs on from there).
  void setNow(const engine::World& world, double seconds);
  // Back to the world's own clock.
  void follow() { shift_ = 0.0; }

 private:
  double shift_ = 0.0;
};

}  // namespace game
