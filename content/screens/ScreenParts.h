#pragma once
// The builders of the single screens, called by buildGameScreens in this order (later roots lie
// on top). Each adds its root below the canvas, wires its controls and fills its entries of
// GameScreens and of TouchZone. Internal to content/screens.
#include "content/screens/GameScreens.h"

namespace content::parts {

struct Wiring {
  engine::World& world;
  engine::SceneObject& canvas;
  game::TouchZone& touchZone;
  game::LevelLoader& levelLoader;
  game::SoundControl& sound;
  game::CakeFactory& cake;
  GameScreens& screens;
};

void buildCrashOverlay(Wiring& w);
void buildRidingScreen(Wiring& w);
void buildMainMenu(Wiring& w);
void buildInstructions(Wiring& w);
void buildGarageFrame(Wiring& w);
void buildLevelSelection(Wiring& w);
void buildBoard(Wiring& w);  // inside the level selection
void buildPause(Wiring& w);
void buildSettings(Wiring& w);
void buildLevelFail(Wiring& w);
void buildLevelComplete(Wiring& w);
void buildSubmit(Wiring& w);  // on the level-complete panel
void buildGameComplete(Wiring& w);
void buildExitDialog(Wiring& w);
void buildFrameReadout(Wiring& w);
void buildDoors(Wiring& w);

}  // namespace content::parts
