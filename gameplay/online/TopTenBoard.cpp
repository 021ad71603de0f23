/*
 * Shows one level's board from state that request() clears and update() fills from the shared
 * client's replies. Showing the screen or changing the level goes through showLevel() to
 * request(), which gives up a race being prepared, asks for the board and redraws at once;
 * update() redraws again when an answer for the shown level comes. fill() writes the labels from
 * that state, so it can be called at any time. While enabled, the component also holds the menus'
 * keys.
 */
#include "online/TopTenBoard.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/store/DataPaths.h"
#include "engine/ui/Label.h"
#include "game/CakeFactory.h"
#include "menus/Catalogue.h"
#include "menus/TouchZone.h"
#include "online/NameField.h"
#include "online/OnlineSettings.h"
#include "online/RaceTopRun.h"
#include "online/SharedLeaderboard.h"
#include "replay/BestTimes.h"
#include "shared/Tags.h"

namespace online {
namespace {

// Indexed by the rider number of a board row.
constexpr std::array<const char*, 3> kRiderNames{"YARD RIDER", "NIGHT SHIFT", "IRON JACKET"};

void put(engine::Label* label, std::string text) {
  if (label) label->setText(std::move(text));
}

std::string starsText(int stars) {
  std::string text;
  for (int s = 1; s <= 3; ++s) text += s <= stars ? "\u2605" : "\u2606";
  return text;
}

}  // namespace

float TopTenBoard::nameFontSize(const std::string& name, float width, float size) {
  // No letter of the font is wider than its height; names are printable ASCII, a byte each.
  if (name.empty()) return size;
  // With a smallest fit of 0.6, a 20-letter name in a column of 280 gets at most 280 / (20 * 0.6)
  // = 23.3, while a 5-letter name would be allowed 93.3 and so keeps `size` if that is smaller.
  return std::min(size, width / (static_cast<float>(name.size()) * engine::Label::kMinimumFit));
}

std::string TopTenBoard::timeText(float seconds) {
  // A time that is not a number, infinite or negative reads as zero.
  if (!std::isfinite(seconds) || seconds < 0) seconds = 0;
  // As the riding screen's clock and every best time read it (hundredths, never rounded up), so
  // a run reads the same here as on the level-complete screen; 99:59.99 at most.
  return replay::BestTimes::clockText(seconds);
}

std::string TopTenBoard::dateText(const std::string& stamp) {
  return stamp.substr(0, std::min<size_t>(stamp.size(), 10));
}

std::string TopTenBoard::riderName(int rider) {
  // The number comes with the board's row, so one outside the table gives "?" and never indexes
  // it.
  return rider >= 0 && rider < 3 ? game::Catalogue::tr(kRiderNames[static_cast<size_t>(rider)])
                                 : "?";
}

void TopTenBoard::showLevel(int level) {
  level_ = std::clamp(level, 1, 20);
  request();
}

int64_t TopTenBoard::runIdOfRow(int index) const {
  return index >= 0 && static_cast<size_t>(index) < board_.size() ? board_[index].id : 0;
}

void TopTenBoard::raceRow(int index) {
  if (race && index >= 0 && static_cast<size_t>(index) < board_.size())
    race->race(board_[static_cast<size_t>(index)], level_);
}

void TopTenBoard::onEnable() {
  holdMenuKeys(true);
  const int played = game::CakeFactory::iCurrentLevel;
  // The game counts levels from 0 and the board from 1: 4 opens the board of level 5. Outside 0 to
  // 19, the level last shown stays.
  showLevel(played >= 0 && played < 20 ? played + 1 : level_);
}

// The menus get their keys back in the next frame: the Escape that closed the board must not
// also leave the level selection.
void TopTenBoard::onDisable() {
  // The callback captures the world and not this component, so it does not depend on the board
  // still existing a frame later.
  engine::World& w = world();
  w.atNextFrame(engine::World::FramePoint::Input, [&w] {
    engine::SceneObject* controller = w.findWithTag(game::Tags::gameController);
    auto* tz = controller ? controller->getComponent<game::TouchZone>() : nullptr;
    auto* board = tz ? w.find("Canvas/LevelSelection/Board") : nullptr;
    // If the board was opened again in the meantime, it still holds the keys and they are not
    // given back.
    if (tz && !(board && board->activeInHierarchy())) tz->bKeysEnabled = true;
  });
}

void TopTenBoard::holdMenuKeys(bool hold) {
  engine::SceneObject* controller = world().findWithTag(game::Tags::gameController);
  if (auto* tz = controller ? controller->getComponent<game::TouchZone>() : nullptr)
    tz->bKeysEnabled = !hold;
}

void TopTenBoard::readKeys() {
  const engine::Input& input = world().input();
  const bool typing = nameField && nameField->editing();
  // Escape is handled before the typing check because it has a meaning in both cases; the arrows
  // must not change the level while a name is edited.
  if (input.keyUp(engine::Key::Escape)) {
    if (typing)
      nameField->cancel();
    else if (close)
      close();
    return;
  }
  if (typing) return;
  if (input.keyUp(engine::Key::Left)) previousLevel();
  if (input.keyUp(engine::Key::Right)) nextLevel();
}

void TopTenBoard::request() {
  // The race belongs to a row of the board about to be cleared.
  if (race) race->cancel();
  loaded_ = failed_ = false;
  board_.clear();
  if (!client_) client_ = SharedLeaderboard::get(engine::dataDirectory());
  if (client_) client_->requestBoard(level_, kPlacesLooked);
  // Drawn before any answer, so the previous level's rows do not stay under the new heading.
  fill();
}

void TopTenBoard::update() {
  readKeys();
  if (!client_) return;
  bool changed = false;
  for (const Reply& reply : SharedLeaderboard::frameReplies(world().time().frameCount())) {
    // An answer to an earlier request can come after the player has moved to another level; it
    // must not fill this one.
    if (reply.level != level_) continue;
    if (reply.kind == Reply::Kind::Board) {
      board_ = reply.board;
      loaded_ = true;
      failed_ = false;
      // A failure is only taken up while nothing is loaded, so a board already shown is not
      // replaced by an error.
      changed = true;
    } else if (reply.kind == Reply::Kind::Failed && !loaded_) {
      failed_ = true;
      changed = true;
    }
  }
  if (changed) fill();
}

std::string TopTenBoard::playerLine(const std::string& clientLine) {
  // The client's one line for an unreachable server names the address; its others are whole.
  constexpr std::string_view kUnreachable = "no server reachable at ";
  // Only the fixed part is looked up for translation, with the address put in as {1}; a whole line
  // holding an address could not match a catalogue entry.
  if (clientLine.rfind(kUnreachable, 0) == 0)
    return game::Catalogue::format("no server reachable at {1}",
                                   {std::string_view(clientLine).substr(kUnreachable.size())});
  return game::Catalogue::tr(clientLine);
}

std::string TopTenBoard::statusText() const {
  if (!client_) return "the boards are not online in this version of the game";
  const std::string line = client_->statusLine();
  // The client's trouble is shown even before a request has failed, in place of "loading..."; once
  // a board is loaded, its line is no longer shown here.
  if (failed_ || (!loaded_ && !line.empty()))
    return line.empty() ? "the board could not be loaded" : playerLine(line);
  if (!loaded_) return "loading...";
  if (board_.empty()) return "no times yet: be the first";
  return "";
}

void TopTenBoard::fill() {
  // Read once, before the first row is shrunk. Taken later, a long name's reduced size would
  // become the limit for every name after it.
  if (rowFontSize_ <= 0 && rows[0].name) rowFontSize_ = rows[0].name->fontSize;
  put(heading, game::Catalogue::format("TOP 10 - LEVEL {1}", {std::to_string(level_)}));
  for (size_t i = 0; i < rows.size(); ++i) {
    const RowLabels& r = rows[i];
    const bool has = i < board_.size();
    if (r.row) r.row->setActive(has);
    if (!has) continue;
    const BoardRow& b = board_[i];
    put(r.place, std::to_string(b.place));
    put(r.time, timeText(b.time));
    put(r.stars, starsText(b.stars));
    put(r.rider, riderName(b.rider));
    put(r.name, b.name);
    if (r.name) r.name->fontSize = nameFontSize(b.name, nameWidth, rowFontSize_);
    put(r.date, dateText(b.date));
  }
  put(status, statusText());
  const std::string me = OnlineSettings::load(engine::dataDirectory()).playerName;
  std::string own;
  if (me.empty()) {
    own = "choose a name below to put your times on the boards";
  } else if (loaded_) {
    // Searches all the rows received and not just the ten drawn, so a player in place 37 is found
    // too. The name must match exactly, and the first match counts.
    auto mine =
        std::find_if(board_.begin(), board_.end(), [&](const BoardRow& b) { return b.name == me; });
    own = mine == board_.end()
              ? game::Catalogue::format("{1}: no time in the top {2} yet",
                                        {me, std::to_string(kPlacesLooked)})
              : game::Catalogue::format("{1}: place {2} in {3}",
                                        {me, std::to_string(mine->place), timeText(mine->time)});
  }
  // Also written when empty, which clears the old level's line while the new board loads.
  put(ownPlace, own);
}

}  // namespace online
