/*
 * Saves the prop clock and the turning parts' angles into a run and puts them back for its replay;
 * angles are matched to parts by position alone, so capture() and turnParts() both take their list
 * from placedTurningParts().
 */
#include "replay/PropPhase.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "props/PropClock.h"
#include "props/RotateSpeed.h"
#include "shared/SceneNames.h"

namespace replay {

std::vector<game::RotateSpeed*> PropPhase::placedTurningParts(engine::World& world) {
  engine::SceneObject* holder = world.find(game::SceneNames::obstacleHolder);
  if (!holder) return {};
  return holder->getComponentsInChildren<game::RotateSpeed>();
}

void PropPhase::capture(engine::World& world, double clockAtSetUp, RunRecord& run) {
  run.propClock = clockAtSetUp;
  run.propTurns.clear();
  for (const game::RotateSpeed* part : placedTurningParts(world))
    run.propTurns.push_back(part->angleWhenPlaced());
}

void PropPhase::setClock(engine::World& world, const RunRecord& run) {
  world.system<game::PropClock>().setNow(world, run.propClock);
}

void PropPhase::turnParts(engine::World& world, const RunRecord& run) {
  const std::vector<game::RotateSpeed*> parts = placedTurningParts(world);
  // Parts beyond the recorded angles, as when a run holds none, turn to 0; surplus angles are
  // ignored.
  for (size_t i = 0; i < parts.size(); ++i)
    parts[i]->turnTo(i < run.propTurns.size() ? run.propTurns[i] : 0.0f);
}

}  // namespace replay
