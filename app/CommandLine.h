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
  std::string showTemplate;  // --show-template: an obstacle kind's name
};

bool parseCommandLine(int argc, char** argv, CommandLine& out, std::string& error);
const char* helpText();

}  // namespace app
