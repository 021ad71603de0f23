/*
 * Moves the player on to the next level or to the end of the game, and flips between two sets of
 * levels. LoadLevel_Next() changes the global level index, has the LevelData found at start()
 * load, then tells the TouchZone which screen to show. Each collaborator is looked up by tag and
 * may be absent, in which case its step is skipped.
 */
#include "menus/LevelLoader.h"

#include "ads/AdRequests.h"
#include "engine/core/CloneMap.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "game/CakeFactory.h"
#include "game/LevelData.h"
#include "menus/TouchZone.h"
#include "progress/PlayerPrefsData.h"
#include "shared/Tags.h"

namespace game {

namespace {
void show(engine::SceneObject* o, bool active) {
  if (o) o->setActive(active);
}
}  // namespace

void LevelLoader::start() {
  if (engine::SceneObject* cake = world().findWithTag(Tags::cake))
    levelData = cake->getComponent<LevelData>();
}

void LevelLoader::LeftPressed() {
  show(levelSet_1, true);
  show(rightArrow, true);
  show(levelSet_2, false);
  show(leftArrow, false);
}

void LevelLoader::RightPressed() {
  show(levelSet_1, false);
  show(rightArrow, false);
  show(levelSet_2, true);
  show(leftArrow, true);
}

// bClicked ignores repeated presses until ResetClick() clears it a second later, so a double click
// cannot skip a level or ask for two ads.
void LevelLoader::LoadLevel_Next() {
  if (bClicked) return;
  AdRequests::HideBanner();
  AdRequests::ShowInterstitial(AdRequests::kMenuInterstitialDelay);
  TouchZone* zone = touchZone();
  // Index 18 still advances, to 19; from 19 on there is no next level. The first time there,
  // completion is saved and the completion screen shown; later times lead home.
  if (CakeFactory::iCurrentLevel <= 18) {
    CakeFactory::iCurrentLevel += 1;
    if (levelData) levelData->LoadLevel();
    if (zone) zone->ClickLevel();
  } else if (PlayerPrefsData* p = prefs()) {
    if (p->GetGameCompleteStatus()) {
      if (zone) zone->ClickHome();
    } else {
      p->SetGameCompleteStatus(true);
      if (zone) zone->DisplayGameComplete();
    }
  }
  bClicked = true;
  startRoutine(ResetClick());
}

engine::Routine LevelLoader::ResetClick() {
  co_await engine::waitSeconds(1.0);
  bClicked = false;
}

// Prefers a TouchZone on this same object, then tries the tagged controller; the result may be
// null.
TouchZone* LevelLoader::touchZone() {
  if (auto* own = gameObject().getComponent<TouchZone>()) return own;
  engine::SceneObject* o = world().findWithTag(Tags::gameController);
  return o ? o->getComponent<TouchZone>() : nullptr;
}

PlayerPrefsData* LevelLoader::prefs() {
  engine::SceneObject* o = world().findWithTag(Tags::cake);
  return o ? o->getComponent<PlayerPrefsData>() : nullptr;
}

void LevelLoader::remapReferences(const engine::CloneMap& map) {
  map.remap(leftArrow);
  map.remap(rightArrow);
  map.remap(levelSet_1);
  map.remap(levelSet_2);
}

}  // namespace game
