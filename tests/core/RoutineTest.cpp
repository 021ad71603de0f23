// Timed routines: when each kind of wait resumes, and what stops a routine.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/World.h"

using namespace engine;

namespace {

// Each log entry carries the frame count, as in "next@2", so a test sees both the order and the
// frame of each resume. The "late" entry is a fixed mark within the frame: other waits resume
// before it, endOfFrame after it.
class Runner : public Behaviour {
 public:
  ENGINE_CLONEABLE(Runner)
  std::vector<std::string> log;
  int64_t frame() const { return world().time().frameCount(); }
  void mark(const std::string& s) { log.push_back(s + "@" + std::to_string(frame())); }

  // Each wait begins only where the one before it resumed, so the delays follow one another and do
  // not overlap.
  Routine waits() {
    mark("begin");
    co_await nextFrame();
    mark("next");
    co_await endOfFrame();
    mark("end");
    co_await waitSeconds(0.1);
    mark("scaled");
    co_await waitRealSeconds(0.1);
    mark("real");
  }
  // Waits before its first mark, so starting it logs nothing and each later frame adds one tick
  // until something stops it.
  Routine forever() {
    for (;;) {
      co_await nextFrame();
      mark("tick");
    }
  }
  // The stop comes while the body is running, so the body still goes on to its co_await; it is not
  // resumed from there.
  Routine stopsItself() {
    mark("before");
    stopAllRoutines();
    co_await nextFrame();
    mark("never");
  }
  bool flag = false;
  Routine untilFlag() {
    // The condition reads the flag through this, so the behaviour has to outlive the wait.
    co_await waitUntil([this] { return flag; });
    mark("flag");
  }
  void lateUpdate() override { mark("late"); }
};

// SetUp spends frame 1 on starting the runner and then clears the log, so routines begin at frame
// count 1 and the first frame a test runs is number 2.
struct RoutineTest : ::testing::Test {
  World world;
  Runner* runner = nullptr;
  void SetUp() override {
    runner = &world.createObject("runner").addComponent<Runner>();
    world.runFrame(0.05f);  // frame 1: started
    runner->log.clear();
  }
  // Empties the log as it reads it, so each check sees only what happened since the last one.
  std::vector<std::string> take() {
    auto l = runner->log;
    runner->log.clear();
    return l;
  }
};

using Lines = std::vector<std::string>;

}  // namespace

TEST_F(RoutineTest, EachWaitResumesWhereTheContractSays) {
  runner->startRoutine(runner->waits());
  EXPECT_EQ(take(), (Lines{"begin@1"}));  // runs at once up to its first wait
  world.runFrame(0.05f);                  // frame 2: next frame (before late), then end of frame
  EXPECT_EQ(take(), (Lines{"next@2", "late@2", "end@2"}));
  world.runFrame(0.05f);  // 0.05 of 0.1 scaled
  EXPECT_EQ(take(), (Lines{"late@3"}));
  // The scaled wait began at the end of frame 2, so frames 3 and 4 give it 0.05 + 0.05. The real
  // wait begins in frame 4 and takes frames 5 and 6 in the same way.
  world.runFrame(0.05f);
  EXPECT_EQ(take(), (Lines{"scaled@4", "late@4"}));
  world.runFrame(0.05f);
  world.runFrame(0.05f);
  EXPECT_EQ(take(), (Lines{"late@5", "real@6", "late@6"}));
  EXPECT_EQ(world.routineCount(), 0u);
}

TEST_F(RoutineTest, ScaledWaitsFreezeAtTimeScaleZeroAndRealWaitsDoNot) {
  struct Both : Behaviour {
    ENGINE_CLONEABLE(Both)
    bool scaled = false, real = false;
    Routine s() {
      co_await waitSeconds(0.5);
      scaled = true;
    }
    Routine r() {
      co_await waitRealSeconds(0.5);
      real = true;
    }
  };
  auto& b = world.createObject("both").addComponent<Both>();
  world.time().setTimeScale(0);
  b.startRoutine(b.s());
  b.startRoutine(b.r());
  // Ten frames give 1 second of real time and none of scaled time, so only the real wait of 0.5
  // can finish.
  for (int i = 0; i < 10; ++i) world.runFrame(0.1f);
  EXPECT_TRUE(b.real);
  EXPECT_FALSE(b.scaled);
  world.time().setTimeScale(1);
  // The frozen wait was kept, not dropped: five frames of 0.1 now supply the 0.5 it still needs.
  for (int i = 0; i < 5; ++i) world.runFrame(0.1f);
  EXPECT_TRUE(b.scaled);
}

TEST_F(RoutineTest, DeactivationAndDestructionStopRoutinesButDisablingDoesNot) {
  runner->startRoutine(runner->forever());
  runner->setEnabled(false);
  world.runFrame(0.02f);
  EXPECT_EQ(take(), (Lines{"tick@2"}));  // a disabled behaviour's routine goes on
  runner->setEnabled(true);
  // The routine depends on its object being active, not on its behaviour being enabled. It is
  // dropped at once, without waiting for a frame.
  runner->gameObject().setActive(false);
  EXPECT_EQ(world.routineCount(), 0u);
  runner->gameObject().setActive(true);
  world.runFrame(0.02f);
  EXPECT_EQ(take(), (Lines{"late@3"}));  // not resumed by reactivation

  runner->startRoutine(runner->forever());
  world.destroy(runner->gameObject());
  world.runFrame(0.02f);  // still alive during this frame
  EXPECT_EQ(world.routineCount(), 0u);
}

TEST_F(RoutineTest, ARoutineCanStopItselfAndConditionsArePolledEachFrame) {
  runner->startRoutine(runner->stopsItself());
  world.runFrame(0.02f);
  EXPECT_EQ(take(), (Lines{"before@1", "late@2"}));
  runner->startRoutine(runner->untilFlag());
  world.runFrame(0.02f);
  // Set between frames 3 and 4, so the poll in frame 3 finds it false and the one in frame 4
  // resumes the routine, ahead of the late step.
  runner->flag = true;
  world.runFrame(0.02f);
  EXPECT_EQ(take(), (Lines{"late@3", "flag@4", "late@4"}));
}

TEST_F(RoutineTest, StopRoutineEndsOnlyThatRoutine) {
  RoutineId a = runner->startRoutine(runner->forever());
  runner->startRoutine(runner->forever());
  runner->stopRoutine(a);
  world.runFrame(0.02f);
  // Two identical routines were started, so a single tick shows that exactly one was stopped.
  EXPECT_EQ(take(), (Lines{"tick@2", "late@2"}));
}

TEST_F(RoutineTest, ARoutineOnAnInactiveObjectNeverRuns) {
  runner->gameObject().setActive(false);
  // An id of 0 means that nothing was started. Calling waits() does not run its body either:
  // "begin" is logged only once startRoutine takes the routine on.
  EXPECT_EQ(runner->startRoutine(runner->waits()), 0u);
  EXPECT_TRUE(take().empty());
}

TEST_F(RoutineTest, AnExceptionOutOfAFrameLeavesTheWorldUsableBetweenFrames) {
  // A routine or a per-frame step that throws ends the frame early; the world must then be back
  // between frames: destruction and scene loads act at once, and freed slots are reclaimed.
  struct Thrower : Behaviour {
    ENGINE_CLONEABLE(Thrower)
    bool throwInUpdate = false;
    Routine boom() {
      co_await nextFrame();
      throw std::runtime_error("routine");
    }
    void update() override {
      if (throwInUpdate) throw std::runtime_error("update");
    }
  };
  world.registerScene(3, "Other", [](World& w) { w.createObject("OtherRoot"); });
  for (bool inUpdate : {false, true}) {
    SCOPED_TRACE(inUpdate ? "update throws" : "routine throws");
    auto& t = world.createObject("thrower").addComponent<Thrower>();
    world.runFrame(0.02f);
    t.throwInUpdate = inUpdate;
    // boom() only reaches its first wait here; it throws when the next frame resumes it, inside
    // EXPECT_THROW.
    if (!inUpdate) t.startRoutine(t.boom());
    EXPECT_THROW(world.runFrame(0.02f), std::runtime_error);
    t.throwInUpdate = false;

    SceneObject& doomed = world.createObject("doomed");
    world.destroy(doomed);
    world.flushDestroyed();
    EXPECT_EQ(world.find("doomed"), nullptr);
    // The load also removes the thrower, so t must not be used after this line, and the second
    // pass starts without the first one's object.
    world.loadScene(3);
    EXPECT_NE(world.find("OtherRoot"), nullptr);
    EXPECT_EQ(world.find("thrower"), nullptr);
    world.runFrame(0.02f);
  }
}

TEST(RoutineLifetime, ARoutineStartedWhileTheWorldClosesIsFreedWithIt) {
  // Closing the game disables every behaviour; one that starts a routine in its disable handler
  // must not leave that routine's frame (and what it holds) behind.
  static int released = 0;
  // Lives inside the routine's own frame, so its destructor shows when that frame is freed, even
  // if the routine never runs to its end.
  struct Holder {
    ~Holder() { ++released; }
  };
  struct StartsOnDisable : Behaviour {
    ENGINE_CLONEABLE(StartsOnDisable)
    Routine linger() {
      // Built only once the body runs. A routine that was refused would leave the count at 0, so
      // the 1 expected below shows that it both started and was freed.
      Holder held;
      co_await nextFrame();
    }
    void onDisable() override { startRoutine(linger()); }
  };
  // A static keeps its value if the test is repeated in the same process.
  released = 0;
  {
    // The inner scope closes the world before the count is checked.
    World world;
    world.createObject("fader").addComponent<StartsOnDisable>();
    world.runFrame(0.02f);
  }
  EXPECT_EQ(released, 1);
}
