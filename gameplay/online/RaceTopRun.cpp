/*
 * Turns a row of the board into a race against that run's ghost. race() checks the row and asks
 * the shared client for the run file, then update() moves things on frame by frame: downloaded()
 * checks the bytes and hands them to the ghost maker, and ghostMade() loads the track, gives it to
 * the ghost rider and starts the level. stage_ decides what update() looks for, and the scratch
 * folder lasts only from the download's arrival to the end of the riding.
 */
#include "online/RaceTopRun.h"

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <fstream>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/store/DataPaths.h"
#include "engine/ui/Label.h"
#include "game/CakeFactory.h"
#include "game/LevelData.h"
#include "menus/Catalogue.h"
#include "menus/TouchZone.h"
#include "online/SharedLeaderboard.h"
#include "online/TopTenBoard.h"
#include "progress/PlayerPrefsData.h"
#include "replay/GhostFile.h"
#include "replay/GhostRider.h"
#include "replay/RunFormat.h"
#include "shared/Tags.h"

namespace online {
namespace {

constexpr const char* kRunName = "run.tyrun";
constexpr const char* kGhostName = "run.ghost";

std::string tr(std::string_view english) {
  return game::Catalogue::tr(english);
}

std::string fmt(std::string_view english, std::initializer_list<std::string_view> parts) {
  return game::Catalogue::format(english, parts);
}

// A scratch copy for the second copy of the game to read: no need to survive a crash.
bool writeScratch(const std::filesystem::path& folder, const std::string& bytes,
                  std::string& error) {
  // This error is not looked at: without the folder the stream fails to open, and the test below
  // reports that.
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  std::ofstream out(folder / kRunName, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Closed before the test so that a failure while flushing counts too, and so the other process
  // finds the whole file.
  out.close();
  if (!out) error = fmt("the run cannot be written to {1}", {folder.string()});
  return static_cast<bool>(out);
}

// A name as the board shows it (a name the server sends is short, but need not be).
std::string shortName(const std::string& name) {
  return name.substr(0, 20);
}

}  // namespace

// Accepts a download only if it is readable and matches the row the player picked. `run` is
// assigned only after the last test; a refusal leaves it as it was and sets `error`.
bool RaceTopRun::check(const std::string& bytes, const BoardRow& row, int level,
                       replay::RunRecord& run, std::string& error) {
  if (bytes.size() > LeaderboardClient::kMaxRunFileBytes) {
    error = tr("the downloaded run is larger than the game takes");
    return false;
  }
  replay::RunRecord read;
  std::string why;
  if (!replay::RunFormat::read(bytes, read, why)) {
    error = fmt("the downloaded run is damaged: {1}", {why});
    return false;
  }
  // The file counts levels from 0 and the board from 1: level 4 in the file is level 5 on the
  // board.
  if (read.level + 1 != level) {
    error = fmt("the downloaded run is of level {1}, not {2}",
                {std::to_string(read.level + 1), std::to_string(level)});
    return false;
  }
  if (read.rider < 0 || read.rider >= replay::RunRecord::kRiderCount) {
    error = tr("the downloaded run's rider is not one the game has");
    return false;
  }
  // Written as a negated <= so that a time that is not a number is refused: comparing with NaN
  // gives false, which the negation turns into a mismatch.
  if (read.outcome != replay::RunOutcome::Finished || read.rider != row.rider ||
      !(std::fabs(read.finishTime - row.time) <= kTimeTolerance)) {
    error = tr("the downloaded run is not the one on the board");
    return false;
  }
  run = std::move(read);
  return true;
}

std::filesystem::path RaceTopRun::scratch() const {
  // The process's own: a second copy of the game on the same data folder races in its own.
  return engine::dataDirectory() / "online" / ("race-" + std::to_string(::getpid()));
}

void RaceTopRun::say(Stage stage, std::string line) {
  stage_ = stage;
  line_ = std::move(line);
  if (stage == Stage::Failed) engine::logWarning("the race cannot start: " + line_);
  if (status) status->setText(line_);
}

bool RaceTopRun::race(const BoardRow& row, int level) {
  // Must come before the new row is stored and the stage changes: it ends an earlier race, and the
  // old stage tells it whether to clear the scratch folder.
  cancel();
  row_ = row;
  level_ = level;
  engine::SceneObject* cake = world().findWithTag(game::Tags::cake);
  auto* prefs = cake ? cake->getComponent<game::PlayerPrefsData>() : nullptr;
  // The client fills in an id of 0 when the server's row has none, so such a row cannot be asked
  // for.
  if (level < 1 || level > replay::RunRecord::kLevelCount || row.id <= 0) {
    say(Stage::Failed, tr("there is no run on that row to race"));
    return false;
  }
  // Level 5 needs a count of at least 4; level 1 passes with 0.
  if (!prefs || prefs->GetUnlockedLevelCount() < level - 1) {
    say(Stage::Failed,
        fmt("level {1} is still locked: ride up to it first", {std::to_string(level)}));
    return false;
  }
  if (!client_) client_ = SharedLeaderboard::get(engine::dataDirectory());
  if (!client_) {
    say(Stage::Failed, tr("the boards are not online in this version of the game"));
    return false;
  }
  removeStaleScratch();
  client_->requestRunFile(row.id);
  say(Stage::Downloading, fmt("downloading {1}'s run...", {shortName(row.name)}));
  return true;
}

void RaceTopRun::cancel() {
  // The copy is killed first, so that it is not still writing into the folder removed next.
  maker_.cancel();
  if (stage_ == Stage::Downloading || stage_ == Stage::Riding) removeScratch();
  stage_ = Stage::None;
  line_.clear();
  if (status) status->setText("");
}

void RaceTopRun::onDisable() {
  // Only an unfinished race is given up. After a failure the stage and its line stay, and a
  // started race is left alone.
  if (stage_ == Stage::Downloading || stage_ == Stage::Riding) cancel();
}

void RaceTopRun::removeScratch() {
  // Errors are dropped, and removing a folder that does not exist does nothing, so this may be
  // called before anything was written.
  std::error_code ec;
  std::filesystem::remove_all(scratch(), ec);
}

// What a game that ended in the middle of a race left behind: the scratch folders of processes
// that no longer run.
void RaceTopRun::removeStaleScratch() {
  std::error_code ec;
  // If the folder cannot be opened, the error code form gives an end iterator and the loop is
  // skipped.
  for (const auto& entry :
       std::filesystem::directory_iterator(engine::dataDirectory() / "online", ec)) {
    const std::string name = entry.path().filename().string();
    if (!name.starts_with("race-") || !entry.is_directory(ec)) continue;
    const std::string digits = name.substr(5);
    // At most nine digits keeps the number under 1,000,000,000, so std::stol cannot throw and the
    // value fits a 32-bit pid_t.
    if (digits.empty() || digits.size() > 9 ||
        !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
      continue;
    const pid_t owner = static_cast<pid_t>(std::stol(digits));
    // Signal 0 sends nothing and only asks whether the process exists. Just ESRCH means it is
    // gone; a refusal for lack of permission means it still runs, and its folder stays.
    if (owner != ::getpid() && ::kill(owner, 0) != 0 && errno == ESRCH)
      std::filesystem::remove_all(entry.path(), ec);
  }
}

void RaceTopRun::update() {
  if (stage_ == Stage::Downloading && client_) {
    for (const Reply& reply : SharedLeaderboard::frameReplies(world().time().frameCount())) {
      if (reply.id != row_.id) continue;
      if (reply.kind == Reply::Kind::RunFile) {
        downloaded(reply);
        break;
      }
      // A verdict request can carry the same run id, so a failure counts here only if it was the
      // file that was asked for.
      if (reply.kind == Reply::Kind::Failed && reply.asked == Reply::Kind::RunFile) {
        const std::string line = client_->statusLine();
        // With no HTTP status, the client's status line explains the trouble if it has one;
        // otherwise the reply's own error is shown, such as "status 404".
        say(Stage::Failed, reply.httpStatus == 0 && !line.empty()
                               ? TopTenBoard::playerLine(line)
                               : fmt("the run could not be downloaded: {1}", {tr(reply.error)}));
        break;
      }
    }
  }
  // Tested separately rather than as an else, so a copy started by downloaded() above is polled in
  // the same frame.
  if (stage_ == Stage::Riding) {
    const GhostMaker::State state = maker_.poll();
    if (state == GhostMaker::State::Made) {
      ghostMade();
    } else if (state == GhostMaker::State::Failed) {
      removeScratch();
      say(Stage::Failed, fmt("the ghost could not be made: {1}", {maker_.problem()}));
    }
  }
}

void RaceTopRun::downloaded(const Reply& reply) {
  std::string error;
  if (!check(reply.runFile, row_, level_, run_, error)) {
    say(Stage::Failed, error);
    return;
  }
  // Written under the game's own name: the server names no file.
  const std::filesystem::path folder = scratch();
  // The copy starts only if the file was written. Either failure clears the folder, including a
  // partly written run.
  if (!writeScratch(folder, reply.runFile, error) ||
      !maker_.start(folder / kRunName, folder / kGhostName, folder, error)) {
    removeScratch();
    say(Stage::Failed, fmt("the ghost could not be made: {1}", {error}));
    return;
  }
  say(Stage::Riding, fmt("making {1}'s ghost...", {shortName(row_.name)}));
}

void RaceTopRun::ghostMade() {
  std::string error;
  std::optional<replay::GhostTrack> track = replay::GhostFile::load(scratch() / kGhostName, error);
  // The track is in memory by now, so the folder can go whether or not loading worked.
  removeScratch();
  // A track can load without error and still belong to another run; `error` is then empty and the
  // general message is used.
  if (!track || track->empty() || track->level != run_.level || !track->belongsTo(run_)) {
    say(Stage::Failed, fmt("the ghost could not be made: {1}",
                           {error.empty() ? tr("it is not the ghost of the run") : error}));
    return;
  }
  engine::SceneObject* cake = world().findWithTag(game::Tags::cake);
  engine::SceneObject* controller = world().findWithTag(game::Tags::gameController);
  auto* ghost = cake ? cake->getComponent<replay::GhostRider>() : nullptr;
  auto* levelData = cake ? cake->getComponent<game::LevelData>() : nullptr;
  auto* touchZone = controller ? controller->getComponent<game::TouchZone>() : nullptr;
  // Every object needed is checked before the ghost is handed over, so a failure here changes
  // nothing in the game.
  if (!ghost || !levelData || !touchZone || !touchZone->doorOpened) {
    say(Stage::Failed, tr("the level cannot start from here"));
    return;
  }
  ghost->raceNext(std::move(*track), row_.name);
  // Set before the calls below: if one of them disables this object, onDisable() finds the race
  // started and does not cancel it.
  say(Stage::Started, "");
  // As a level button starts its level.
  game::CakeFactory::iCurrentLevel = run_.level;
  touchZone->ClickLevel();
  levelData->LoadLevel();
  if (close) close();
}

}  // namespace online
