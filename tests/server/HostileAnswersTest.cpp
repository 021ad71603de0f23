// The client against a server that answers what it likes: fields of the wrong type, answers that
// never end, names too long to show. Each is a refusal or a cleaned row, never a crash of the
// client's thread (which would end the game).
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>

#include "online/LeaderboardClient.h"
#include "store/TempFolder.h"

namespace {

// A server on loopback that answers as its routes say; routes are set before listen().
class LoopbackServer {
 public:
  ~LoopbackServer() { stop(); }
  std::string url() const { return "http://127.0.0.1:" + std::to_string(port_); }

 protected:
  // Stops serving; a subclass calls it first thing in its destructor, before its own members
  // that the handlers use go away.
  void stop() {
    http_.stop();
    if (thread_.joinable()) thread_.join();
  }
  void listen() {
    port_ = http_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { http_.listen_after_bind(); });
  }
  httplib::Server http_;

 private:
  std::thread thread_;
  int port_ = 0;
};

// Answers every request of the API with the same text.
class HostileServer : public LoopbackServer {
 public:
  explicit HostileServer(std::string answer) : answer_(std::move(answer)) {
    http_.Get(R"(/api/.*)", [this](const httplib::Request&, httplib::Response& res) {
      res.set_content(answer_, "application/json");
    });
    listen();
  }
  ~HostileServer() { stop(); }

 private:
  std::string answer_;
};

online::Reply firstReply(online::LeaderboardClient& client) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (std::chrono::steady_clock::now() < deadline) {
    for (online::Reply& reply : client.poll()) return reply;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ADD_FAILURE() << "no reply";
  return {};
}

TEST(HostileAnswers, AnswersOfTheWrongShapeAreRefusedOrCleanedAndNeverEndTheClient) {
  const std::string tooLong = "{\"runs\":[" + std::string(1u << 20, ' ') + "]}";
  const std::string longName = std::string(200, 'x') + "\n\x1b[2J";
  struct Case {
    const char* what;
    std::string answer;
    bool board;  // asked for a board, else a verdict
    online::Reply::Kind expected;
  };
  const Case cases[] = {
      {"a board row of strings where numbers go",
       R"({"runs":[{"place":"1","id":"x","time":"fast","stars":[],"rider":{},"name":7}]})", true,
       online::Reply::Kind::Board},
      {"a board whose runs are not a list", R"({"runs":"none"})", true,
       online::Reply::Kind::Failed},
      {"a board answer that goes on for a MiB", tooLong, true, online::Reply::Kind::Failed},
      {"a board of far too many rows",
       "{\"runs\":[" +
           [] {
             std::string rows;
             for (int i = 0; i < 500; ++i) rows += std::string(i ? "," : "") + "{\"place\":1}";
             return rows;
           }() +
           "]}",
       true, online::Reply::Kind::Board},
      {"a name too long to show, with control characters",
       nlohmann::json{{"runs", {{{"place", 1}, {"name", longName}}}}}.dump(), true,
       online::Reply::Kind::Board},
      {"a verdict whose fields are of other types",
       R"({"status":1,"level":"two","time":null,"stars":"3","reason":{}})", false,
       online::Reply::Kind::Verdict},
      {"an error that is not text", R"({"error":[1,2]})", false, online::Reply::Kind::Verdict},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    HostileServer server(c.answer);
    TempFolder data;
    online::LeaderboardClient client(server.url(), data.path());
    if (c.board)
      client.requestBoard(1, 10);
    else
      client.requestVerdict(1);
    const online::Reply reply = firstReply(client);
    EXPECT_EQ(reply.kind, c.expected) << reply.error;
    EXPECT_LE(reply.board.size(), 10u);
    for (const online::BoardRow& row : reply.board) {
      EXPECT_LE(row.name.size(), 20u);
      EXPECT_EQ(row.name.find_first_of("\n\x1b"), std::string::npos);
    }
  }
}

// Answers every submission with a body that never ends, counting what it could send.
class EndlessSubmissionAnswer : public LoopbackServer {
 public:
  static constexpr std::size_t kGivesUpAfter = std::size_t{64} << 20;

  EndlessSubmissionAnswer() {
    http_.Post("/api/runs", [this](const httplib::Request&, httplib::Response& res) {
      res.status = 202;
      res.set_chunked_content_provider("application/json", [this](size_t, httplib::DataSink& sink) {
        const std::string chunk(64 << 10, ' ');
        if (!sink.write(chunk.data(), chunk.size()) || (sent_ += chunk.size()) > kGivesUpAfter) {
          ended_ = true;
          return false;
        }
        return true;
      });
    });
    listen();
  }
  ~EndlessSubmissionAnswer() { stop(); }
  bool ended() const { return ended_; }
  std::size_t sent() const { return sent_; }

 private:
  std::atomic<bool> ended_{false};
  std::atomic<std::size_t> sent_{0};
};

TEST(HostileAnswers, ASubmissionAnsweredWithoutEndIsCutOffAndKeptForLater) {
  EndlessSubmissionAnswer server;
  TempFolder data;
  online::LeaderboardClient client(server.url(), data.path());
  std::string error;
  ASSERT_TRUE(client.submit("Ann", "a run file", error)) << error;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!server.ended() && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  ASSERT_TRUE(server.ended());
  // The client stopped reading long before the server would have given up.
  EXPECT_LT(server.sent(), EndlessSubmissionAnswer::kGivesUpAfter);
  for (const online::Reply& reply : client.poll())
    EXPECT_NE(reply.kind, online::Reply::Kind::Submitted);
  EXPECT_EQ(client.unsent(), 1u) << "the run waits in the outbox for another try";
}

}  // namespace
