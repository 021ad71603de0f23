// Throttle Yard: the executable. Reads the command line and hands over to the runtime.
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/CommandLine.h"
#include "app/Showcases.h"
#include "content/GameSetup.h"
#include "content/replay/ReplayDirector.h"
#include "content/replay/RunVerifier.h"
#include "content/sounds/SoundLibrary.h"
#include "engine/app/Application.h"
#include "engine/core/System.h"
#include "engine/core/World.h"
#include "engine/platform/BrowserPage.h"
#include "engine/platform/Platform.h"
#include "engine/store/DataFolderLock.h"
#include "engine/store/DataPaths.h"
#include "engine/store/KeyValueStore.h"
#include "online/LeaderboardClient.h"
#include "online/OnlineSettings.h"
#include "online/SharedLeaderboard.h"
#include "replay/RunArchive.h"
#include "shared/DebugKeys.h"

namespace {

// Exit status of a copy that found the data folder held by another.
constexpr int kFolderInUse = 4;
// Exit status of a headless run whose progress could not be saved.
constexpr int kProgressNotSaved = 5;

// The signal that asked the game to stop (0: none yet).
volatile std::sig_atomic_t gStopSignal = 0;

void onStopSignal(int signal) {
  // A second request while the first is still being served means: stop now.
  if (gStopSignal != 0) {
    std::signal(signal, SIG_DFL);
    std::raise(signal);
    return;
  }
  gStopSignal = signal;
}

// Ends the run at the next frame after SIGTERM or SIGINT, the same way the Quit button does,
// so that a headless run (which has no window to close) saves like a windowed one.
class StopOnSignal : public engine::System {
 public:
  int order() const override { return -1000; }
  void onUpdate(engine::World& world) override {
    if (gStopSignal != 0) world.requestQuit();
  }
};

void catchStopSignals() {
  struct sigaction action {};
  action.sa_handler = onStopSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  sigaction(SIGTERM, &action, nullptr);
  sigaction(SIGINT, &action, nullptr);
}

// A run that outlives --timeout is stopped from outside the frame loop, so that even a frame
// that never ends cannot hold it.
void startWatchdog(double seconds) {
  std::thread([seconds] {
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    const std::string line = "throttle-yard: stopped: the run took longer than --timeout " +
                             std::to_string(seconds) + " seconds\n";
    const ssize_t written = ::write(STDERR_FILENO, line.data(), line.size());
    (void)written;
    ::_exit(3);
  }).detach();
}

// --replay FILE [--benchmark]: the run ridden again in the window; nothing is saved.
int watchReplay(app::CommandLine& cl) {
  std::string error;
  std::optional<replay::RunRecord> run = replay::RunArchive::load(cl.replayRun, error);
  if (!run) {
    std::cerr << "throttle-yard: " << error << "\n";
    return 2;
  }
  auto director = std::make_shared<content::ReplayDirector>(*run, cl.benchmark);
  cl.app.frameClock = [director](engine::World& world, float measured) {
    return director->clock(world, measured);
  };
  auto printFigures = [director] {
    const auto& f = director->figures();
    std::printf("{\"frames\":%ld,\"seconds\":%.3f,\"fps\":%.1f}\n", f.frames, f.seconds,
                f.seconds > 0 ? static_cast<double>(f.frames) / f.seconds : 0.0);
  };
  if (cl.benchmark) {
    cl.app.fps = 0;
    cl.app.width = 1280;
    cl.app.height = 720;
    // In a page the frame loop never returns here: the figures go out with the last frame.
    if (engine::kBrowser)
      cl.app.onFrame = [printFigures](engine::World& world, bool) {
        if (world.quitRequested()) printFigures();
      };
  }
  if (!engine::kBrowser) {
    content::sounds::soundLibrary().prepareInBackground();
    content::sounds::soundLibrary().prepareRideInBackground();
  }
  engine::Application application(cl.app);
  content::GameSettings settings;
  settings.adsEnabled = false;
  const int status = application.run([&settings](engine::World& world) {
    world.system<engine::KeyValueStore>().setSavingEnabled(false);
    content::registerGame(world, settings);
  });
  if (cl.benchmark) printFigures();
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  content::useGameNames();
  app::CommandLine cl;
  std::string error;
  if (!app::parseCommandLine(argc, argv, cl, error)) {
    std::cerr << "throttle-yard: " << error << "\nTry 'throttle-yard --help'.\n";
    return 2;
  }
  cl.app.title = content::kGameTitle;
  if (cl.help) {
    std::cout << app::helpText() << "\n" << app::showcaseHelp();
    return 0;
  }
  if (cl.timeoutSeconds > 0) startWatchdog(cl.timeoutSeconds);
  if (!cl.writeSoundsDir.empty()) {
    if (!content::sounds::writeSoundLibrary(cl.writeSoundsDir, error)) {
      std::cerr << "throttle-yard: " << error << "\n";
      return 1;
    }
    std::cout << "Wrote the game's sounds to " << cl.writeSoundsDir << "\n";
    return 0;
  }
  if (!cl.dataDir.empty()) engine::setDataDirectoryOverride(cl.dataDir);
  if (cl.debugKeys) game::DebugKeys::enabled = true;
  // Every refusal of an option comes before the data folder is taken.
  std::vector<app::ShowcaseChoice> showcases;
  if (!app::chosenShowcases(cl, showcases, error)) {
    std::cerr << "throttle-yard: " << error << "\n";
    return 2;
  }
  const bool withoutGame = std::any_of(showcases.begin(), showcases.end(),
                                       [](const auto& c) { return c.showcase->withoutGame; });

  if (!cl.verifyRun.empty())
    return content::verifyRunFile(cl.verifyRun, std::cout, std::cerr, cl.writeGhost);
  if (!cl.replayRun.empty()) return watchReplay(cl);

  // Two copies on one folder would each save their own stale view over the other's progress.
  // A showcase without the game never reads or writes the progress, so it leaves the folder free.
  std::unique_ptr<engine::DataFolderLock> lock;
  if (!cl.noSave && !withoutGame) {
    const auto folder = engine::dataDirectory();
    engine::DataFolderLock::Outcome outcome;
    std::string detail;
    lock = engine::DataFolderLock::acquire(folder, outcome, detail);
    if (outcome == engine::DataFolderLock::Outcome::InUse) {
      std::cerr << "throttle-yard: the saved progress in " << folder.string()
                << " is in use by another copy of the game"
                << (detail.empty() ? "" : " (" + detail + ")")
                << "; close it first, or start with --no-save to play without saving\n";
      return kFolderInUse;
    }
    // Without the lock no one can tell whether another copy saves there too.
    if (!lock) {
      std::cerr << "throttle-yard: the saved progress in " << folder.string()
                << " cannot be held for this copy of the game (" << detail
                << "); put that right, or start with --no-save to play without saving\n";
      return kFolderInUse;
    }
  }

  // The kept runs are swept like the progress files when the store loads.
  if (lock) replay::RunArchive::inDataFolder().removeStaleTemporaries();
  catchStopSignals();
  // Runs submitted while no server answered wait in the data folder; a game that may save
  // sends them in the background.
  online::setServerOverride(cl.server);
  // (Not in a page: it runs on a thread, and a page has none.)
  if (!cl.noSave && !cl.app.headless && cl.showLevel == 0 && !engine::kBrowser) {
    const auto folder = engine::dataDirectory();
    online::SharedLeaderboard::share(std::make_shared<online::LeaderboardClient>(
        online::serverAddress(online::OnlineSettings::load(folder)), folder));
  }
  content::GameSettings settings;
  settings.adsEnabled = !cl.noAds;
  // The sounds are synthesized on a loader thread while the window opens (the ride's once the
  // player heads for one, at once for a game that opens on a level: a showcase); headless, each
  // clip is made only if something plays it. (A page has no threads: there each clip is made
  // when first played.)
  if (!cl.app.headless && !engine::kBrowser) {
    content::sounds::soundLibrary().prepareInBackground();
    if (!showcases.empty()) content::sounds::soundLibrary().prepareRideInBackground();
  }
  engine::syncBrowserStorageAfterWrites();
  // "Watch replay" in the game: the window's replay director waits for a run to show.
  auto replays = std::make_shared<content::ReplayDirector>();
  if (!cl.app.headless && showcases.empty()) {
    cl.app.frameClock = [replays](engine::World& world, float measured) {
      return replays->clock(world, measured);
    };
  }
  engine::Application application(cl.app);
  if (withoutGame) {
    return application.run([&showcases](engine::World& world) {
      for (const auto& c : showcases)
        if (c.showcase->withoutGame) c.showcase->build(world, c.value);
    });
  }
  const bool saving = !cl.noSave;
  // Whether the last save the run tried failed: a headless run must not end as a success then.
  auto unsaved = std::make_shared<bool>(false);
  const int status =
      application.run([&settings, saving, &showcases, unsaved](engine::World& world) {
        world.system<StopOnSignal>();
        world.system<engine::KeyValueStore>().setSavingEnabled(saving);
        world.system<engine::KeyValueStore>().setSaveObserver(
            [unsaved](bool saved) { *unsaved = !saved; });
        content::registerGame(world, settings);
        for (const auto& c : showcases) c.showcase->build(world, c.value);
      });
  // The request in flight ends (a few seconds at worst); unsent runs stay in the outbox.
  online::SharedLeaderboard::reset();
  // The conventional status of a run ended by a signal, now that it has saved.
  if (gStopSignal != 0) return 128 + gStopSignal;
  if (cl.app.headless && *unsaved && status == 0) {
    std::cerr << "throttle-yard: the progress of this run could not be saved\n";
    return kProgressNotSaved;
  }
  return status;
}
