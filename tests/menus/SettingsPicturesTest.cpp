// The settings pages and the frame-rate readout drawn by the real renderer at 4:3, 16:9 and
// 21:9: every control of a page lies inside the window. The 16:9 pictures are those of
// docs/screens/ (written to screens/ beside the test binary, the other shapes below it).
#include <filesystem>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "content/GameSetup.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/render/Image.h"
#include "engine/store/DataPaths.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiSystem.h"
#include "menus/Catalogue.h"
#include "menus/ControlBindings.h"
#include "menus/FrameRateReadout.h"
#include "menus/TouchZone.h"
#include "render/GlFixture.h"
#include "shared/ClassWideState.h"
#include "shared/Tags.h"
#include "store/TempFolder.h"

namespace {

// The name does double duty: it becomes the last part of the test's name and, for shapes other
// than 16x9, a folder name, so it must suit both. save() compares it with "16x9" letter for
// letter.
struct Shape {
  const char* name;
  int width;
  int height;
};

// Runs the game scene from an empty data folder of its own, so settings saved by one test never
// reach another. tz stays null when the base set-up skips or fails.
struct SettingsPictures : testgl::GlTest, ::testing::WithParamInterface<Shape> {
  TempFolder data;
  game::TouchZone* tz = nullptr;

  void SetUp() override {
    pauseLeakChecks = true;
    // The window size has to be in place before GlTest::SetUp() runs.
    width = GetParam().width;
    height = GetParam().height;
    GlTest::SetUp();
    // A skip or fatal failure inside the base SetUp() returns from that function alone, so it is
    // asked for here before world is used.
    if (IsSkipped() || HasFatalFailure()) return;
    // Set before the game is registered and its scene loaded, so that what they read and save
    // stays in the temporary folder.
    engine::setDataDirectoryOverride(data.path());
    content::registerGame(*world);
    world->loadScene(1);
    tz = world->findWithTag(game::Tags::gameController)->getComponent<game::TouchZone>();
    settle(10);
  }
  void TearDown() override {
    GlTest::TearDown();
    // The folder override and the class-wide state outlive the fixture, so both are put back for
    // whichever test runs next in this process.
    engine::setDataDirectoryOverride({});
    game::ClassWideState::resetToStartValues();
  }
  engine::Image settle(int frames, float frameTime = 0.1f) {
    for (int i = 0; i < frames; ++i) {
      // With 10 frames, frames 0 to 7 run undrawn and 8 and 9 are drawn; with 1 or 2 frames, all
      // are drawn. Drawing is therefore on again when the pixels are read.
      renderer->setDrawingEnabled(i >= frames - 2);
      world->runFrame(frameTime);
    }
    return renderer->readPixels();
  }
  void save(const engine::Image& img, const std::string& name) {
    std::filesystem::path dir = std::filesystem::path(TY_TEST_BINARY_DIR) / "screens";
    if (std::string(GetParam().name) != "16x9") dir /= GetParam().name;
    std::filesystem::create_directories(dir);
    EXPECT_TRUE(img.savePng((dir / (name + ".png")).string()));
  }
  // Allows half a pixel of rounding at the edges. The ASSERTs leave this helper alone, so a loop
  // over several controls goes on to the next one, and the path in the message tells which failed.
  void expectInWindow(const std::string& path) {
    engine::SceneObject* o = world->find(path);
    ASSERT_NE(o, nullptr) << path;
    EXPECT_TRUE(o->activeInHierarchy()) << path;
    auto rect = world->system<engine::UiSystem>().screenRectOf(*o);
    ASSERT_TRUE(rect) << path;
    EXPECT_GE(rect->min.x, -0.5f) << path;
    EXPECT_GE(rect->min.y, -0.5f) << path;
    EXPECT_LE(rect->max.x, static_cast<float>(width) + 0.5f) << path;
    EXPECT_LE(rect->max.y, static_cast<float>(height) + 0.5f) << path;
  }
  // Calls the handler directly, without a pointer or a hit test, so the path must name an existing
  // object that has a Button.
  void click(const std::string& path) {
    world->find(path)->getComponent<engine::Button>()->onClick();
  }
};

TEST_P(SettingsPictures, EachPageAndTheReadout) {
  tz->DisableAllMenu();
  world->find("Canvas/Settings")->setActive(true);
  engine::Image img = settle(2);
  save(img, "settings_audio");
  for (const char* c :
       {"TabAudio", "TabDisplay", "SoundSlider", "MusicSlider", "GhostToggle", "Back"})
    expectInWindow(std::string("Canvas/Settings/Panel/") + c);

  click("Canvas/Settings/Panel/TabDisplay");
  click("Canvas/Settings/Panel/ReadoutToggle");
  // Eight frames of 0.1 s give the readout, switched on just above, 0.8 s to gather its first
  // figures.
  img = settle(8);
  save(img, "settings_display");
  for (const char* c :
       {"FullscreenToggle", "FrameCapToggle", "QualityToggle", "ReadoutToggle", "Back"})
    expectInWindow(std::string("Canvas/Settings/Panel/") + c);

  // The controls page: a swap just made, then a key being bound.
  click("Canvas/Settings/Panel/TabControls");
  auto* bindings = game::ControlBindings::of(*world);
  ASSERT_NE(bindings, nullptr);
  click("Canvas/Settings/Panel/KeyThrottle1");
  // Press and release are queued with a frame between them, so that one frame sees the key held
  // down.
  world->input().queueKey(engine::Key::S, true);
  settle(1);
  world->input().queueKey(engine::Key::S, false);
  img = settle(3);
  save(img, "settings_controls");
  // This binding is left open on purpose: the click on PadBrake further down must take over from
  // it.
  click("Canvas/Settings/Panel/KeyLeanBack0");
  img = settle(2);
  save(img, "settings_controls_binding");
  for (const char* c : {"KeyThrottle0", "KeyThrottle1", "KeyRestart1", "PadThrottle", "PadRestart",
                        "KeysDefaults", "KeysNotice", "Back"})
    expectInWindow(std::string("Canvas/Settings/Panel/") + c);
  // A pad button being bound.
  click("Canvas/Settings/Panel/PadBrake");
  img = settle(2);
  save(img, "settings_controls_pad_binding");
  // Names the pad slot of Brake, which shows that the later click replaced the lean-back key still
  // waiting.
  EXPECT_EQ(
      bindings->listeningTo(),
      std::make_optional(std::make_pair(game::RideAction::Brake, game::ControlBindings::kPadSlot)));
  // Ends the wait for a pad button before the menus change.
  bindings->cancel();

  // The readout over the main menu and over the ride.
  tz->DisableAllMenu();
  world->find("Canvas/MainMenu")->setActive(true);
  img = settle(10);
  save(img, "frame_rate_readout");
  expectInWindow("ReadoutCanvas/Readout/Panel");
}

// The main menu and the garage in each language.
TEST_P(SettingsPictures, MainMenuAndGarageInEachLanguage) {
  // Indexed by the same number that is cast to Language, so the codes must follow the order of
  // that enum and number at least kLanguages.
  const char* codes[] = {"en", "de", "es", "fr"};
  for (int l = 0; l < game::Catalogue::kLanguages; ++l) {
    game::Catalogue::use(static_cast<game::Language>(l));
    tz->DisableAllMenu();
    world->find("Canvas/MainMenu")->setActive(true);
    tz->StartMenuAnimation();
    // 1.2 s of frames, enough for the menu's items to finish sliding in.
    save(settle(12), std::string("main_menu_") + codes[l]);
    expectInWindow("Canvas/MainMenu/Play");
    tz->DisableAllMenu();
    world->find("Canvas/PlayerSelection")->setActive(true);
    save(settle(12), std::string("garage_") + codes[l]);
    expectInWindow("Canvas/PlayerSelection/Home");
  }
  // The language is held by the class and not by the world, so it would carry over into later
  // tests.
  game::Catalogue::use(game::Language::English);
}

INSTANTIATE_TEST_SUITE_P(Shapes, SettingsPictures,
                         ::testing::Values(Shape{"4x3", 640, 480}, Shape{"16x9", 1280, 720},
                                           Shape{"21x9", 1260, 540}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
