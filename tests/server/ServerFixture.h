#pragma once
// The leaderboard server run for real on loopback, against a fresh SQLite database in a temporary
// folder or a fresh database in a private PostgreSQL cluster (started once per test program,
// when PostgreSQL is installed; otherwise those tests are skipped).
#include <gtest/gtest.h>
#include <httplib.h>

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <vector>

#include "server/testing/PostgresCluster.h"
#include "server/testing/ServerProcess.h"

namespace server_test {

enum class Backend { Sqlite, Postgres };
inline void PrintTo(Backend backend, std::ostream* out) {
  *out << (backend == Backend::Sqlite ? "SQLite" : "PostgreSQL");
}

// The program's private PostgreSQL cluster, or null when PostgreSQL is not installed.
server::testing::PostgresCluster* cluster();

// The stored winning run of a level (1 to 20), as its file's text.
std::string storedRun(int level);

// The response's JSON body (null when it is not JSON).
nlohmann::json body(const httplib::Result& result);

// Submits level `level`'s stored run under `name` straight to the server on `port` and waits
// until it is accepted (a test failure if it is refused or never verified).
void submitUntilAccepted(int port, const std::string& name, int level);

class ServerTest : public ::testing::TestWithParam<Backend> {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Starts a server (or a worker with `worker`) on this test's database, with generous rate
  // limits unless `extra` sets its own.
  std::unique_ptr<server::testing::ServerProcess> start(std::vector<std::string> extra = {},
                                                        bool worker = false);
  // Starts what verifies: in-process verifiers for SQLite; a server and a worker for PostgreSQL.
  void startVerifying();
  httplib::Client client() const;

  httplib::Result submit(const std::string& name, const std::string& run);
  // Polls the run until it is no longer pending (at most 3 minutes); its last status.
  nlohmann::json waitForVerdict(int64_t id);

  std::filesystem::path folder_;
  std::string database_;
  std::unique_ptr<server::testing::ServerProcess> server_;
  std::unique_ptr<server::testing::ServerProcess> worker_;
};

std::string backendName(const ::testing::TestParamInfo<Backend>& info);

}  // namespace server_test
