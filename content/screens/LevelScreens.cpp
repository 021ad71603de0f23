// The level selection and the three end screens: level failed, level complete, game complete.
#include <string>

#include "content/replay/ReplayDirector.h"
#include "content/screens/ScreenKit.h"
#include "content/screens/ScreenParts.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScaleTween.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiRect.h"
#include "game/CakeFactory.h"
#include "menus/CheckpointHint.h"
#include "menus/LevelLoader.h"
#include "menus/LevelLockStatus.h"
#include "menus/LevelLockSwitch.h"
#include "menus/LevelStarStatus.h"
#include "menus/TouchZone.h"
#include "replay/BestRunBadge.h"
#include "replay/BestTimeLabel.h"
#include "replay/RunRecorder.h"
#include "shared/Tags.h"

namespace content::parts {
namespace {

using engine::SceneObject;
using namespace content::kit;

constexpr float kTile = 124.0f;
// Tiles 124 wide on a pitch of 150 leave 26 between neighbours, so a row of five spans 4 * 150 +
// 124 = 724.
constexpr float kPitchX = 150.0f;
constexpr float kRowY = 78.0f;

// One level button: its number, three stars below it and a padlock over it while locked.
void levelButton(engine::World& world, SceneObject& page, int level, int slot) {
  // The slot counts within one page, 0 to 9, and fills two rows of five from the left. Slot 7
  // gives column 2 and row 1, so the tile stands at (0, -118). Without the extra 40 downwards, the
  // badges on the second row's corners would run into the best times under the first row.
  const int col = slot % 5;
  const int row = slot / 5;
  const glm::vec2 at{(static_cast<float>(col) - 2.0f) * kPitchX, row == 0 ? kRowY : -kRowY - 40.0f};
  // The level index stays zero-based in the components below; names and visible numbers add 1, so
  // level 0 is the object "Level1" and shows "1".
  SceneObject& tile = widget(world, "Level" + std::to_string(level + 1), page, at, {kTile, kTile});
  roundedPanel(tile.addComponent<engine::Sprite>(kBlue), {kTile, kTile}, 26);
  SceneObject& number = widget(world, "Number", tile, {0, 14}, {kTile, 70});
  text(number, std::to_string(level + 1), 58, kWhite);

  SceneObject& stars = widget(world, "Stars", tile, {0, -34}, {kTile, 34});
  for (int s = 1; s <= 3; ++s) {
    SceneObject& slotStar =
        image(world, "Star" + std::to_string(s), stars, {(static_cast<float>(s) - 2.0f) * 34.0f, 0},
              {32, 32}, starHollow(), {1, 1, 1, 1});
    // The gold star is a child lying exactly over the hollow one, and the status component sits on
    // the gold star alone, so switching that object leaves the hollow outline in place. The star
    // number runs from 1 to 3, unlike the zero-based level.
    SceneObject& earned = image(world, "Earned", slotStar, {0, 0}, {32, 32}, star(), kGold);
    auto& status = earned.addComponent<game::LevelStarStatus>();
    status.isLock = false;
    status.levelNumber = level;
    status.starNumber = s;
  }

  // The best time under the stars, just below the tile.
  SceneObject& time = widget(world, "BestTime", tile, {0, -kTile * 0.5f - 16.0f}, {kTile + 20, 28});
  auto& timeLabel = text(time, "--:--.--", 22, kWhite, true);
  // The component gets a plain pointer to the label on its own object; the dashes stand until a
  // time is written there.
  auto& bestTime = time.addComponent<replay::BestTimeLabel>();
  bestTime.levelNumber = level;
  bestTime.label = &timeLabel;

  SceneObject& lock = widget(world, "Lock", tile, {0, 0}, {kTile, kTile});
  roundedPanel(lock.addComponent<engine::Sprite>(glm::vec4(0.03f, 0.04f, 0.07f, 0.9f)),
               {kTile, kTile}, 26, false);
  image(world, "Padlock", lock, {0, 4}, {72, 72}, padlock(), kPale);
  // The switch lives on the tile, not on the lock it points to, so turning the lock object off
  // does not turn the component off with it.
  auto& lockSwitch = tile.addComponent<game::LevelLockSwitch>();
  lockSwitch.isLock = false;
  lockSwitch.icon = &lock;
  lockSwitch.levelNumber = level;

  auto& status = tile.addComponent<game::LevelLockStatus>();
  status.levelNumber = level;
  status.scaleTime = 0.35f;
  // The delay follows the slot, not the level, so both pages start again from 0 and the tenth tile
  // of either one has 0.36.
  status.scaleDelay = 0.04f * static_cast<float>(slot);
  // A level with a best run kept can be watched: a small badge at the tile's corner.
  SceneObject& badgeHolder =
      widget(world, "Watch" + std::to_string(level + 1), page,
             at + glm::vec2(kTile * 0.5f - 8.0f, kTile * 0.5f - 8.0f), {46, 46});
  // The badge's centre is 54 right of and 54 above the tile's centre. It hangs from the page
  // instead of the tile and has a button of its own. Its action stays empty here because it needs
  // the component made on the next line.
  SceneObject& badge = roundButton(world, "Badge", badgeHolder, {0, 0}, 46, "▶", kOrange, {});
  auto& watch = badgeHolder.addComponent<replay::BestRunBadge>();
  watch.levelNumber = level;
  watch.icon = &badge;
  // Asked once, while the screen is built; a later change in the answer does not reach this badge.
  watch.bCanShow = replaysAvailable();
  watch.show = [](const replay::RunRecord& run) { requestReplay(run); };
  // Capturing the component by reference binds to the component itself, not to the local name, so
  // the callback still works after this function returns, for as long as the holder keeps the
  // component.
  if (auto* bb = badge.getComponent<engine::Button>()) bb->onClick = [&watch] { watch.Click(); };

  auto& b = tile.addComponent<engine::Button>();
  // Loading hangs on the click alone; press and release only reach Click() and HoverOut().
  // HoverOut() also answers the pointer leaving, so a release followed by a leave calls it twice.
  b.onClick = [&status] { status.LoadLevel(); };
  b.onPress = [&status] { status.Click(); };
  b.onRelease = [&status] { status.HoverOut(); };
  b.onHoverIn = [&status] { status.HoverIn(); };
  b.onHoverOut = [&status] { status.HoverOut(); };
  addTap(tile);
}

// The dimmed backdrop and the glass panel of an end screen, with its heading.
SceneObject& endPanel(engine::World& world, SceneObject& root, glm::vec2 size,
                      const std::string& heading, glm::vec4 headingColor) {
  fill(world, "Dim", root, kDim, true);
  SceneObject& box = panel(world, "Panel", root, {0, 0}, size);
  // The heading's centre is 62 below the panel's top edge, whatever the height: a 460 high panel
  // puts it at y = 168, and its 84 high box then ends 20 short of the edge.
  SceneObject& head = widget(world, "Heading", box, {0, size.y * 0.5f - 62}, {size.x - 40, 84});
  text(head, heading, 64, headingColor);
  return box;
}

}  // namespace

// Builds both pages of tiles up front and hands them, with the two arrows, to the LevelLoader,
// which handles the paging from then on.
void buildLevelSelection(Wiring& w) {
  engine::World& world = w.world;
  game::TouchZone& tz = w.touchZone;
  game::LevelLoader& loader = w.levelLoader;
  SceneObject& root = screenRoot(world, "LevelSelection", w.canvas);
  w.screens.levelSelection = &root;
  fill(world, "Dim", root, glm::vec4(0.0f, 0.0f, 0.0f, 0.35f), true);
  // Between Back and TOP 10 even at 4:3 (a long title is drawn a little smaller).
  title(world, root, "SELECT LEVEL", -62, 64).gameObject().getComponent<engine::UiRect>()->size.x =
      520.0f;
  // Back calls the same TouchZone method as PLAY on the main menu, so a change to
  // ClickPlayFromMenu() affects both ways.
  roundButton(
      world, "Back", root, {24, -24}, 84, "", kSteel, [&tz] { tz.ClickPlayFromMenu(); },
      {0.0f, 1.0f}, chevron(false));

  SceneObject& set1 = screenRoot(world, "LevelSet1", root);
  SceneObject& set2 = screenRoot(world, "LevelSet2", root);
  // Levels 0 to 9 go on the first page and the rest on the second: level 13 becomes slot 3 there,
  // at (150, 78). Two pages hold 20 levels; a level with index 20 would land on slot 0 of the
  // second page, over level 10. The page captions below are fixed text and must follow any change
  // to this split.
  for (int level = 0; level < game::CakeFactory::iMaxLevel; ++level)
    levelButton(world, level < 10 ? set1 : set2, level, level % 10);
  SceneObject& page1 = widget(world, "PageName", set1, {0, 40}, {400, 40}, {0.5f, 0.0f});
  text(page1, "LEVELS 1 - 10", 30, kPale);
  SceneObject& page2 = widget(world, "PageName", set2, {0, 40}, {400, 40}, {0.5f, 0.0f});
  text(page2, "LEVELS 11 - 20", 30, kPale);

  SceneObject& left = roundButton(
      world, "LeftArrow", root, {34, -40}, 96, "", kOrange, [&loader] { loader.LeftPressed(); },
      {0.0f, 0.5f}, chevron(false));
  SceneObject& right = roundButton(
      world, "RightArrow", root, {-34, -40}, 96, "", kOrange, [&loader] { loader.RightPressed(); },
      {1.0f, 0.5f}, chevron(true));
  // All four pointers must be set before LeftPressed() is called below. That call stands in for a
  // click on the left arrow, so the loader itself puts pages and arrows into their starting state,
  // while the screen is still active.
  loader.leftArrow = &left;
  loader.rightArrow = &right;
  loader.levelSet_1 = &set1;
  loader.levelSet_2 = &set2;
  loader.LeftPressed();
  root.setActive(false);
}

// The three buttons hand over to the TouchZone and the screen keeps no state of its own; it is
// left hidden, to be reached through the pointer in w.screens.
void buildLevelFail(Wiring& w) {
  engine::World& world = w.world;
  game::TouchZone& tz = w.touchZone;
  SceneObject& root = screenRoot(world, "LevelFail", w.canvas);
  w.screens.levelFail = &root;
  SceneObject& box = endPanel(world, root, {700, 460}, "LEVEL FAILED", {1.0f, 0.42f, 0.3f, 1.0f});
  SceneObject& note = widget(world, "Note", box, {0, 80}, {640, 40});
  text(note, "The rider hit the ground. Try again!", 30, kPale, false);
  // Who would have gone on from the checkpoint, after a crash past it (levels 11 to 20).
  SceneObject& hint = widget(world, "CheckpointHint", box, {0, 44}, {640, 32});
  // The text starts empty and spans y 28 to 60, just under the note above it. CheckpointHint gets
  // no pointer to this label, which is a child of the hint's own object.
  text(widget(world, "Text", hint, {0, 0}, {640, 32}), "", 24, kGold, false);
  hint.addComponent<game::CheckpointHint>();
  // Low enough that the checkpoint line above clears its top edge.
  button(world, "Restart", box, {0, -32}, {420, 100}, "TRY AGAIN", kGreen,
         [&tz] { tz.ResetLevel(); });
  button(world, "Home", box, {-115, -160}, {210, 80}, "MENU", kSteel, [&tz] { tz.ClickHome(); });
  w.screens.levelFailGarage = &button(world, "Garage", box, {115, -160}, {210, 80}, "GARAGE",
                                      kOrange, [&tz] { tz.ClickGarage(); });
  root.setActive(false);
}

// Builds the screen with placeholder values only. The labels that change are handed out as
// pointers: the money to the CakeFactory, the times, stars and stamp to w.screens. Whoever shows
// the screen must have them filled in.
void buildLevelComplete(Wiring& w) {
  engine::World& world = w.world;
  game::TouchZone& tz = w.touchZone;
  game::LevelLoader& loader = w.levelLoader;
  game::CakeFactory& cake = w.cake;
  SceneObject& root = screenRoot(world, "LevelComplete", w.canvas);
  w.screens.levelComplete = &root;
  // 616 high: inside what a 4:3 screen keeps below the banner's strip (636), with a margin.
  SceneObject& box = endPanel(world, root, {760, 616}, "LEVEL COMPLETE!", kGold);

  SceneObject& rating = widget(world, "Rating", box, {0, 150}, {420, 130});
  for (int s = 0; s < 3; ++s) {
    // The stars stand at x = -130, 0 and 130; the middle one is larger and 16 higher than its
    // neighbours.
    const float x = (static_cast<float>(s) - 1.0f) * 130.0f;
    const float size = s == 1 ? 124.0f : 104.0f;
    SceneObject& socket = image(world, "Socket" + std::to_string(s + 1), rating,
                                {x, s == 1 ? 10.0f : -6.0f}, {size, size}, starHollow());
    SceneObject& earned = image(world, "Star", socket, {0, 0}, {size, size}, star(), kGold);
    // Each earned star grows in, one after the other (the rating display plays them).
    earned.addComponent<engine::ScaleTween>(glm::vec3(0.0f), glm::vec3(1.0f), 0.45f,
                                            0.25f + 0.3f * static_cast<float>(s),
                                            engine::Ease::OutBack);
    // The gold star is stored, not its socket, so an unearned star can stay off and leave the
    // hollow shape. The delays are 0.25, 0.55 and 0.85, so the third star has finished growing at
    // 1.30.
    w.screens.completeStars[static_cast<std::size_t>(s)] = &earned;
  }

  // Caption and amount are 260 wide each, fixed to opposite ends of a 520 row, so they meet
  // without overlapping. The label's address is returned for the caller to keep; the reference
  // captures matter only during this function.
  auto moneyRow = [&](const char* name, const char* what, float y) {
    SceneObject& row = widget(world, name, box, {0, y}, {520, 50});
    SceneObject& c = widget(world, "Caption", row, {0, 0}, {260, 50}, {0.0f, 0.5f});
    text(c, what, 32, kPale, true).align = engine::TextAlign::Left;
    SceneObject& v = widget(world, "Amount", row, {0, 0}, {260, 50}, {1.0f, 0.5f});
    auto& l = text(v, game::CakeFactory::moneyText(0), 40, kGold, true);
    l.align = engine::TextAlign::Right;
    return &l;
  };
  // This run's time beside the level's best.
  auto timeCell = [&](const char* name, const char* what, float x, glm::vec4 color) {
    SceneObject& cell = widget(world, name, box, {x, 58}, {300, 50});
    SceneObject& c = widget(world, "Caption", cell, {0, 0}, {120, 50}, {0.0f, 0.5f});
    text(c, what, 24, kPale, true).align = engine::TextAlign::Left;
    SceneObject& v = widget(world, "Value", cell, {0, 0}, {170, 50}, {1.0f, 0.5f});
    auto& l = text(v, "--:--.--", 34, color, true);
    l.align = engine::TextAlign::Right;
    return &l;
  };
  // Cells 300 wide centred on -165 and 165 leave 30 between them.
  w.screens.completeTime = timeCell("Time", "TIME", -165, kWhite);
  w.screens.completeBest = timeCell("Best", "BEST", 165, kGold);
  // "NEW BEST": a stamp over the stars' left side, popping in after them.
  SceneObject& stamp = widget(world, "NewBest", box, {-282, 150}, {176, 56});
  roundedPanel(stamp.addComponent<engine::Sprite>(kRed), {176, 56}, 18);
  caption(world, stamp, "NEW BEST", 28, kWhite);
  stamp.transform().setLocalEulerAngles({0.0f, 0.0f, 10.0f});
  // The delay of 1.1 starts the stamp while the third star is in its last 0.2 of growth. It begins
  // switched off, since not every run is a new best.
  stamp.addComponent<engine::ScaleTween>(glm::vec3(0.0f), glm::vec3(1.0f), 0.4f, 1.1f,
                                         engine::Ease::OutBack);
  stamp.setActive(false);
  w.screens.completeNewBest = &stamp;

  // Rows 50 high at 4 and -46 touch exactly at y = -21; moving one means moving the other.
  cake.txtLevelMoney = moneyRow("Earned", "EARNED", 4);
  cake.txtCompleteMoney = moneyRow("Total", "TOTAL", -46);

  button(world, "Next", box, {0, -144}, {440, 100}, "NEXT LEVEL", kGreen,
         [&loader] { loader.LoadLevel_Next(); });
  // The bottom row of 76 high buttons ends at -298, 10 inside the panel's lower edge at -308.
  const float y = -260;
  button(world, "Restart", box, {-240, y}, {200, 76}, "RETRY", kOrange, [&tz] { tz.ResetLevel(); });
  button(world, "Home", box, {0, y}, {200, 76}, "MENU", kSteel, [&tz] { tz.ClickHome(); });
  w.screens.levelCompleteGarage = &button(world, "Garage", box, {240, y}, {200, 76}, "GARAGE",
                                          kBlue, [&tz] { tz.ClickGarage(); });
  // The run just ridden, shown again in the window (no window: nothing to show it in).
  SceneObject& watch =
      button(world, "WatchReplay", box, {292, 158}, {150, 64}, "▶ WATCH", kBlue, [&world] {
        // The object is looked up at each click, not kept from build time. With no tagged object,
        // no recorder on it or no finished run, the click does nothing. This local name hides
        // nothing the lambda uses: only the world is captured.
        SceneObject* cake = world.findWithTag(game::Tags::cake);
        auto* recorder = cake ? cake->getComponent<replay::RunRecorder>() : nullptr;
        if (recorder && recorder->lastRun()) requestReplay(*recorder->lastRun());
      });
  watch.setActive(replaysAvailable());
  root.setActive(false);
}

void buildGameComplete(Wiring& w) {
  engine::World& world = w.world;
  game::TouchZone& tz = w.touchZone;
  SceneObject& root = screenRoot(world, "GameComplete", w.canvas);
  w.screens.gameComplete = &root;
  SceneObject& box = endPanel(world, root, {780, 470}, "YARD CONQUERED!", kGold);
  image(world, "Star", box, {0, 60}, {120, 120}, star(), kGold);
  // The 20 is plain text, not taken from iMaxLevel, so it has to be changed along with the level
  // count.
  SceneObject& note = widget(world, "Note", box, {0, -40}, {700, 80});
  auto& l =
      text(note, "You rode all 20 levels. Go back for three stars on each!", 30, kPale, false);
  l.wrap = true;
  l.outline = 0.0f;
  button(world, "Home", box, {0, -160}, {360, 96}, "MAIN MENU", kGreen, [&tz] { tz.ClickHome(); });
  root.setActive(false);
}

}  // namespace content::parts
