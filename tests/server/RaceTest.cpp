// RACE on the TOP 10 board: a stored top run, downloaded from the real server on loopback,
// becomes the ghost of the level the player then rides (whatever the ghost setting says, and
// only until the player goes back to the menus); a download that is damaged, of another run or
// level, too large, refused or unreachable, says why in one line and leaves the player's own
// ghost. The damaged downloads come from a stand-in for the server that serves what it is given.
#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "ServerFixture.h"
#include "engine/ui/Label.h"
#include "menus/MenuFixture.h"
#include "online/GhostMaker.h"
#include "online/LeaderboardClient.h"
#include "online/OnlineSettings.h"
#include "online/RaceTopRun.h"
#include "online/SharedLeaderboard.h"
#include "online/TopTenBoard.h"
#include "replay/BestTimes.h"
#include "replay/GhostFile.h"
#include "replay/GhostRider.h"
#include "replay/RunArchive.h"
#include "replay/RunFormat.h"
#include "server/testing/ServerProcess.h"

namespace {

using online::RaceTopRun;

constexpr const char* kBoard = "Canvas/LevelSelection/Board";
constexpr const char* kRace1 = "Canvas/LevelSelection/Board/Table/Row1/Race";

replay::RunRecord storedRecord(int level) {
  replay::RunRecord run;
  std::string error;
  EXPECT_TRUE(replay::RunFormat::read(server_test::storedRun(level), run, error)) << error;
  return run;
}

// Serves one board row (Eve's run 7, at the time it is told) for every level, and for run 7's
// file whatever the test puts in `file`, with `status`.
class BoardStandIn {
 public:
  BoardStandIn() {
    http_.Get(R"(/api/levels/(\d+)/top)", [this](const httplib::Request& req,
                                                 httplib::Response& res) {
      std::lock_guard lock(mutex_);
      nlohmann::json row = {{"place", 1},
                            {"id", 7},
                            {"time", time},
                            {"stars", 2},
                            {"rider", 0},
                            {"name", "Eve"},
                            {"date", "2027-01-02T10:00:00Z"}};
      res.set_content(nlohmann::json{{"level", std::stoi(req.matches[1])}, {"runs", {row}}}.dump(),
                      "application/json");
    });
    http_.Get("/api/runs/7/file", [this](const httplib::Request&, httplib::Response& res) {
      std::lock_guard lock(mutex_);
      res.status = status;
      res.set_content(file, status == 200 ? "text/plain" : "application/json");
    });
    // Bound, the socket already listens: a request waits for the thread to take it.
    port_ = http_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { http_.listen_after_bind(); });
  }
  ~BoardStandIn() { stop(); }
  void stop() {
    http_.stop();
    if (thread_.joinable()) thread_.join();
  }
  void serve(std::string bytes, int withStatus = 200) {
    std::lock_guard lock(mutex_);
    file = std::move(bytes);
    status = withStatus;
  }
  std::string url() const { return "http://127.0.0.1:" + std::to_string(port_); }

  std::mutex mutex_;
  double time = 0.0;
  std::string file;
  int status = 200;

 private:
  httplib::Server http_;
  std::thread thread_;
  int port_ = 0;
};

class Racing : public menus_test::MenuFixture {
 protected:
  virtual bool realServer() const { return true; }

  void prepareStore() override {
    online::GhostMaker::setExecutable(TY_GAME_EXECUTABLE);
    if (realServer()) {
      server_ = std::make_unique<server::testing::ServerProcess>(
          TY_SERVER_EXECUTABLE,
          std::vector<std::string>{"--port", "0", "--data-dir", (data / "server").string(),
                                   "--verifiers", "2"});
      url_ = server_->url();
    } else {
      standIn_ = std::make_unique<BoardStandIn>();
      standIn_->time = static_cast<double>(storedRecord(1).finishTime);
      url_ = standIn_->url();
    }
    online::OnlineSettings settings;
    settings.server = url_;
    settings.playerName = "Ann";
    std::string error;
    ASSERT_TRUE(settings.save(data.path(), error)) << error;

    // The player's own best run of level 1, with a ghost of its own (three samples of the frame).
    const replay::RunRecord own = storedRecord(1);
    ownGhost_.parts = {"Body"};
    ownGhost_.clocks = {0.0f, 1.0f, 2.0f};
    for (float x : {1.0f, 2.0f, 3.0f})
      ownGhost_.poses.push_back({{x, 1.0f, 0.0f}, glm::quat(1.0f, 0.0f, 0.0f, 0.0f)});
    ownGhost_.takeIdentityOf(own);
    const replay::RunArchive archive = replay::RunArchive::inDataFolder();
    ASSERT_TRUE(archive.keep(own, error)) << error;
    ASSERT_TRUE(replay::GhostFile::keepIfBest(archive, own, ownGhost_, error)) << error;
  }
  void TearDown() override {
    online::SharedLeaderboard::reset();
    MenuFixture::TearDown();
    online::GhostMaker::setExecutable({});
    server_.reset();
    standIn_.reset();
  }

  // Submits a stored run straight to the server and waits until it is accepted.
  void accepted(const std::string& name, int level) {
    server_test::submitUntilAccepted(server_->port(), name, level);
  }
  // The board of `level`, loaded, over the level selection.
  void openBoard(int level) {
    if (state() != game::MenuState::LevelSelection) {
      tz->ClickPlayFromMenu();
      driver->step(60);
      tz->ClickPlayFromPlayerSelection();
      driver->step(60);
      ASSERT_EQ(state(), game::MenuState::LevelSelection);
    }
    if (!shown(kBoard)) {
      ASSERT_TRUE(driver->click("Canvas/LevelSelection/Top10"));
    }
    board().showLevel(level);
    ASSERT_TRUE(waitFor([&] { return board().loaded(); }))
        << label(kBoard + std::string("/Table/Status"));
    ASSERT_TRUE(shown(kRace1));
  }
  online::TopTenBoard& board() { return *object(kBoard).getComponent<online::TopTenBoard>(); }
  RaceTopRun& race() { return *object(kBoard).getComponent<RaceTopRun>(); }
  replay::GhostRider& ghost() { return component<replay::GhostRider>(game::Tags::cake); }
  // Steps frames (with a little real time for the client's thread and the copy riding the run)
  // until the condition holds.
  bool waitFor(const std::function<bool()>& condition) {
    return MenuFixture::waitFor(condition, 6000);
  }
  // RACE on the first row, and the frames until the race has started or failed.
  RaceTopRun::Stage raceFirstRow() {
    EXPECT_TRUE(driver->click(kRace1));
    waitFor([&] {
      const auto s = race().stage();
      return s != RaceTopRun::Stage::Downloading && s != RaceTopRun::Stage::Riding;
    });
    return race().stage();
  }

  std::unique_ptr<server::testing::ServerProcess> server_;
  std::unique_ptr<BoardStandIn> standIn_;
  std::string url_;
  replay::GhostTrack ownGhost_;
};

TEST_F(Racing, AStoredTopRunIsRacedAsTheGhost) {
  accepted("Eve", 1);
  const replay::RunRecord run = storedRecord(1);
  openBoard(1);
  // Switched off, the setting hides the player's own ghost; a run chosen to race still shows.
  replay::GhostRider::setEnabledIn(*world, false);
  game::TouchZone::bInstructionsDisplayed = true;

  ASSERT_TRUE(driver->click(kRace1));
  EXPECT_EQ(race().stage(), RaceTopRun::Stage::Downloading);
  EXPECT_EQ(label(kBoard + std::string("/RaceStatus")), "downloading Eve's run...");
  ASSERT_TRUE(waitFor([&] { return race().stage() != RaceTopRun::Stage::Downloading; }));
  ASSERT_TRUE(waitFor([&] { return race().stage() != RaceTopRun::Stage::Riding; }));
  ASSERT_EQ(race().stage(), RaceTopRun::Stage::Started) << race().line();
  EXPECT_FALSE(shown(kBoard)) << "the board makes way for the level";
  waitForDoors();
  ASSERT_EQ(state(), game::MenuState::InGame);
  EXPECT_EQ(game::CakeFactory::iCurrentLevel, 0);

  const std::optional<replay::GhostTrack>& track = ghost().track();
  ASSERT_TRUE(track);
  EXPECT_TRUE(ghost().racing());
  EXPECT_EQ(ghost().racedRider(), "Eve");
  EXPECT_TRUE(track->belongsTo(run));
  EXPECT_NE(*track, ownGhost_);
  EXPECT_EQ(track->endClock(), run.finishTime);
  EXPECT_EQ(track->parts.size(), 18u);
  EXPECT_FALSE(
      std::filesystem::exists(data.path() / "online" / ("race-" + std::to_string(::getpid()))))
      << "the scratch files are gone";

  // Riding, the ghost follows the downloaded run's track in step with the clock.
  tz->bAccelerate = true;
  driver->step(120);
  const float clock = component<game::CakeFactory>(game::Tags::cake).fMin * 60.0f +
                      component<game::CakeFactory>(game::Tags::cake).fSec +
                      component<game::CakeFactory>(game::Tags::cake).fMilliSec;
  ASSERT_GT(clock, 0.5f);
  EXPECT_TRUE(ghost().shown());
  std::vector<replay::GhostPose> poses;
  ASSERT_TRUE(track->poseAt(clock, poses));
  EXPECT_EQ(object("GhostBike/Body").transform().position(), poses[0].position);

  // The riding screen says whose ghost it is.
  EXPECT_TRUE(shown("Canvas/InGame/RaceGhost"));
  EXPECT_EQ(label("Canvas/InGame/RaceGhost/Value"),
            "GHOST: Eve " + replay::BestTimes::clockText(run.finishTime));

  // A restart races the same run again.
  tz->bAccelerate = false;
  const replay::GhostTrack raced = *track;
  ASSERT_TRUE(driver->click("Canvas/InGame/Restart"));
  waitForDoors();
  ASSERT_EQ(state(), game::MenuState::InGame);
  ASSERT_TRUE(ghost().track());
  EXPECT_EQ(*ghost().track(), raced);
  EXPECT_TRUE(shown("Canvas/InGame/RaceGhost"));

  // Back at the menus the race is over: the next start is the player's own again.
  tz->ClickHome();
  waitForDoors();
  driver->step(5);
  EXPECT_FALSE(ghost().racing());
  EXPECT_FALSE(object("Canvas/InGame/RaceGhost").activeSelf());
}

class RacingAStandIn : public Racing {
  bool realServer() const override { return false; }
};

TEST_F(RacingAStandIn, ADamagedDownloadSaysWhyAndLeavesThePlayersOwnGhost) {
  const std::string text = server_test::storedRun(1);
  std::string edited = text;
  edited[edited.find("frames")] = 'F';  // the checksum no longer holds
  replay::RunRecord stopsShort = storedRecord(1);
  stopsShort.frames.resize(60);  // a fresh checksum, but it never reaches the finish
  replay::RunRecord slower = storedRecord(1);
  slower.finishTime += 1.0f;
  replay::RunRecord otherRider = storedRecord(1);
  otherRider.rider = 2;

  struct Case {
    const char* name;
    std::string file;
    int status;
    std::string line;  // the board's line begins with this
  };
  const std::vector<Case> cases = {
      {"cut short", text.substr(0, text.size() - 40), 200, "the downloaded run is damaged: "},
      {"edited", edited, 200, "the downloaded run is damaged: "},
      {"not a run", "<html>hello</html>", 200, "the downloaded run is damaged: "},
      {"another level", server_test::storedRun(2), 200, "the downloaded run is of level 2, not 1"},
      {"another time", replay::RunFormat::write(slower), 200,
       "the downloaded run is not the one on the board"},
      {"another rider", replay::RunFormat::write(otherRider), 200,
       "the downloaded run is not the one on the board"},
      {"too large", std::string(online::LeaderboardClient::kMaxRunFileBytes + 1, 'x'), 200,
       "the run could not be downloaded: the run file is larger than 4 MiB"},
      {"refused", R"({"error":"no accepted run 7"})", 404,
       "the run could not be downloaded: no accepted run 7"},
      {"never finishes", replay::RunFormat::write(stopsShort), 200,
       "the ghost could not be made: ridden again, the run does not reach the finish"},
  };
  // What a game that ended mid-race left (no process has that id) goes with the next race.
  const auto left = data.path() / "online" / "race-999999999";
  std::filesystem::create_directories(left);
  openBoard(1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    standIn_->serve(c.file, c.status);
    EXPECT_EQ(raceFirstRow(), RaceTopRun::Stage::Failed);
    const std::string line = label(kBoard + std::string("/RaceStatus"));
    EXPECT_TRUE(line.starts_with(c.line)) << line;
    EXPECT_EQ(line.find('\n'), std::string::npos);
    EXPECT_TRUE(shown(kBoard));
    EXPECT_FALSE(ghost().racing());
  }
  EXPECT_FALSE(std::filesystem::exists(left));

  // A level not yet unlocked is not raced (nothing is downloaded).
  openBoard(5);
  ASSERT_TRUE(driver->click(kRace1));
  EXPECT_EQ(race().stage(), RaceTopRun::Stage::Failed);
  EXPECT_EQ(label(kBoard + std::string("/RaceStatus")),
            "level 5 is still locked: ride up to it first");

  // No server any more.
  openBoard(1);
  standIn_->stop();
  EXPECT_EQ(raceFirstRow(), RaceTopRun::Stage::Failed);
  EXPECT_EQ(label(kBoard + std::string("/RaceStatus")), "no server reachable at " + url_);

  // The level started from its button rides with the player's own ghost.
  driver->tapKey(engine::Key::Escape);
  driver->step(3);
  ASSERT_FALSE(shown(kBoard));
  game::TouchZone::bInstructionsDisplayed = true;
  ASSERT_TRUE(driver->click("Canvas/LevelSelection/LevelSet1/Level1"));
  waitForDoors();
  ASSERT_EQ(state(), game::MenuState::InGame);
  ASSERT_TRUE(ghost().track());
  EXPECT_EQ(*ghost().track(), ownGhost_);
  EXPECT_FALSE(ghost().racing());
  EXPECT_FALSE(shown("Canvas/InGame/RaceGhost"));
}

}  // namespace
