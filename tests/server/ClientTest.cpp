// The game's leaderboard client against the real server: nothing blocks, a run submitted with
// no server reachable waits in the outbox and goes out on a later start, and the boards and run
// files come back for the level selection and the ghost.
#include <chrono>
#include <thread>

#include "ServerFixture.h"
#include "online/LeaderboardClient.h"
#include "replay/RunFormat.h"

namespace server_test {
namespace {

class ClientTest : public ServerTest {
 protected:
  // Polls until a reply of that kind arrives (at most 60 s); the replies seen on the way are
  // dropped.
  online::Reply waitFor(online::LeaderboardClient& client, online::Reply::Kind kind) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (std::chrono::steady_clock::now() < deadline) {
      for (online::Reply& reply : client.poll()) {
        if (reply.kind == kind) return reply;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ADD_FAILURE() << "no reply of the awaited kind";
    return {};
  }
};

TEST_P(ClientTest, ARunSubmittedWithNoServerIsKeptAndSentOnTheNextStart) {
  int port = server::testing::freeLoopbackPort();
  std::string url = "http://127.0.0.1:" + std::to_string(port);
  std::filesystem::path data = folder_ / "game";
  std::string error;
  {
    online::LeaderboardClient offline(url, data);
    ASSERT_TRUE(offline.submit("Ann", storedRun(9), error)) << error;
    EXPECT_EQ(offline.unsent(), 1u);
    offline.requestBoard(9);
    online::Reply failed = waitFor(offline, online::Reply::Kind::Failed);
    EXPECT_EQ(failed.httpStatus, 0);
    EXPECT_EQ(offline.statusLine(), "no server reachable at " + url);
    EXPECT_EQ(offline.unsent(), 1u);
  }

  server_ = start({"--port", std::to_string(port)});
  online::LeaderboardClient online(url, data);
  online::Reply sent = waitFor(online, online::Reply::Kind::Submitted);
  EXPECT_EQ(sent.httpStatus, 202);
  EXPECT_EQ(sent.level, 9);
  EXPECT_EQ(online.unsent(), 0u);
  EXPECT_EQ(online.statusLine(), "");
  EXPECT_EQ(waitForVerdict(sent.id).value("status", ""), "accepted");

  online.requestVerdict(sent.id);
  online::Reply verdict = waitFor(online, online::Reply::Kind::Verdict);
  replay::RunRecord run;
  ASSERT_TRUE(replay::RunFormat::read(storedRun(9), run, error)) << error;
  EXPECT_EQ(verdict.verdict, "accepted");
  EXPECT_EQ(verdict.time, run.finishTime);

  online.requestBoard(9, 10);
  online::Reply board = waitFor(online, online::Reply::Kind::Board);
  ASSERT_EQ(board.board.size(), 1u);
  EXPECT_EQ(board.board[0].name, "Ann");
  EXPECT_EQ(board.board[0].id, sent.id);
  EXPECT_EQ(board.board[0].place, 1);

  online.requestRunFile(sent.id);
  online::Reply file = waitFor(online, online::Reply::Kind::RunFile);
  replay::RunRecord downloaded;
  ASSERT_TRUE(replay::RunFormat::read(file.runFile, downloaded, error)) << error;
  EXPECT_EQ(downloaded, run);
}

TEST_P(ClientTest, ARunTheServerWillNeverTakeLeavesTheOutbox) {
  server_ = start();
  std::filesystem::path data = folder_ / "game";
  online::LeaderboardClient client(server_->url(), data);
  std::string error;
  ASSERT_TRUE(client.submit("Ann", storedRun(2).substr(0, 100), error)) << error;
  online::Reply refused = waitFor(client, online::Reply::Kind::Refused);
  EXPECT_EQ(refused.httpStatus, 400);
  EXPECT_NE(refused.error.find("cut short"), std::string::npos) << refused.error;
  EXPECT_EQ(client.unsent(), 0u);
  EXPECT_TRUE(std::filesystem::is_empty(data / "online" / "outbox"));
}

INSTANTIATE_TEST_SUITE_P(Sqlite, ClientTest, ::testing::Values(Backend::Sqlite), backendName);

}  // namespace
}  // namespace server_test
