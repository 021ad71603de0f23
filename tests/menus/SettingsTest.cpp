// The settings screen as the player uses it: each choice is saved the moment it changes, comes
// back after a restart, and a damaged entry loads as its default.
#include <gtest/gtest.h>

#include "engine/app/DisplaySettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "menus/FrameRateReadout.h"
#include "menus/MenuFixture.h"
#include "progress/SaveKeys.h"

namespace menus_test {
namespace {

using game::SaveKeys;

// Adds to the menu fixture what a settings test needs: clicks by path, captions, a second look at
// the save file and a restart in the middle of a test.
class Settings : public MenuFixture {
 protected:
  // The game closed and started again on the same data folder.
  void restart() {
    // The fixture object itself lives on, and with it the data folder, so the new game finds what
    // the old one saved. Pointers into the old world must be fetched again afterwards, as the
    // display test does.
    TearDown();
    SetUp();
  }
  void click(std::string_view path) {
    auto* b = object(path).getComponent<engine::Button>();
    ASSERT_NE(b, nullptr) << path;
    // The button is looked up now but its handler runs inside the next frame, as a real click
    // would. The pointer is captured by value because b is gone once this helper returns.
    inNextFrame([b] { b->onClick(); });
  }
  // Reads the first label at or below the object; an object without one gives an empty string, so
  // a comparison fails instead of crashing.
  std::string caption(std::string_view path) {
    auto* l = object(path).getComponentInChildren<engine::Label>();
    return l ? l->text : "";
  }
  // What a fresh look at the file says, without the game's copy in memory.
  int32_t savedInt(std::string_view key, int32_t fallback) {
    // A store of its own reads the file from disk, so a value that was set but not yet written
    // shows up as the fallback. Callers pass a fallback that differs from the value they expect:
    // -2 for the frame cap, where -1 already means the display's refresh.
    engine::KeyValueStore store;
    store.open(data.path() / engine::KeyValueStore::kFileName);
    return store.getInt(key, fallback);
  }
  void openSettings() {
    inNextFrame([this] { tz->ClickSettings(); });
    // The settings screen is reached through the door animation, so it is checked once that is
    // over.
    waitForDoors();
    ASSERT_TRUE(shown("Canvas/Settings"));
  }
};

TEST_F(Settings, TheFrameRateReadoutIsSavedAtOnceAndSurvivesARestart) {
  EXPECT_FALSE(shown("ReadoutCanvas/Readout/Panel")) << "off by default";
  openSettings();
  click("Canvas/Settings/Panel/TabDisplay");
  EXPECT_EQ(caption("Canvas/Settings/Panel/ReadoutToggle"), "HIDDEN");
  click("Canvas/Settings/Panel/ReadoutToggle");
  EXPECT_EQ(caption("Canvas/Settings/Panel/ReadoutToggle"), "SHOWN");
  EXPECT_EQ(savedInt(SaveKeys::iFrameReadout, -1), 1) << "saved before the screen is left";
  driver->step(40);  // over half a second of frames
  ASSERT_TRUE(shown("ReadoutCanvas/Readout/Panel"));
  const std::string line =
      object("ReadoutCanvas/Readout/Panel/Text").getComponent<engine::Label>()->text;
  // A steady 60 frames a second gives 1000 / 60 = 16.67 ms, shown with one decimal.
  EXPECT_EQ(line, "60 FPS  16.7 ms");

  restart();
  driver->step(2);
  EXPECT_TRUE(shown("ReadoutCanvas/Readout/Panel"));
  openSettings();
  click("Canvas/Settings/Panel/TabDisplay");
  EXPECT_EQ(caption("Canvas/Settings/Panel/ReadoutToggle"), "SHOWN");
  click("Canvas/Settings/Panel/ReadoutToggle");
  EXPECT_EQ(savedInt(SaveKeys::iFrameReadout, -1), 0);
  // Lets the running readout notice the change; the save above was already checked before these
  // frames.
  driver->step(2);
  EXPECT_FALSE(shown("ReadoutCanvas/Readout/Panel"));
}

// Writes numbers outside the range of both entries: the readout is saved as 0 or 1, and 9 matches
// no quality. The other entries are left out, so the test covers missing ones as well.
class DamagedSettings : public Settings {
  void prepareStore() override {
    writeStore([](engine::KeyValueStore& s) {
      s.setInt(SaveKeys::iFrameReadout, 7);
      s.setInt(SaveKeys::iQuality, 9);
    });
  }
};

TEST_F(DamagedSettings, ADamagedEntryLoadsAsItsDefault) {
  driver->step(2);
  EXPECT_FALSE(shown("ReadoutCanvas/Readout/Panel"));
  const auto& display = world->system<engine::DisplaySettings>();
  EXPECT_EQ(display.frameCap, -1) << "the display's refresh";
  EXPECT_FALSE(display.fullscreen);
  EXPECT_FALSE(display.windowSize.has_value());
  EXPECT_EQ(display.quality, engine::RenderQuality::Auto);
  openSettings();
  click("Canvas/Settings/Panel/TabDisplay");
  EXPECT_EQ(caption("Canvas/Settings/Panel/ReadoutToggle"), "HIDDEN");
  EXPECT_EQ(caption("Canvas/Settings/Panel/FrameCapToggle"), "DISPLAY RATE");
  EXPECT_EQ(caption("Canvas/Settings/Panel/FullscreenToggle"), "OFF");
  EXPECT_EQ(caption("Canvas/Settings/Panel/QualityToggle"), "AUTO");
}

TEST_F(Settings, EachPageShowsItsOwnControls) {
  openSettings();
  const char* audio[] = {"SoundSlider", "MusicSlider", "GhostToggle"};
  const char* display[] = {"FullscreenToggle", "FrameCapToggle", "QualityToggle", "ReadoutToggle"};
  // The two pages exclude each other, so one flag settles both lists: what is expected of the
  // audio controls is the opposite for the display ones. Back belongs to both pages.
  auto expectPage = [&](bool audioShown) {
    for (const char* c : audio)
      EXPECT_EQ(shown(std::string("Canvas/Settings/Panel/") + c), audioShown) << c;
    for (const char* c : display)
      EXPECT_EQ(shown(std::string("Canvas/Settings/Panel/") + c), !audioShown) << c;
    EXPECT_TRUE(shown("Canvas/Settings/Panel/Back"));
  };
  expectPage(true);
  click("Canvas/Settings/Panel/TabDisplay");
  expectPage(false);
  click("Canvas/Settings/Panel/TabAudio");
  expectPage(true);
}

TEST_F(Settings, DisplayChoicesAreAppliedAtOnceSavedAndComeBackAfterARestart) {
  openSettings();
  click("Canvas/Settings/Panel/TabDisplay");
  auto* display = &world->system<engine::DisplaySettings>();
  click("Canvas/Settings/Panel/FullscreenToggle");
  EXPECT_TRUE(display->fullscreen) << "asked of the window at once";
  EXPECT_EQ(caption("Canvas/Settings/Panel/FullscreenToggle"), "ON");
  EXPECT_EQ(savedInt(SaveKeys::iFullscreen, -1), 1);
  // Starts from DISPLAY RATE, the default, so six clicks go once round the choices and the seventh
  // shows the wrap to 30 FPS. That last value is the one checked in the file and after the
  // restart.
  const char* caps[] = {"30 FPS", "60 FPS",       "120 FPS", "144 FPS",
                        "NO CAP", "DISPLAY RATE", "30 FPS"};
  for (const char* cap : caps) {
    click("Canvas/Settings/Panel/FrameCapToggle");
    EXPECT_EQ(caption("Canvas/Settings/Panel/FrameCapToggle"), cap);
  }
  EXPECT_EQ(display->frameCap, 30);
  EXPECT_EQ(savedInt(SaveKeys::iFrameCap, -2), 30);
  EXPECT_EQ(display->quality, engine::RenderQuality::Auto) << "the default";
  // The same round trip for four choices: from AUTO, four clicks lead back to AUTO and the fifth
  // stops on LOW, which is saved as 1.
  const std::pair<const char*, engine::RenderQuality> qualities[] = {
      {"LOW", engine::RenderQuality::Low},
      {"MEDIUM", engine::RenderQuality::Medium},
      {"HIGH", engine::RenderQuality::High},
      {"AUTO", engine::RenderQuality::Auto},
      {"LOW", engine::RenderQuality::Low}};
  for (const auto& [text, quality] : qualities) {
    click("Canvas/Settings/Panel/QualityToggle");
    EXPECT_EQ(caption("Canvas/Settings/Panel/QualityToggle"), text);
    EXPECT_EQ(display->quality, quality) << text;
  }
  EXPECT_EQ(savedInt(SaveKeys::iQuality, -1), 1);

  // The window reports a drag of its edges: saved once it stands still for half a second.
  display->hasWindow = true;
  // The test plays the window's part here. It first reports the fullscreen state asked for above,
  // so that the later change to false counts as the player's own.
  display->windowFullscreen = true;
  display->windowedSize = {1024, 600};
  // 10 frames are about 0.17 s, short of the half second; the 30 that follow bring it to about
  // 0.67 s.
  driver->step(10);
  EXPECT_EQ(savedInt(SaveKeys::iWindowWidth, 0), 0) << "still being dragged";
  driver->step(30);
  EXPECT_EQ(savedInt(SaveKeys::iWindowWidth, 0), 1024);
  EXPECT_EQ(savedInt(SaveKeys::iWindowHeight, 0), 600);
  // F11 back to a window: saved like the toggle.
  display->windowFullscreen = false;
  // One frame is enough, since this change does not wait for the half second that a size does.
  driver->step(1);
  EXPECT_EQ(savedInt(SaveKeys::iFullscreen, -1), 0);

  restart();
  // The restart built a new world, so the old pointer must not be used.
  display = &world->system<engine::DisplaySettings>();
  EXPECT_FALSE(display->fullscreen);
  EXPECT_EQ(display->frameCap, 30);
  EXPECT_EQ(display->quality, engine::RenderQuality::Low);
  ASSERT_TRUE(display->windowSize.has_value());
  EXPECT_EQ(*display->windowSize, glm::ivec2(1024, 600));
}

// --size on the command line wins over the remembered window size for that run, as --fps and
// --quality do, and is not saved over it; a size the player then drags the window to is.
class CommandLineSize : public Settings {
  // The remembered size differs from the command line's 1280 x 720, so the file shows which of the
  // two was kept.
  void prepareStore() override {
    writeStore([](engine::KeyValueStore& s) {
      s.setInt(SaveKeys::iWindowWidth, 1024);
      s.setInt(SaveKeys::iWindowHeight, 600);
    });
  }
  // Put in place before the game reads its settings, as a real command line would be.
  void prepareWorld(engine::World& w) override {
    w.system<engine::DisplaySettings>().commandLineSize = glm::ivec2(1280, 720);
  }
};

TEST_F(CommandLineSize, WinsOverTheRememberedSizeAndIsNotSavedOverIt) {
  auto& display = world->system<engine::DisplaySettings>();
  EXPECT_FALSE(display.windowSize.has_value()) << "the window keeps the size it opened at";
  display.hasWindow = true;
  display.windowedSize = {1280, 720};
  // A full second, twice the wait for a size at rest: the entry stays because the size equals the
  // command line's, not because the time was too short.
  driver->step(60);
  EXPECT_EQ(savedInt(SaveKeys::iWindowWidth, 0), 1024) << "the remembered size stays";
  EXPECT_EQ(savedInt(SaveKeys::iWindowHeight, 0), 600);
  display.windowedSize = {1100, 700};  // dragged by the player
  driver->step(60);
  EXPECT_EQ(savedInt(SaveKeys::iWindowWidth, 0), 1100);
  EXPECT_EQ(savedInt(SaveKeys::iWindowHeight, 0), 700);
}

// Takes the number of frames and the seconds they took: 30 in 0.5 s are 60 a second at 500 / 30 =
// 16.7 ms, and 12 in 0.6 s are 20 at 50.0 ms. With no frames there is no mean to divide out, so
// dashes stand in for both figures.
TEST(FrameRateReadout, ReadsFramesASecondAndTheMeanFrameTime) {
  EXPECT_EQ(game::FrameRateReadout::readoutText(30, 0.5), "60 FPS  16.7 ms");
  EXPECT_EQ(game::FrameRateReadout::readoutText(12, 0.6), "20 FPS  50.0 ms");
  EXPECT_EQ(game::FrameRateReadout::readoutText(0, 0.5), "-- FPS  -- ms");
}

}  // namespace
}  // namespace menus_test
