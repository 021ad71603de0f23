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
  // Never write the saved progress (and run although another copy holds the data folder).
  bool noSave = false;
  // Wall-clock limit of the whole run in seconds; 0: none.
  double timeoutSeconds = 0;
  std::string dataDir;
  std::string writeSoundsDir;
};

inline constexpr double kMaxTimeoutSeconds = 86400;

bool parseCommandLine(int argc, char** argv, CommandLine& out, std::string& error);
const char* helpText();

}  // namespace app
