// The settings screen as the player uses it: each choice is saved the moment it changes, comes
// back after a restart, and a damaged entry loads as its default.
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "menus/FrameRateReadout.h"
#include "menus/MenuFixture.h"
#include "progress/SaveKeys.h"

namespace menus_test {
namespace {

using game::SaveKeys;

class Settings : public MenuFixture {
 protected:
  // The game closed and started again on the same data folder.
  void restart() {
    TearDown();
    SetUp();
  }
  void click(std::string_view path) {
    auto* b = object(path).getComponent<engine::Button>();
    ASSERT_NE(b, nullptr) << path;
    inNextFrame([b] { b->onClick(); });
  }
  std::string caption(std::string_view path) {
    auto* l = object(path).getComponentInChildren<engine::Label>();
    return l ? l->text : "";
  }
  // What a fresh look at the file says, without the game's copy in memory.
  int32_t savedInt(std::string_view key, int32_t fallback) {
    engine::KeyValueStore store;
    store.open(data.path() / engine::KeyValueStore::kFileName);
    return store.getInt(key, fallback);
  }
  void openSettings() {
    inNextFrame([this] { tz->ClickSettings(); });
    waitForDoors();
    ASSERT_TRUE(shown("Canvas/Settings"));
  }
};

TEST_F(Settings, TheFrameRateReadoutIsSavedAtOnceAndSurvivesARestart) {
  EXPECT_FALSE(shown("ReadoutCanvas/Readout/Panel")) << "off by default";
  openSettings();
  EXPECT_EQ(caption("Canvas/Settings/Panel/ReadoutToggle"), "HIDDEN");
  click("Canvas/Settings/Panel/ReadoutToggle");
  EXPECT_EQ(caption("Canvas/Settings/Panel/ReadoutToggle"), "SHOWN");
  EXPECT_EQ(savedInt(SaveKeys::iFrameReadout, -1), 1) << "saved before the screen is left";
  driver->step(40);  // over half a second of frames
  ASSERT_TRUE(shown("ReadoutCanvas/Readout/Panel"));
  const std::string line =
      object("ReadoutCanvas/Readout/Panel/Text").getComponent<engine::Label>()->text;
  EXPECT_EQ(line, "60 FPS  16.7 ms");

  restart();
  driver->step(2);
  EXPECT_TRUE(shown("ReadoutCanvas/Readout/Panel"));
  openSettings();
  EXPECT_EQ(caption("Canvas/Settings/Panel/ReadoutToggle"), "SHOWN");
  click("Canvas/Settings/Panel/ReadoutToggle");
  EXPECT_EQ(savedInt(SaveKeys::iFrameReadout, -1), 0);
  driver->step(2);
  EXPECT_FALSE(shown("ReadoutCanvas/Readout/Panel"));
}

class DamagedSettings : public Settings {
  void prepareStore() override {
    writeStore([](engine::KeyValueStore& s) { s.setInt(SaveKeys::iFrameReadout, 7); });
  }
};

TEST_F(DamagedSettings, ADamagedEntryLoadsAsItsDefault) {
  driver->step(2);
  EXPECT_FALSE(shown("ReadoutCanvas/Readout/Panel"));
  openSettings();
  EXPECT_EQ(caption("Canvas/Settings/Panel/ReadoutToggle"), "HIDDEN");
}

TEST(FrameRateReadout, ReadsFramesASecondAndTheMeanFrameTime) {
  EXPECT_EQ(game::FrameRateReadout::readoutText(30, 0.5), "60 FPS  16.7 ms");
  EXPECT_EQ(game::FrameRateReadout::readoutText(12, 0.6), "20 FPS  50.0 ms");
  EXPECT_EQ(game::FrameRateReadout::readoutText(0, 0.5), "-- FPS  -- ms");
}

}  // namespace
}  // namespace menus_test
