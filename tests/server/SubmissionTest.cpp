// Submitting runs to the real server: the stored winning runs are accepted with the times the
// server measures, forged runs are refused, and the boards and downloads hold what was accepted.
#include <functional>

#include "ServerFixture.h"
#include "replay/RunFormat.h"

namespace server_test {
namespace {

// Returns a value, so it cannot use ASSERT: text that does not parse marks the test as failed, and
// the caller carries on with whatever run was read.
replay::RunRecord parsed(const std::string& text) {
  replay::RunRecord run;
  std::string error;
  EXPECT_TRUE(replay::RunFormat::read(text, run, error)) << error;
  return run;
}

// The stored run of a level changed by `edit` and written again with a fresh checksum: what a
// forger who knows the file format would send.
std::string forged(int level, const std::function<void(replay::RunRecord&)>& edit) {
  replay::RunRecord run = parsed(storedRun(level));
  edit(run);
  return replay::RunFormat::write(run);
}

TEST_P(ServerTest, StoredWinningRunsAreAcceptedWithTheirTrueTimesAndMakeTheBoards) {
  startVerifying();
  // All twenty runs are sent before the first verdict is awaited, so the verifiers work through a
  // queue. The id of a level is at ids[level - 1].
  std::vector<int64_t> ids;
  for (int level = 1; level <= 20; ++level) {
    auto result = submit(level % 2 ? "Ann" : "Bo Rider", storedRun(level));
    ASSERT_TRUE(result);
    ASSERT_EQ(result->status, 202) << result->body;
    ids.push_back(body(result)["id"].get<int64_t>());
  }
  for (int level = 1; level <= 20; ++level) {
    SCOPED_TRACE("level " + std::to_string(level));
    replay::RunRecord run = parsed(storedRun(level));
    nlohmann::json verdict = waitForVerdict(ids[level - 1]);
    ASSERT_EQ(verdict.value("status", ""), "accepted") << verdict.dump();
    // Compared exactly, without a tolerance: riding the run again must give the very time stored
    // in it. get<float> brings the JSON number back to the type of finishTime.
    EXPECT_EQ(verdict["time"].get<float>(), run.finishTime);
    EXPECT_EQ(verdict["stars"].get<int>(), run.stars);
    EXPECT_EQ(verdict["money"].get<int>(), run.money);
    EXPECT_EQ(verdict["level"].get<int>(), level);

    nlohmann::json board = body(client().Get("/api/levels/" + std::to_string(level) + "/top"));
    // The database is fresh and each level was submitted once, so a second row could only be a
    // duplicate.
    ASSERT_EQ(board["runs"].size(), 1u) << board.dump();
    EXPECT_EQ(board["runs"][0]["id"].get<int64_t>(), ids[level - 1]);
    EXPECT_EQ(board["runs"][0]["time"].get<float>(), run.finishTime);
    EXPECT_EQ(board["runs"][0]["name"], level % 2 ? "Ann" : "Bo Rider");

    auto file = client().Get("/api/runs/" + std::to_string(ids[level - 1]) + "/file");
    ASSERT_TRUE(file);
    ASSERT_EQ(file->status, 200);
    // Compares the parsed runs, not the bytes, so the download has to be a readable run with a
    // valid checksum and the same content.
    EXPECT_EQ(parsed(file->body), run);
  }
}

struct Forgery {
  const char* what;
  // A function, so each file is built only when its case is reached, and a failure while building
  // it is reported under that case's trace.
  std::function<std::string()> file;
  int submitStatus;     // 202 when only riding it again can tell
  const char* because;  // part of the refusal
};

TEST_P(ServerTest, ForgedRunsAreRefusedWithAReason) {
  startVerifying();
  // Sent first so that the case submitting level 3 again meets a run the server already has. That
  // case uses another rider name, so a new name must not get a known run through.
  ASSERT_EQ(submit("Ann", storedRun(3))->status, 202);
  // A 400 means that reading the file was enough to refuse it, a 409 that the run is already
  // known, and a 202 that the forgery is well formed and must fail in the verdict. The header's
  // level counts from 0, so 20 is the first that does not exist, while 12 is a real level on which
  // the inputs of another one are ridden.
  const std::vector<Forgery> forgeries = {
      {"time edited in the file",
       [] {
         std::string text = storedRun(1);
         size_t at = text.find("\ntime ");
         // The key with its leading newline is 6 characters long. Found at 100 with the next
         // newline at 110, the value starts at 106 and is 110 - 100 - 6 = 4 characters long. The
         // checksum stays as it was and so no longer matches.
         text.replace(at + 6, text.find('\n', at + 1) - at - 6, "9.5");
         return text;
       },
       400, "checksum"},
      {"time edited with a fresh checksum",
       [] { return forged(1, [](replay::RunRecord& run) { run.finishTime -= 3.0f; }); }, 202,
       "claims"},
      {"stars edited with a fresh checksum",
       [] {
         // Stars the run did not earn, whatever it earned.
         return forged(2, [](replay::RunRecord& run) { run.stars = run.stars == 3 ? 1 : 3; });
       },
       202, "stars"},
      {"inputs edited so that it crashes",
       [] {
         // Only the inputs change; the run still claims its finish and time, so nothing but riding
         // it shows that it crashes.
         return forged(4, [](replay::RunRecord& run) {
           for (auto& frame : run.frames) {
             frame.input.buttons = replay::RunInput::kAccelerate | replay::RunInput::kFlipBack;
             frame.input.horizontal = -1.0f;
           }
         });
       },
       202, "does not reach the finish"},
      {"another level's header",
       [] { return forged(5, [](replay::RunRecord& run) { run.level = 12; }); }, 202, ""},
      {"cut short", [] { return storedRun(6).substr(0, storedRun(6).size() / 2); }, 400,
       "cut short"},
      {"a level that does not exist",
       [] { return forged(7, [](replay::RunRecord& run) { run.level = 20; }); }, 400, "level"},
      {"a rider that does not exist",
       [] { return forged(9, [](replay::RunRecord& run) { run.rider = 7; }); }, 400, "rider"},
      {"claims no finish",
       [] {
         return forged(8,
                       [](replay::RunRecord& run) { run.outcome = replay::RunOutcome::Crashed; });
       },
       400, "finish"},
      {"the same run again", [] { return storedRun(3); }, 409, "submitted before"},
      {"not a run at all", [] { return std::string("GET / HTTP/1.0\r\n\r\n"); }, 400, ""},
  };
  for (const Forgery& forgery : forgeries) {
    SCOPED_TRACE(forgery.what);
    auto result = submit("Mallory", forgery.file());
    ASSERT_TRUE(result);
    ASSERT_EQ(result->status, forgery.submitStatus) << result->body;
    nlohmann::json answer = body(result);
    std::string reason;
    // A refusal at submission has its text under "error", one after verification under "reason";
    // both go through the same checks below.
    if (forgery.submitStatus == 202) {
      nlohmann::json verdict = waitForVerdict(answer["id"].get<int64_t>());
      EXPECT_EQ(verdict.value("status", ""), "refused") << verdict.dump();
      EXPECT_FALSE(verdict.contains("time"));
      reason = verdict.value("reason", "");
    } else {
      reason = answer.value("error", "");
    }
    // An empty `because` is found in any string, so those cases check only the status and that the
    // reason is a single line.
    EXPECT_NE(reason.find(forgery.because), std::string::npos) << reason;
    EXPECT_EQ(reason.find('\n'), std::string::npos);
  }
  // No forgery may leave a row behind, whichever level it claimed: the one run on any board is the
  // genuine one of level 3.
  for (int level = 1; level <= 20; ++level) {
    nlohmann::json board = body(client().Get("/api/levels/" + std::to_string(level) + "/top"));
    EXPECT_EQ(board["runs"].size(), level == 3 ? 1u : 0u) << "level " << level;
  }
}

TEST_P(ServerTest, RequestsOutsideTheInterfaceAreRefusedClearly) {
  // These options come after the fixture's own and win. With no verifiers and no worker, a
  // submitted run stays pending for the whole test, which the last checks rely on.
  server_ = start({"--verifiers", "0", "--max-body", "4096"});
  struct Case {
    std::string name;
    std::string run;
    int status;
    const char* because;
  };
  // Each name breaks one rule, and the last case has a good name but 8000 bytes of body against
  // the limit of 4096.
  const std::vector<Case> cases = {
      {"", storedRun(1), 400, "empty"},
      {"A name far too long for it", storedRun(1), 400, "longer than 20"},
      {"Tab\there", storedRun(1), 400, "printable"},
      {"\xc3\xa9t\xc3\xa9", storedRun(1), 400, "printable"},
      {" Ann", storedRun(1), 400, "space"},
      {"Ann", std::string(8000, 'x'), 413, "larger than 4096"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto result = submit(c.name, c.run);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, c.status) << result->body;
    EXPECT_NE(body(result).value("error", "").find(c.because), std::string::npos) << result->body;
  }
  httplib::Client http = client();
  EXPECT_EQ(http.Post("/api/runs", storedRun(1), "text/plain")->status, 400);  // no name
  EXPECT_EQ(http.Get("/api/runs/999")->status, 404);
  EXPECT_EQ(http.Get("/api/runs/1/file")->status, 404);
  // Levels run from 1 to 20, so 0 and 21 are the nearest ones outside.
  EXPECT_EQ(http.Get("/api/levels/0/top")->status, 404);
  EXPECT_EQ(http.Get("/api/levels/21/top")->status, 404);
  // A count of 0 or 101 is just out of range and 100 is the largest allowed; "1x" must be refused
  // as a whole, not read as 1.
  EXPECT_EQ(http.Get("/api/levels/1/top?count=0")->status, 400);
  EXPECT_EQ(http.Get("/api/levels/1/top?count=1x")->status, 400);
  EXPECT_EQ(http.Get("/api/levels/1/top?count=101")->status, 400);
  EXPECT_EQ(http.Get("/api/levels/1/top?count=100")->status, 200);
  EXPECT_EQ(http.Get("/nowhere")->status, 404);
  // A run not yet verified cannot be downloaded.
  int64_t id = body(submit("Ann", storedRun(2)))["id"].get<int64_t>();
  // The status request finds the run, so this 404 is about the missing verdict, not an unknown id.
  EXPECT_EQ(http.Get("/api/runs/" + std::to_string(id) + "/file")->status, 404);
  EXPECT_EQ(body(http.Get("/api/runs/" + std::to_string(id)))["status"], "pending");
}

// Runs every ServerTest case once per backend, with backendName supplying the suffix, as in
// Backends/ServerTest.ForgedRunsAreRefusedWithAReason/Sqlite.
INSTANTIATE_TEST_SUITE_P(Backends, ServerTest,
                         ::testing::Values(Backend::Sqlite, Backend::Postgres), backendName);

}  // namespace
}  // namespace server_test
