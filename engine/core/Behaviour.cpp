/*
 * Hands routines to the world with this behaviour as their owner, so it must be attached to an
 * object first.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/World.h"

namespace engine {

RoutineId Behaviour::startRoutine(Routine routine) {
  return world().startRoutine(*this, std::move(routine));
}
void Behaviour::stopRoutine(RoutineId id) {
  world().stopRoutine(*this, id);
}
void Behaviour::stopAllRoutines() {
  world().stopAllRoutines(*this);
}

}  // namespace engine
