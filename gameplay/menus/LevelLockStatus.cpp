/*
 * Works with no wired references: the object tagged Tags::cake supplies saved progress and level
 * data, and the controller object supplies TouchZone. A click passes the lock test in LoadLevel,
 * sets the current level, then LoadLevelForSure asks for the screen change and loads the level.
 * Showing, hovering and pressing all drive the object's scale through the tween system.
 */
#include "menus/LevelLockStatus.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/tween/TweenSystem.h"
#include "game/CakeFactory.h"
#include "game/LevelData.h"
#include "menus/TouchZone.h"
#include "progress/PlayerPrefsData.h"
#include "shared/Tags.h"

namespace game {

void LevelLockStatus::start() {
  if (engine::SceneObject* cake = world().findWithTag(Tags::cake))
    levelData = cake->getComponent<LevelData>();
}

void LevelLockStatus::onEnable() {
  defaultScale = glm::vec3(1.0f);
  hoverScale = defaultScale * 0.9f;
  clickScale = defaultScale * 0.9f;
  auto& tweens = world().system<engine::TweenSystem>();
  // A scale tween left from the last showing would otherwise fight the pop-in.
  tweens.stopAll(gameObject());
  transform().setLocalScale(glm::vec3(0.0f, 0.0f, 1.0f));
  engine::TweenSettings s;
  s.delay = scaleDelay + 0.01f;
  s.ease = engine::Ease::OutBack;
  tweens.scaleTo(gameObject(), glm::vec3(1.0f, 1.0f, 1.0f), scaleTime, s);
}

void LevelLockStatus::HoverIn() {
  world().system<engine::TweenSystem>().scaleTo(gameObject(), hoverScale, 0.2f);
}

void LevelLockStatus::HoverOut() {
  world().system<engine::TweenSystem>().scaleTo(gameObject(), defaultScale, 0.2f);
}

void LevelLockStatus::Click() {
  world().system<engine::TweenSystem>().scaleTo(gameObject(), clickScale, 0.2f);
}

void LevelLockStatus::LoadLevel() {
  engine::SceneObject* cake = world().findWithTag(Tags::cake);
  PlayerPrefsData* prefs = cake ? cake->getComponent<PlayerPrefsData>() : nullptr;
  // With a count of 3, level number 3 starts and 4 is refused. Missing progress counts as locked.
  if (!prefs || prefs->GetUnlockedLevelCount() < levelNumber) return;
  // Set before the screen change, because ScreenSwitch::startLevel reads it.
  CakeFactory::iCurrentLevel = levelNumber;
  LoadLevelForSure();
}

void LevelLockStatus::LoadLevelForSure() {
  if (engine::SceneObject* controller = world().findWithTag(Tags::gameController))
    if (auto* touchZone = controller->getComponent<TouchZone>()) touchZone->ClickLevel();
  if (!levelData)
    if (engine::SceneObject* cake = world().findWithTag(Tags::cake))
      levelData = cake->getComponent<LevelData>();
  if (levelData) levelData->LoadLevel();
}

}  // namespace game
