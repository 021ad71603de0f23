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

namespace {

class AsyncLoader : public Behaviour {
 public:
  ENGINE_CLONEABLE(AsyncLoader)
  std::shared_ptr<SceneLoad> load;

 protected:
  void start() override { load = world().loadSceneAsync(1); }
};

}  // namespace

// The start-up scene asks for the game scene from a behaviour, inside a frame; a tool may ask
// between frames. Both wait until the end of the second frame after the request.
TEST(SceneLoad, AnAsyncLoadCompletesAtTheEndOfTheSecondFrameAfterTheRequest) {
  for (const bool insideFrame : {true, false}) {
    SCOPED_TRACE(insideFrame ? "asked inside a frame" : "asked between frames");
    World world;
    world.registerScene(0, "Startup", [insideFrame](World& w) {
      if (insideFrame) w.createObject("Loader").addComponent<AsyncLoader>();
    });
    world.registerScene(1, "Game", [](World& w) { w.createObject("Arrival"); });
    world.loadScene(0);
    std::shared_ptr<SceneLoad> load;
    if (insideFrame) {
      world.runFrame(0.02f);  // frame N: the loader starts and asks
      load = world.findComponent<AsyncLoader>()->load;
    } else {
      world.runFrame(0.02f);  // frame N, then the request between N and N+1
      load = world.loadSceneAsync(1);
    }
    ASSERT_NE(load, nullptr);
    EXPECT_FALSE(load->isDone());
    world.runFrame(0.02f);  // N+1: still the old scene
    EXPECT_FALSE(load->isDone());
    EXPECT_EQ(world.activeSceneName(), "Startup");
    EXPECT_GT(load->progress(), 0.0f);
    world.runFrame(0.02f);  // N+2: in place at its end
    EXPECT_TRUE(load->isDone());
    EXPECT_EQ(world.activeSceneName(), "Game");
    EXPECT_NE(world.find("Arrival"), nullptr);
    EXPECT_FLOAT_EQ(load->progress(), 1.0f);
  }
}

namespace {

int gLiveMarks = 0;

class Mark : public Behaviour {
 public:
  ENGINE_CLONEABLE(Mark)
  Mark() { ++gLiveMarks; }
  Mark(const Mark&) : Behaviour() { ++gLiveMarks; }
  ~Mark() override { --gLiveMarks; }
};

}  // namespace

// A scene built again makes its templates again: the old ones go with the old scene, or every
// reload would keep another set (with their meshes and textures) for the rest of the program.
TEST(SceneLoad, TheTemplatesOfASceneGoWithItAndThoseOfTheProgramStay) {
  gLiveMarks = 0;
  {
    World world;
    SceneObject& lasting = world.createTemplate("Lasting");
    lasting.addComponent<Mark>();
    SceneObject* madeByScene = nullptr;
    world.registerScene(0, "Yard", [&madeByScene](World& w) {
      SceneObject& t = w.createTemplate("Crate");
      t.addComponent<Mark>();
      w.createTemplate("Lid", &t).addComponent<Mark>();
      madeByScene = &t;
      w.instantiate(t);
    });
    for (int i = 0; i < 5; ++i) {
      world.loadScene(0);
      world.runFrame(1.0f / 60.0f);
      // The program's template, the scene's two and the copy of two.
      EXPECT_EQ(gLiveMarks, 5) << "load " << i;
    }
    SceneObject& copy = world.instantiate(lasting);
    world.runFrame(1.0f / 60.0f);
    EXPECT_NE(copy.getComponent<Mark>(), nullptr);
    EXPECT_NE(madeByScene, nullptr);
  }
  EXPECT_EQ(gLiveMarks, 0);
}
