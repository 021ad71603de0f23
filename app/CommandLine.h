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
  std::string server;  // --server URL: the leaderboard's address for this run
  std::string writeSoundsDir;
  std::string verifyRun;     // --verify FILE (headless): ride a recorded run again and report
  std::string writeGhost;    // --write-ghost FILE (with --verify): the run's ghost, if it finishes
  std::string replayRun;     // --replay FILE: watch a recorded run in the window
  bool benchmark = false;    // --benchmark (with --replay): as fast as it goes, then figures
  int showLevel = 0;         // --show-level N: draw the whole course of level N (1 to 20)
  std::string showTemplate;  // --show-template: an obstacle kind's name
  // A test scene to open instead of the game ("second-rig", "bike", "bike-demo").
  std::string sandbox;
  // A stage showing one level effect instead of the game ("barrel", "fireworks").
  std::string showEffect;
};

inline constexpr double kMaxTimeoutSeconds = 86400;
// Largest --size a side may have and the most pixels in all: an 8K picture. A larger one only
// costs seconds and gigabytes; the GL driver's own limit, known once the window is open, may be
// smaller still (ApplicationOptions::width, height).
inline constexpr int kMaxSizeSide = 8192;
inline constexpr long kMaxSizePixels = 7680L * 4320L;

bool parseCommandLine(int argc, char** argv, CommandLine& out, std::string& error);
const char* helpText();

}  // namespace app
