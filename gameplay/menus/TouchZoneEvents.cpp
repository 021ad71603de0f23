// What the menu state machine hears of the run, and the start values of its class-wide fields.
#include "engine/core/World.h"
#include "menus/TouchZone.h"
#include "shared/RunEvents.h"

namespace game {
namespace {

[[maybe_unused]] const bool kResetRegistered = ClassWideState::registerReset([] {
  TouchZone::bBreakCoroutine = false;
  TouchZone::bLevelCompleted = false;
  TouchZone::bInstructionsDisplayed = false;
});

}  // namespace

void TouchZone::awake() {
  RunEvents& events = RunEvents::of(world());
  // A crash fails the run unless the rider hit the finish barrels or the run was complete.
  events.crashed.listen(*this, Listener::Menus, [this](const Crash& crash) {
    if (crash.failsRun) DisplayLevelFailed();
  });
  events.levelEnded.listen(*this, Listener::Menus, [this] { DisplayLevelComplete(); });
  events.levelStarted.listen(*this, Listener::Menus, [this] { ResetAll(); });
}

}  // namespace game
