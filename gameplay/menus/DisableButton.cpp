/*
 * Compares the global level index with the threshold each time the object is enabled; an unset
 * button is skipped.
 */
#include "menus/DisableButton.h"

#include "engine/core/CloneMap.h"
#include "engine/core/SceneObject.h"
#include "game/CakeFactory.h"

namespace game {

void DisableButton::onEnable() {
  if (button) button->setActive(CakeFactory::iCurrentLevel >= level);
}

void DisableButton::remapReferences(const engine::CloneMap& map) {
  map.remap(button);
}

}  // namespace game
