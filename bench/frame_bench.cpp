// The game's frame cost, pacing, start-up and memory against a bare window (frame_bench_bare,
// built beside this program: an SDL2 window with a GL 3.3 context that clears and swaps).
// Every figure comes from a fresh process, run the way a player runs the game (a window, real
// time, the default frame cap), and is printed with its ratio to the bare window's:
//   - frames a second of the title screen, drawn anew every frame with no frame cap, and of
//     rides through levels 1, 5 and 20 at full throttle with no frame cap;
//   - CPU use on a menu where nothing moves (the pause menu over a ride), and on the title
//     screen left alone (once its backdrop has come to rest), with the default frame cap;
//   - launch to the first frame on screen (and to the first title frame);
//   - peak memory (resident set) on the title screen and while riding level 20.
// Run it on the machine kind it describes, for example:
//   taskset -c 0,1 xvfb-run -a -s "-screen 0 1280x720x24" build/dev/bench/frame_bench
// Options: --quality auto|low|medium|high, --seconds S (fps windows, default 5),
// --idle-seconds S (default 10), --launches N (default 5). With --xmoto HOME it instead rides
// levels 5 and 20 against X-Moto's replay benchmark in three interleaved rounds (HOME holds the
// replay scripts/bench-xmoto.sh records) and prints both and the ratio.
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "content/GameSetup.h"
#include "content/scenery/LeftAlone.h"
#include "content/sounds/SoundLibrary.h"
#include "engine/app/Application.h"
#include "engine/core/World.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/store/DataPaths.h"
#include "game/CakeFactory.h"
#include "menus/LevelLockStatus.h"
#include "menus/TouchZone.h"
#include "shared/Tags.h"

namespace {

double monotonicMs() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

double cpuSeconds() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
         static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// ---- the game, in a child process ----

game::TouchZone* touchZone(engine::World& world) {
  engine::SceneObject* c = world.findWithTag(game::Tags::gameController);
  return c ? c->getComponent<game::TouchZone>() : nullptr;
}

// Starts a level from the title screen the way its tile on the level selection screen does
// (without the unlock check, so that any level can be ridden from a fresh save).
bool startLevel(engine::World& world, int level) {
  const std::string page = level <= 10 ? "LevelSet1" : "LevelSet2";
  engine::SceneObject* tile =
      world.find("Canvas/LevelSelection/" + page + "/Level" + std::to_string(level));
  auto* status = tile ? tile->getComponent<game::LevelLockStatus>() : nullptr;
  if (!status) return false;
  game::TouchZone::bInstructionsDisplayed = true;  // straight onto the bike
  game::CakeFactory::iCurrentLevel = level - 1;
  status->LoadLevelForSure();
  return true;
}

int runGame(const std::string& mode, double arg, engine::RenderQuality quality) {
  char dir[] = "/tmp/frame_bench.XXXXXX";
  if (!mkdtemp(dir)) return 1;
  content::useGameNames();
  engine::setDataDirectoryOverride(dir);  // never the player's own progress
  engine::ApplicationOptions o;
  o.title = content::kGameTitle;
  o.quality = quality;
  o.seed = 1;
  // Riding: "rideN" rides level N at full throttle with no frame cap (frames a second).
  const int rideLevel = mode.rfind("ride", 0) == 0 ? std::atoi(mode.c_str() + 4) : 0;
  if (mode == "fps" || rideLevel > 0) o.fps = 0;
  // The title screen left alone: measured once its backdrop has come to rest.
  const double titleWaitMs =
      mode == "title"
          ? (content::LeftAlone::kRestAfterSeconds + content::LeftAlone::kSettleSeconds + 1) * 1000
          : 3000;
  double rideFrom = -1;
  bool levelAsked = false;
  bool firstSeen = false;
  double titleAt = -1, windowStart = -1, cpuStart = 0;
  long frames = 0, drawn = 0;
  double drawSum = 0, prepSum = 0, callSum = 0, meshSum = 0, particleSum = 0;
  const double started = monotonicMs();
  o.onFrame = [&](engine::World& world, bool wasDrawn) {
    const double now = monotonicMs();
    const bool title = world.activeSceneIndex() != 0;
    if (now - started > 60000) world.requestQuit();  // never hang the bench
    if (mode == "launch") {
      if (wasDrawn && !firstSeen) {
        firstSeen = true;
        std::printf("first_frame_ms %.2f\n", now - arg / 1e6);
      }
      if (wasDrawn && title) {
        std::printf("title_ms %.2f\n", now - arg / 1e6);
        world.requestQuit();
      }
      return;
    }
    if (title && titleAt < 0) titleAt = now;
    if (rideLevel > 0) {
      // Wait for the title's doors to open, pick the level, then ride: full throttle.
      if (titleAt < 0 || now - titleAt < 3000) return;
      if (!levelAsked) {
        levelAsked = true;
        if (!startLevel(world, rideLevel)) {
          std::printf("error no level %d\n", rideLevel);
          world.requestQuit();
        }
        rideFrom = now;
        return;
      }
      if (auto* tz = touchZone(world)) tz->PressAccelerate();
      if (auto* r = world.findSystem<engine::Renderer>()) r->invalidate();
      if (now - rideFrom < 2000) return;  // the doors open, the bike starts
      if (windowStart < 0) {
        windowStart = now;
        cpuStart = cpuSeconds();
        return;
      }
      ++frames;
      if (auto* r = world.findSystem<engine::Renderer>()) {
        const engine::RenderStats& st = r->stats();
        drawSum += st.cpuMilliseconds;
        prepSum += st.prepareMilliseconds;
        callSum += st.drawCalls;
        meshSum += st.meshesDrawn;
        particleSum += st.particlesDrawn;
      }
      if (now - windowStart >= arg * 1000) {
        std::printf("fps %.2f\nframe_ms %.3f\n", frames / ((now - windowStart) / 1000),
                    (now - windowStart) / frames);
        // CPU time a frame, the driver's threads included: steadier than the frame rate on a
        // machine that is busy with other work.
        std::printf("cpu_ms %.3f\n", (cpuSeconds() - cpuStart) * 1000 / frames);
        std::printf("draw_ms %.2f\nprepare_ms %.2f\ndraw_calls %.1f\nmeshes %.1f\nparticles %.1f\n",
                    drawSum / frames, prepSum / frames, callSum / frames, meshSum / frames,
                    particleSum / frames);
        world.requestQuit();
      }
      return;
    }
    if (mode == "fps") {
      // Every frame drawn anew, as if something moved all the time.
      if (auto* r = world.findSystem<engine::Renderer>()) r->invalidate();
      if (titleAt < 0 || now - titleAt < 1500) return;
      if (windowStart < 0) {
        windowStart = now;
        return;
      }
      ++frames;
      if (now - windowStart >= arg * 1000) {
        std::printf("fps %.2f\nframe_ms %.3f\n", frames / ((now - windowStart) / 1000),
                    (now - windowStart) / frames);
        if (auto* r = world.findSystem<engine::Renderer>()) {
          const engine::RendererOptions& ro = r->options();
          std::printf("quality %s (%dx multisampling, %d shadow map, %d shadow taps, %.2f scale)\n",
                      engine::qualityName(ro.quality), ro.samples, ro.shadowMapSize, ro.shadowTaps,
                      ro.resolutionScale);
          std::printf("context %s\n", r->contextDescription().c_str());
        }
        world.requestQuit();
      }
    } else {  // "idle" (the pause menu) or "title": the default frame cap, nothing touched
      if (titleAt < 0 || now - titleAt < titleWaitMs) return;
      if (mode == "idle") {
        // Level 1 started, then paused: a menu over a frozen ride, where nothing moves.
        if (!levelAsked) {
          levelAsked = true;
          if (!startLevel(world, 1)) world.requestQuit();
          rideFrom = now;
          return;
        }
        if (now - rideFrom < 3000) return;
        if (auto* tz = touchZone(world); tz && tz->menuState != game::MenuState::Pause) {
          tz->Pause();
          rideFrom = now - 1000;
          return;
        }
        if (now - rideFrom < 4500) return;
      }
      if (windowStart < 0) {
        windowStart = now;
        cpuStart = cpuSeconds();
        return;
      }
      ++frames;
      if (wasDrawn) ++drawn;
      if (now - windowStart >= arg * 1000) {
        const double s = (now - windowStart) / 1000;
        std::printf("cpu_percent %.2f\nframes_run %.1f\nframes_drawn %.1f\n",
                    (cpuSeconds() - cpuStart) / s * 100, frames / s, drawn / s);
        world.requestQuit();
      }
    }
  };
  // As the game does: the first screen's sounds are synthesized on the loader thread while the
  // window opens (the title's peak memory holds them). A ride's child asks for the ride's sounds
  // too, as a player's way to a level (through the garage) does long before the level starts.
  content::sounds::soundLibrary().prepareInBackground();
  if (rideLevel > 0) content::sounds::soundLibrary().prepareRideInBackground();
  engine::Application app(o);
  const int status = app.run([](engine::World& world) { content::registerGame(world); });
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
  std::fflush(stdout);
  return status;
}

// ---- the parent ----

struct ChildResult {
  std::map<std::string, std::string> values;
  std::string text;
  double maxRssMiB = 0;
  bool ok = false;
};

ChildResult runChild(std::vector<std::string> args) {
  ChildResult out;
  int pipeFd[2];
  if (pipe(pipeFd) != 0) return out;
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(pipeFd[1], STDOUT_FILENO);
    close(pipeFd[0]);
    close(pipeFd[1]);
    execv(argv[0], argv.data());
    _exit(127);
  }
  close(pipeFd[1]);
  std::string text;
  char buf[4096];
  for (ssize_t n; (n = read(pipeFd[0], buf, sizeof buf)) > 0;) text.append(buf, buf + n);
  close(pipeFd[0]);
  int status = 0;
  rusage u{};
  if (pid > 0 && wait4(pid, &status, 0, &u) == pid) {
    out.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    out.maxRssMiB = static_cast<double>(u.ru_maxrss) / 1024.0;
  }
  out.text = text;
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    const std::string line = text.substr(at, end - at);
    const std::size_t sp = line.find(' ');
    if (sp != std::string::npos) out.values[line.substr(0, sp)] = line.substr(sp + 1);
    at = end + 1;
  }
  if (!out.ok) std::fprintf(stderr, "frame_bench: %s failed\n", args[0].c_str());
  return out;
}

double number(const ChildResult& r, const std::string& key) {
  auto it = r.values.find(key);
  return it == r.values.end() ? -1 : std::atof(it->second.c_str());
}

double median(std::vector<double> v) {
  if (v.empty()) return -1;
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

std::string nsArg() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return std::to_string(static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec);
}

void row(const char* what, double game, double bare, const char* unit) {
  if (game < 0) {
    std::printf("%-34s %10s %10.2f %8s  %s\n", what, "n/a", bare, "", unit);
  } else if (bare > 0) {
    std::printf("%-34s %10.2f %10.2f %7.2fx  %s\n", what, game, bare, game / bare, unit);
  } else {
    std::printf("%-34s %10.2f %10s %8s  %s\n", what, game, "-", "", unit);
  }
}

}  // namespace

// X-Moto's replay benchmark (Debian's xmoto, with a replay recorded by scripts/bench-xmoto.sh
// into `home`): frames a second, or -1.
double xmotoReplayFps(const std::string& home) {
  const ChildResult r =
      runChild({"/usr/bin/env", "HOME=" + home, "/usr/games/xmoto", "--nosound", "--nowww", "-win",
                "-res", "1280x720", "--replay", "Latest", "--timedemo", "--benchmark"});
  const std::size_t at = r.text.find("Average framerate:");
  return at == std::string::npos ? -1 : std::atof(r.text.c_str() + at + 18);
}

// The lowest and highest of a figure's runs, "a-b".
std::string span(std::vector<double> v) {
  if (v.empty()) return "n/a";
  std::sort(v.begin(), v.end());
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.1f-%.1f", v.front(), v.back());
  return buf;
}

// Riding at the chosen quality against X-Moto's replay benchmark, in interleaved rounds on the
// same cores: frames a second of each, and the ratio of the medians.
int againstXmoto(const std::string& self, const std::string& home, const std::string& quality,
                 double seconds, int rounds) {
  std::vector<double> ride5, ride20, xmoto;
  for (int i = 0; i < rounds; ++i) {
    ride5.push_back(
        number(runChild({self, "--child", "ride5", std::to_string(seconds), quality}), "fps"));
    ride20.push_back(
        number(runChild({self, "--child", "ride20", std::to_string(seconds), quality}), "fps"));
    xmoto.push_back(xmotoReplayFps(home));
  }
  std::printf("%-34s %12s %12s %8s\n", "frames a second (min-max)", "game", "X-Moto", "ratio");
  const double x = median(xmoto);
  std::printf("%-34s %12s %12s %7.2fx\n", "riding level 5", span(ride5).c_str(),
              span(xmoto).c_str(), x > 0 ? median(ride5) / x : 0.0);
  std::printf("%-34s %12s %12s %7.2fx\n", "riding level 20", span(ride20).c_str(),
              span(xmoto).c_str(), x > 0 ? median(ride20) / x : 0.0);
  return x > 0 ? 0 : 1;
}

// Pictures side by side, halved, over a row of details at full size (the same spot of each),
// for comparing the quality levels: frame_bench --side-by-side OUT.png IN.png...
int sideBySide(const std::string& out, const std::vector<std::string>& in) {
  std::vector<engine::Image> pics;
  for (const auto& path : in) {
    std::string error;
    pics.push_back(engine::Image::load(path, &error));
    if (pics.back().empty()) {
      std::fprintf(stderr, "frame_bench: %s: %s\n", path.c_str(), error.c_str());
      return 1;
    }
  }
  const int w = pics[0].width() / 2, h = pics[0].height() / 2;
  const int cw = w, ch = h / 2;  // the detail: a quarter of the picture at full size
  const int cx = pics[0].width() / 40, cy = pics[0].height() * 9 / 20;
  engine::Image all(w * static_cast<int>(pics.size()), h + ch);
  for (std::size_t i = 0; i < pics.size(); ++i) {
    const engine::Image& p = pics[i];
    const int ox = w * static_cast<int>(i);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        glm::uvec4 sum(0);
        for (int k = 0; k < 4; ++k)
          sum += glm::uvec4(p.at(std::min(p.width() - 1, 2 * x + k % 2),
                                 std::min(p.height() - 1, 2 * y + k / 2)));
        all.set(ox + x, y, glm::u8vec4(sum / 4u));
      }
    for (int y = 0; y < ch; ++y)
      for (int x = 0; x < cw; ++x)
        all.set(ox + x, h + y,
                x < 2 ? glm::u8vec4(0, 0, 0, 255)
                      : p.at(std::min(p.width() - 1, cx + x), std::min(p.height() - 1, cy + y)));
  }
  return all.savePng(out) ? 0 : 1;
}

int main(int argc, char** argv) {
  if (argc > 3 && std::string(argv[1]) == "--side-by-side")
    return sideBySide(argv[2], std::vector<std::string>(argv + 3, argv + argc));
  engine::RenderQuality quality = engine::RenderQuality::Auto;
  double seconds = 5, idleSeconds = 10;
  int launches = 5;
  std::string xmotoHome;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--child" && i + 3 < argc) {
      engine::parseQuality(argv[i + 3], quality);
      return runGame(argv[i + 1], std::atof(argv[i + 2]), quality);
    }
    if (a == "--quality" && i + 1 < argc && engine::parseQuality(argv[i + 1], quality)) {
      ++i;
    } else if (a == "--seconds" && i + 1 < argc) {
      seconds = std::max(0.5, std::atof(argv[++i]));
    } else if (a == "--idle-seconds" && i + 1 < argc) {
      idleSeconds = std::max(0.5, std::atof(argv[++i]));
    } else if (a == "--launches" && i + 1 < argc) {
      launches = std::max(1, std::atoi(argv[++i]));
    } else if (a == "--xmoto" && i + 1 < argc) {
      // X-Moto wants its home as an absolute path.
      xmotoHome = std::filesystem::absolute(argv[++i]).string();
    } else {
      std::fprintf(stderr,
                   "usage: frame_bench [--quality auto|low|medium|high] [--seconds S] "
                   "[--idle-seconds S] [--launches N] [--xmoto HOME]\n");
      return 2;
    }
  }
  const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
  const std::string bare =
      (std::filesystem::path(self).parent_path() / "frame_bench_bare").string();
  const std::string q = engine::qualityName(quality);
  if (!xmotoHome.empty()) return againstXmoto(self, xmotoHome, q, seconds, 3);
  auto game = [&](const std::string& mode, const std::string& arg) {
    return runChild({self, "--child", mode, arg, q});
  };

  // The game's shader programs are kept in a folder of the bench's own: the first child fills it
  // the way a player's first launch does, and every later child loads from it.
  char cacheDir[] = "/tmp/frame_bench_cache.XXXXXX";
  if (!mkdtemp(cacheDir)) return 1;
  setenv(content::gameDataPathNames().cacheDirVariable.c_str(), cacheDir, 1);
  const ChildResult gameFirstLaunch = game("title", "1");
  const ChildResult bareFps = runChild({bare, "fps", std::to_string(seconds)});
  const ChildResult bareTriangle = runChild({bare, "fps", std::to_string(seconds), "triangle"});
  const ChildResult gameFps = game("fps", std::to_string(seconds));
  const ChildResult gameRide = game("ride1", std::to_string(seconds));
  const ChildResult gameRide5 = game("ride5", std::to_string(seconds));
  const ChildResult gameRide20 = game("ride20", std::to_string(seconds));
  const ChildResult bareIdle = runChild({bare, "idle", std::to_string(idleSeconds)});
  const ChildResult gameIdle = game("idle", std::to_string(idleSeconds));
  const ChildResult gameTitleCpu = game("title", std::to_string(idleSeconds));
  std::vector<double> bareFirst, gameFirst, gameTitle;
  double bareRss = std::max(bareFps.maxRssMiB, bareIdle.maxRssMiB);
  for (int i = 0; i < launches; ++i) {
    ChildResult b = runChild({bare, "launch", nsArg()});
    bareFirst.push_back(number(b, "first_frame_ms"));
    bareRss = std::max(bareRss, b.maxRssMiB);
    ChildResult g = game("launch", nsArg());
    gameFirst.push_back(number(g, "first_frame_ms"));
    gameTitle.push_back(number(g, "title_ms"));
  }
  const double gameRss = std::max(gameFps.maxRssMiB, gameTitleCpu.maxRssMiB);

  std::printf("frame_bench: %s\n", gameFps.values.count("context")
                                       ? gameFps.values.at("context").c_str()
                                       : "(no context reported)");
  if (gameFps.values.count("quality"))
    std::printf("quality: %s\n", gameFps.values.at("quality").c_str());
  std::printf("%-34s %10s %10s %8s\n", "", "game", "bare", "ratio");
  row("title screen, frames a second", number(gameFps, "fps"), number(bareFps, "fps"), "fps");
  row("title screen, ms a frame", number(gameFps, "frame_ms"), number(bareFps, "frame_ms"), "ms");
  row("ride through level 1, frames a second", number(gameRide, "fps"), number(bareFps, "fps"),
      "fps");
  row("ride through level 1, ms a frame", number(gameRide, "frame_ms"), number(bareFps, "frame_ms"),
      "ms");
  row("ride through level 5, frames a second", number(gameRide5, "fps"), number(bareFps, "fps"),
      "fps");
  row("ride through level 20, frames a second", number(gameRide20, "fps"), number(bareFps, "fps"),
      "fps");
  row("ride through level 5, CPU a frame", number(gameRide5, "cpu_ms"), -1, "ms (all threads)");
  row("ride through level 20, CPU a frame", number(gameRide20, "cpu_ms"), -1, "ms (all threads)");
  row("idle menu (pause), CPU", number(gameIdle, "cpu_percent"), number(bareIdle, "cpu_percent"),
      "% of one core");
  std::printf("%-34s %10.1f %10s %8s  frames a second (of %.1f run)\n", "idle menu (pause), drawn",
              number(gameIdle, "frames_drawn"), "-", "", number(gameIdle, "frames_run"));
  row("title screen left alone, CPU", number(gameTitleCpu, "cpu_percent"),
      number(bareIdle, "cpu_percent"), "% of one core");
  std::printf("%-34s %10.1f %10s %8s  frames a second (of %.1f run)\n",
              "title screen left alone, drawn", number(gameTitleCpu, "frames_drawn"), "-", "",
              number(gameTitleCpu, "frames_run"));
  row("launch to first frame", median(gameFirst), median(bareFirst), "ms (median)");
  row("launch to first title frame", median(gameTitle), -1, "ms (median)");
  const double triangleRss = bareTriangle.maxRssMiB;
  auto memoryRows = [&](const char* what, double rss) {
    row(what, rss, bareRss, "MiB");
    std::printf("%-34s %10.2f %10s %8s  MiB\n", "  above the bare window", rss - bareRss, "", "");
    std::printf("%-34s %10.2f %10s %8s  MiB\n", "  above a window drawing a triangle",
                rss - triangleRss, "", "");
  };
  std::printf("%-34s %10s %10.2f %8s  MiB (+%.2f: the driver's least for drawing)\n",
              "peak memory, bare window + triangle", "-", triangleRss, "", triangleRss - bareRss);
  memoryRows("peak memory, title screen", gameRss);
  memoryRows("  the same, first launch", gameFirstLaunch.maxRssMiB);
  memoryRows("peak memory, riding level 20", gameRide20.maxRssMiB);
  std::error_code ec;
  std::filesystem::remove_all(cacheDir, ec);
  return 0;
}
