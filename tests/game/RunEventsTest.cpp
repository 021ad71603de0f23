// The run's announcements: who hears them, in which order, and that a freed behaviour is heard
// no more; the class-wide handlers every world's announcements start with.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bike/CollisionSound.h"
#include "bike/MotorcycleController.h"
#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "game/CakeFactory.h"
#include "shared/ClassWideState.h"
#include "shared/RunEvents.h"

namespace game {
namespace {

// Registers listeners on a world's announcements, fires them, and compares the names that land in
// one list with the expected order. The listeners are empty behaviours whose only task is to own a
// registration, so destroying the object has to end it. The fixture gives each test a new world,
// but the class-wide flags live outside all worlds and are reset around every test. Two tests add
// a second world to separate what belongs to one world from what is shared.
struct Listening : engine::Behaviour {
  ENGINE_CLONEABLE(Listening)
};

class RunEventsTest : public ::testing::Test {
 protected:
  // Resets before the test as well as after it, so a flag left true by other tests in the same
  // process cannot satisfy a check here.
  void SetUp() override { ClassWideState::resetToStartValues(); }
  void TearDown() override { ClassWideState::resetToStartValues(); }

  Listening& listener(const std::string& name) {
    return world.createObject(name).addComponent<Listening>();
  }

  engine::World world;
  // Must stay below world: members are initialised in declaration order, and this reference is
  // obtained from the finished world.
  RunEvents& events = RunEvents::of(world);
  std::vector<std::string> heard;
};

TEST_F(RunEventsTest, ListenersHearInRankOrderThenInTheOrderTheyStartedListening) {
  struct Case {
    const char* name;
    Listener rank;
  };
  // The order here differs from the rank order on purpose. The two menus entries are registered
  // second and fifth, yet must come out next to each other, the earlier one first.
  const Case listening[] = {{"camera", Listener::Camera}, {"menus 1", Listener::Menus},
                            {"sound", Listener::Sound},   {"state", Listener::LevelState},
                            {"menus 2", Listener::Menus}, {"class-wide", Listener::ClassWide}};
  for (const Case& c : listening) {
    const std::string name = c.name;
    events.levelEnded.listen(listener(name), c.rank, [this, name] { heard.push_back(name); });
  }
  events.levelEnded.announce();
  EXPECT_EQ(heard, (std::vector<std::string>{"class-wide", "state", "menus 1", "menus 2", "sound",
                                             "camera"}));
}

TEST_F(RunEventsTest, AFreedListenerIsHeardNoMoreAndIsForgotten) {
  Listening& gone = listener("gone");
  Listening& stays = listener("stays");
  // A new world may already have handlers of its own, so the final count is compared with this
  // baseline instead of zero.
  const std::size_t before = events.crashed.listenerCount();
  events.crashed.listen(gone, Listener::Menus, [this](const Crash&) { heard.push_back("gone"); });
  events.crashed.listen(stays, Listener::Menus, [this](const Crash&) { heard.push_back("stays"); });
  world.destroy(gone.gameObject());
  world.runFrame(0.02f);  // frees it

  events.crashed.announce(Crash{});
  EXPECT_EQ(heard, std::vector<std::string>{"stays"});
  EXPECT_EQ(events.crashed.listenerCount(), before + 1);
}

TEST_F(RunEventsTest, AListenerAddedWhileAnnouncingHearsTheNextAnnouncement) {
  Listening& late = listener("late");
  events.respawned.listen(listener("first"), Listener::LevelState, [&] {
    heard.push_back("first");
    // Runs on both announcements, so late is registered twice. The second registration again waits
    // its turn, which is why the second round holds "late" once, not twice.
    events.respawned.listen(late, Listener::LevelState, [this] { heard.push_back("late"); });
  });
  events.respawned.announce();
  EXPECT_EQ(heard, std::vector<std::string>{"first"});
  heard.clear();
  events.respawned.announce();
  EXPECT_EQ(heard, (std::vector<std::string>{"first", "late"}));
}

// The owners of class-wide fields keep them up to date in every world, with no behaviour of
// theirs in the scene.
TEST_F(RunEventsTest, EveryWorldStartsWithTheClassWideHandlers) {
  engine::World other;
  RunEvents& fresh = RunEvents::of(other);

  fresh.crashRequested.announce();
  EXPECT_TRUE(MotorcycleController::crash);
  fresh.levelFailed.announce();
  EXPECT_TRUE(CakeFactory::bLevelFail);
  fresh.levelCompleted.announce();
  EXPECT_TRUE(CakeFactory::bLevelComplete);
  // Set to true first because the announcement has to clear it; a flag that was already false
  // would prove nothing.
  CollisionSound::bPlaySound = true;
  fresh.ridingScreenChanged.announce();
  EXPECT_FALSE(CollisionSound::bPlaySound);
}

TEST_F(RunEventsTest, EachWorldHearsOnlyItsOwnAnnouncements) {
  engine::World other;
  events.levelStarted.listen(listener("here"), Listener::Menus,
                             [this] { heard.push_back("here"); });
  RunEvents::of(other).levelStarted.announce();
  EXPECT_TRUE(heard.empty());
  // Shows that the handler does work, so the empty list above comes from the separation of worlds
  // and not from a failed registration.
  events.levelStarted.announce();
  EXPECT_EQ(heard, std::vector<std::string>{"here"});
}

}  // namespace
}  // namespace game
