#include "content/scenes/GameScene.h"

#include "ads/AdConfig.h"
#include "ads/AdRequests.h"
#include "content/GameSetup.h"
#include "content/bike/BikeTemplate.h"
#include "content/camera/CameraContent.h"
#include "content/garage/GarageContent.h"
#include "content/level/LevelRig.h"
#include "content/obstacles/ObstacleTemplates.h"
#include "content/scenery/YardScenery.h"
#include "content/scenes/GameValues.h"
#include "content/scenes/SoundRig.h"
#include "content/screens/GameScreens.h"
#include "content/sounds/SoundLibrary.h"
#include "engine/ads/AdService.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "game/CakeFactory.h"
#include "game/LevelContent.h"
#include "menus/Catalogue.h"
#include "menus/ControlBindings.h"
#include "menus/DisplayChoices.h"
#include "menus/LevelLoader.h"
#include "menus/PadFeedback.h"
#include "menus/SaveDamageNotice.h"
#include "menus/SaveFailureNotice.h"
#include "menus/TouchZone.h"
#include "menus/TranslatedLabel.h"
#include "progress/PlayerPrefsData.h"
#include "progress/SaveOnExit.h"
#include "replay/BestTimeBoard.h"
#include "replay/GhostRider.h"
#include "replay/RunRecorder.h"
#include "shared/ClassWideState.h"
#include "shared/Tags.h"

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
  game::CakeFactory& cake = gameState.addComponent<game::CakeFactory>();
  // Each level's stars are worth three ratings: every star collected rates 3.
  cake.iMaxCoinsPerLevel.assign(game::LevelContent::kStarsPerLevel.begin(),
                                game::LevelContent::kStarsPerLevel.end());
  engine::SceneObject& bikeTemplate = buildBikeTemplate(world);
  const LevelRig rig =
      buildLevelRig(world, gameState, buildObstacleTemplates(world), &bikeTemplate);
  gameState.addComponent<replay::RunRecorder>();
  auto& ghost = gameState.addComponent<replay::GhostRider>();
  auto& bestTimes = gameState.addComponent<replay::BestTimeBoard>();

  // The menu flow and the level selection, with the door sound of the screen wipes.
  engine::SceneObject& controller = world.createObject("GameController");
  controller.setTag(game::Tags::gameController);
  game::TouchZone& touchZone = controller.addComponent<game::TouchZone>();
  game::LevelLoader& levelLoader = controller.addComponent<game::LevelLoader>();
  controller.addComponent<game::DisplayChoices>();
  controller.addComponent<game::ControlBindings>();
  controller.addComponent<game::PadFeedback>();
  touchZone.doorWipe.tranSound =
      &controller.addComponent<engine::AudioSource>(sounds::soundLibrary().find("door_slide"));

  game::SoundControl& sound = buildSoundRig(world);
  buildYardScenery(world, &bikeTemplate);
  buildCameraContent(world);

  // The advertising service, once for the program, and the placements on the main camera.
  engine::AdService& ads = game::AdRequests::SetUp(world, gameSettings().adsEnabled);
  // The ads' copy, countdown and messages in the player's language.
  ads.setTranslator([](std::string_view english) { return game::Catalogue::tr(english); });

  const float bannerStrip =
      game::AdRequests::IsOff() ? 0.0f : game::AdConfig::Settings(true).bannerHeight;
  // The player's language (or the system's), before any text is shown.
  game::Catalogue::applySaved(world);
  GameScreens screens = buildGameScreens(world, touchZone, levelLoader, sound, cake, bannerStrip);
  placeLevelSliders(screens, rig.levelProgress, rig.levelCheckpoint);
  wireBestTimes(screens, bestTimes);
  ghost.raceBox = screens.ridingRaceBox;
  ghost.raceLabel = screens.ridingRaceLabel;
  wireCameraControls(world, screens);
  buildGarageContent(world, screens, touchZone);
  // Every label of the screens shows its text in the language in use.
  if (screens.canvas) game::TranslatedLabel::attachAll(*screens.canvas);
  // Tells the player once, on the main menu, when the save could not be read as it was.
  if (screens.mainMenu) game::SaveDamageNotice::attachTo(*screens.mainMenu);
  // And on any screen, once, when its progress cannot be saved.
  game::SaveFailureNotice::build(world);

  // The values scripts and tests read by name.
  registerGameValues(world);
}

}  // namespace content
