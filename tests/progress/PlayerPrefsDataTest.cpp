// The saved progress: loading from the key-value store, the writers and their keys, flushing,
// and the debug reset.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/World.h"
#include "engine/store/DataPaths.h"
#include "engine/store/KeyValueStore.h"
#include "progress/PlayerPrefsData.h"
#include "progress/SaveKeys.h"
#include "shared/ClassWideState.h"
#include "shared/DebugKeys.h"
#include "shared/Tags.h"
#include "sound/SoundControl.h"
#include "store/TempFolder.h"

namespace game {
namespace {

// Checks saved progress by putting raw keys into a store in a temporary folder, loading them
// through PlayerPrefsData and comparing whole snapshots. The writers change the object and the
// open store at once, but the file changes only on a flush, so tests open a second store on the
// same file to see what the next start would find. The plain fixture calls Load itself; the scene
// fixture lets a world load the same file, so data must be flushed before the scene is built.
// Sound levels are also copied to class-wide state, which is why the fixture resets that state
// around each test.
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();

// What a loaded store holds, field by field.
struct Loaded {
  // These defaults are an expectation in themselves: Loaded{} stands for a first run in the tests
  // below, so they must match what Load gives for an empty store.
  bool bSound = true;
  int32_t iUnlockedLevels = 0;
  std::array<int32_t, 20> stars{};
  int32_t iTotalMoney = 0;
  std::array<bool, 3> owned{true, false, false};
  float fSoundLevel = 1.0f;
  float fMusicLevel = 1.0f;
  bool bGameCompleted = false;
  bool bikeReady1 = false;
  bool bikeReady2 = false;

  // Fills the fields by position, so this list must follow the declaration order above. Swapping
  // the two volume floats, for example, would still compile and compare the wrong values.
  static Loaded of(const PlayerPrefsData& p) {
    return {p.GetSoundStatus(),
            p.GetUnlockedLevelCount(),
            p.iLevelStarCount,
            p.GetTotalMoney(),
            p.bRiderOwned,
            p.GetSoundLevel(),
            p.GetMusicLevel(),
            p.GetGameCompleteStatus(),
            p.GetBikeReadyStatus_1(),
            p.GetBikeReadyStatus_2()};
  }
  // Floats are compared exactly, which holds because a volume is expected back from the store
  // unchanged.
  bool operator==(const Loaded&) const = default;
};

void PrintTo(const Loaded& l, std::ostream* os) {
  *os << "sound=" << l.bSound << " unlocked=" << l.iUnlockedLevels << " stars=";
  // Printed as 20 digits with no separators, so the position of a digit is the level's index.
  for (int s : l.stars) *os << s;
  *os << " money=" << l.iTotalMoney << " owned=" << l.owned[0] << l.owned[1] << l.owned[2]
      << " levels=" << l.fSoundLevel << "/" << l.fMusicLevel << " complete=" << l.bGameCompleted
      << " ready=" << l.bikeReady1 << l.bikeReady2;
}

class PlayerPrefsDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ClassWideState::resetToStartValues();
    engine::setDataDirectoryOverride(folder.path());
    // Opened on an explicit path inside the temporary folder, the same path the reopened stores
    // and the world's store use later.
    store.open(storeFile());
  }
  void TearDown() override {
    engine::setDataDirectoryOverride({});
    ClassWideState::resetToStartValues();
  }
  std::filesystem::path storeFile() const { return folder / engine::KeyValueStore::kFileName; }

  // Declared before the store, so the store is destroyed first, while its folder still exists.
  TempFolder folder;
  engine::KeyValueStore store;
};

TEST_F(PlayerPrefsDataTest, LoadsEachKindOfStore) {
  using Entry = std::pair<std::string, engine::StoreValue>;
  struct Case {
    const char* name;
    std::vector<Entry> saved;
    Loaded expected;
  };
  Loaded firstRun;  // only the first level open, no stars, no money, rider 0, full volume
  Loaded odd = firstRun;
  odd.bSound = false;
  odd.owned = {true, false, true};  // the first rider is every player's, whatever the file says
  // Already false by default; spelled out because the case saves -1 here, which must not count as
  // true.
  odd.bGameCompleted = false;
  odd.bikeReady1 = true;
  Loaded progressed = firstRun;
  progressed.iUnlockedLevels = 12;
  progressed.stars[0] = 3;
  // Indices start at 0, so 11 is the twelfth level and 19 below is the last of the twenty.
  progressed.stars[11] = 1;
  progressed.stars[19] = 2;
  progressed.iTotalMoney = 5000;
  progressed.owned = {true, true, false};
  progressed.fSoundLevel = 0.25f;
  progressed.fMusicLevel = 0.0f;
  progressed.bGameCompleted = true;
  progressed.bikeReady2 = true;
  Loaded negative = firstRun;
  negative.iTotalMoney = -40;
  negative.iUnlockedLevels = 0;
  Loaded tooFar = firstRun;
  // 19 is the highest level index, so the saved 57 is pulled down to it, just as -3 is raised to 0
  // in the case above.
  tooFar.iUnlockedLevels = 19;

  const std::vector<Case> cases = {
      {"empty store: first run", {}, firstRun},
      {"flags other than exactly 1 read false",
       {{"bSound", 0},
        {"bRiderOwned0", 0},
        {"bRiderOwned1", 2},
        {"bRiderOwned2", 1},
        {"bGameCompleted", -1},
        {"bikeReady1", 1},
        {"bikeReady2", 1000}},
       odd},
      {"a player's progress",
       {{"iUnlockedLevels", 12},
        {"iLevelStarCount0", 3},
        {"iLevelStarCount11", 1},
        {"iLevelStarCount19", 2},
        {"iTotalMoney", 5000},
        {"bRiderOwned1", 1},
        {"fSoundLevel", 0.25f},
        {"fMusicLevel", 0.0f},
        {"bGameCompleted", 1},
        {"bikeReady2", 1}},
       progressed},
      // Keys the game never writes: a padded index, a star count past the last level, and
      // values of the wrong type, which read as absent.
      {"foreign keys and wrong types give defaults",
       {{"iLevelStarCount01", 3},
        {"iLevelStarCount20", 3},
        {"iTotalMoney", 12.5f},
        {"fSoundLevel", 0},
        {"bSound", 1.0f},
        {"level_times", 7}},
       firstRun},
      // A level count out of range would leave no level to start: it reads as the nearest one.
      {"negative money loads as it is, a negative level count as the first level",
       {{"iTotalMoney", -40}, {"iUnlockedLevels", -3}},
       negative},
      {"a level count past the last level reads as the last", {{"iUnlockedLevels", 57}}, tooFar},
      {"no first rider in the file still leaves the first rider", {{"bRiderOwned0", 0}}, firstRun},
  };

  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // One store serves all the cases, so keys left by the previous case have to go first.
    store.deleteAll();
    for (const auto& [key, value] : c.saved) {
      // The value goes in with the type the case gives it, because the type is part of what is
      // tested: an integer 0 under fSoundLevel must read as absent and leave the volume at 1.0,
      // not at 0.
      if (std::holds_alternative<int32_t>(value))
        store.setInt(key, std::get<int32_t>(value));
      else
        store.setFloat(key, std::get<float>(value));
    }
    // Sets the class-wide volumes back, so the two checks at the end see what this case's Load
    // wrote and not the case before.
    ClassWideState::resetToStartValues();
    // A new object for each case, since Load takes effect only once per object.
    PlayerPrefsData prefs;
    prefs.Load(store);
    EXPECT_EQ(Loaded::of(prefs), c.expected);
    // The sound controller takes its levels from these class-wide copies.
    EXPECT_EQ(SoundControl::fSoundLevel, c.expected.fSoundLevel);
    EXPECT_EQ(SoundControl::fMusicLevel, c.expected.fMusicLevel);
  }
}

TEST_F(PlayerPrefsDataTest, LoadsOnlyOnce) {
  store.setInt("iTotalMoney", 300);
  PlayerPrefsData prefs;
  prefs.Load(store);
  // The store now differs from the object, so a second Load that read it again would show 900.
  store.setInt("iTotalMoney", 900);
  prefs.Load(store);
  EXPECT_EQ(prefs.GetTotalMoney(), 300);
  EXPECT_TRUE(prefs.isLoaded());
}

TEST_F(PlayerPrefsDataTest, UnlockOnlyRaises) {
  store.setInt("iUnlockedLevels", 5);
  PlayerPrefsData prefs;
  prefs.Load(store);
  store.deleteKey("iUnlockedLevels");  // so that any write shows

  // 3 is below the loaded 5 and the next call equals it; neither may change the count or write the
  // key.
  prefs.SetUnlockedLevelCount(3);
  prefs.SetUnlockedLevelCount(5);
  EXPECT_EQ(prefs.GetUnlockedLevelCount(), 5);
  EXPECT_FALSE(store.hasKey("iUnlockedLevels"));

  prefs.SetUnlockedLevelCount(6);
  EXPECT_EQ(prefs.iUnlockedLevels, 6);
  // The default of -1 separates a key that was never written from the expected 6.
  EXPECT_EQ(store.getInt("iUnlockedLevels", -1), 6);
}

TEST_F(PlayerPrefsDataTest, MoneyAddsAndStopsAtTheIntegerLimits) {
  PlayerPrefsData prefs;
  prefs.Load(store);
  prefs.SetTotalMoney(5000);
  prefs.IncrementTotalMoney(-4000);  // a rider bought for 4000
  EXPECT_EQ(prefs.iTotalMoney, 1000);
  EXPECT_EQ(store.getInt("iTotalMoney", -1), 1000);
  prefs.IncrementTotalMoney(200);  // a video reward
  EXPECT_EQ(prefs.GetTotalMoney(), 1200);
  EXPECT_EQ(store.getInt("iTotalMoney", -1), 1200);

  struct Case {
    int32_t start;
    int32_t amount;
    int32_t expected;
  };
  // Sums past a limit stop at it, as kMax - 10 plus 100 gives kMax. Sums that fit must stay exact:
  // kMax plus kMin is -1, and -1 plus kMin + 1 lands on kMin without being cut. Plain int32_t
  // addition would overflow in the first kind, which is undefined behaviour for signed integers.
  const std::vector<Case> cases = {
      {kMax - 10, 100, kMax}, {kMax, kMax, kMax}, {kMin + 10, -100, kMin}, {kMin, kMin, kMin},
      {kMax, kMin, -1},       {0, -300, -300},    {kMax - 1, 1, kMax},     {-1, kMin + 1, kMin},
  };
  for (const auto& c : cases) {
    // Replaces the total rather than adding to it, so a case does not depend on the one before.
    prefs.SetTotalMoney(c.start);
    prefs.IncrementTotalMoney(c.amount);
    EXPECT_EQ(prefs.iTotalMoney, c.expected) << c.start << " + " << c.amount;
    // None of the expected totals is 0, so the default of 0 cannot hide a missing key.
    EXPECT_EQ(store.getInt("iTotalMoney", 0), c.expected) << c.start << " + " << c.amount;
  }
}

TEST_F(PlayerPrefsDataTest, WritersUseTheSavedKeysAndFormats) {
  PlayerPrefsData prefs;
  prefs.Load(store);
  // Emptied after Load, so whatever is found below was put there by the writers.
  store.deleteAll();

  prefs.SetSoundStatus(false);
  prefs.SetLevelStarCount(0, 2);
  prefs.SetLevelStarCount(19, 3);
  prefs.SetRiderOwnedStatus(2, true);
  // The writer takes rider 0 like the others and both the key and the getter then say no; it is
  // Load that gives the first rider back at the next start.
  prefs.SetRiderOwnedStatus(0, false);
  prefs.SetSoundLevel(0.5f);
  prefs.SetMusicLevel(0.125f);
  prefs.SetGameCompleteStatus(true);
  prefs.SetBikeReadyStatus_1(true);
  prefs.SetBikeReadyStatus_2(false);

  struct Case {
    const char* key;
    int32_t value;
  };
  // Flags are stored as the integers 0 and 1, the form Load expects. The fallback of -99 is no
  // valid value here, so a key that was not written fails the check.
  for (const Case& c : std::vector<Case>{{"bSound", 0},
                                         {"iLevelStarCount0", 2},
                                         {"iLevelStarCount19", 3},
                                         {"bRiderOwned2", 1},
                                         {"bRiderOwned0", 0},
                                         {"bGameCompleted", 1},
                                         {"bikeReady1", 1},
                                         {"bikeReady2", 0}})
    EXPECT_EQ(store.getInt(c.key, -99), c.value) << c.key;
  EXPECT_EQ(store.getFloat("fSoundLevel", -1.0f), 0.5f);
  EXPECT_EQ(store.getFloat("fMusicLevel", -1.0f), 0.125f);
  EXPECT_EQ(prefs.GetLevelStarCount(19), 3);
  EXPECT_TRUE(prefs.GetRiderOwnedStatus(2));
  EXPECT_FALSE(prefs.GetRiderOwnedStatus(0));
}

TEST_F(PlayerPrefsDataTest, IndicesOutsideTheArraysAreIgnored) {
  PlayerPrefsData prefs;
  prefs.Load(store);
  store.deleteAll();
  // The arrays hold 20 levels and 3 riders, so 20 and 3 are the first indices past the end, and -1
  // is the one just before the start.
  prefs.SetLevelStarCount(20, 3);
  prefs.SetLevelStarCount(-1, 3);
  prefs.SetRiderOwnedStatus(3, true);
  prefs.SetRiderOwnedStatus(-1, true);
  EXPECT_FALSE(store.hasKey("iLevelStarCount20"));
  EXPECT_FALSE(store.hasKey("iLevelStarCount-1"));
  EXPECT_FALSE(store.hasKey("bRiderOwned3"));
  EXPECT_EQ(prefs.GetLevelStarCount(20), 0);
  EXPECT_EQ(prefs.GetLevelStarCount(-1), 0);
  EXPECT_FALSE(prefs.GetRiderOwnedStatus(3));
  // The store was empty at Load, so an untouched object still equals a first run; a write that
  // landed in a neighbouring field would show here.
  EXPECT_EQ(Loaded::of(prefs), Loaded{});
}

TEST_F(PlayerPrefsDataTest, ChangesBecomePermanentOnlyWhenSaved) {
  // Builds a new store and a new object on each call, because an object that is already loaded
  // would not read the file again.
  const auto loadAtNextStart = [&] {
    engine::KeyValueStore reopened;
    reopened.open(storeFile());
    PlayerPrefsData next;
    next.Load(reopened);
    return Loaded::of(next);
  };
  PlayerPrefsData prefs;
  prefs.Load(store);
  prefs.IncrementTotalMoney(750);
  prefs.SetUnlockedLevelCount(4);
  prefs.SetLevelStarCount(3, 2);
  prefs.SetRiderOwnedStatus(1, true);
  prefs.SetMusicLevel(0.3f);
  // The object and the open store already hold the changes, but the file does not, so a game ended
  // here would lose them.
  EXPECT_EQ(loadAtNextStart(), Loaded{});

  // Takes no store: like the other writers, it works on the one that was given to Load.
  prefs.Save();
  Loaded expected;
  expected.iTotalMoney = 750;
  expected.iUnlockedLevels = 4;
  expected.stars[3] = 2;
  expected.owned[1] = true;
  expected.fMusicLevel = 0.3f;
  EXPECT_EQ(loadAtNextStart(), expected);
}

// A behaviour that reads the saved progress in its awake and start handlers, as the sound
// controller and the garage do.
class ProgressReader : public engine::Behaviour {
 public:
  ENGINE_CLONEABLE(ProgressReader)
  float soundAtAwake = -1, soundAtStart = -1, musicAtStart = -1;
  // The -1 stays if start has not run or found no tagged object, which keeps both apart from a
  // real total of 0.
  int32_t moneyAtStart = -1;

 protected:
  // Reads the class-wide copy, so the value seen here shows whether Load ran before this awake.
  void awake() override { soundAtAwake = SoundControl::fSoundLevel; }
  void start() override {
    soundAtStart = SoundControl::fSoundLevel;
    musicAtStart = SoundControl::fMusicLevel;
    auto* cake = world().findWithTag(Tags::cake);
    moneyAtStart = cake ? cake->getComponent<PlayerPrefsData>()->GetTotalMoney() : -1;
  }
};

class PlayerPrefsDataInSceneTest : public PlayerPrefsDataTest {
 protected:
  void SetUp() override {
    // The base runs first because it resets the class-wide state; the debug keys are switched on
    // after that, so the reset cannot undo it.
    PlayerPrefsDataTest::SetUp();
    DebugKeys::enabled = true;
  }
  void TearDown() override {
    DebugKeys::enabled = DebugKeys::kDefault;
    PlayerPrefsDataTest::TearDown();
  }
  // The game scene's shape: readers created before the store, so that creation order alone
  // would start them first.
  PlayerPrefsData& buildScene() {
    // This is a second store on the fixture's file, so it sees only what was flushed. It has to be
    // open before createOn, which loads at once.
    world.system<engine::KeyValueStore>().open(storeFile());
    world.beginBuild();
    // Created first on purpose, yet its awake must already see the loaded volume, so the awake
    // handlers have to wait for endBuild.
    reader = &world.createObject("Sound").addComponent<ProgressReader>();
    engine::SceneObject& cake = world.createObject("GameState");
    cake.setTag(std::string(Tags::cake));
    PlayerPrefsData& prefs = PlayerPrefsData::createOn(cake);
    world.endBuild();
    return prefs;
  }
  // Runs one frame with the key down and one with it up, so a handler sees the press and the
  // release in separate frames.
  void releaseKey(engine::Key key) {
    world.input().queueKey(key, true);
    world.runFrame(1.0f / 60.0f);
    world.input().queueKey(key, false);
    world.runFrame(1.0f / 60.0f);
  }

  engine::World world;
  // Points at a component owned by the world, so it is valid only after buildScene and while the
  // world lives.
  ProgressReader* reader = nullptr;
};

TEST_F(PlayerPrefsDataInSceneTest, LoadsBeforeAnyOtherBehaviourReadsIt) {
  store.setFloat("fSoundLevel", 0.3f);
  store.setFloat("fMusicLevel", 0.6f);
  store.setInt("iTotalMoney", 777);
  // Without the flush the world's own store would open a file that lacks these three values.
  ASSERT_TRUE(store.flush());

  PlayerPrefsData& prefs = buildScene();
  EXPECT_TRUE(prefs.isLoaded());  // loaded while the scene was still being built
  // The start handlers need a frame to run; the values they copied are checked afterwards.
  world.runFrame(1.0f / 60.0f);
  EXPECT_EQ(reader->soundAtAwake, 0.3f);
  EXPECT_EQ(reader->soundAtStart, 0.3f);
  EXPECT_EQ(reader->musicAtStart, 0.6f);
  EXPECT_EQ(reader->moneyAtStart, 777);
}

TEST_F(PlayerPrefsDataInSceneTest, DeleteErasesTheSaveButNotTheRunningGame) {
  store.setInt("iTotalMoney", 4321);
  store.setInt("iUnlockedLevels", 9);
  store.setInt("bRiderOwned1", 1);
  ASSERT_TRUE(store.flush());

  PlayerPrefsData& prefs = buildScene();
  world.runFrame(1.0f / 60.0f);
  const Loaded before = Loaded::of(prefs);
  // Makes sure real progress was loaded, since comparing two first-run snapshots below would prove
  // nothing.
  ASSERT_EQ(before.iTotalMoney, 4321);

  releaseKey(engine::Key::Delete);
  EXPECT_EQ(Loaded::of(prefs), before);  // the money and progress shown stay as they were
  auto& saved = world.system<engine::KeyValueStore>();
  EXPECT_FALSE(saved.hasKey("iTotalMoney"));
  EXPECT_FALSE(saved.hasKey("iUnlockedLevels"));
  EXPECT_FALSE(saved.hasKey("bRiderOwned1"));
  {
    engine::KeyValueStore nextStart;  // already flushed: the next start is a first run
    nextStart.open(storeFile());
    PlayerPrefsData next;
    next.Load(nextStart);
    EXPECT_EQ(Loaded::of(next), Loaded{});
  }

  // The running game writes keys again as they change.
  prefs.IncrementTotalMoney(9);
  // The key was just erased, so 4330 can only come from the total in memory, 4321 + 9; adding to
  // the stored value would have given 9.
  EXPECT_EQ(saved.getInt("iTotalMoney", -1), 4330);
}

TEST_F(PlayerPrefsDataInSceneTest, DeleteDoesNothingWithDebugKeysOff) {
  store.setInt("iTotalMoney", 4321);
  ASSERT_TRUE(store.flush());
  buildScene();
  world.runFrame(1.0f / 60.0f);
  // Switched off after the scene is built, so the setting has to be looked at when the key arrives
  // and not just once at the start.
  DebugKeys::enabled = false;

  releaseKey(engine::Key::Delete);
  EXPECT_EQ(world.system<engine::KeyValueStore>().getInt("iTotalMoney", -1), 4321);
  // A separate store reads the file itself, so both the open store and the saved copy are shown to
  // be untouched.
  engine::KeyValueStore nextStart;
  nextStart.open(storeFile());
  EXPECT_EQ(nextStart.getInt("iTotalMoney", -1), 4321);
}

}  // namespace
}  // namespace game
