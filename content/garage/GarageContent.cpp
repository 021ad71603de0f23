/*
 * Finds the bike to display, then hands the garage frame and end-of-level screens to their
 * builders, skipping each that is null.
 */
#include "content/garage/GarageContent.h"

#include "content/garage/GarageBuilder.h"
#include "content/garage/GarageHints.h"
#include "content/screens/GameScreens.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "game/LevelData.h"
#include "shared/Tags.h"
#include "menus/TouchZone.h"

namespace content {

void buildGarageContent(engine::World& world, GameScreens& screens, game::TouchZone& touchZone) {
  const engine::SceneObject* bike = nullptr;
  // LevelData must already be in place with its Player set; otherwise bike stays null and the
  // stand is empty.
  if (engine::SceneObject* cake = world.findWithTag(game::Tags::cake))
    if (auto* level = cake->getComponent<game::LevelData>()) bike = level->Player;
  if (screens.garageArea) {
    // The play callback keeps this pointer after the call returns, so the touch zone must outlive
    // it.
    game::TouchZone* zone = &touchZone;
    buildGarage(world, *screens.garageArea, bike, [zone] { zone->ClickPlayFromPlayerSelection(); });
  }
  if (screens.levelFailGarage) addGarageHint(world, *screens.levelFailGarage, true);
  if (screens.levelCompleteGarage) addGarageHint(world, *screens.levelCompleteGarage, false);
  if (screens.levelComplete) addStuntNotice(world, *screens.levelComplete);
}

}  // namespace content
