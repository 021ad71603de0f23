// The online boards: the TOP 10 screen over the level selection (the level's ten best times,
// each with RACE to race it as the ghost, the player's own place, the name the player rides
// under) and the level-complete screen's SUBMIT with its one-line status.
#include <array>
#include <string>

#include "content/screens/ScreenKit.h"
#include "content/screens/ScreenParts.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiRect.h"
#include "online/NameField.h"
#include "online/RaceTopRun.h"
#include "online/RunSubmission.h"
#include "online/TopTenBoard.h"

namespace content::parts {
namespace {

using engine::SceneObject;
using namespace content::kit;

// The columns and RACE: 900 units across, so that the board keeps inside a 4:3 screen.
constexpr float kTableWidth = 900.0f;
constexpr float kRaceWidth = 90.0f;
constexpr float kRowHeight = 32.0f;

struct Column {
  const char* heading;
  float width;
  engine::TextAlign align;
};
// place, time, stars, rider, name, date, then RACE.
constexpr std::array<Column, 6> kColumns{{{"#", 40, engine::TextAlign::Center},
                                          {"TIME", 116, engine::TextAlign::Left},
                                          {"STARS", 100, engine::TextAlign::Left},
                                          {"RIDER", 176, engine::TextAlign::Left},
                                          {"NAME", 248, engine::TextAlign::Left},
                                          {"DATE", 130, engine::TextAlign::Left}}};

// A line of the table: a label per column, left to right.
std::array<engine::Label*, 6> tableLine(engine::World& world, SceneObject& line, float size,
                                        glm::vec4 color, bool bold) {
  std::array<engine::Label*, 6> labels{};
  float x = 0.0f;
  for (size_t c = 0; c < kColumns.size(); ++c) {
    SceneObject& cell = widget(world, kColumns[c].heading, line, {x, 0},
                               {kColumns[c].width - 8.0f, kRowHeight}, {0.0f, 0.5f});
    engine::Label& l = text(cell, "", size, color, bold);
    l.align = kColumns[c].align;
    labels[c] = &l;
    x += kColumns[c].width;
  }
  return labels;
}

}  // namespace

void buildBoard(Wiring& w) {
  engine::World& world = w.world;
  SceneObject* selection = w.screens.levelSelection;
  if (!selection) return;
  // The way in, on the level selection (made first: the board lies over it).
  SceneObject& top10 =
      button(world, "Top10", *selection, {-24, -24}, {190, 72}, "TOP 10", kBlue, {}, {1.0f, 1.0f});
  SceneObject& root = screenRoot(world, "Board", *selection);
  top10.getComponent<engine::Button>()->onClick = [&root] { root.setActive(true); };
  w.screens.board = &root;
  fill(world, "Dim", root, glm::vec4(0.03f, 0.04f, 0.06f, 1.0f), true);
  auto& board = root.addComponent<online::TopTenBoard>();
  board.close = [&root] { root.setActive(false); };
  auto& racer = root.addComponent<online::RaceTopRun>();
  racer.close = board.close;
  board.race = &racer;

  SceneObject& head = widget(world, "Heading", root, {0, -28}, {480, 60}, {0.5f, 1.0f});
  board.heading = &text(head, "TOP 10", 44, kGold);
  roundButton(world, "Back", root, {24, -24}, 84, "", kSteel, board.close, {0.0f, 1.0f},
              chevron(false));
  roundButton(
      world, "PreviousLevel", root, {-290, -26}, 64, "", kOrange,
      [&board] { board.previousLevel(); }, {0.5f, 1.0f}, chevron(false));
  roundButton(
      world, "NextLevel", root, {290, -26}, 64, "", kOrange, [&board] { board.nextLevel(); },
      {0.5f, 1.0f}, chevron(true));

  const float tableHeight = kRowHeight * (online::TopTenBoard::kRows + 1) + 24.0f;
  SceneObject& table =
      panel(world, "Table", root, {0, -100}, {kTableWidth + 40, tableHeight}, {0.5f, 1.0f});
  SceneObject& columns =
      widget(world, "Columns", table, {20, -12}, {kTableWidth, kRowHeight}, {0.0f, 1.0f});
  std::array<engine::Label*, 6> headings = tableLine(world, columns, 22, kPale, true);
  for (size_t c = 0; c < kColumns.size(); ++c) headings[c]->setText(kColumns[c].heading);
  for (int i = 0; i < online::TopTenBoard::kRows; ++i) {
    SceneObject& row = widget(world, "Row" + std::to_string(i + 1), table,
                              {20, -12 - kRowHeight * static_cast<float>(i + 1)},
                              {kTableWidth, kRowHeight}, {0.0f, 1.0f});
    std::array<engine::Label*, 6> l = tableLine(world, row, 24, kWhite, false);
    l[2]->color = kGold;
    board.rows[static_cast<size_t>(i)] = {&row, l[0], l[1], l[2], l[3], l[4], l[5]};
    SceneObject& race = button(world, "Race", row, {kTableWidth - kRaceWidth, 0},
                               {kRaceWidth - 6.0f, kRowHeight - 4.0f}, "RACE", kGreen,
                               [&board, i] { board.raceRow(i); }, {0.0f, 0.5f});
    // At the row's height the button's own caption would be small: it takes most of it.
    if (SceneObject* caption = race.find("Text"))
      caption->getComponent<engine::Label>()->fontSize = 17;
    board.nameWidth = kColumns[4].width - 8.0f;
    row.setActive(false);
  }
  // Over the empty table: loading, no times yet, or no server.
  SceneObject& status = widget(world, "Status", table, {0, 0}, {kTableWidth, 40});
  board.status = &text(status, "", 28, kPale, false);

  // Two lines between the table and the name row.
  SceneObject& own =
      widget(world, "OwnPlace", root, {0, -102 - tableHeight}, {kTableWidth, 30}, {0.5f, 1.0f});
  board.ownPlace = &text(own, "", 26, kGold, false);
  // How a race being prepared stands, or why it cannot start.
  SceneObject& raceLine =
      widget(world, "RaceStatus", root, {0, -134 - tableHeight}, {kTableWidth, 28}, {0.5f, 1.0f});
  racer.status = &text(raceLine, "", 22, kWhite, false);

  // The name the player's times go on the boards under.
  SceneObject& nameRow = widget(world, "Name", root, {0, 36}, {kTableWidth, 60}, {0.5f, 0.0f});
  SceneObject& caption = widget(world, "Caption", nameRow, {0, 0}, {160, 60}, {0.0f, 0.5f});
  text(caption, "NAME", 30, kPale).align = engine::TextAlign::Left;
  SceneObject& fieldObject = widget(world, "Field", nameRow, {160, 0}, {440, 56}, {0.0f, 0.5f});
  roundedPanel(fieldObject.addComponent<engine::Sprite>(glm::vec4(0.12f, 0.14f, 0.2f, 1.0f)),
               {440, 56}, 14, false);
  SceneObject& fieldText = widget(world, "Text", fieldObject, {16, 0}, {408, 56}, {0.0f, 0.5f});
  auto& field = fieldObject.addComponent<online::NameField>();
  field.text = &text(fieldText, "", 28, kWhite, false);
  field.text->align = engine::TextAlign::Left;
  fieldObject.addComponent<engine::Button>().onClick = [&field] { field.beginEdit(); };
  addTap(fieldObject);
  button(world, "Keep", nameRow, {620, 0}, {120, 56}, "OK", kGreen, [&field] { field.keep(); },
         {0.0f, 0.5f});
  SceneObject& note = widget(world, "Note", root, {0, 8}, {kTableWidth, 28}, {0.5f, 0.0f});
  field.note = &text(note, "", 22, kPale, false);
  field.onKept = [&board] { board.fill(); };
  board.nameField = &field;

  root.setActive(false);
}

void buildSubmit(Wiring& w) {
  engine::World& world = w.world;
  SceneObject* screen = w.screens.levelComplete;
  SceneObject* box = screen ? screen->find("Panel") : nullptr;
  if (!box) return;
  auto& submission = screen->addComponent<online::RunSubmission>();
  // Across from WATCH, left of the stars.
  submission.button = &button(world, "Submit", *box, {-292, 128}, {150, 64}, "SUBMIT", kOrange,
                              [&submission] { submission.submit(); });
  // Between the money and NEXT LEVEL.
  SceneObject& line = widget(world, "SubmitStatus", *box, {0, -80}, {700, 24});
  submission.status = &text(line, "", 20, kPale, false);
}

}  // namespace content::parts
