/*
 * LoadGame keeps the load's handle and ends without waiting for it; update polls that handle to
 * move the bar.
 */
#include "menus/ATTScript.h"

#include "engine/core/CloneMap.h"
#include "engine/ui/ProgressBar.h"

namespace game {

engine::Routine ATTScript::LoadGame() {
  load_ = world().loadSceneAsync(kGameSceneIndex);
  co_return;
}

void ATTScript::update() {
  if (loadingBar && load_) loadingBar->setValue(load_->progress());
}

void ATTScript::remapReferences(const engine::CloneMap& map) {
  map.remap(loadingBar);
}

}  // namespace game
