// The best times on the screens, drawn by the real renderer at 16:9 from a real ride of level 11
// (its stored winning run ridden again): the checkpoint gap on the riding screen, NEW BEST on
// the level-complete screen and the times under the level selection's stars. The pictures go
// to screens/ beside the test binary (those of docs/screens/).
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "content/GameSetup.h"
#include "content/screens/ScreenKit.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Image.h"
#include "engine/store/DataPaths.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiSystem.h"
#include "game/CakeFactory.h"
#include "game/LevelData.h"
#include "menus/TouchZone.h"
#include "progress/SaveKeys.h"
#include "render/GlFixture.h"
#include "replay/BestTimeBoard.h"
#include "replay/BestTimes.h"
#include "replay/RunArchive.h"
#include "replay/RunRecorder.h"
#include "shared/ClassWideState.h"
#include "shared/Tags.h"
#include "store/TempFolder.h"

namespace {

using game::SaveKeys;

// Rides a stored run again inside the real game and renderer, saves pictures of the screens on the
// way and checks that the time labels stay inside their controls. The test writes an earlier save
// into a temporary data folder first, and only then calls startGame, so the game starts with those
// times. From there everything moves through runFrame, with drawing switched on just around the
// frames that are read back. Several game flags are static and outlive the world, so TearDown puts
// them back for the next test.
struct BestTimePictures : testgl::GlTest {
  TempFolder data;
  game::TouchZone* tz = nullptr;

  void SetUp() override {
    pauseLeakChecks = true;
    width = 1280;
    height = 720;
    GlTest::SetUp();
    // The base SetUp may skip or fail the test; nothing below it runs then, and the data folder
    // stays as it was.
    if (IsSkipped() || HasFatalFailure()) return;
    engine::setDataDirectoryOverride(data.path());
  }
  // The base goes down while the override still holds, so a write made during shutdown would land
  // in the temporary folder.
  void TearDown() override {
    GlTest::TearDown();
    engine::setDataDirectoryOverride({});
    game::ClassWideState::resetToStartValues();
  }
  void startGame() {
    content::GameSettings settings;
    settings.adsEnabled = false;
    content::registerGame(*world, settings);
    world->loadScene(1);
    // The pointer belongs to the loaded scene, so it is looked up after loadScene. The ten frames
    // that follow give the menu one second of game time.
    tz = world->findWithTag(game::Tags::gameController)->getComponent<game::TouchZone>();
    settle(10);
  }
  // Runs the frames but draws just the last two, then reads the picture back: with 10 frames, i =
  // 8 and i = 9 are drawn. Drawing is left switched on afterwards.
  engine::Image settle(int frames, float frameTime = 0.1f) {
    for (int i = 0; i < frames; ++i) {
      renderer->setDrawingEnabled(i >= frames - 2);
      world->runFrame(frameTime);
    }
    return renderer->readPixels();
  }
  void save(const engine::Image& img, const std::string& name) {
    const std::filesystem::path dir = std::filesystem::path(TY_TEST_BINARY_DIR) / "screens";
    std::filesystem::create_directories(dir);
    EXPECT_TRUE(img.savePng((dir / (name + ".png")).string()));
  }
  // The label's rectangle lies inside its parent control's rectangle.
  void expectInside(const char* labelPath, const char* controlPath) {
    // The comparison is horizontal, with half a pixel of slack for rounding at each end.
    auto& ui = world->system<engine::UiSystem>();
    auto label = ui.screenRectOf(*world->find(labelPath));
    auto control = ui.screenRectOf(*world->find(controlPath));
    ASSERT_TRUE(label && control) << labelPath;
    EXPECT_GE(label->min.x, control->min.x - 0.5f) << labelPath;
    EXPECT_LE(label->max.x, control->max.x + 0.5f) << labelPath;
  }
};

TEST_F(BestTimePictures, CheckpointGapNewBestAndTheLevelSelectionTimes) {
  std::string error;
  const auto stored = replay::RunArchive::load(
      std::filesystem::path(TY_SOURCE_DIR) / "content/runs/level-11.tyrun", error);
  ASSERT_TRUE(stored.has_value()) << error;
  {
    // An earlier save: levels 1 to 11 open, some stars and times, a slower best on level 11.
    engine::KeyValueStore before;
    before.open(data / engine::KeyValueStore::kFileName);
    before.setInt(SaveKeys::iUnlockedLevels, 12);
    const float times[] = {21.48f, 25.02f, 31.7f, 28.33f, 40.9f,
                           36.15f, 44.01f, 39.5f, 47.25f, 52.8f};
    for (int level = 0; level < 10; ++level) {
      before.setInt(SaveKeys::levelStarCount(level), 1 + level % 3);
      before.setFloat(SaveKeys::bestTime(level), times[level]);
    }
    // Index 10 is level 11. A stored finish of 30 s would give a best of 34 s and a split of 16.5
    // s, so the ride has a slower time to beat.
    before.setFloat(SaveKeys::bestTime(10), stored->finishTime + 4.0f);
    before.setFloat(SaveKeys::bestSplit(10), stored->finishTime * 0.5f + 1.5f);
    // Flushed inside its own scope, so the file is written and this store gone before the game
    // starts.
    before.flush();
  }
  startGame();
  auto* board = world->findWithTag(game::Tags::cake)->getComponent<replay::BestTimeBoard>();
  game::TouchZone::bInstructionsDisplayed = true;
  tz->DisableAllMenu();
  // As a level button would, in the input step of a frame; then the stored run's inputs frame
  // by frame, drawing only around the picture of the checkpoint gap.
  world->atNextFrame(engine::World::FramePoint::Input, [this] {
    game::CakeFactory::iCurrentLevel = 10;
    world->findWithTag(game::Tags::cake)->getComponent<game::LevelData>()->LoadLevel();
    tz->ClickLevel();
  });
  renderer->setDrawingEnabled(false);
  auto* recorder = world->findWithTag(game::Tags::cake)->getComponent<replay::RunRecorder>();
  // Waits up to 300 frames, five seconds of game time, for the recorder to count the run's start;
  // replaying inputs earlier would shift them against the ride.
  for (int i = 0; i < 300 && recorder->runStarts() == 0; ++i) world->runFrame(1.0f / 60.0f);
  ASSERT_EQ(recorder->runStarts(), 1);
  size_t pictureFrame = 0;
  for (size_t f = 1; f < stored->frames.size() && !game::CakeFactory::bLevelComplete; ++f) {
    const replay::RunInput& in = stored->frames[f].input;
    // All four controls are rewritten before each frame, so one that the recorded frame lacks is
    // let go.
    tz->bAccelerate = in.has(replay::RunInput::kAccelerate);
    tz->bBrake = in.has(replay::RunInput::kBrake);
    tz->bFlipBack = in.has(replay::RunInput::kFlipBack);
    tz->bFlipFront = in.has(replay::RunInput::kFlipFront);
    // Zero means no split seen yet. A split first seen at f = 500 puts the picture at 512, and
    // drawing is on for 511 and 512 alone.
    if (pictureFrame == 0 && board->runSplit()) pictureFrame = f + 12;
    renderer->setDrawingEnabled(pictureFrame != 0 && f + 1 >= pictureFrame && f <= pictureFrame);
    // The recorded frame time, not a fixed one, keeps the ride in step with the stored run.
    world->runFrame(stored->frames[f].deltaTime);
    if (f == pictureFrame) {
      save(renderer->readPixels(), "riding_checkpoint_split");
      expectInside("Canvas/InGame/Split/Gap", "Canvas/InGame/Split");
      expectInside("Canvas/InGame/BestTime/Value", "Canvas/InGame/BestTime");
      EXPECT_TRUE(world->find("Canvas/InGame/Split")->activeInHierarchy());
    }
  }
  ASSERT_NE(pictureFrame, 0u) << "the ride reached the checkpoint";
  // The last replayed input would otherwise stay held through the finish and the menus.
  tz->bAccelerate = tz->bBrake = tz->bFlipBack = tz->bFlipFront = false;
  ASSERT_TRUE(game::CakeFactory::bLevelComplete)
      << "crashed " << game::CakeFactory::bLevelFail << " at x "
      << world->find("TheBike(Clone)/Body")->transform().position().x;
  engine::Image img;
  renderer->setDrawingEnabled(false);
  // At most 600 frames, 20 seconds of game time, for the screen to open.
  for (int i = 0; i < 600 && !world->find("Canvas/LevelComplete")->activeInHierarchy(); ++i)
    world->runFrame(1.0f / 30.0f);
  img = settle(50, 1.0f / 30.0f);  // the stars and the stamp
  ASSERT_TRUE(world->find("Canvas/LevelComplete")->activeInHierarchy());
  EXPECT_TRUE(board->lastRunWasBest());
  save(img, "level_complete_new_best");
  expectInside("Canvas/LevelComplete/Panel/NewBest/Text", "Canvas/LevelComplete/Panel/NewBest");

  tz->DisableAllMenu();
  world->find("Canvas/LevelSelection")->setActive(true);
  img = settle(10);
  save(img, "level_selection_best_times");
  // This is times[0] from the earlier save, 21.48 s, as minutes, seconds and hundredths.
  EXPECT_EQ(world->find("Canvas/LevelSelection/LevelSet1/Level1/BestTime")
                ->getComponent<engine::Label>()
                ->text,
            "00:21.48");
  world->find("Canvas/LevelSelection/RightArrow")->getComponent<engine::Button>()->onClick();
  img = settle(10);
  save(img, "level_selection_best_times_2");
}

}  // namespace
