#include "content/screens/GameScreens.h"

#include "content/screens/ScreenParts.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/UiRoot.h"
#include "menus/TouchZone.h"

namespace content {

GameScreens buildGameScreens(engine::World& world, game::TouchZone& touchZone,
                             game::LevelLoader& levelLoader, game::SoundControl& sound,
                             game::CakeFactory& cake) {
  GameScreens screens;
  engine::SceneObject& canvas = world.createObject("Canvas");
  canvas.addComponent<engine::UiRoot>();
  screens.canvas = &canvas;
  parts::Wiring w{world, canvas, touchZone, levelLoader, sound, cake, screens};
  // In drawing order: the crash overlay lies on the play field, under every screen.
  parts::buildCrashOverlay(w);
  parts::buildRidingScreen(w);
  parts::buildMainMenu(w);
  parts::buildInstructions(w);
  parts::buildGarageFrame(w);
  parts::buildLevelSelection(w);
  parts::buildPause(w);
  parts::buildSettings(w);
  parts::buildLevelFail(w);
  parts::buildLevelComplete(w);
  parts::buildGameComplete(w);
  parts::buildExitDialog(w);
  parts::buildFrameReadout(w);
  parts::buildDoors(w);

  auto root = [](engine::SceneObject* o) { return o ? &o->transform() : nullptr; };
  touchZone.inGame = root(screens.inGame);
  touchZone.mainMenu = root(screens.mainMenu);
  touchZone.playerSelectionMenu = root(screens.playerSelection);
  touchZone.levelSelectMenu = root(screens.levelSelection);
  touchZone.instructionsMenu = root(screens.instructions);
  touchZone.pauseMenu = root(screens.pause);
  touchZone.levelFailMenu = root(screens.levelFail);
  touchZone.levelCompleteMenu = root(screens.levelComplete);
  touchZone.gameCompleteMenu = root(screens.gameComplete);
  touchZone.settingsMenu = root(screens.settings);
  touchZone.exitMenu = root(screens.exitMenu);
  return screens;
}

}  // namespace content
