// Every screen of the game drawn by the real renderer, at 4:3, 16:9 and 21:9: each main control
// must lie inside the window and show its own colour where it is (not hidden, not covered, not
// off screen). The pictures are written next to the test binary below screens/; the 16:9 ones
// are those of docs/screens/.
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/GameSetup.h"
#include "content/screens/ScreenKit.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Image.h"
#include "engine/store/DataPaths.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiSystem.h"
#include "game/CakeFactory.h"
#include "shared/ClassWideState.h"
#include "game/LevelData.h"
#include "shared/Tags.h"
#include "menus/TouchZone.h"
#include "props/StarAnim.h"
#include "render/GlFixture.h"
#include "store/TempFolder.h"

using namespace engine;
namespace kit = content::kit;

namespace {

struct Aspect {
  const char* name;
  int width;
  int height;
};

// What must be seen of one control: its path and the colour of its face.
struct Control {
  const char* path;
  glm::vec4 color;
};

struct ScreenPictures : testgl::GlTest, ::testing::WithParamInterface<Aspect> {
  TempFolder data;
  game::TouchZone* tz = nullptr;

  void SetUp() override {
    pauseLeakChecks = true;  // the GL driver's own allocations outlive it
    width = GetParam().width;
    height = GetParam().height;
    GlTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    setDataDirectoryOverride(data.path());
    content::registerGame(*world);
    world->loadScene(1);
    tz = world->findWithTag(game::Tags::gameController)->getComponent<game::TouchZone>();
    // The main menu's items slide in over a little under a second.
    settle(10);
  }
  void TearDown() override {
    GlTest::TearDown();
    setDataDirectoryOverride({});
    game::ClassWideState::resetToStartValues();
  }

  // Steps the frames (only the last two are drawn: the picture is the last one).
  Image settle(int frames, float frameTime = 0.1f) {
    for (int i = 0; i < frames; ++i) {
      renderer->setDrawingEnabled(i >= frames - 2);
      world->runFrame(frameTime);
    }
    return renderer->readPixels();
  }
  // Shows one screen root alone, as the menu flow leaves it.
  void show(const char* root) {
    tz->DisableAllMenu();
    world->find(root)->setActive(true);
  }
  // 16:9 pictures as screens/<name>.png (those of docs/screens), the other shapes beside them as
  // screens/<shape>/<name>.png.
  void save(const Image& img, const std::string& name) {
    std::filesystem::path dir = std::filesystem::path(TY_TEST_BINARY_DIR) / "screens";
    if (std::string(GetParam().name) != "16x9") dir /= GetParam().name;
    std::filesystem::create_directories(dir);
    EXPECT_TRUE(img.savePng((dir / (name + ".png")).string()));
  }
  // Each control lies inside the window and its face shows its colour in the middle of the band
  // above its caption.
  void expectControls(const Image& img, const std::vector<Control>& controls) {
    for (const Control& c : controls) {
      SCOPED_TRACE(c.path);
      SceneObject* o = world->find(c.path);
      ASSERT_NE(o, nullptr);
      EXPECT_TRUE(o->activeInHierarchy());
      auto rect = world->system<UiSystem>().screenRectOf(*o);
      ASSERT_TRUE(rect);
      EXPECT_GE(rect->min.x, -0.5f);
      EXPECT_GE(rect->min.y, -0.5f);
      EXPECT_LE(rect->max.x, static_cast<float>(width) + 0.5f);
      EXPECT_LE(rect->max.y, static_cast<float>(height) + 0.5f);
      const int x = static_cast<int>(rect->center().x);
      const int y = static_cast<int>(rect->min.y + rect->size().y * 0.17f);
      const glm::vec4 got = img.average(x - 1, y - 1, 3, 3) / 255.0f;
      // The faces are lit from above: between 84% and 100% of the colour.
      for (int ch = 0; ch < 3; ++ch)
        EXPECT_NEAR(got[ch], c.color[ch] * 0.92f, 0.14f)
            << "channel " << ch << " at " << x << "," << y;
    }
  }
  static float redness(const Image& img) {
    const glm::vec4 a = img.average(0, 0, img.width(), img.height());
    return (a.r - a.g) / 255.0f;
  }
};

TEST_P(ScreenPictures, EveryScreenShowsItsControlsWhereTheyBelong) {
  Image img = settle(2);
  save(img, "main_menu");
  expectControls(img, {{"Canvas/MainMenu/Play", kit::kGreen},
                       {"Canvas/MainMenu/Instructions", kit::kBlue},
                       {"Canvas/MainMenu/Settings", kit::kSteel},
                       {"Canvas/MainMenu/Corner/Rate", kit::kOrange},
                       {"Canvas/MainMenu/Quit", kit::kRed}});

  tz->DisplayExitMenu();
  img = settle(2);
  save(img, "quit_dialogue");
  expectControls(img, {{"Canvas/ExitMenu/Panel/Stay", kit::kGreen},
                       {"Canvas/ExitMenu/Panel/Quit", kit::kRed}});

  show("Canvas/Instructions");
  tz->instructionsPlay->setActive(false);
  img = settle(2);
  save(img, "instructions_1");
  expectControls(img, {{"Canvas/Instructions/Panel/Home", kit::kSteel},
                       {"Canvas/Instructions/Panel/Right", kit::kOrange}});
  tz->instructionsHome->setActive(false);
  tz->instructionsPlay->setActive(true);
  world->find("Canvas/Instructions/Panel/Right")->getComponent<Button>()->onClick();
  img = settle(2);
  save(img, "instructions_2");
  expectControls(img, {{"Canvas/Instructions/Panel/Play", kit::kGreen},
                       {"Canvas/Instructions/Panel/Left", kit::kOrange}});

  show("Canvas/Settings");
  img = settle(2);
  save(img, "settings");
  expectControls(img, {{"Canvas/Settings/Panel/Back", kit::kGreen},
                       {"Canvas/Settings/Panel/SoundSlider", kit::kOrange},
                       {"Canvas/Settings/Panel/MusicSlider", kit::kOrange}});

  show("Canvas/PlayerSelection");
  img = settle(2);
  save(img, "garage_screen");
  expectControls(img, {{"Canvas/PlayerSelection/Home", kit::kSteel}});

  show("Canvas/LevelSelection");
  img = settle(10);  // the buttons pop in one after another
  save(img, "level_selection_1");
  expectControls(img, {{"Canvas/LevelSelection/LevelSet1/Level1", kit::kBlue},
                       {"Canvas/LevelSelection/RightArrow", kit::kOrange},
                       {"Canvas/LevelSelection/Back", kit::kSteel}});
  // A locked level is dark under its padlock.
  {
    auto rect = world->system<UiSystem>().screenRectOf(
        *world->find("Canvas/LevelSelection/LevelSet1/Level2"));
    ASSERT_TRUE(rect);
    const glm::vec4 locked =
        img.average(static_cast<int>(rect->min.x + 6), static_cast<int>(rect->center().y), 3, 3);
    EXPECT_LT(locked.b, 90.0f);
  }
  world->find("Canvas/LevelSelection/RightArrow")->getComponent<Button>()->onClick();
  img = settle(10);
  save(img, "level_selection_2");
  expectControls(img, {{"Canvas/LevelSelection/LeftArrow", kit::kOrange}});

  // The riding screen over level 1, the bike at the start.
  game::TouchZone::bInstructionsDisplayed = true;
  game::CakeFactory::iCurrentLevel = 0;
  tz->DisableAllMenu();
  world->findWithTag(game::Tags::cake)->getComponent<game::LevelData>()->LoadLevel();
  tz->ClickLevel();
  settle(40, 1.0f / 60.0f);
  tz->PressAccelerate();  // a few seconds into the ride
  img = settle(150, 1.0f / 60.0f);
  tz->ReleaseAccelerate();
  save(img, "riding");
  const float ridingRedness = redness(img);
  expectControls(img, {{"Canvas/InGame/Pause", kit::kSteel},
                       {"Canvas/InGame/Restart", kit::kOrange},
                       {"Canvas/InGame/LeanBack", kit::kBlue},
                       {"Canvas/InGame/LeanFront", kit::kBlue},
                       {"Canvas/InGame/Brake", kit::kRed},
                       {"Canvas/InGame/Throttle", kit::kGreen}});

  world->find("Canvas/Crashed")->setActive(true);
  img = settle(2);
  save(img, "crash");
  EXPECT_GT(redness(img), ridingRedness + 0.03f);

  show("Canvas/Pause");
  img = settle(2);
  save(img, "pause");
  expectControls(img, {{"Canvas/Pause/Panel/Resume", kit::kGreen},
                       {"Canvas/Pause/Panel/Restart", kit::kOrange},
                       {"Canvas/Pause/Panel/Settings", kit::kSteel},
                       {"Canvas/Pause/Panel/Home", kit::kBlue}});

  show("Canvas/LevelFail");
  img = settle(2);
  save(img, "level_failed");
  expectControls(img, {{"Canvas/LevelFail/Panel/Restart", kit::kGreen},
                       {"Canvas/LevelFail/Panel/Home", kit::kSteel},
                       {"Canvas/LevelFail/Panel/Garage", kit::kOrange}});

  game::StarAnim::iStars = 2;
  show("Canvas/LevelComplete");
  img = settle(12);  // the earned stars grow in
  save(img, "level_complete");
  expectControls(img, {{"Canvas/LevelComplete/Panel/Next", kit::kGreen},
                       {"Canvas/LevelComplete/Panel/Restart", kit::kOrange},
                       {"Canvas/LevelComplete/Panel/Home", kit::kSteel},
                       {"Canvas/LevelComplete/Panel/Garage", kit::kBlue}});

  tz->DisplayGameComplete();
  img = settle(2);
  save(img, "game_complete");
  expectControls(img, {{"Canvas/GameComplete/Panel/Home", kit::kGreen}});

  // The doors meet in the middle: both halves of the window are door.
  show("Canvas/MainMenu");
  tz->startRoutine(tz->ExampleTrans());
  img = settle(14, 1.0f / 60.0f);
  save(img, "doors");
  for (float fx : {0.1f, 0.45f, 0.55f, 0.9f}) {
    const int y = height / 3;
    const glm::vec4 door = img.average(static_cast<int>(fx * width) - 1, y, 3, 3) / 255.0f;
    EXPECT_NEAR(door.b - door.r, 0.05f, 0.08f) << fx;  // steel: a touch of blue
    EXPECT_GT(door.g, 0.25f) << fx;
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, ScreenPictures,
                         ::testing::Values(Aspect{"4x3", 640, 480}, Aspect{"16x9", 1280, 720},
                                           Aspect{"21x9", 1260, 540}),
                         [](const auto& info) { return std::string(info.param.name); });

struct LoadingPicture : testgl::GlTest {
  void SetUp() override {
    pauseLeakChecks = true;  // the GL driver's own allocations outlive it
    width = 1280;
    height = 720;
    GlTest::SetUp();
  }
};

// The start-up scene's loading picture, before the game scene takes over.
TEST_F(LoadingPicture, ShowsTheNameAndABar) {
  TempFolder data;
  setDataDirectoryOverride(data.path());
  content::registerGame(*world);
  world->loadScene(0);
  world->runFrame(1.0f / 60.0f);
  Image img = renderer->readPixels();
  setDataDirectoryOverride({});
  ASSERT_FALSE(img.empty());
  const std::filesystem::path dir = std::filesystem::path(TY_TEST_BINARY_DIR) / "screens";
  std::filesystem::create_directories(dir);
  EXPECT_TRUE(img.savePng((dir / "loading.png").string()));
  const glm::vec4 corner = img.average(2, 2, 4, 4) / 255.0f;
  EXPECT_LT(corner.r, 0.25f);  // the dark evening backdrop
  auto bar = world->system<UiSystem>().screenRectOf(*world->find("Canvas/Loading/Bar"));
  ASSERT_TRUE(bar);
  EXPECT_GT(bar->size().x, 0.2f * static_cast<float>(width));
}

}  // namespace
