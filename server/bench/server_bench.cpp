// The leaderboard's figures, on loopback, bounded in count and time:
//   1. verified submissions a second with one verifier (one core), and with several;
//   2. top-list requests a second and their 99th-percentile latency while runs are verified;
//   3. the same with two servers and four workers on one PostgreSQL (when it is installed).
// Prints one JSON line a figure. Options: --runs N (submissions a phase, default 200),
// --seconds S (top-list load a phase, default 5).
#include <httplib.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <thread>

#include "replay/RunFormat.h"
#include "server/testing/PostgresCluster.h"
#include "server/testing/ServerProcess.h"

namespace {

using Clock = std::chrono::steady_clock;
using server::testing::ServerProcess;

// Limits of a billion keep rate limiting out of the figures, since all the load comes from one
// address.
const std::vector<std::string> kOpenLimits = {"--submits-per-second", "1e9", "--submit-burst",
                                              "1e9", "--requests-per-second", "1e9",
                                              "--request-burst", "1e9"};

// Adds the open limits to a process's own arguments; `args` is a copy, so the shared list stays
// unchanged.
std::vector<std::string> with(std::vector<std::string> args) {
  args.insert(args.end(), kOpenLimits.begin(), kOpenLimits.end());
  return args;
}

// Distinct winning runs: the stored run of a level with a few idle frames after its end, which
// changes the file (and so its digest) but not the finish.
std::vector<std::string> makeRuns(int count) {
  std::vector<std::string> runs;
  for (int i = 0; i < count; ++i) {
    // Cycles through the 20 levels: i = 0 reads level-01, i = 19 level-20 and i = 20 level-01
    // again.
    char name[32];
    std::snprintf(name, sizeof name, "level-%02d.tyrun", i % 20 + 1);
    std::ifstream in(std::filesystem::path(TY_SOURCE_DIR) / "content/runs" / name);
    std::stringstream text;
    text << in.rdbuf();
    replay::RunRecord run;
    std::string error;
    if (!replay::RunFormat::read(text.str(), run, error)) throw std::runtime_error(error);
    // Adds i / 20 + 1 copies of the last frame. Runs 3 and 23 both come from level 4 but gain one
    // and two frames, so they differ.
    for (int extra = 0; extra <= i / 20; ++extra) run.frames.push_back(run.frames.back());
    runs.push_back(replay::RunFormat::write(run));
  }
  return runs;
}

// `seconds` spans submitting and waiting together. `other` counts refused runs; a run without a
// verdict at the deadline is in neither count.
struct SubmitOutcome {
  double seconds = 0;
  int accepted = 0;
  int other = 0;
};

// Submits every run (round robin over the servers) and waits for every verdict.
SubmitOutcome submitAndWait(const std::vector<int>& ports, const std::vector<std::string>& runs) {
  auto begin = Clock::now();
  std::vector<std::pair<int, int64_t>> ids;
  for (size_t i = 0; i < runs.size(); ++i) {
    int port = ports[i % ports.size()];
    httplib::Client http("127.0.0.1", port);
    // Names repeat every 50 runs and levels every 20. In a batch that starts on level 1, that
    // level gets runs 0, 20, 40, 60 and 80 under names 0, 20, 40, 10 and 30, and run 100 uses name
    // 0 again.
    auto result = http.Post("/api/runs?name=Bench" + std::to_string(i % 50), runs[i], "text/plain");
    // Anything but 202 ends the benchmark. An identical run is refused, so batches sent to the
    // same database must not overlap.
    if (!result || result->status != 202) throw std::runtime_error("submission refused");
    // The port is kept with the id so that a run is polled on the server that took it.
    ids.emplace_back(port, nlohmann::json::parse(result->body)["id"].get<int64_t>());
  }
  SubmitOutcome outcome;
  // One deadline covers the whole batch, not five minutes for each run.
  auto deadline = Clock::now() + std::chrono::minutes(5);
  // Polling in submission order does not stretch the total: a run judged while an earlier one was
  // awaited is settled at its first request.
  for (auto [port, id] : ids) {
    httplib::Client http("127.0.0.1", port);
    while (Clock::now() < deadline) {
      auto result = http.Get("/api/runs/" + std::to_string(id));
      // A request without an answer gives an empty status, which counts as not judged yet and is
      // tried again after 5 ms.
      std::string status = result ? nlohmann::json::parse(result->body).value("status", "") : "";
      if (status == "accepted") ++outcome.accepted;
      if (status == "refused") ++outcome.other;
      if (status == "accepted" || status == "refused") break;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  }
  outcome.seconds = std::chrono::duration<double>(Clock::now() - begin).count();
  return outcome;
}

struct LoadOutcome {
  double perSecond = 0;
  double p50Ms = 0;
  double p99Ms = 0;
  long requests = 0;
};

// `clients` threads ask for top lists as fast as they are answered for `seconds`.
LoadOutcome topListLoad(const std::vector<int>& ports, int clients, double seconds) {
  // Each client appends to its own list, so the timings need no lock; the lists are merged only
  // after the threads are joined.
  std::vector<std::vector<double>> latencies(static_cast<size_t>(clients));
  std::atomic<long> failures{0};
  auto end = Clock::now() + std::chrono::duration<double>(seconds);
  std::vector<std::thread> threads;
  for (int c = 0; c < clients; ++c) {
    // `c` is copied because the loop goes on changing it. The other locals are taken by reference
    // and outlive the threads, which are joined below.
    threads.emplace_back([&, c] {
      httplib::Client http("127.0.0.1", ports[static_cast<size_t>(c) % ports.size()]);
      http.set_keep_alive(true);
      http.set_tcp_nodelay(true);
      // Clients start on different levels and go round: client 7 starts at level 8, and level 20
      // is followed by 1.
      int level = c % 20 + 1;
      while (Clock::now() < end) {
        auto begin = Clock::now();
        auto result = http.Get("/api/levels/" + std::to_string(level) + "/top?count=10");
        if (!result || result->status != 200) ++failures;
        latencies[static_cast<size_t>(c)].push_back(
            std::chrono::duration<double, std::milli>(Clock::now() - begin).count());
        level = level % 20 + 1;
      }
    });
  }
  for (auto& t : threads) t.join();
  std::vector<double> all;
  for (auto& l : latencies) all.insert(all.end(), l.begin(), l.end());
  std::sort(all.begin(), all.end());
  LoadOutcome outcome;
  outcome.requests = static_cast<long>(all.size());
  // Divides by the requested duration. A request begun just before the end is still completed and
  // counted.
  outcome.perSecond = static_cast<double>(all.size()) / seconds;
  if (!all.empty()) {
    // With 1000 sorted timings these are indices 500 and 990. Without timings both stay 0.
    outcome.p50Ms = all[all.size() / 2];
    outcome.p99Ms = all[std::min(all.size() - 1, all.size() * 99 / 100)];
  }
  if (failures > 0) std::cerr << "server_bench: " << failures << " top-list requests failed\n";
  return outcome;
}

void print(const nlohmann::json& figure) { std::cout << figure.dump() << std::endl; }

// Top-list load while `runs` are submitted and verified alongside.
void loadWhileVerifying(const std::string& setup, const std::vector<int>& ports,
                        const std::vector<std::string>& runs, double seconds) {
  SubmitOutcome verified;
  // Submits in the background so that top lists are timed while runs are being verified.
  std::thread submitter([&] { verified = submitAndWait(ports, runs); });
  LoadOutcome load = topListLoad(ports, 8, seconds);
  // The submitter writes `verified`, so it may be read only after this join. The join can outlast
  // the load phase, as it waits for the verdicts.
  submitter.join();
  // Scaling before rounding sets the decimals kept: 1.2345 ms is printed as 1.23, and 41.27 runs a
  // second as 41.3.
  print({{"figure", "top lists while verifying"},
         {"setup", setup},
         {"clients", 8},
         {"requests", load.requests},
         {"requestsPerSecond", std::round(load.perSecond)},
         {"p50Ms", std::round(load.p50Ms * 100) / 100},
         {"p99Ms", std::round(load.p99Ms * 100) / 100},
         {"runsVerified", verified.accepted},
         {"verifiedPerSecond", std::round(verified.accepted / verified.seconds * 10) / 10}});
}

std::string tempFolder() {
  // mkdtemp writes the chosen name over the X characters, so this must be a writable array, not a
  // pointer to a literal.
  char pattern[] = "/tmp/ty-server-bench-XXXXXX";
  if (!mkdtemp(pattern)) throw std::runtime_error("no temporary folder");
  return pattern;
}

}  // namespace

int main(int argc, char** argv) {
  int runCount = 200;
  double seconds = 5;
  // Reads flags in pairs with their values. Unknown flags are passed over, and so is a last flag
  // without a value. Text that is not a number reads as 0 and is raised to the minimum.
  for (int i = 1; i + 1 < argc; i += 2) {
    std::string arg = argv[i];
    if (arg == "--runs") runCount = std::clamp(std::atoi(argv[i + 1]), 20, 2000);
    if (arg == "--seconds") seconds = std::clamp(std::atof(argv[i + 1]), 1.0, 60.0);
  }
  // Three slices of runCount, plus 8 spare runs for warming up, which matches the upper bound of
  // `several`. The default of 200 makes 608 runs.
  std::vector<std::string> runs = makeRuns(runCount * 3 + 8);
  auto slice = [&](int part) {
    return std::vector<std::string>(runs.begin() + part * runCount,
                                    runs.begin() + (part + 1) * runCount);
  };
  int cores = static_cast<int>(std::thread::hardware_concurrency());
  // Half the cores, from 1 to 8: 6 cores give 3, and an unknown count, reported as 0, gives 1.
  int several = std::clamp(cores / 2, 1, 8);

  try {
    // 1. One verifier is one core busy: submissions verified a second per core.
    for (int verifiers : {1, several}) {
      std::string folder = tempFolder();
      ServerProcess server(TY_SERVER_EXECUTABLE,
                           with({"--port", "0", "--data-dir", folder, "--verifiers",
                                 std::to_string(verifiers)}));
      // The verifiers load the game first: one run each before the clock starts.
      submitAndWait({server.port()}, std::vector<std::string>(runs.end() - verifiers, runs.end()));
      // At most 60 runs for each verifier keeps the slow case short: of 200 runs, one verifier
      // gets 60, while four get all 200.
      std::vector<std::string> batch(runs.begin(), runs.begin() + std::min(runCount, 60 * verifiers));
      SubmitOutcome outcome = submitAndWait({server.port()}, batch);
      print({{"figure", "verified submissions"},
             {"setup", "SQLite, one server"},
             {"verifiers", verifiers},
             {"runs", outcome.accepted},
             {"seconds", std::round(outcome.seconds * 100) / 100},
             {"perSecond", std::round(outcome.accepted / outcome.seconds * 10) / 10},
             {"perSecondPerCore",
              std::round(outcome.accepted / outcome.seconds / verifiers * 10) / 10}});
      // The server has its database open in this folder, so it stops before the folder goes.
      server.stop();
      std::filesystem::remove_all(folder);
    }

    // 2. Top lists while the server verifies on its own cores.
    {
      std::string folder = tempFolder();
      ServerProcess server(TY_SERVER_EXECUTABLE,
                           with({"--port", "0", "--data-dir", folder, "--verifiers",
                                 std::to_string(several)}));
      submitAndWait({server.port()}, slice(0));  // boards with something on them
      // Uses the second slice because this store already holds the first.
      loadWhileVerifying("SQLite, one server, " + std::to_string(several) + " verifiers",
                         {server.port()}, slice(1), seconds);
      server.stop();
      std::filesystem::remove_all(folder);
    }

    // 3. Two servers and four workers on one PostgreSQL.
    if (server::testing::PostgresCluster::binaries().empty()) {
      print({{"figure", "PostgreSQL"}, {"skipped", "PostgreSQL 15 is not installed"}});
      return 0;
    }
    // Durable leaves fsync on, so the figures include the cost of syncing commits.
    server::testing::PostgresCluster cluster(/*durable=*/true);
    std::string database = cluster.createDatabase("ty_bench");
    std::string folder = tempFolder();
    // Declared after the cluster, so that if something throws, the processes are destroyed before
    // the database they use.
    std::vector<std::unique_ptr<ServerProcess>> processes;
    std::vector<int> ports;
    for (int i = 0; i < 2; ++i) {
      // With no verifiers of their own, these two only take submissions and answer requests; the
      // workers below do the riding.
      processes.push_back(std::make_unique<ServerProcess>(
          TY_SERVER_EXECUTABLE,
          with({"--port", "0", "--data-dir", folder, "--database", database, "--verifiers", "0"})));
      ports.push_back(processes.back()->port());
    }
    // Shares `several` among four workers with at least one thread each: 8 gives 2 each, while 2
    // still gives 1 each, 4 in total.
    int perWorker = std::max(1, several / 4);
    for (int i = 0; i < 4; ++i) {
      processes.push_back(std::make_unique<ServerProcess>(
          TY_SERVER_EXECUTABLE, with({"--worker", "--database", database, "--verifiers",
                                      std::to_string(perWorker)})));
    }
    // The first slice can be used again here because this database is new.
    SubmitOutcome outcome = submitAndWait(ports, slice(0));
    print({{"figure", "verified submissions"},
           {"setup", "PostgreSQL, two servers, four workers"},
           {"verifiers", 4 * perWorker},
           {"runs", outcome.accepted},
           {"seconds", std::round(outcome.seconds * 100) / 100},
           {"perSecond", std::round(outcome.accepted / outcome.seconds * 10) / 10},
           {"perSecondPerCore",
            std::round(outcome.accepted / outcome.seconds / (4 * perWorker) * 10) / 10}});
    loadWhileVerifying("PostgreSQL, two servers, four workers of " + std::to_string(perWorker) +
                           " verifiers",
                       ports, slice(2), seconds);
    // Ends the servers and workers before their folder is removed and the cluster shuts down.
    processes.clear();
    std::filesystem::remove_all(folder);
  } catch (const std::exception& e) {
    std::cerr << "server_bench: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
