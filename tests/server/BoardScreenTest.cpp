// The boards in the game scene against the real server on loopback: the TOP 10 screen fills
// from it and shows the player's own place, says in one line when no server answers (and the
// menus go on), the name field keeps only names the boards take, and SUBMIT appears only with
// a name and sends the finished run through the outbox.
#include <gtest/gtest.h>
#include <httplib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "ServerFixture.h"
#include "engine/ui/Label.h"
#include "menus/MenuFixture.h"
#include "online/NameField.h"
#include "online/OnlineSettings.h"
#include "online/RunSubmission.h"
#include "online/SharedLeaderboard.h"
#include "online/TopTenBoard.h"
#include "replay/BestTimes.h"
#include "replay/RunFormat.h"
#include "server/testing/ServerProcess.h"

namespace {

using online::RunSubmission;
using online::TopTenBoard;

class Boards : public menus_test::MenuFixture {
 protected:
  // With a server, started before the game reads its settings; without one, an address where
  // nothing listens.
  virtual bool withServer() const { return true; }
  virtual std::string playerName() const { return "Ann"; }

  void prepareStore() override {
    std::string url;
    if (withServer()) {
      server_ = std::make_unique<server::testing::ServerProcess>(
          TY_SERVER_EXECUTABLE,
          std::vector<std::string>{"--port", "0", "--data-dir", (data / "server").string(),
                                   "--verifiers", "2"});
      url = server_->url();
    } else {
      url = "http://127.0.0.1:" + std::to_string(server::testing::freeLoopbackPort());
    }
    url_ = url;
    online::OnlineSettings settings;
    settings.server = url;
    settings.playerName = playerName();
    std::string error;
    ASSERT_TRUE(settings.save(data.path(), error)) << error;
  }
  void TearDown() override {
    online::SharedLeaderboard::reset();
    MenuFixture::TearDown();
    server_.reset();
  }

  // Submits a stored run straight to the server and waits until it is accepted.
  void accepted(const std::string& name, int level) {
    server_test::submitUntilAccepted(server_->port(), name, level);
  }

  void openLevelSelection() {
    tz->ClickPlayFromMenu();
    driver->step(60);
    tz->ClickPlayFromPlayerSelection();
    driver->step(60);
    ASSERT_EQ(state(), game::MenuState::LevelSelection);
  }
  TopTenBoard& board() {
    return *object("Canvas/LevelSelection/Board").getComponent<TopTenBoard>();
  }
  // Steps frames (with a little real time for the client's thread) until the condition holds.
  bool waitFor(const std::function<bool()>& condition) {
    return MenuFixture::waitFor(condition, 1500);
  }

  std::unique_ptr<server::testing::ServerProcess> server_;
  std::string url_;
};

TEST_F(Boards, TheTopTenFillsFromTheServerWithThePlayersOwnPlace) {
  accepted("Ann", 3);
  accepted("Bob", 4);
  openLevelSelection();
  game::CakeFactory::iCurrentLevel = 2;  // the level last ridden is shown first
  ASSERT_TRUE(driver->click("Canvas/LevelSelection/Top10"));
  ASSERT_TRUE(shown("Canvas/LevelSelection/Board"));
  EXPECT_EQ(board().level(), 3);
  ASSERT_TRUE(waitFor([&] { return board().loaded(); }));
  ASSERT_EQ(board().board().size(), 1u);

  const std::string row = "Canvas/LevelSelection/Board/Table/Row1/";
  EXPECT_TRUE(shown(row));
  EXPECT_FALSE(shown("Canvas/LevelSelection/Board/Table/Row2"));
  replay::RunRecord run;
  std::string error;
  ASSERT_TRUE(replay::RunFormat::read(server_test::storedRun(3), run, error)) << error;
  EXPECT_EQ(label(row + "#"), "1");
  EXPECT_EQ(label(row + "TIME"), TopTenBoard::timeText(run.finishTime));
  EXPECT_EQ(label(row + "NAME"), "Ann");
  EXPECT_EQ(label(row + "RIDER"), TopTenBoard::riderName(run.rider));
  EXPECT_EQ(label(row + "DATE").size(), 10u);  // 2027-01-02
  EXPECT_EQ(label("Canvas/LevelSelection/Board/Table/Status"), "");
  EXPECT_EQ(label("Canvas/LevelSelection/Board/OwnPlace"),
            "Ann: place 1 in " + TopTenBoard::timeText(run.finishTime));

  // The arrow goes on to the next level, whose board comes the same way.
  ASSERT_TRUE(driver->click("Canvas/LevelSelection/Board/NextLevel"));
  EXPECT_EQ(board().level(), 4);
  ASSERT_TRUE(waitFor([&] { return board().loaded(); }));
  EXPECT_EQ(label(row + "NAME"), "Bob");
  EXPECT_EQ(label("Canvas/LevelSelection/Board/OwnPlace"), "Ann: no time in the top 100 yet");
  ASSERT_TRUE(driver->click("Canvas/LevelSelection/Board/NextLevel"));
  ASSERT_TRUE(waitFor([&] { return board().loaded(); }));
  EXPECT_FALSE(shown(row));
  EXPECT_EQ(label("Canvas/LevelSelection/Board/Table/Status"), "no times yet: be the first");
}

// A run's time reads on the board as on every other screen of the game (the level-complete
// screen, the best times, the raced ghost's line): the clock's hundredths, never rounded up.
TEST_F(Boards, ABoardRowReadsTheTimeTheGameShowedForThatRun) {
  accepted("Eve", 1);  // 22.3667 s: 00:22.36 on the level-complete screen
  openLevelSelection();
  game::CakeFactory::iCurrentLevel = 0;
  ASSERT_TRUE(driver->click("Canvas/LevelSelection/Top10"));
  ASSERT_TRUE(waitFor([&] { return board().loaded(); }));
  replay::RunRecord run;
  std::string error;
  ASSERT_TRUE(replay::RunFormat::read(server_test::storedRun(1), run, error)) << error;
  EXPECT_EQ(replay::BestTimes::clockText(run.finishTime), "00:22.36");
  EXPECT_EQ(label("Canvas/LevelSelection/Board/Table/Row1/TIME"), "00:22.36");
}

TEST(BoardTimes, TimesReadAsMinutesSecondsAndHundredths) {
  struct Case {
    float seconds;
    const char* text;
  };
  for (const Case& c : {Case{0.0f, "00:00.00"}, Case{21.433329f, "00:21.43"},
                        Case{59.999f, "00:59.99"}, Case{22.366661f, "00:22.36"},
                        Case{754.5f, "12:34.50"}, Case{-3.0f, "00:00.00"}, Case{1e9f, "99:59.99"}})
    EXPECT_EQ(TopTenBoard::timeText(c.seconds), c.text) << c.seconds;
}

class BoardsWithoutServer : public Boards {
  bool withServer() const override { return false; }
};

TEST_F(BoardsWithoutServer, TheBoardSaysSoInOneLineAndTheMenusGoOn) {
  openLevelSelection();
  ASSERT_TRUE(driver->click("Canvas/LevelSelection/Top10"));
  ASSERT_TRUE(
      waitFor([&] { return label("Canvas/LevelSelection/Board/Table/Status") != "loading..."; }));
  EXPECT_EQ(label("Canvas/LevelSelection/Board/Table/Status"), "no server reachable at " + url_);
  EXPECT_FALSE(shown("Canvas/LevelSelection/Board/Table/Row1"));
  EXPECT_FALSE(board().loaded());

  // While the board is up, R starts no level under it; Escape closes it, and the level
  // selection still starts levels.
  driver->tapKey(engine::Key::R);
  driver->step(5);
  EXPECT_EQ(state(), game::MenuState::LevelSelection);
  driver->tapKey(engine::Key::Escape);
  driver->step(2);
  EXPECT_FALSE(shown("Canvas/LevelSelection/Board"));
  EXPECT_TRUE(shown("Canvas/LevelSelection"));
  driver->step(2);
  EXPECT_EQ(state(), game::MenuState::LevelSelection) << "Escape closed the board only";
  game::CakeFactory::iCurrentLevel = 0;
  tz->ClickLevel();
  waitForDoors();
  EXPECT_EQ(state(), game::MenuState::Instructions) << "the first ride starts with how to ride";
}

class Unnamed : public BoardsWithoutServer {
  std::string playerName() const override { return ""; }
};

TEST_F(Unnamed, TheNameFieldKeepsOnlyNamesTheBoardsTake) {
  openLevelSelection();
  ASSERT_TRUE(driver->click("Canvas/LevelSelection/Top10"));
  const std::string field = "Canvas/LevelSelection/Board/Name/Field";
  auto& name = *object(field).getComponent<online::NameField>();
  EXPECT_EQ(label(field + "/Text"), "tap to choose a name");
  ASSERT_TRUE(driver->click(field));
  ASSERT_TRUE(name.editing());

  struct Case {
    std::string typed;
    std::string draft;  // what the field holds after typing it
    bool kept;
  };
  const std::vector<Case> cases = {
      {"", "", false},
      {" Ann", " Ann", false},
      {"Ann ", "Ann ", false},
      {"Zo\xc3\xab", "Zo", true},                          // beyond ASCII: left out
      {"tab\there", "tabhere", true},                      // a control character: left out
      {std::string(25, 'x'), std::string(20, 'x'), true},  // at most 20
      {"R. Ider-7", "R. Ider-7", true},
  };
  std::string kept;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    name.beginEdit();
    while (!name.draft().empty()) name.erase();
    name.type(c.typed);
    EXPECT_EQ(name.draft(), c.draft);
    EXPECT_EQ(name.keep(), c.kept);
    const std::string saved = online::OnlineSettings::load(data.path()).playerName;
    if (c.kept) kept = c.draft;
    EXPECT_EQ(saved, kept) << "a refused name leaves the kept one alone";
  }

  // Typed on the keyboard, as the window hands the text over; R does not start a level.
  ASSERT_TRUE(driver->click(field));
  for (int i = 0; i < 20; ++i) {
    driver->tapKey(engine::Key::Backspace);
    driver->step();
  }
  world->input().queueText("Rita");
  driver->tapKey(engine::Key::R);
  driver->step(2);
  EXPECT_EQ(label(field + "/Text"), "Rita_");
  driver->tapKey(engine::Key::Enter);
  driver->step(2);
  EXPECT_FALSE(name.editing());
  EXPECT_EQ(label(field + "/Text"), "Rita");
  EXPECT_EQ(online::OnlineSettings::load(data.path()).playerName, "Rita");
  EXPECT_EQ(state(), game::MenuState::LevelSelection);
}

// The level-complete screen as it comes up after a finished run (the stored run of level 1
// stands in for the one just ridden).
class Submitting : public Boards {
 protected:
  RunSubmission& showLevelComplete() {
    std::string error;
    EXPECT_TRUE(replay::RunFormat::read(server_test::storedRun(1), run_, error)) << error;
    engine::SceneObject& screen = object("Canvas/LevelComplete");
    auto& submission = *screen.getComponent<RunSubmission>();
    submission.lastRun = [this] { return &run_; };
    screen.setActive(false);
    screen.setActive(true);
    driver->step();
    return submission;
  }
  size_t outboxed() {
    const auto folder = data.path() / "online" / "outbox";
    if (!std::filesystem::exists(folder)) return 0;
    return static_cast<size_t>(std::distance(std::filesystem::directory_iterator(folder), {}));
  }
  replay::RunRecord run_;
};

TEST_F(Submitting, SubmitSendsTheFinishedRunAndSaysWhatTheServerMade) {
  RunSubmission& submission = showLevelComplete();
  const std::string submit = "Canvas/LevelComplete/Panel/Submit";
  ASSERT_TRUE(shown(submit));
  ASSERT_TRUE(driver->click(submit));
  EXPECT_FALSE(shown(submit)) << "a run is sent once";
  ASSERT_TRUE(waitFor([&] { return submission.stage() == RunSubmission::Stage::Accepted; }))
      << label("Canvas/LevelComplete/Panel/SubmitStatus");
  EXPECT_EQ(label("Canvas/LevelComplete/Panel/SubmitStatus"),
            "accepted: " + TopTenBoard::timeText(run_.finishTime) + " is on the board");
  EXPECT_EQ(outboxed(), 0u);

  // The same run shown again is not offered again.
  showLevelComplete();
  EXPECT_FALSE(shown(submit));
}

class SubmittingWithoutServer : public Submitting {
  bool withServer() const override { return false; }
};

TEST_F(SubmittingWithoutServer, AnUnsentRunIsQueuedInTheOutbox) {
  RunSubmission& submission = showLevelComplete();
  ASSERT_TRUE(driver->click("Canvas/LevelComplete/Panel/Submit"));
  EXPECT_EQ(submission.stage(), RunSubmission::Stage::Queued);
  EXPECT_EQ(outboxed(), 1u);
  ASSERT_TRUE(waitFor([&] {
    return label("Canvas/LevelComplete/Panel/SubmitStatus").find("no server reachable") !=
           std::string::npos;
  }));
  EXPECT_EQ(label("Canvas/LevelComplete/Panel/SubmitStatus"),
            "queued: no server reachable at " + url_ + "; sent later");
}

class SubmittingUnnamed : public Submitting {
  bool withServer() const override { return false; }
  std::string playerName() const override { return ""; }
};

TEST_F(SubmittingUnnamed, SubmitIsOffUntilANameIsChosen) {
  RunSubmission& submission = showLevelComplete();
  EXPECT_FALSE(shown("Canvas/LevelComplete/Panel/Submit"));
  EXPECT_FALSE(submission.submit());
  EXPECT_EQ(outboxed(), 0u);
}

}  // namespace
