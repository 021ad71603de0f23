// The HTTP library and its TLS stack are mapped only once the game goes online: a player who
// never opens a leaderboard does not hold them.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/net/HttpConnection.h"

namespace {

bool mapped(const std::string& part) {
  std::ifstream maps("/proc/self/maps");
  for (std::string line; std::getline(maps, line);)
    if (line.find(part) != std::string::npos) return true;
  return false;
}

TEST(NetworkModule, IsLoadedOnTheFirstConnectionOnly) {
  EXPECT_FALSE(mapped("libcrypto")) << "the game maps the TLS stack at launch";
  EXPECT_FALSE(mapped("throttle-yard-http"));
  std::string error;
  // Nothing listens on the discard port here: the connection is made and gets no answer.
  const auto http = engine::connectHttp("http://127.0.0.1:9", error);
  ASSERT_NE(http, nullptr) << error;
  EXPECT_TRUE(mapped("throttle-yard-http"));
  const engine::HttpResult result = http->get("/", [](const char*, std::size_t) { return true; });
  EXPECT_FALSE(result.answered);
  EXPECT_EQ(result.status, 0);
}

}  // namespace
