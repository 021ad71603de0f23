// A server or worker killed with SIGKILL loses no accepted run: what it had not verified yet, or
// was verifying, is verified when it (or another verifier) comes back.
#include <thread>

#include "ServerFixture.h"

namespace server_test {
namespace {

TEST_P(ServerTest, AServerKilledBeforeTheVerdictComesBackAndFinishesTheJobs) {
  // Nothing verifies yet: the runs are accepted for verification and the server dies.
  server_ = start({"--verifiers", "0"});
  std::vector<int64_t> waiting;
  for (int level : {1, 2, 3}) waiting.push_back(body(submit("Ann", storedRun(level)))["id"]);
  server_->kill9();

  startVerifying();
  for (int64_t id : waiting) EXPECT_EQ(waitForVerdict(id).value("status", ""), "accepted");
}

TEST_P(ServerTest, AVerifierKilledMidJobLeavesNoHalfVerifiedRun) {
  startVerifying();
  std::vector<int64_t> ids;
  for (int level = 1; level <= 20; ++level)
    ids.push_back(body(submit("Ann", storedRun(level)))["id"]);
  // Kill whatever verifies while runs are being ridden again: the server itself with SQLite, the
  // worker with PostgreSQL.
  std::this_thread::sleep_for(std::chrono::milliseconds(150));
  if (worker_) {
    worker_->kill9();
    worker_ = start({}, true);
  } else {
    server_->kill9();
    server_ = start();
  }
  for (int64_t id : ids) {
    nlohmann::json verdict = waitForVerdict(id);
    EXPECT_EQ(verdict.value("status", ""), "accepted") << verdict.dump();
  }
}

}  // namespace
}  // namespace server_test
