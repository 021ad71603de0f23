/*
 * Compares the level's saved star count with this star's number on enabling, then shows or hides
 * images to match.
 */
#include "menus/LevelStarStatus.h"

#include "engine/core/CloneMap.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/Sprite.h"
#include "shared/Tags.h"
#include "progress/PlayerPrefsData.h"

namespace game {

void LevelStarStatus::onEnable() {
  engine::SceneObject* cake = world().findWithTag(Tags::cake);
  PlayerPrefsData* prefs = cake ? cake->getComponent<PlayerPrefsData>() : nullptr;
  if (!prefs) return;
  // Two saved stars light stars 1 and 2 but not 3.
  const bool earned = prefs->GetLevelStarCount(levelNumber) >= starNumber;
  if (!isLock) {
    // Disables only the image; the object itself stays active.
    if (auto* sprite = gameObject().getComponent<engine::Sprite>()) sprite->setEnabled(earned);
    return;
  }
  if (otherStar) otherStar->setActive(earned);
  gameObject().setActive(!earned);
}

void LevelStarStatus::remapReferences(const engine::CloneMap& map) {
  map.remap(otherStar);
}

}  // namespace game
