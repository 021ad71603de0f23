/*
 * Starts the game scene's asynchronous load, keeps it in load_ and ends without waiting.
 */
#include "menus/ATTScript.h"

namespace game {

engine::Routine ATTScript::LoadGame() {
  load_ = world().loadSceneAsync(kGameSceneIndex);
  co_return;
}

}  // namespace game
