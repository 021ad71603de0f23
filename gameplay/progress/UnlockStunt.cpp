#include "progress/UnlockStunt.h"

#include "engine/core/SceneObject.h"
#include "game/CakeFactory.h"
#include "shared/ClassWideState.h"

namespace game {
namespace {

[[maybe_unused]] const bool kResetRegistered =
    ClassWideState::registerReset([] { UnlockStunt::stuntUnlocked = false; });

}  // namespace

// The notice starts hidden. This runs in awake, before the first enabling, so that a first
// enabling on the seventh level keeps the notice it has just shown.
void UnlockStunt::awake() {
  if (newStunt) newStunt->setActive(false);
}

void UnlockStunt::onEnable() {
  const bool showNow = CakeFactory::iCurrentLevel == kStuntLevel && !stuntUnlocked;
  if (showNow) stuntUnlocked = true;
  if (newStunt) newStunt->setActive(showNow);
}

}  // namespace game
