// Throttle Yard: the executable. Reads the command line and hands over to the runtime.
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <string_view>

#include "app/CommandLine.h"
#include "content/GameSetup.h"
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
  engine::setApplicationFolder("throttle-yard");
  if (!cl.dataDir.empty()) engine::setDataDirectoryOverride(cl.dataDir);
  if (cl.debugKeys) game::DebugKeys::enabled = true;
  engine::Application application(cl.app);
  return application.run(content::registerGame);
}
