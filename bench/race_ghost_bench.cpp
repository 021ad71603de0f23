// What racing a downloaded run costs: the ghost is made by a second copy of the game riding the
// run headless (online::GhostMaker). Measures, with a game scene loaded in this process as in
// the running game, how long start() holds the calling frame (spawning the copy), and how long
// after it the ghost is ready, for level 20's stored run (42 s of riding). Prints JSON lines.
//
//   race_ghost_bench [GAME] [RUNS]   (defaults: ../app/throttle-yard beside this program, 10)
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "content/GameSetup.h"
#include "content/replay/HeadlessGame.h"
#include "engine/core/World.h"
#include "online/GhostMaker.h"

namespace {

using Clock = std::chrono::steady_clock;

double millis(Clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

double percentile(std::vector<double> v, double p) {
  std::sort(v.begin(), v.end());
  return v[std::min(v.size() - 1, static_cast<size_t>(p * static_cast<double>(v.size())))];
}

}  // namespace

int main(int argc, char** argv) {
  content::useGameNames();
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe");
  const std::string game =
      argc > 1 ? argv[1] : (self.parent_path().parent_path() / "app" / "throttle-yard").string();
  const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 10;
  const std::filesystem::path run =
      std::filesystem::path(TY_BENCH_SOURCE_DIR) / "content" / "runs" / "level-20.tyrun";
  const std::filesystem::path scratch =
      std::filesystem::temp_directory_path() / ("race-ghost-bench-" + std::to_string(getpid()));

  // A loaded game in this process, as the copy is started from one.
  engine::World world;
  if (!content::loadHeadlessGame(world)) {
    std::fprintf(stderr, "race_ghost_bench: the game scene did not load\n");
    return 1;
  }
  online::GhostMaker::setExecutable(game);
  std::vector<double> startMs, readyMs;
  for (int i = 0; i < runs; ++i) {
    online::GhostMaker maker;
    std::string error;
    const auto t0 = Clock::now();
    if (!maker.start(run, scratch / "run.ghost", scratch, error)) {
      std::fprintf(stderr, "race_ghost_bench: %s\n", error.c_str());
      return 1;
    }
    const auto t1 = Clock::now();
    while (maker.poll() == online::GhostMaker::State::Riding)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    const auto t2 = Clock::now();
    if (maker.state() != online::GhostMaker::State::Made) {
      std::fprintf(stderr, "race_ghost_bench: %s\n", maker.problem().c_str());
      return 1;
    }
    startMs.push_back(millis(t1 - t0));
    readyMs.push_back(millis(t2 - t0));
  }
  std::error_code ec;
  std::filesystem::remove_all(scratch, ec);
  std::printf(
      "{\"figure\":\"start holds the frame\",\"runs\":%d,\"p50_ms\":%.3f,\"max_ms\":%.3f}\n", runs,
      percentile(startMs, 0.5), percentile(startMs, 1.0));
  std::printf(
      "{\"figure\":\"ghost of level 20 ready\",\"runs\":%d,\"p50_ms\":%.1f,\"max_ms\":%.1f}\n",
      runs, percentile(readyMs, 0.5), percentile(readyMs, 1.0));
  return 0;
}
