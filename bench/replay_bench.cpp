// How fast a recorded run is ridden again headless: level 20's stored winning run re-simulated
// from a fresh game, as a multiple of real time (goal: 200x or more on one core), and how long a
// seek to the middle of the run takes (a fresh game scene ridden up to there, as the replay
// screen does). Prints its figures as JSON lines.
//
//   replay_bench [FILE]     (default: content/runs/level-20.tyrun of the source tree)
#include <chrono>
#include <cstdio>
#include <string>

#include "content/GameSetup.h"
#include "content/replay/HeadlessGame.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "replay/RunArchive.h"
#include "replay/RunPlayer.h"

namespace {

using Clock = std::chrono::steady_clock;

double seconds(Clock::time_point since) {
  return std::chrono::duration<double>(Clock::now() - since).count();
}

struct Ride {
  double buildSeconds = 0;
  double rideSeconds = 0;
  size_t frames = 0;
  bool finished = false;
};

// A fresh game, the run begun, then ridden for `frames` frames (all of them when 0).
Ride ride(const replay::RunRecord& run, size_t frames) {
  Ride r;
  const auto t0 = Clock::now();
  engine::World world;
  content::loadHeadlessGame(world);
  replay::RunPlayer player(world);
  std::string error;
  if (!player.begin(run, error)) {
    std::fprintf(stderr, "replay_bench: %s\n", error.c_str());
    return r;
  }
  r.buildSeconds = seconds(t0);
  const auto t1 = Clock::now();
  const size_t target = frames == 0 ? run.frames.size() : frames;
  while (player.frame() < target && player.step()) {
  }
  r.rideSeconds = seconds(t1);
  r.frames = player.frame();
  r.finished = player.result().finished;
  return r;
}

}  // namespace

int main(int argc, char** argv) {
  content::useGameNames();
  const std::string file =
      argc > 1 ? argv[1] : std::string(TY_BENCH_SOURCE_DIR) + "/content/runs/level-20.tyrun";
  std::string error;
  const auto run = replay::RunArchive::load(file, error);
  if (!run) {
    std::fprintf(stderr, "replay_bench: %s\n", error.c_str());
    return 2;
  }
  engine::setLogQuiet(true);
  const double gameSeconds = run->duration();
  ride(*run, 0);  // warm up: sounds, shapes and caches made once per process
  const Ride whole = ride(*run, 0);
  const auto seekStarted = Clock::now();
  const Ride half = ride(*run, run->frames.size() / 2);
  const double seek = seconds(seekStarted);
  std::printf(
      "{\"level\":%d,\"frames\":%zu,\"gameSeconds\":%.2f,\"rideSeconds\":%.3f,"
      "\"timesRealTime\":%.0f,\"sceneBuildSeconds\":%.3f,\"finished\":%s}\n",
      run->level + 1, whole.frames, gameSeconds, whole.rideSeconds,
      whole.rideSeconds > 0 ? gameSeconds / whole.rideSeconds : 0.0, whole.buildSeconds,
      whole.finished ? "true" : "false");
  std::printf("{\"seekToMiddleSeconds\":%.3f,\"framesRidden\":%zu}\n", seek, half.frames);
  return whole.finished ? 0 : 1;
}
