// What keeps a hostile client from taking the server down: per-client rate limits, a deadline
// for requests sent slowly, and the CPU limit of the child that rides a run again.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>

#include "ServerFixture.h"
#include "replay/RunFormat.h"

namespace server_test {
namespace {

TEST_P(ServerTest, AClientOverItsLimitsIsToldToWait) {
  server_ = start({"--verifiers", "0", "--submits-per-second", "0.01", "--submit-burst", "2",
                   "--requests-per-second", "0.01", "--request-burst", "6"});
  EXPECT_EQ(submit("Ann", storedRun(1))->status, 202);
  EXPECT_EQ(submit("Ann", storedRun(2))->status, 202);
  auto third = submit("Ann", storedRun(3));
  EXPECT_EQ(third->status, 429);
  EXPECT_NE(body(third).value("error", "").find("too many submissions"), std::string::npos);
  EXPECT_TRUE(third->has_header("Retry-After"));
  httplib::Client http = client();
  int refused = 0;
  for (int i = 0; i < 4; ++i) refused += http.Get("/api/levels/1/top")->status == 429;
  EXPECT_EQ(refused, 1);  // three requests left of the burst of six
}

TEST_P(ServerTest, AHalfSentRequestIsClosedAfterTheReadTimeout) {
  server_ = start({"--verifiers", "0", "--read-timeout", "1"});
  int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<uint16_t>(server_->port()));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  const char partial[] = "POST /api/runs?name=Ann HTTP/1.1\r\nContent-Length: 500\r\n\r\ntyrun";
  ASSERT_GT(::send(fd, partial, sizeof partial - 1, 0), 0);
  // The server gives up on the body and closes: a read sees the end (or a reset), not silence.
  pollfd p{fd, POLLIN, 0};
  ASSERT_EQ(::poll(&p, 1, 15000), 1) << "the connection was still open after 15 s";
  char buffer[512];
  EXPECT_LE(::recv(fd, buffer, sizeof buffer, 0), 400);
  ::close(fd);
  EXPECT_EQ(client().Get("/api/health")->status, 200);
}

TEST_P(ServerTest, ARunCraftedToSpinTheVerifierIsRefusedAndTheServerCarriesOn) {
  // Enough for a real run in a sanitizer build, far too little for the crafted one.
#if defined(__SANITIZE_ADDRESS__)
  const std::string cpuSeconds = "10";
#else
  const std::string cpuSeconds = "2";
#endif
  server_ = start({"--verify-cpu-seconds", cpuSeconds});
  if (GetParam() == Backend::Postgres) worker_ = start({"--verify-cpu-seconds", cpuSeconds}, true);
  // The whole of the reader's frame limit in one line, each frame a second of game time: days
  // of riding, unless the reader refuses a run longer than the level allows.
  replay::RunRecord run;
  std::string error;
  ASSERT_TRUE(replay::RunFormat::read(storedRun(1), run, error)) << error;
  replay::RunFrame slow = run.frames.front();
  slow.deltaTime = 1.0f;
  run.frames.assign(replay::RunFormat::kMaxFrames, slow);
  auto result = submit("Mallory", replay::RunFormat::write(run));
  ASSERT_TRUE(result);
  if (result->status == 400) {
    EXPECT_NE(body(result).value("error", "").find("time"), std::string::npos) << result->body;
  } else {
    ASSERT_EQ(result->status, 202) << result->body;
    nlohmann::json verdict = waitForVerdict(body(result)["id"].get<int64_t>());
    EXPECT_EQ(verdict.value("status", ""), "refused");
    EXPECT_NE(verdict.value("reason", "").find("processor time"), std::string::npos)
        << verdict.dump();
  }
  auto accepted = submit("Ann", storedRun(1));
  ASSERT_EQ(accepted->status, 202);
  EXPECT_EQ(waitForVerdict(body(accepted)["id"].get<int64_t>()).value("status", ""), "accepted");
}

}  // namespace
}  // namespace server_test
