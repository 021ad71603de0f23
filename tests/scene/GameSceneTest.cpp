// The game as a player starts it, headless: the start-up scene hands over to the game scene,
// whose behaviours find each other, load the saved progress and play the menu music.
#include <gtest/gtest.h>

#include "content/GameSetup.h"
#include "engine/ads/AdService.h"
#include "engine/app/HeadlessDriver.h"
#include "engine/audio/AudioSource.h"
#include "engine/store/DataPaths.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiSystem.h"
#include "shared/ClassWideState.h"
#include "shared/Tags.h"
#include "sound/SoundControl.h"
#include "store/TempFolder.h"

using namespace engine;

namespace {

struct GameStart : ::testing::Test {
  TempFolder data;
  std::unique_ptr<World> world;
  std::unique_ptr<HeadlessDriver> driver;

  void SetUp() override {
    game::ClassWideState::resetToStartValues();
    setDataDirectoryOverride(data.path());
    start();
  }
  void TearDown() override { setDataDirectoryOverride({}); }

  void start() {
    driver.reset();
    world = std::make_unique<World>();
    world->screen() = {1280, 720};
    content::registerGame(*world);
    driver = std::make_unique<HeadlessDriver>(*world);
    driver->setControlLocator(
        [this](const SceneObject& o) { return world->system<UiSystem>().screenCenterOf(o); });
    world->loadScene(0);
    ASSERT_TRUE(driver->stepUntil([&] { return world->activeSceneName() == "Game"; }, 10));
    driver->step(2);
  }
  // A screen change: the doors close, hold and open again.
  static constexpr int kWipeFrames = 40;
  void openSettings() {
    ASSERT_TRUE(driver->click("Canvas/MainMenu/Settings"));
    driver->step(kWipeFrames);
    ASSERT_TRUE(world->find("Canvas/Settings")->activeSelf());
  }
  game::SoundControl& sound() {
    return *world->findWithTag(game::Tags::sound)->getComponent<game::SoundControl>();
  }
};

}  // namespace

TEST_F(GameStart, UniqueTaggedObjectsAndMenuMusicOnAFirstRun) {
  for (auto tag :
       {game::Tags::cake, game::Tags::gameController, game::Tags::sound, game::Tags::mainCamera})
    EXPECT_EQ(world->findAllWithTag(tag).size(), 1u) << tag;
  game::SoundControl& s = sound();
  ASSERT_NE(s.menuBGM.get(), nullptr);
  EXPECT_TRUE(s.menuBGM->isPlaying());
  // The music starts at a fifth of the first-run level and comes up to it once the main menu's
  // items have come in.
  EXPECT_FLOAT_EQ(s.menuBGM->volume(), 1.0f);
  EXPECT_FALSE(s.gameBGM->isPlaying());
  EXPECT_FLOAT_EQ(game::SoundControl::fSoundLevel, 1.0f);
}

TEST_F(GameStart, TheMusicLevelSetInTheSettingsIsKeptAfterQuit) {
  // Open the settings, drag the music slider to its left end, go back and quit with the
  // on-screen buttons.
  openSettings();
  auto left =
      world->system<UiSystem>().screenCenterOf(*world->find("Canvas/Settings/Panel/MusicSlider"));
  ASSERT_TRUE(left);
  driver->pointer(1, PointerPhase::Down, *left);
  driver->step();
  driver->pointer(1, PointerPhase::Move, *left - glm::vec2(400, 0));
  driver->step();
  driver->pointer(1, PointerPhase::Up, *left - glm::vec2(400, 0));
  driver->step();
  EXPECT_FLOAT_EQ(game::SoundControl::fMusicLevel, 0.0f);
  EXPECT_FLOAT_EQ(sound().menuBGM->volume(), 0.0f);
  ASSERT_TRUE(driver->click("Canvas/Settings/Panel/Back"));
  driver->step(kWipeFrames);
  // Going home shows an interstitial a moment later: the player closes it first.
  driver->step(30);
  if (auto* ads = AdService::instance()) ads->closeInterstitial();
  ASSERT_TRUE(driver->click("Canvas/MainMenu/Quit"));
  driver->step();
  ASSERT_TRUE(driver->click("Canvas/ExitMenu/Panel/Quit"));
  EXPECT_TRUE(world->quitRequested());

  // A new run of the program reads the level back from the saved file.
  game::ClassWideState::resetToStartValues();
  start();
  EXPECT_FLOAT_EQ(game::SoundControl::fMusicLevel, 0.0f);
  EXPECT_FLOAT_EQ(game::SoundControl::fSoundLevel, 1.0f);
}

TEST_F(GameStart, LevelsSetBeforeTheWindowClosesAreKeptToo) {
  openSettings();
  SceneObject* slider = world->find("Canvas/Settings/Panel/SoundSlider");
  ASSERT_NE(slider, nullptr);
  auto at = world->system<UiSystem>().screenCenterOf(*slider);
  ASSERT_TRUE(at);
  driver->pointer(1, PointerPhase::Down, *at);
  driver->step();
  driver->pointer(1, PointerPhase::Move, *at - glm::vec2(400, 0));
  driver->step();
  driver->pointer(1, PointerPhase::Up, *at - glm::vec2(400, 0));
  driver->step();
  ASSERT_FLOAT_EQ(game::SoundControl::fSoundLevel, 0.0f);
  // No Quit button: the game simply ends (the window's close button).
  game::ClassWideState::resetToStartValues();
  start();
  EXPECT_FLOAT_EQ(game::SoundControl::fSoundLevel, 0.0f);
}
