// A title screen left alone comes to rest, so that it draws nothing new; the first input brings
// the idling rider back at once.
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "content/GameSetup.h"
#include "engine/app/HeadlessDriver.h"
#include "engine/core/World.h"
#include "engine/store/DataPaths.h"
#include "shared/ClassWideState.h"
#include "store/TempFolder.h"

using namespace engine;

namespace {

// Every active object's place, by object: names repeat (a container's ribs, the barrels).
using Poses = std::map<const SceneObject*, glm::mat4>;

void collectPoses(SceneObject& o, Poses& out) {
  if (!o.activeInHierarchy()) return;
  out[&o] = o.transform().localToWorldMatrix();
  for (Transform* c : o.transform().children()) collectPoses(c->gameObject(), out);
}

struct RestingTitle : ::testing::Test {
  TempFolder data;
  World world;
  HeadlessDriver driver{world};

  void SetUp() override {
    game::ClassWideState::resetToStartValues();
    setDataDirectoryOverride(data.path());
    world.screen() = {1280, 720};
    content::registerGame(world);
    world.loadScene(0);
  }
  void TearDown() override { setDataDirectoryOverride({}); }

  // How many objects of the menu's backdrop moved over one frame.
  int movedInOneFrame() {
    SceneObject* yard = world.find("MenuYard");
    if (!yard) return -1;
    Poses before, after;
    collectPoses(*yard, before);
    driver.step(1);
    collectPoses(*yard, after);
    int moved = 0;
    for (const auto& [object, pose] : before)
      if (after.count(object) && after[object] != pose) ++moved;
    return moved;
  }
};

TEST_F(RestingTitle, ComesToRestWhenLeftAloneAndWakesOnTheFirstInput) {
  driver.stepSeconds(2);
  EXPECT_GT(movedInOneFrame(), 0) << "the rider idles while the player is about";
  driver.stepSeconds(10);
  EXPECT_EQ(movedInOneFrame(), 0) << "left alone, nothing on the title moves";
  struct Wake {
    const char* what;
    std::function<void()> input;
  };
  const Wake wakes[] = {
      {"a mouse move",
       [&] {
         driver.pointer(0, PointerPhase::Move, {300, 300});
       }},
      {"a key", [&] { driver.tapKey(Key::Space); }},
      {"a gamepad button",
       [&] {
         driver.joystickButton(3, true);
         driver.step(1);
         driver.joystickButton(3, false);
       }},
  };
  for (const Wake& w : wakes) {
    w.input();
    driver.step(1);
    EXPECT_GT(movedInOneFrame(), 0) << w.what << " brings the rider back at once";
    driver.stepSeconds(10);
    EXPECT_EQ(movedInOneFrame(), 0) << "and after " << w.what << " it rests again";
  }
}

}  // namespace
