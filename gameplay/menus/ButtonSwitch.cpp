/*
 * Keeps two optional objects in opposite states; enabling goes through OnUp, so a button that was
 * disabled while pressed comes back released.
 */
#include "menus/ButtonSwitch.h"

#include "engine/core/CloneMap.h"
#include "engine/core/SceneObject.h"

namespace game {

void ButtonSwitch::onEnable() {
  OnUp();
}

void ButtonSwitch::OnUp() {
  if (buttonUp) buttonUp->setActive(true);
  if (buttonDown) buttonDown->setActive(false);
}

void ButtonSwitch::OnDown() {
  if (buttonUp) buttonUp->setActive(false);
  if (buttonDown) buttonDown->setActive(true);
}

void ButtonSwitch::remapReferences(const engine::CloneMap& map) {
  map.remap(buttonUp);
  map.remap(buttonDown);
}

}  // namespace game
