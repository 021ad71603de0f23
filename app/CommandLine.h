#pragma once
// The executable's options.
#include <string>

#include "engine/app/Application.h"

namespace app {

struct CommandLine {
  engine::ApplicationOptions app;
  bool help = false;
  bool debugKeys = false;
  bool noAds = false;
  std::string dataDir;
  std::string writeSoundsDir;
  // A test scene to open instead of the game ("second-rig", "bike", "bike-demo").
  std::string sandbox;
};

bool parseCommandLine(int argc, char** argv, CommandLine& out, std::string& error);
const char* helpText();

}  // namespace app
