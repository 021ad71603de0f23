/*
 * Reads the unlocked count on enabling and switches the icon, and with isLock set this object too,
 * to match.
 */
#include "menus/LevelLockSwitch.h"

#include "engine/core/CloneMap.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "shared/Tags.h"
#include "progress/PlayerPrefsData.h"

namespace game {

void LevelLockSwitch::onEnable() {
  engine::SceneObject* cake = world().findWithTag(Tags::cake);
  PlayerPrefsData* prefs = cake ? cake->getComponent<PlayerPrefsData>() : nullptr;
  if (!prefs) return;
  // The same test as LevelLockStatus::LoadLevel, so picture and click agree: with a count of 5,
  // level 5 is open and 6 locked.
  const bool locked = prefs->GetUnlockedLevelCount() < levelNumber;
  if (!isLock) {
    if (icon) icon->setActive(locked);
    return;
  }
  if (icon) icon->setActive(!locked);
  gameObject().setActive(locked);
}

void LevelLockSwitch::remapReferences(const engine::CloneMap& map) {
  map.remap(icon);
}

}  // namespace game
