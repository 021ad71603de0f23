// Memory over a long session in the window: a replay started again and again (Home, as the
// player presses it), then level after level started from the game, each ridden for a second and
// drawn. Prints the program's own memory (anonymous pages) every ten starts as JSON lines and, for
// each part, the growth after warm-up (the first 20 starts); goal: flat within 5 MB.
//
//   xvfb-run -a -s "-screen 0 1280x720x24" build/release/bench/soak_bench [STARTS]
//
// STARTS (default 200) is the number of replay restarts and the number of level starts.
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "content/GameSetup.h"
#include "content/replay/ReplayDirector.h"
#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/store/DataPaths.h"
#include "engine/store/KeyValueStore.h"
#include "replay/RunArchive.h"
#include "replay/RunPlayer.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kFramesPerStart = 60;
constexpr int kWarmUpStarts = 20;
constexpr double kFlatMegabytes = 5.0;

// The program's own memory (anonymous pages, resident or swapped out): the pages of its
// libraries come and go with what else the machine is doing and would hide a leak or fake one.
double residentMegabytes() {
  std::ifstream status("/proc/self/status");
  std::string line;
  double kilobytes = 0.0;
  while (std::getline(status, line)) {
    if (line.starts_with("RssAnon:") || line.starts_with("VmSwap:"))
      kilobytes += std::strtod(line.c_str() + line.find(':') + 1, nullptr);
  }
  return kilobytes / 1024.0;
}

// The curve of one part: memory every ten starts, and its growth after warm-up.
struct Curve {
  const char* part;
  std::vector<double> megabytes;  // after start 0, 10, 20, ...
  double atWarmUp = 0.0;

  void at(int start) {
    const double now = residentMegabytes();
    if (start == kWarmUpStarts) atWarmUp = now;
    if (start % 10 != 0) return;
    megabytes.push_back(now);
    std::printf("{\"part\":\"%s\",\"starts\":%d,\"ownMemoryMB\":%.1f}\n", part, start, now);
    std::fflush(stdout);
  }
  // The most it rose above its level at the end of warm-up.
  double growth() const {
    double most = atWarmUp;
    for (size_t i = kWarmUpStarts / 10; i < megabytes.size(); ++i)
      most = std::max(most, megabytes[i]);
    return most - atWarmUp;
  }
};

engine::ApplicationOptions windowOptions() {
  engine::ApplicationOptions options;
  options.fps = 0;  // as fast as it draws
  options.seed = 1;
  return options;
}

void setUpGame(engine::World& world) {
  content::GameSettings settings;
  settings.adsEnabled = false;
  content::registerGame(world, settings);
  world.system<engine::KeyValueStore>().setSavingEnabled(false);
}

// Both parts in one window, one after the other.
class Soak {
 public:
  Soak(const std::vector<replay::RunRecord>& runs, int starts)
      : runs_(runs),
        starts_(starts),
        director_(std::make_unique<content::ReplayDirector>(runs[1], false)) {}

  std::optional<float> clock(engine::World& world) {
    return director_ ? replayClock(world) : levelClock(world);
  }
  Curve replays{"replayRestarts", {}, 0.0};
  Curve levels{"levelStarts", {}, 0.0};
  bool failed = false;

 private:
  // Part one: the replay window, Home pressed after every second of it.
  std::optional<float> replayClock(engine::World& world) {
    if (started_ > starts_) {
      // On to part two in a fresh game scene, once the replay's last frame has run (its player
      // left actions for that frame).
      director_.reset();
      started_ = 0;
      world.time().setTimeScale(1.0f);
      world.loadScene(world.activeSceneIndex());
      return kFrame;
    }
    const std::optional<float> dt = director_->clock(world, kFrame);
    if (!dt || director_->seeking() || ++frames_ < kFramesPerStart) return dt;
    frames_ = 0;
    replays.at(started_);
    if (++started_ <= starts_) {
      world.input().queueKey(engine::Key::Home, true);
      world.input().queueKey(engine::Key::Home, false);
    }
    return dt;
  }

  // Part two: the game, one level after another started as a level button starts it.
  std::optional<float> levelClock(engine::World& world) {
    if (world.activeSceneName() != "Game") return kFrame;
    if (!player_ || frames_ >= kFramesPerStart || player_->frame() >= player_->frameCount()) {
      if (player_) levels.at(started_++);
      if (started_ > starts_) {
        world.requestQuit();
        return kFrame;
      }
      player_ = std::make_unique<replay::RunPlayer>(world);
      std::string error;
      if (!player_->begin(runs_[static_cast<size_t>(started_) % runs_.size()], error)) {
        std::fprintf(stderr, "soak_bench: %s\n", error.c_str());
        failed = true;
        world.requestQuit();
        return kFrame;
      }
      frames_ = 0;
    }
    ++frames_;
    return player_->prepareNextFrame();
  }

  const std::vector<replay::RunRecord>& runs_;
  const int starts_;
  std::unique_ptr<content::ReplayDirector> director_;
  std::unique_ptr<replay::RunPlayer> player_;
  int started_ = 0;
  int frames_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  const int starts = argc > 1 ? std::atoi(argv[1]) : 200;
  if (starts <= kWarmUpStarts) {
    std::fprintf(stderr, "soak_bench: give more than %d starts\n", kWarmUpStarts);
    return 2;
  }
  char folder[] = "/tmp/ty-soak-XXXXXX";
  if (!::mkdtemp(folder)) return 2;
  content::useGameNames();
  engine::setDataDirectoryOverride(folder);
  engine::setLogQuiet(true);
  std::vector<replay::RunRecord> runs;
  for (int level = 1; level <= 20; ++level) {
    char name[64];
    std::snprintf(name, sizeof name, "/content/runs/level-%02d.tyrun", level);
    std::string error;
    auto run = replay::RunArchive::load(std::string(TY_BENCH_SOURCE_DIR) + name, error);
    if (!run) {
      std::fprintf(stderr, "soak_bench: %s\n", error.c_str());
      return 2;
    }
    runs.push_back(*run);
  }
  Soak soak(runs, starts);
  engine::ApplicationOptions options = windowOptions();
  options.frameClock = [&soak](engine::World& world, float) { return soak.clock(world); };
  engine::Application(options).run(setUpGame);
  if (soak.failed) return 1;
  bool flat = true;
  for (const Curve* c : {&soak.replays, &soak.levels}) {
    const bool ok = !c->megabytes.empty() && c->growth() <= kFlatMegabytes;
    flat = flat && ok;
    std::printf("{\"part\":\"%s\",\"growthAfterWarmUpMB\":%.1f,\"flat\":%s}\n", c->part,
                c->growth(), ok ? "true" : "false");
  }
  std::error_code ec;
  std::filesystem::remove_all(folder, ec);
  return flat ? 0 : 1;
}
