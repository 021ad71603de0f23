// Scene loads asked for by a behaviour in the middle of a frame.
#include <gtest/gtest.h>

#include "engine/core/World.h"

using namespace engine;

namespace {

int gUpdatesAfterLoader = 0;

class Loader : public Behaviour {
 public:
  ENGINE_CLONEABLE(Loader)
  int target = 1;
  bool asked = false;

 protected:
  void update() override {
    if (asked) return;
    asked = true;
    // Replaces the scene this behaviour lives in, while its own update is running.
    world().loadScene(target);
    ++updateCountAfterLoad;
  }

 public:
  int updateCountAfterLoad = 0;
};

class Counter : public Behaviour {
 public:
  ENGINE_CLONEABLE(Counter)

 protected:
  void update() override { ++gUpdatesAfterLoader; }
};

}  // namespace

TEST(SceneLoad, ALoadAskedForDuringAFrameHappensAtItsEnd) {
  World world;
  world.registerScene(0, "First", [](World& w) {
    w.createObject("Loader").addComponent<Loader>();
    for (int i = 0; i < 20; ++i) w.createObject("Filler").addComponent<Counter>();
  });
  world.registerScene(1, "Second", [](World& w) { w.createObject("Arrival"); });
  world.loadScene(0);
  gUpdatesAfterLoader = 0;
  world.runFrame(0.02f);  // the loader asks; the rest of the frame still runs on the old scene
  EXPECT_EQ(gUpdatesAfterLoader, 20);
  EXPECT_EQ(world.activeSceneName(), "Second");
  EXPECT_NE(world.find("Arrival"), nullptr);
  EXPECT_EQ(world.find("Loader"), nullptr);
  world.runFrame(0.02f);
  EXPECT_EQ(gUpdatesAfterLoader, 20);
}
