#include "content/scenes/GameScene.h"

#include "content/camera/CameraContent.h"
#include "content/scenery/YardScenery.h"
#include "content/scenes/SoundRig.h"
#include "content/screens/TitleScreen.h"
#include "engine/core/World.h"
#include "game/CakeFactory.h"
#include "game/ClassWideState.h"
#include "game/Tags.h"
#include "menus/TouchZone.h"
#include "progress/PlayerPrefsData.h"
#include "progress/SaveOnExit.h"

namespace content {

void buildGameScene(engine::World& world) {
  // A second game in the same process (tests, the headless driver) starts like a fresh program.
  game::ClassWideState::resetToStartValues();

  // The saved progress loads first, on the spot, so that every behaviour of the scene finds the
  // money and the volume levels in place when it starts.
  engine::SceneObject& gameState = world.createObject("GameState");
  gameState.setTag(game::Tags::cake);
  game::PlayerPrefsData::createOn(gameState);
  gameState.addComponent<game::SaveOnExit>();
  gameState.addComponent<game::CakeFactory>();

  engine::SceneObject& controller = world.createObject("GameController");
  controller.setTag(game::Tags::gameController);
  controller.addComponent<game::TouchZone>();

  game::SoundControl& sound = buildSoundRig(world);
  buildYardScenery(world);
  buildCameraContent(world);
  buildTitleScreen(world, sound);
}

}  // namespace content
