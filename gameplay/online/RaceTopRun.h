#pragma once
// RACE on a row of the TOP 10 board: races that stored run as the ghost. The run file is
// downloaded by id through the shared leaderboard client, checked as hostile input (its size, its
// format and checksum, that it is the run of the row: the board's level, a rider the game has,
// a finish by the row's rider at the row's time), ridden again by a second copy of the game
// (GhostMaker) into a ghost track, and the level starts with that ghost instead of the player's
// own (GhostRider::raceNext). Every step is polled once a frame; the board says in one line
// where it stands, or why it cannot race ("no server reachable at ...", "the downloaded run is
// damaged: ..."). Closing the board gives the race up. The downloaded file is kept under names
// of the game's own in a scratch folder of the data folder ("online/race-PID/"), removed when
// the race has started or failed (and, when a game ended mid-race, by the next race); nothing
// the server sends names a file. Sits on the board's
// root, beside TopTenBoard.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "online/GhostMaker.h"
#include "online/LeaderboardClient.h"
#include "replay/RunRecord.h"

namespace engine {
class Label;
}

namespace online {

class RaceTopRun : public engine::Behaviour {
 public:
  ENGINE_CLONEABLE(RaceTopRun)
  enum class Stage { None, Downloading, Riding, Started, Failed };
  // A board time and the run file's own may differ by the board's rounding at most.
  static constexpr float kTimeTolerance = 0.001f;

  engine::Label* status = nullptr;
  // Hides the board as the level starts.
  std::function<void()> close;

  RaceTopRun() = default;
  RaceTopRun(const RaceTopRun& other)
      : engine::Behaviour(other), status(other.status), close(other.close) {}

  // Races `row` of `level`'s board (1 to 20). False, with the line saying why, when it cannot
  // start (a locked level, no run on the row, no client).
  bool race(const BoardRow& row, int level);
  // Gives up a race being prepared.
  void cancel();
  Stage stage() const { return stage_; }
  const std::string& line() const { return line_; }
  // Checks a downloaded run file as the run of `row` of `level`'s board; false with a reason.
  static bool check(const std::string& bytes, const BoardRow& row, int level,
                    replay::RunRecord& run, std::string& error);

 protected:
  void update() override;
  void onDisable() override;

 private:
  void say(Stage stage, std::string line);
  void downloaded(const Reply& reply);
  void ghostMade();
  void removeScratch();
  void removeStaleScratch();
  std::filesystem::path scratch() const;

  Stage stage_ = Stage::None;
  std::string line_;
  BoardRow row_;
  int level_ = 0;  // 1 to 20
  replay::RunRecord run_;
  GhostMaker maker_;
  std::shared_ptr<LeaderboardClient> client_;
};

}  // namespace online
