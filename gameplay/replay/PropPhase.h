#pragma once
// Where the moving parts of the placed level stand at a run's start, kept in the run's record
// so that its replay moves them as they moved when it was ridden: the clock the lifts and
// crates follow, and the angle of each turning bar. Stateless.
#include <vector>

#include "replay/RunRecord.h"

namespace engine {
class World;
}

namespace game {
class RotateSpeed;
}

namespace replay {

struct PropPhase {
  // The turning parts of the placed level, in scene order.
  static std::vector<game::RotateSpeed*> placedTurningParts(engine::World& world);
  // Into `run`: the clock as it read in the frame the level was set up, and the angle each
  // turning part had when it was placed.
  static void capture(engine::World& world, double clockAtSetUp, RunRecord& run);
  // Puts the moving parts where `run` found them, in the frame a replay sets the level up: the
  // clock just before the level is placed, the turning parts just after.
  static void setClock(engine::World& world, const RunRecord& run);
  static void turnParts(engine::World& world, const RunRecord& run);
};

}  // namespace replay
