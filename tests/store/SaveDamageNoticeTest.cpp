// The player hears about a damaged save once, on the first screen, and never about a good one.
#include "menus/SaveDamageNotice.h"
#include "menus/SaveFailureNotice.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiRoot.h"
#include "store/TempFolder.h"

namespace {

// Builds a menu whose notice finds a store already loaded from the given text. The file is written
// first, then opened, and only then is the notice attached, so the load result is there before the
// first frame.
struct NoticeScene {
  explicit NoticeScene(const std::string& saved) {
    // The unnamed stream closes at the end of this statement, so the bytes are on disk before open
    // reads them.
    std::ofstream(folder / "progress.store", std::ios::binary) << saved;
    engine::setLogQuiet(true);
    world.system<engine::KeyValueStore>().open(folder / "progress.store");
    engine::setLogQuiet(false);
    menu = &world.createObject("MainMenu");
    menu->addComponent<engine::UiRoot>();
    notice = &game::SaveDamageNotice::attachTo(*menu);
  }
  engine::SceneObject* box() { return world.find("MainMenu/SaveDamageNotice/Box"); }
  std::string text() {
    auto* t = world.find("MainMenu/SaveDamageNotice/Box/Text");
    // An empty string when the text object is not there turns the search checks into plain
    // failures instead of a null access.
    return t ? t->getComponent<engine::Label>()->text : "";
  }
  // Declared before the world, so it is built first and destroyed last, and the folder outlasts
  // the store that uses it.
  TempFolder folder;
  engine::World world;
  engine::SceneObject* menu = nullptr;
  game::SaveDamageNotice* notice = nullptr;
};

}  // namespace

TEST(SaveDamageNotice, ADamagedSaveIsToldOnceForAFewSecondsOnly) {
  // "12x" is not a whole number, so one of the two entries is lost and the text has to use the
  // singular.
  NoticeScene scene("kvstore 1\ni \"iTotalMoney\" 12x\ni \"iUnlockedLevels\" 3\nend 2\n");
  scene.world.runFrame(0.1f);
  ASSERT_NE(scene.box(), nullptr);
  EXPECT_TRUE(scene.box()->activeInHierarchy());
  EXPECT_NE(scene.text().find("damaged"), std::string::npos) << scene.text();
  EXPECT_NE(scene.text().find("1 entry could not be read"), std::string::npos) << scene.text();

  // Real seconds, so a paused game does not keep it up for ever.
  scene.world.time().setTimeScale(0.0f);
  // With the first frame this makes 91 frames of 0.1, about 9.1 seconds. The 11 frames after it
  // reach about 10.2, so the box has to close between those two.
  for (int i = 0; i < 90; ++i) scene.world.runFrame(0.1f);
  EXPECT_TRUE(scene.box()->activeInHierarchy()) << "shown long enough to be read";
  for (int i = 0; i < 11; ++i) scene.world.runFrame(0.1f);
  EXPECT_FALSE(scene.box()->activeInHierarchy());

  // Back on the main screen later: not again.
  scene.menu->setActive(false);
  // A frame with the menu off and one with it on again lets the notice go through being hidden and
  // shown.
  scene.world.runFrame(0.1f);
  scene.menu->setActive(true);
  scene.world.runFrame(0.1f);
  EXPECT_FALSE(scene.box()->activeInHierarchy());
}

TEST(SaveDamageNotice, AGoodSaveSaysNothing) {
  NoticeScene scene("kvstore 1\ni \"iTotalMoney\" 12\nend 1\n");
  scene.world.runFrame(0.1f);
  // The box is built in any case and only stays inactive, so the check is on its state and not on
  // its existence.
  EXPECT_FALSE(scene.box()->activeInHierarchy());
  EXPECT_TRUE(scene.notice->shownText().empty());
}

TEST(SaveFailureNotice, AFailedSaveIsToldOnceOnTopOfEveryScreen) {
  TempFolder folder;
  std::ofstream(folder / "file") << "x";
  engine::World world;
  auto& store = world.system<engine::KeyValueStore>();
  store.open(folder / "file" / "progress.store");  // a data folder that is a file
  game::SaveFailureNotice& notice = game::SaveFailureNotice::build(world);
  engine::SceneObject* box = world.find("SaveFailureCanvas/SaveFailureNotice/Box");
  ASSERT_NE(box, nullptr);
  world.runFrame(0.1f);
  EXPECT_FALSE(box->activeInHierarchy()) << "nothing to say yet";

  store.setInt("iTotalMoney", 500);
  engine::setLogQuiet(true);
  // The notice has nothing to show until a flush has really failed; the frame after it picks that
  // up.
  EXPECT_FALSE(store.flush());
  world.runFrame(0.1f);
  EXPECT_TRUE(box->activeInHierarchy());
  EXPECT_NE(notice.shownText().find("cannot be saved"), std::string::npos) << notice.shownText();
  for (int i = 0; i < 100; ++i) world.runFrame(0.1f);
  EXPECT_FALSE(box->activeInHierarchy()) << "for a few seconds";
  // The change is still pending, so this flush tries again and fails again, which must not bring
  // the box back.
  EXPECT_FALSE(store.flush()) << "still tried at every save point";
  engine::setLogQuiet(false);
  world.runFrame(0.1f);
  EXPECT_FALSE(box->activeInHierarchy()) << "and told only once";
}
