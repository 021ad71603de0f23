/*
 * Gives each server test a temporary folder, a database of its own and helpers that speak HTTP to
 * a real server process on loopback. SetUp picks the database, start launches a process on it, and
 * submit and waitForVerdict reach that process through client, which asks server_ for its port; a
 * test must therefore fill server_, itself or through startVerifying, before it sends anything.
 * The PostgreSQL cluster is shared by the whole program, while the folder and database belong to
 * one test.
 */
#include "ServerFixture.h"

#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

namespace server_test {

server::testing::PostgresCluster* cluster() {
  // One cluster for the whole program; it stops when the program exits.
  static std::unique_ptr<server::testing::PostgresCluster> shared = [] {
    // The initializer runs once, at the first call, so a null made here because no binaries were
    // found holds for the rest of the program.
    std::unique_ptr<server::testing::PostgresCluster> made;
    if (!server::testing::PostgresCluster::binaries().empty()) {
      made = std::make_unique<server::testing::PostgresCluster>();
    }
    return made;
  }();
  return shared.get();
}

std::string storedRun(int level) {
  char name[32];
  std::snprintf(name, sizeof name, "level-%02d.tyrun", level);
  // Level 3 reads level-03.tyrun. A file that cannot be opened gives an empty string, so the
  // failure only shows where the text is parsed or submitted.
  std::ifstream in(std::filesystem::path(TY_SOURCE_DIR) / "content/runs" / name, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

nlohmann::json body(const httplib::Result& result) {
  if (!result) return nullptr;
  // With exceptions off, text that is not JSON becomes a discarded value instead of throwing;
  // is_object() is false for it, as for null.
  return nlohmann::json::parse(result->body, nullptr, false);
}

// Takes a port instead of using the fixture, so tests that do not derive from ServerTest can call
// it. A failed ASSERT returns from this function only, and the caller goes on.
void submitUntilAccepted(int port, const std::string& name, int level) {
  httplib::Client http("127.0.0.1", port);
  http.set_read_timeout(30, 0);
  httplib::Params params = {{"name", name}};
  auto sent =
      http.Post(httplib::append_query_params("/api/runs", params), storedRun(level), "text/plain");
  ASSERT_TRUE(sent);
  ASSERT_EQ(sent->status, 202) << sent->body;
  const int64_t id = body(sent).value("id", int64_t{0});
  // 3000 polls with 20 ms between them allow at least a minute; a refusal ends the wait at once.
  for (int i = 0; i < 3000; ++i) {
    auto status = body(http.Get("/api/runs/" + std::to_string(id)));
    if (status.value("status", "") == "accepted") return;
    ASSERT_NE(status.value("status", ""), "refused") << status.dump();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  FAIL() << "never verified";
}

std::string backendName(const ::testing::TestParamInfo<Backend>& info) {
  return info.param == Backend::Sqlite ? "Sqlite" : "Postgres";
}

void ServerTest::SetUp() {
  char pattern[] = "/tmp/ty-server-test-XXXXXX";
  // mkdtemp writes the folder's name over the X's, so the pattern must be a writable array.
  ASSERT_NE(mkdtemp(pattern), nullptr);
  folder_ = pattern;
  if (GetParam() == Backend::Sqlite) {
    database_ = (folder_ / "leaderboard.sqlite").string();
    return;
  }
  // The skip leaves SetUp and the test body does not run, but TearDown still does and removes the
  // folder made above.
  if (!cluster()) GTEST_SKIP() << "PostgreSQL 15 is not installed";
  static int databases = 0;
  database_ = cluster()->createDatabase("ty_test_" + std::to_string(getpid()) + "_" +
                                        std::to_string(++databases));
}

void ServerTest::TearDown() {
  worker_.reset();
  server_.reset();
  std::error_code ignored;
  std::filesystem::remove_all(folder_, ignored);
}

std::unique_ptr<server::testing::ServerProcess> ServerTest::start(std::vector<std::string> extra,
                                                                  bool worker) {
  std::vector<std::string> args = {"--port",
                                   "0",
                                   "--data-dir",
                                   folder_.string(),
                                   "--database",
                                   database_,
                                   "--submits-per-second",
                                   "1000",
                                   "--submit-burst",
                                   "1000",
                                   "--requests-per-second",
                                   "100000",
                                   "--request-burst",
                                   "100000"};
  // Two verifiers are plenty for a test, and keep parallel test programs off each other's cores.
  args.insert(args.end(), {"--verifiers", worker || GetParam() == Backend::Sqlite ? "2" : "0"});
  // By now --verifiers is 2 for a worker or for SQLite, and 0 for the PostgreSQL server, which
  // leaves the riding to a worker.
  if (worker) args.push_back("--worker");
  // Later options win: the test's own limits replace the generous ones.
  args.insert(args.end(), extra.begin(), extra.end());
  return std::make_unique<server::testing::ServerProcess>(TY_SERVER_EXECUTABLE, args);
}

void ServerTest::startVerifying() {
  server_ = start();
  // Without this worker a run sent to the PostgreSQL server would stay pending.
  if (GetParam() == Backend::Postgres) worker_ = start({}, true);
}

httplib::Client ServerTest::client() const {
  httplib::Client http("127.0.0.1", server_->port());
  http.set_read_timeout(30, 0);
  return http;
}

httplib::Result ServerTest::submit(const std::string& name, const std::string& run) {
  httplib::Params params = {{"name", name}};
  std::string path = httplib::append_query_params("/api/runs", params);
  return client().Post(path, run, "text/plain");
}

// At the deadline this returns the last answer, which may still be pending or not an object, so
// callers must check the status themselves.
nlohmann::json ServerTest::waitForVerdict(int64_t id) {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(3);
  nlohmann::json status;
  while (std::chrono::steady_clock::now() < deadline) {
    status = body(client().Get("/api/runs/" + std::to_string(id)));
    if (status.is_object() && status.value("status", "") != "pending") return status;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return status;
}

}  // namespace server_test
