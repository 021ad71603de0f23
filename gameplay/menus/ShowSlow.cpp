/*
 * Sets the sign on enabling from CakeFactory::iCurrentLevel, which counts from 0, so the level
 * must be chosen first.
 */
#include "menus/ShowSlow.h"

#include "engine/core/CloneMap.h"
#include "engine/core/SceneObject.h"
#include "game/CakeFactory.h"

namespace game {

void ShowSlow::onEnable() {
  if (slowBoard) slowBoard->setActive(showsIn(CakeFactory::iCurrentLevel));
}

void ShowSlow::remapReferences(const engine::CloneMap& map) {
  map.remap(slowBoard);
}

}  // namespace game
