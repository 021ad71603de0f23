// The game's fixed names and numbers: enumerations, tags, layers and name fragments.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/World.h"
#include "shared/BikeSounds.h"
#include "shared/EnumIndex.h"
#include "shared/GameLayers.h"
#include "shared/MenuSounds.h"
#include "shared/MenuState.h"
#include "shared/Music.h"
#include "shared/Obstacles.h"
#include "shared/OtherSounds.h"
#include "shared/Popups.h"
#include "shared/SceneNames.h"
#include "shared/Tags.h"

namespace game {
namespace {

// The obstacle kinds in the order of the level content table; the saved content and the respawn
// depend on each kind keeping its number.
constexpr std::array<std::string_view, 64> kDocumentOrder = {
    "Star",
    "Ramp1",
    "Ramp2",
    "Ramp4",
    "Ramp5",
    "Ramp6",
    "Ramp7",
    "Ramp10",
    "BoardA",
    "BoardB",
    "BoardDown",
    "Factory_Large",
    "Ground1",
    "Ground_Flat",
    "Shed_Small",
    "TrainTrack",
    "BlastBarrel",
    "Barrel",
    "Box_Grey",
    "Box_Orange",
    "Container2_GreenRed",
    "Container2_GreyBlue",
    "Container2_GreyGreen",
    "Container2_GreyTeal",
    "Container2_RedOrange",
    "Container_Blue",
    "Container_Red",
    "OilBarrel_DarkBlue",
    "OilBarrel_LightBlue",
    "OilBarrel_Red",
    "OilBarrel_Yellow",
    "OilTank_Blue",
    "OilTank_Red",
    "OilTank_Yellow",
    "OilTankTrain_Blue",
    "OilTankTrain_Red",
    "OilTankTrain_Yellow",
    "Pillar",
    "Pipe",
    "Train",
    "TrafficCone",
    "SPRamp",
    "URodPillar",
    "Group1",
    "Group2",
    "Group3",
    "Group4",
    "Group5",
    "Group6",
    "Group7",
    "Group8",
    "Group9",
    "Group10",
    "Group11",
    "Group12",
    "Group13",
    "Group14",
    "Group15",
    "AnimGroup1",
    "AnimGroup2",
    "AnimGroup3",
    "AnimGroup4",
    "AnimGroup5",
    "Checkpoint",
};

// Turns each number from 0 to 63 into a kind and compares its name with the table. A kind inserted
// in the middle shifts all those after it, so the first index reported marks where the order
// changed. The count is asserted first, because a differing length would make the comparison
// misleading.
TEST(Obstacles, EveryKindHasItsNumberInTableOrder) {
  ASSERT_EQ(enumCount<Obstacles>(), 64u);
  for (int i = 0; i < 64; ++i)
    EXPECT_EQ(obstacleName(static_cast<Obstacles>(i)), kDocumentOrder[static_cast<size_t>(i)])
        << "value " << i;
}

// Pins chosen kinds to literal numbers, without going through the name table. Reordering the
// enumeration and the table together would still pass the test above, but fails here if one of
// these kinds moves.
TEST(Obstacles, ValuesTheGameTestsDirectly) {
  struct Case {
    Obstacles kind;
    int value;
  };
  const std::vector<Case> cases = {
      {Obstacles::Star, 0},        {Obstacles::BlastBarrel, 16}, {Obstacles::URodPillar, 42},
      {Obstacles::Group1, 43},     {Obstacles::Group15, 57},     {Obstacles::AnimGroup1, 58},
      {Obstacles::AnimGroup5, 62}, {Obstacles::Checkpoint, 63},  {Obstacles::EnumLength, 64},
  };
  // EnumLength has an empty name, so a failure on that row prints just the two numbers.
  for (const auto& c : cases) EXPECT_EQ(enumIndex(c.kind), c.value) << obstacleName(c.kind);
  // Group1..Group15 and AnimGroup1..AnimGroup5 are consecutive runs.
  for (int g = 1; g <= 15; ++g)
    EXPECT_EQ(obstacleName(static_cast<Obstacles>(42 + g)), "Group" + std::to_string(g));
  // The base is the number before the run's first member: 57 + 1 is 58, AnimGroup1, and 57 + 5 is
  // 62, AnimGroup5. The groups above work the same way from 42, ending at 42 + 15 = 57, directly
  // before this run.
  for (int g = 1; g <= 5; ++g)
    EXPECT_EQ(obstacleName(static_cast<Obstacles>(57 + g)), "AnimGroup" + std::to_string(g));
}

// EnumLength equals the number of kinds, so it is one past the last valid index. Lookups must give
// an empty name for it, and index checks must refuse it.
TEST(Obstacles, EnumLengthIsNeverAValidKind) {
  EXPECT_TRUE(obstacleName(Obstacles::EnumLength).empty());
  // A negative number needs its own check: a lookup that tested only the upper bound would let -1
  // through and read before the start of its names.
  EXPECT_TRUE(obstacleName(static_cast<Obstacles>(-1)).empty());
  EXPECT_TRUE(isValidIndex<Obstacles>(0));
  EXPECT_TRUE(isValidIndex<Obstacles>(63));
  EXPECT_FALSE(isValidIndex<Obstacles>(64));
  EXPECT_FALSE(isValidIndex<Obstacles>(-1));
  // Using the count as an array size makes the compiler prove that it is a constant expression.
  // Per-kind tables sized this way grow along with the enumeration.
  std::array<int, enumCount<Obstacles>()> pools{};
  EXPECT_EQ(pools.size(), 64u);
}

// The expected numbers are written out by hand, so a reordered or inserted member shows up as a
// mismatch. Where a length is listed it is one more than the last member's number: ExitMenu is 11,
// so MenuState's length is 12. A new member therefore needs its own row and a new length.
TEST(Enumerations, MemberValuesAndLengths) {
  struct Case {
    // Kept as text because the check compares plain integers; without it a failure would not say
    // which member is wrong.
    const char* name;
    int actual;
    int expected;
  };
  const std::vector<Case> cases = {
      {"MenuState::PreMenu", enumIndex(MenuState::PreMenu), 0},
      {"MenuState::MainMenu", enumIndex(MenuState::MainMenu), 1},
      {"MenuState::Instructions", enumIndex(MenuState::Instructions), 2},
      {"MenuState::PlayerSelection", enumIndex(MenuState::PlayerSelection), 3},
      {"MenuState::LevelSelection", enumIndex(MenuState::LevelSelection), 4},
      {"MenuState::Pause", enumIndex(MenuState::Pause), 5},
      {"MenuState::LevelFail", enumIndex(MenuState::LevelFail), 6},
      {"MenuState::LevelComplete", enumIndex(MenuState::LevelComplete), 7},
      {"MenuState::GameComplete", enumIndex(MenuState::GameComplete), 8},
      {"MenuState::InGame", enumIndex(MenuState::InGame), 9},
      {"MenuState::Settings", enumIndex(MenuState::Settings), 10},
      {"MenuState::ExitMenu", enumIndex(MenuState::ExitMenu), 11},
      {"MenuState::EnumLength", enumIndex(MenuState::EnumLength), 12},
      {"Popups::BackFlip", enumIndex(Popups::BackFlip), 0},
      {"Popups::FrontFlip", enumIndex(Popups::FrontFlip), 1},
      {"Popups::Christ", enumIndex(Popups::Christ), 2},
      {"Popups::Superman", enumIndex(Popups::Superman), 3},
      {"Popups::Sidekick", enumIndex(Popups::Sidekick), 4},
      {"Popups::PerfectLand", enumIndex(Popups::PerfectLand), 5},
      {"Popups::BonusStop", enumIndex(Popups::BonusStop), 6},
      {"Popups::EnumLength", enumIndex(Popups::EnumLength), 7},
      {"MenuSounds::WallBreak", enumIndex(MenuSounds::WallBreak), 0},
      {"MenuSounds::Tap", enumIndex(MenuSounds::Tap), 1},
      {"MenuSounds::Buy", enumIndex(MenuSounds::Buy), 2},
      {"MenuSounds::Select", enumIndex(MenuSounds::Select), 3},
      {"MenuSounds::NoMoney", enumIndex(MenuSounds::NoMoney), 4},
      {"MenuSounds::EnumLength", enumIndex(MenuSounds::EnumLength), 5},
      {"OtherSounds::Popup", enumIndex(OtherSounds::Popup), 0},
      {"OtherSounds::Crash", enumIndex(OtherSounds::Crash), 1},
      {"OtherSounds::Cheer", enumIndex(OtherSounds::Cheer), 2},
      {"OtherSounds::StarCollect", enumIndex(OtherSounds::StarCollect), 3},
      {"OtherSounds::Bones", enumIndex(OtherSounds::Bones), 4},
      {"OtherSounds::EnumLength", enumIndex(OtherSounds::EnumLength), 5},
      {"BikeSounds::BikeStart", enumIndex(BikeSounds::BikeStart), 0},
      {"BikeSounds::BikeIdle", enumIndex(BikeSounds::BikeIdle), 1},
      {"BikeSounds::BikeMove", enumIndex(BikeSounds::BikeMove), 2},
      {"BikeSounds::Brake", enumIndex(BikeSounds::Brake), 3},
      {"BikeSounds::BikeLeave", enumIndex(BikeSounds::BikeLeave), 4},
      {"BikeSounds::EnumLength", enumIndex(BikeSounds::EnumLength), 5},
      {"Music::MenuBGM", enumIndex(Music::MenuBGM), 0},
      {"Music::BGM", enumIndex(Music::BGM), 1},
  };
  // Expectations do not stop the loop, so one run reports every member that moved.
  for (const auto& c : cases) EXPECT_EQ(c.actual, c.expected) << c.name;
  // Checked while compiling: giving one of these three enumerations a narrower underlying type
  // stops the build instead of failing at run time.
  static_assert(sizeof(Obstacles) == 4 && sizeof(MenuState) == 4 && sizeof(Music) == 4);
}

TEST(Tags, TwentyDistinctExactTexts) {
  // The constants are the keys, compared by their text and not by address. A std::map keeps the
  // first of two equal keys and silently drops the second, so two constants with the same text
  // would leave 19 entries.
  const std::map<std::string_view, std::string_view> tags = {
      {Tags::cake, "Cake"},
      {Tags::gameController, "GameController"},
      {Tags::mainCamera, "MainCamera"},
      {Tags::ground, "Ground"},
      {Tags::blast, "Blast"},
      {Tags::ladder, "Ladder"},
      {Tags::bodyTrigger, "BodyTrigger"},
      {Tags::grimRider, "GrimRider"},
      {Tags::finish, "Finish"},
      {Tags::cameraTarget, "CameraTarget"},
      {Tags::cameraChange, "CameraChange"},
      {Tags::cameraLust, "CameraLust"},
      {Tags::perfectLanding, "PerfectLanding"},
      {Tags::star, "Star"},
      {Tags::obstacle, "Obstacle"},
      {Tags::bonus, "Bonus"},
      {Tags::finishBarrel, "FinishBarrel"},
      {Tags::checkpoint, "Checkpoint"},
      {Tags::sound, "Sound"},
      {Tags::movingObject, "MovingObject"},
  };
  EXPECT_EQ(tags.size(), 20u);  // a duplicated constant would collapse two keys
  // The size check finds repeated texts but not misspelt ones; this compares each constant with
  // its literal, including upper and lower case.
  for (const auto& [constant, text] : tags) EXPECT_EQ(constant, text);
}

// Covers both ways of matching a tag, on the object itself and by searching the world, since one
// could ignore case while the other does not.
TEST(Tags, LookupsAreCaseSensitive) {
  engine::World world;
  engine::SceneObject& lower = world.createObject("LowerCaseCheckpoint");
  lower.setTag("checkpoint");
  EXPECT_FALSE(lower.compareTag(Tags::checkpoint));
  // The lower-case object is the only one this test has tagged so far, so a null result means the
  // search did not fold case.
  EXPECT_EQ(world.findWithTag(Tags::checkpoint), nullptr);

  // The object's name differs from its tag by the "(Clone)" ending, so the search below can
  // succeed only through the tag.
  engine::SceneObject& exact = world.createObject("Checkpoint(Clone)");
  exact.setTag(std::string(Tags::checkpoint));
  EXPECT_TRUE(exact.compareTag(Tags::checkpoint));
  // The lower-case object still exists and was created earlier, so comparing addresses shows that
  // the search passed over it.
  EXPECT_EQ(world.findWithTag(Tags::checkpoint), &exact);
}

// Tries the fragment at the start, in the middle, at the end and as the whole name. Objects are
// recognised by these fragments, so renaming one can change whether it matches.
TEST(NameFragments, CaseSensitiveSubstringAnywhere) {
  struct Case {
    std::string_view name;
    std::string_view fragment;
    bool found;
  };
  // Near misses sit beside the matches: "containermid" differs from "ContainerMid" in case alone,
  // and "Mi d" has the right letters but not side by side. An empty name contains no fragment.
  const std::vector<Case> cases = {
      {"MidRamp", SceneNames::midFragment, true},
      {"Ramp_Mid_2", SceneNames::midFragment, true},
      {"ContainerMid", SceneNames::midFragment, true},
      {"Mid", SceneNames::midFragment, true},
      {"containermid", SceneNames::midFragment, false},
      {"MID", SceneNames::midFragment, false},
      {"Mi d", SceneNames::midFragment, false},
      {"", SceneNames::midFragment, false},
      {"Ground_Flat(Clone)", SceneNames::groundFragment, true},
      {"underground", SceneNames::groundFragment, false},
      {"TheBike(Clone)", SceneNames::bikeFragment, true},
      {"Char_Spine", SceneNames::charFragment, true},
      {"character", SceneNames::charFragment, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(nameHasFragment(c.name, c.fragment), c.found) << c.name << " / " << c.fragment;
}

// Collects the names through a callback into a map keyed by layer number. Two layers sharing a
// number would overwrite each other and leave one entry, so a size of two also proves that the
// numbers differ.
TEST(GameLayers, NamesTwoDistinctUserLayersWithMotorcycleOnEight) {
  std::map<int, std::string> table;
  GameLayers::nameLayers([&](int layer, std::string name) { table[layer] = std::move(name); });
  ASSERT_EQ(table.size(), 2u);
  // at() throws when the number is absent, whereas operator[] would quietly insert an empty name.
  EXPECT_EQ(table.at(8), "Motorcycle");
  EXPECT_EQ(table.at(GameLayers::kRagdoll), "Ragdoll");
  // User layers start at 8; the physics layer table has 32 entries.
  EXPECT_GE(GameLayers::kRagdoll, 8);
  // With 32 entries the last usable layer is 31, so the comparison is strict.
  EXPECT_LT(GameLayers::kRagdoll, 32);
  // The braces pass an empty setter, so nameLayers has to test it before calling. The test passes
  // simply by returning without an exception.
  GameLayers::nameLayers({});  // no setter wired: nothing happens
}

}  // namespace
}  // namespace game
