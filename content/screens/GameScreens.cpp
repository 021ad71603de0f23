#include "content/screens/GameScreens.h"

#include "content/screens/ScreenParts.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiRoot.h"
#include "menus/TouchZone.h"

namespace content {

namespace {

// The menus that may show the banner keep the strip along the top edge for it: the screen's
// rectangle ends below it, so nothing the player must read or press lies under the banner at
// any aspect. Full-screen shades on the screen still reach the top edge.
void keepBannerStrip(engine::SceneObject* screen, float strip) {
  if (!screen) return;
  auto* rect = screen->getComponent<engine::UiRect>();
  if (!rect) return;
  rect->anchor = rect->pivot = {0.5f, 0.0f};
  rect->size.y -= strip;
  for (engine::Transform* child : screen->transform().children()) {
    engine::SceneObject& c = child->gameObject();
    auto* shade = c.getComponent<engine::UiRect>();
    if (!shade || !shade->stretchHeight || !c.getComponent<engine::Sprite>()) continue;
    shade->anchor = shade->pivot = {0.5f, 0.0f};
    shade->size.y += strip;
  }
}

}  // namespace

GameScreens buildGameScreens(engine::World& world, game::TouchZone& touchZone,
                             game::LevelLoader& levelLoader, game::SoundControl& sound,
                             game::CakeFactory& cake, float bannerStrip) {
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
  parts::buildBoard(w);
  parts::buildPause(w);
  parts::buildSettings(w);
  parts::buildLevelFail(w);
  parts::buildLevelComplete(w);
  parts::buildSubmit(w);
  parts::buildGameComplete(w);
  parts::buildExitDialog(w);
  parts::buildFrameReadout(w);
  parts::buildDoors(w);
  if (bannerStrip > 0.0f)
    for (engine::SceneObject* menu :
         {screens.mainMenu, screens.exitMenu, screens.instructions, screens.settings,
          screens.levelSelection, screens.pause, screens.levelFail, screens.levelComplete,
          screens.gameComplete})
      keepBannerStrip(menu, bannerStrip);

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
