// Throttle Yard: the executable. Reads the command line and hands over to the runtime.
#include <iostream>
#include <string>

#include "app/CommandLine.h"
#include "content/GameSetup.h"
#include "content/sounds/SoundLibrary.h"
#include "engine/app/Application.h"
#include "engine/store/DataPaths.h"
#include "game/DebugKeys.h"

int main(int argc, char** argv) {
  app::CommandLine cl;
  std::string error;
  if (!app::parseCommandLine(argc, argv, cl, error)) {
    std::cerr << "throttle-yard: " << error << "\nTry 'throttle-yard --help'.\n";
    return 2;
  }
  if (cl.help) {
    std::cout << app::helpText();
    return 0;
  }
  if (!cl.writeSoundsDir.empty()) {
    if (!::writeSoundLibrary(cl.writeSoundsDir, error)) {
      std::cerr << "throttle-yard: " << error << "\n";
      return 1;
    }
    std::cout << "Wrote the game's sounds to " << cl.writeSoundsDir << "\n";
    return 0;
  }
  engine::setApplicationFolder("throttle-yard");
  if (!cl.dataDir.empty()) engine::setDataDirectoryOverride(cl.dataDir);
  if (cl.debugKeys) game::DebugKeys::enabled = true;
  content::GameSettings settings;
  settings.adsEnabled = !cl.noAds;
  // The sounds are synthesized on a loader thread while the window opens; headless, each clip
  // is made only if something plays it.
  if (!cl.app.headless) ::soundLibrary().prepareInBackground();
  engine::Application application(cl.app);
  return application.run(
      [&settings](engine::World& world) { content::registerGame(world, settings); });
}
