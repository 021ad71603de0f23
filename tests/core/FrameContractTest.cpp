// The frame contract of engine/core/FrameContract.h, checked phase by phase.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/World.h"

using namespace engine;

namespace {

std::vector<std::string>* gLog = nullptr;

void note(const std::string& s) {
  if (gLog) gLog->push_back(s);
}

class Recorder : public Behaviour {
 public:
  ENGINE_CLONEABLE(Recorder)
  std::string label = "r";
  void awake() override { note(label + ".awake"); }
  void onEnable() override { note(label + ".enable"); }
  void onDisable() override { note(label + ".disable"); }
  void start() override { note(label + ".start"); }
  void update() override { note(label + ".update"); }
  void lateUpdate() override { note(label + ".late"); }
  void fixedUpdate() override { note(label + ".fixed"); }
  void onDestroy() override { note(label + ".destroy"); }
};

class Probe : public System {
 public:
  void onFixedStep(World&, float) override { note("physics"); }
  void onInput(World&) override { note("input"); }
  void onDraw(World&) override { note("draw"); }
};

struct FrameTest : ::testing::Test {
  World world;
  std::vector<std::string> log;
  void SetUp() override { gLog = &log; }
  void TearDown() override { gLog = nullptr; }
  Recorder& add(const std::string& name, SceneObject* parent = nullptr) {
    auto& r = world.createObject(name, parent).addComponent<Recorder>();
    r.label = name;
    return r;
  }
  std::vector<std::string> frame(float dt = 0.02f) {
    log.clear();
    world.runFrame(dt);
    return log;
  }
};

using Lines = std::vector<std::string>;

}  // namespace

TEST_F(FrameTest, HandlersRunInTheContractOrder) {
  world.system<Probe>();
  world.beginBuild();
  add("a");
  world.endBuild();
  EXPECT_EQ(log, (Lines{"a.awake", "a.enable"}));
  // First frame: physics runs before start, so no fixed step for an unstarted behaviour.
  EXPECT_EQ(frame(), (Lines{"physics", "input", "a.start", "a.update", "a.late", "draw"}));
  EXPECT_EQ(frame(), (Lines{"a.fixed", "physics", "input", "a.update", "a.late", "draw"}));
}

TEST_F(FrameTest, FixedStepsFollowAccumulatedScaledTime) {
  add("a");
  world.runFrame(0.02f);  // start
  auto count = [&](float dt) {
    auto l = frame(dt);
    return std::count(l.begin(), l.end(), std::string("a.fixed"));
  };
  EXPECT_EQ(count(0.05f), 2);  // 0.05 -> 2 steps, 0.01 left over
  EXPECT_EQ(count(0.01f), 1);  // 0.02 accumulated
  world.time().setTimeScale(0);
  EXPECT_EQ(count(0.1f), 0);
  EXPECT_EQ(world.time().deltaTime(), 0.0f);
  world.time().setTimeScale(1);
  // A long frame is capped at a third of a second: 16 steps, not 50.
  EXPECT_EQ(count(1.0f), 16);
  EXPECT_NEAR(world.time().deltaTime(), 1.0f / 3.0f, 1e-6);
  EXPECT_FLOAT_EQ(world.time().unscaledDeltaTime(), 1.0f);
}

TEST_F(FrameTest, ObjectCreatedDuringAFrameStartsInTheNextFrame) {
  struct Spawner : Behaviour {
    ENGINE_CLONEABLE(Spawner)
    FrameTest* test = nullptr;
    bool spawned = false;
    void update() override {
      if (spawned) return;
      spawned = true;
      test->add("child");  // awake and enable now, start next frame
    }
  };
  auto& s = world.createObject("spawner").addComponent<Spawner>();
  s.test = this;
  // Awake and enable run inside addComponent, before the label is set.
  EXPECT_EQ(frame(), (Lines{"r.awake", "r.enable"}));
  EXPECT_EQ(frame(), (Lines{"child.start", "child.update", "child.late"}));
}

TEST_F(FrameTest, StartRunsOnceAndWaitsForTheFirstEnable) {
  Recorder& a = add("a");
  a.setEnabled(false);
  frame();
  frame();
  EXPECT_FALSE(a.hasStarted());
  a.setEnabled(true);
  EXPECT_EQ(frame(), (Lines{"a.start", "a.update", "a.late"}));
  a.setEnabled(false);
  a.setEnabled(true);
  EXPECT_EQ(frame(), (Lines{"a.fixed", "a.update", "a.late"}));
}

TEST_F(FrameTest, EnableAndDisableCascadeThroughTheHierarchy) {
  Recorder& root = add("root");
  Recorder& mid = add("mid", &root.gameObject());
  add("leaf", &mid.gameObject());
  log.clear();
  root.gameObject().setActive(false);
  EXPECT_EQ(log, (Lines{"root.disable", "mid.disable", "leaf.disable"}));
  log.clear();
  mid.gameObject().setActive(false);  // already inactive in the hierarchy: no handler
  EXPECT_TRUE(log.empty());
  root.gameObject().setActive(true);
  EXPECT_EQ(log, (Lines{"root.enable"}));
  EXPECT_FALSE(mid.gameObject().activeInHierarchy());
  log.clear();
  mid.gameObject().setActive(true);
  EXPECT_EQ(log, (Lines{"mid.enable", "leaf.enable"}));
  log.clear();
  mid.setEnabled(false);  // the behaviour's own flag
  EXPECT_EQ(log, (Lines{"mid.disable"}));
}

TEST_F(FrameTest, AnInactiveObjectAwakesWhenFirstActivated) {
  world.beginBuild();
  Recorder& a = add("a");
  a.gameObject().setActive(false);
  world.endBuild();
  EXPECT_TRUE(log.empty());
  a.gameObject().setActive(true);
  EXPECT_EQ(log, (Lines{"a.awake", "a.enable"}));
}

TEST_F(FrameTest, DestroyIsDeferredToTheEndOfTheFrame) {
  struct Killer : Behaviour {
    ENGINE_CLONEABLE(Killer)
    SceneObject* victim = nullptr;
    void update() override {
      if (victim) world().destroy(*victim);
      victim = nullptr;
    }
  };
  Recorder& v = add("victim");
  add("victimChild", &v.gameObject());
  auto& k = world.createObject("killer").addComponent<Killer>();
  frame();
  k.victim = &v.gameObject();
  // The victim still runs its late step in the frame of its destruction.
  EXPECT_EQ(frame(),
            (Lines{"victim.fixed", "victimChild.fixed", "victim.update", "victimChild.update",
                   "victim.late", "victimChild.late", "victimChild.disable", "victimChild.destroy",
                   "victim.disable", "victim.destroy"}));
  EXPECT_EQ(world.find("victim"), nullptr);
  EXPECT_EQ(world.objectCount(), 1u);
}

TEST_F(FrameTest, DestroyedComponentStopsAtOnceAndIsFreedAtTheEnd) {
  Recorder& a = add("a");
  frame();
  Ref<Recorder> ref(&a);
  log.clear();
  world.destroy(a);
  EXPECT_EQ(log, (Lines{"a.disable"}));
  EXPECT_TRUE(ref);  // alive until the end of the frame
  EXPECT_EQ(frame(), (Lines{"a.destroy"}));
  EXPECT_FALSE(ref);
  EXPECT_TRUE(world.find("a"));
}

TEST_F(FrameTest, HandlersOfFreedObjectsMayDestroyPartsOfOthersBeingFreed) {
  // Teardown handlers that let go of what they hold: a component of their own object, or of an
  // object freed in the same sweep. Neither may be touched again once its object is gone.
  struct LetGo : Behaviour {
    ENGINE_CLONEABLE(LetGo)
    Component* held = nullptr;
    bool inDisable = false;
    void onDisable() override {
      if (inDisable && held) world().destroy(*held);
    }
    void onDestroy() override {
      if (!inDisable && held) world().destroy(*held);
    }
  };
  for (bool inDisable : {false, true}) {
    SCOPED_TRACE(inDisable ? "from onDisable" : "from onDestroy");
    Recorder& joint = add("joint");
    Recorder& own = world.createObject("owner").addComponent<Recorder>();
    own.label = "own";
    LetGo& a = own.gameObject().addComponent<LetGo>();
    a.held = &joint;  // on another object freed in the same sweep, after this one
    a.inDisable = inDisable;
    LetGo& b = own.gameObject().addComponent<LetGo>();
    b.held = &own;  // on its own object
    b.inDisable = inDisable;
    frame();
    world.destroy(own.gameObject());
    world.destroy(joint.gameObject());
    Lines l = frame();
    EXPECT_EQ(std::count(l.begin(), l.end(), "joint.destroy"), 1);
    EXPECT_EQ(std::count(l.begin(), l.end(), "own.destroy"), 1);
    EXPECT_EQ(world.objectCount(), 0u);
    frame();  // nothing left over for the next sweep
  }
}

TEST_F(FrameTest, HandlersOfAnObjectBeingFreedMayAddPartsToIt) {
  // Teardown handlers that leave something behind on their own object: more components, or a
  // child (debris parented to the wreck). Both go with the object instead of outliving it.
  struct Extra : Behaviour {
    ENGINE_CLONEABLE(Extra)
  };
  struct AddsComponents : Behaviour {
    ENGINE_CLONEABLE(AddsComponents)
    void onDisable() override {
      for (int i = 0; i < 8; ++i) gameObject().addComponent<Extra>();
    }
  };
  struct SpawnsChild : Behaviour {
    ENGINE_CLONEABLE(SpawnsChild)
    void onDestroy() override { world().createObject("debris", &gameObject()); }
  };
  for (int which = 0; which < 2; ++which) {
    SCOPED_TRACE(which == 0 ? "components added in onDisable" : "child made in onDestroy");
    SceneObject& wreck = world.createObject("wreck");
    if (which == 0)
      wreck.addComponent<AddsComponents>();
    else
      wreck.addComponent<SpawnsChild>();
    frame();
    world.destroy(wreck);
    frame();
    EXPECT_EQ(world.objectCount(), 0u);
    frame();
  }
}

TEST_F(FrameTest, AChildTakenOutOfADestroyedObjectBeforeTheEndOfTheFrameLivesOn) {
  // A limb let go from a wreck in the frame the wreck is destroyed: what is freed is the
  // hierarchy as it stands at the end of the frame.
  SceneObject& wreck = world.createObject("wreck");
  Recorder& limb = add("limb", &wreck);
  add("hand", &limb.gameObject());
  frame();
  world.destroy(wreck);
  limb.transform().setParent(nullptr);
  Lines l = frame();
  EXPECT_EQ(std::count(l.begin(), l.end(), "limb.destroy"), 0);
  EXPECT_EQ(world.find("limb"), &limb.gameObject());
  EXPECT_NE(world.find("limb/hand"), nullptr);
  EXPECT_FALSE(limb.gameObject().isDestroyed());
  EXPECT_EQ(world.findWithTag("Untagged") != nullptr, true);
  // And it can still be destroyed later; asked for itself, it goes even if it leaves its parent.
  SceneObject& hand = *world.find("limb/hand");
  world.destroy(limb.gameObject());
  world.destroy(hand);
  hand.transform().setParent(nullptr);
  frame();
  EXPECT_EQ(world.objectCount(), 0u);
}

TEST_F(FrameTest, AnObjectMadeWhileOthersAreFreedIsNotTakenForOneOfThem) {
  // One wreck asks again for its own end while it goes; another leaves debris behind, which may
  // well be built where the first one was in memory. The debris must stay.
  struct AsksAgain : Behaviour {
    ENGINE_CLONEABLE(AsksAgain)
    void onDestroy() override { world().destroy(gameObject()); }
  };
  struct LeavesDebris : Behaviour {
    ENGINE_CLONEABLE(LeavesDebris)
    void onDestroy() override { world().createObject("debris"); }
  };
  SceneObject& first = world.createObject("first");
  first.addComponent<AsksAgain>();
  SceneObject& second = world.createObject("second");
  second.addComponent<LeavesDebris>();
  frame();
  world.destroy(first);
  world.destroy(second);
  frame();
  EXPECT_NE(world.find("debris"), nullptr);
  EXPECT_EQ(world.objectCount(), 1u);
}

TEST_F(FrameTest, TimeKeepsScaledAndRealClocks) {
  world.time().setTimeScale(0.5f);
  world.runFrame(0.1f);
  world.runFrame(0.1f);
  EXPECT_NEAR(world.time().time(), 0.1, 1e-6);
  EXPECT_NEAR(world.time().realtime(), 0.2, 1e-6);
  EXPECT_EQ(world.time().frameCount(), 2);
  world.runFrame(-1.0f);  // a clock going backwards counts as no time
  EXPECT_NEAR(world.time().realtime(), 0.2, 1e-6);
}

TEST_F(FrameTest, ASystemCreatedDuringAPhaseJoinsWithoutDisturbingTheWalk) {
  struct Late : System {
    int updates = 0;
    void onUpdate(World&) override { ++updates; }
  };
  struct Maker : System {
    void onUpdate(World& w) override {
      // Many new systems in the middle of the walk.
      w.system<Late>();
      w.system<Probe>();
    }
  };
  world.system<Maker>();
  world.runFrame(0.02f);
  EXPECT_EQ(world.system<Late>().updates, 0);  // joins from the next phase on
  world.runFrame(0.02f);
  EXPECT_EQ(world.system<Late>().updates, 1);
}

TEST_F(FrameTest, ABadTimeScaleCannotPoisonTheClock) {
  for (float bad : {std::nanf(""), -2.0f}) {
    world.time().setTimeScale(bad);
    EXPECT_EQ(world.time().timeScale(), 0.0f);
    world.runFrame(0.1f);
    EXPECT_FALSE(std::isnan(world.time().time()));
  }
  world.time().setTimeScale(INFINITY);
  EXPECT_EQ(world.time().timeScale(), 100.0f);
}

TEST_F(FrameTest, QueuedFrameActionsRunOnceAtTheirPointOfTheNextFrame) {
  world.system<Probe>();
  add("a");
  frame();
  using P = World::FramePoint;
  std::vector<P> seen;
  for (P point : {P::EndOfFrame, P::Late, P::Routines, P::Update, P::Input, P::Start, P::Physics})
    world.atNextFrame(point, [&, point] {
      note("action");
      seen.push_back(world.framePoint());
      EXPECT_TRUE(point == P::Start || point == P::Physics || world.framePoint() == point);
    });
  // Input actions come before the systems' input handlers (the UI), as a first click would.
  EXPECT_EQ(frame(), (Lines{"a.fixed", "physics", "action", "action", "input", "action", "action",
                            "a.update", "action", "action", "a.late", "draw", "action"}));
  EXPECT_EQ(seen, (std::vector<P>{P::Input, P::Input, P::Update, P::Update, P::Routines, P::Late,
                                  P::EndOfFrame}))
      << "in the order of the frame; start counts as update, physics as input";
  EXPECT_EQ(frame(), (Lines{"a.fixed", "physics", "input", "a.update", "a.late", "draw"}))
      << "each action runs once";
}

TEST_F(FrameTest, AFrameRunsAtTheTimeScaleSetBeforeItBegan) {
  world.time().setTimeScale(0.5f);
  world.runFrame(0.02f);
  world.time().setTimeScale(2.0f);
  EXPECT_FLOAT_EQ(world.time().frameTimeScale(), 0.5f);
  EXPECT_FLOAT_EQ(world.time().deltaTime(), 0.01f);
  world.runFrame(0.02f);
  EXPECT_FLOAT_EQ(world.time().frameTimeScale(), 2.0f);
}
