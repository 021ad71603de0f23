// The level-failed screen says truly when a checkpoint would have carried the run on: only a
// rider bought in the garage goes on from it (levels 11 to 14: any but the first; 15 to 20: the
// third).
#include <gtest/gtest.h>

#include "scene/LiveGame.h"

#include "engine/ui/Label.h"
#include "game/CakeFactory.h"
#include "game/LevelData.h"
#include "menus/CheckpointHint.h"
#include "shared/Tags.h"

namespace {

using game::CheckpointHint;

TEST(CheckpointHint, SaysWhoWouldHaveGoneOnWhereTheRuleWouldNotRespawn) {
  struct Case {
    int level;  // index
    int rider;
    bool reached;
    bool says;
  };
  const Case cases[] = {
      {9, 0, true, false},    // level 10 has no checkpoint
      {10, 0, false, false},  // not reached
      {10, 0, true, true},   {10, -1, true, true}, {10, 1, true, false}, {13, 2, true, false},
      {14, 1, true, true},   {19, 0, true, true},  {19, 2, true, false}, {20, 0, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "level index " << c.level << ", rider " << c.rider);
    EXPECT_EQ(!CheckpointHint::textFor(c.level, c.rider, c.reached).empty(), c.says);
  }
  EXPECT_NE(CheckpointHint::textFor(14, 1, true).find("IRON JACKET"), std::string::npos);
}

TEST(CheckpointHint, TheGamesFailScreenShowsItOnlyAfterTheCheckpoint) {
  LiveGame game;
  engine::World& world = *game.world;
  auto& level = *world.findWithTag(game::Tags::cake)->getComponent<game::LevelData>();
  engine::SceneObject* screen = world.find("Canvas/LevelFail");
  engine::SceneObject* hint = world.find("Canvas/LevelFail/Panel/CheckpointHint");
  ASSERT_NE(screen, nullptr);
  ASSERT_NE(hint, nullptr);
  game::CakeFactory::iCurrentLevel = 11;
  game::CakeFactory::iSelectedRider = 0;
  level.respawnPos = level.tReveze->position();  // the checkpoint not reached
  screen->setActive(true);
  game.driver->step(1);
  EXPECT_FALSE(hint->transform().child(0)->gameObject().activeSelf());
  screen->setActive(false);
  level.respawnPos = level.tReveze->position() + glm::vec3(130, 6, 0);  // past it
  screen->setActive(true);
  game.driver->step(1);
  auto* text = hint->getComponentInChildren<engine::Label>();
  ASSERT_NE(text, nullptr) << "shown";
  EXPECT_EQ(text->text, CheckpointHint::textFor(11, 0, true));
}

// The line sits between the crash note and TRY AGAIN and touches neither: its text was drawn
// over the button's top edge.
TEST(CheckpointHint, TheLineClearsTheNoteAndTheTryAgainButton) {
  LiveGame game;
  engine::World& world = *game.world;
  auto& level = *world.findWithTag(game::Tags::cake)->getComponent<game::LevelData>();
  game::CakeFactory::iCurrentLevel = 11;
  game::CakeFactory::iSelectedRider = 0;
  level.respawnPos = level.tReveze->position() + glm::vec3(130, 6, 0);  // past the checkpoint
  world.find("Canvas/LevelFail")->setActive(true);
  game.driver->step(60);  // the buttons have popped in
  const auto hint = game.rect("Canvas/LevelFail/Panel/CheckpointHint/Text");
  const auto note = game.rect("Canvas/LevelFail/Panel/Note");
  const auto button = game.rect("Canvas/LevelFail/Panel/Restart");
  ASSERT_TRUE(hint && note && button);
  const auto apart = [](const engine::PixelRect& a, const engine::PixelRect& b) {
    return a.max.y <= b.min.y || b.max.y <= a.min.y;
  };
  EXPECT_TRUE(apart(*hint, *button)) << "hint " << hint->min.y << ".." << hint->max.y << ", button "
                                     << button->min.y << ".." << button->max.y;
  EXPECT_TRUE(apart(*hint, *note)) << "hint " << hint->min.y << ".." << hint->max.y << ", note "
                                   << note->min.y << ".." << note->max.y;
}

}  // namespace
