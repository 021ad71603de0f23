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
  // A stage showing one level effect instead of the game ("barrel", "fireworks").
  std::string showEffect;
};

bool parseCommandLine(int argc, char** argv, CommandLine& out, std::string& error);
const char* helpText();

}  // namespace app
