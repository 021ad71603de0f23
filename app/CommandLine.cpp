/*
 * Turns the program's arguments into a CommandLine, or into one error sentence for the caller to
 * print. The loop walks argv once: an option either sets a flag or takes the next argument through
 * a shared lambda, and a number counts only when all of its text was read. Rules that tie two
 * options together wait until the loop is done, so options may come in any order. The first
 * problem ends the parse with false and leaves the output partly filled, to be used only after
 * true.
 */
#include "app/CommandLine.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <set>
#include <string>
#include <string_view>

#include "online/OnlineSettings.h"

namespace app {
namespace {

// Succeeds only when the whole text is one int: from_chars skips no blanks and takes no plus sign,
// and the end check refuses leftovers. With 12x, out already holds 12 when false comes back, so
// callers must not use it after a failure.
bool toInt(std::string_view s, int& out) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size();
}

// A finite decimal number and nothing else; tiny values read as the numbers they are.
bool toNumber(const std::string& s, double& out) {
  // strtod would skip leading blanks, so they are refused first; trailing ones fail the end check
  // below.
  if (s.empty() || std::isspace(static_cast<unsigned char>(s.front()))) return false;
  char* end = nullptr;
  const double v = std::strtod(s.c_str(), &end);
  // Overflow such as 1e999 comes back as infinity, and strtod also reads the words inf and nan;
  // isfinite refuses them all.
  if (end != s.c_str() + s.size() || !std::isfinite(v)) return false;
  out = v;
  return true;
}

}  // namespace

// The text ends by promising a list below, so the caller prints showcaseHelp() right after it.
// Defaults and limits are written out by hand and have to follow the checks in parseCommandLine.
const char* helpText() {
  return "Usage: throttle-yard [options]\n"
         "Throttle Yard: ride a trials bike over ramps, containers and trains.\n"
         "\n"
         "  --help                 show this text and exit\n"
         "  --fullscreen           start in fullscreen (F11 toggles)\n"
         "  --size WxH             window size, or the screen size when headless (1280x720)\n"
         "  --headless             run without window or sound, at a fixed frame time\n"
         "  --verify FILE          headless: ride a recorded run again, print how it ends as\n"
         "                         JSON (exit 0 when it reaches the finish)\n"
         "  --write-ghost FILE     with --verify: write the ghost of the run to FILE when it\n"
         "                         reaches the finish (racing a downloaded run uses this)\n"
         "  --replay FILE          watch a recorded run (runs are kept in the data folder's\n"
         "                         runs/); --benchmark plays it as fast as it goes at 1280x720\n"
         "                         and prints frames, seconds and frames per second\n"
         "  --script FILE          headless: run a script of timed actions (see README)\n"
         "  --frames N             stop after N frames (headless default 300; not with --script)\n"
         "  --frame-time SECONDS   headless frame time (default 1/60)\n"
         "  --screenshot FILE.png  write the last frame as a PNG (with --frames; not headless)\n"
         "  --write-sounds DIR     write every sound of the game as a WAV file and exit\n"
         "  --data-dir DIR         keep the saved progress in DIR\n"
         "                         (also THROTTLE_YARD_DATA_DIR; default "
         "~/.local/share/throttle-yard)\n"
         "  --debug-keys           switch on the debug keys (Delete erases the saved progress,\n"
         "                         Page Up / Page Down change level, keypad 0 sets off barrels)\n"
         "  --no-ads               show no house ads\n"
         "  --server URL           the leaderboard server for this run (default: the saved\n"
         "                         address, http://127.0.0.1:8080)\n"
         "  --no-save              play without saving (also when another copy of the game\n"
         "                         is using the data folder)\n"
         "  --timeout SECONDS      stop with status 3 when the run takes longer (wall clock)\n"
         "  --seed N               seed the random generator (replays a run exactly)\n"
         "  --quality LEVEL        drawing quality: auto (default), low, medium or high\n"
         "  --fps N                most frames a second (default: the display's refresh;\n"
         "                         0: no cap)\n"
         "  --show-effect NAME, --sandbox NAME, --show-template NAME, --show-level N\n"
         "                         open a showcase scene instead of the game (listed below)\n";
}

// Expects a freshly constructed out, because nothing is reset here and the checks after the loop
// take a non-empty string as an option that was given. error is written only on failure.
bool parseCommandLine(int argc, char** argv, CommandLine& out, std::string& error) {
  std::set<std::string> seen;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    // Moves i on to the value, so the loop's own step then skips it. The next argument is taken as
    // it stands, even with leading dashes: --frames -5 reaches the range check of --frames instead
    // of being read as an option.
    auto value = [&](std::string& into) {
      if (i + 1 >= argc) {
        error = std::string(arg) + " needs a value";
        return false;
      }
      into = argv[++i];
      // An empty value would read as "not given": --data-dir "" would even save to the
      // player's real folder.
      if (into.empty()) {
        error = std::string(arg) + " needs a value, not an empty one";
        return false;
      }
      return true;
    };
    std::string v;
    // Given twice, an option would silently take its last value.
    const std::string name = arg == "-h" ? std::string("--help") : std::string(arg);
    // -h is entered as --help, so the two together count as a repeat. Words without leading dashes
    // are not recorded; they end as unknown options below.
    if (name.starts_with("--") && !seen.insert(name).second) {
      error = name + " is given more than once";
      return false;
    }
    if (arg == "--help" || arg == "-h") {
      // Parsing goes on, so a bad option later in the line is still an error and is not hidden by
      // the help.
      out.help = true;
    } else if (arg == "--verify") {
      if (!value(out.verifyRun)) return false;
    } else if (arg == "--write-ghost") {
      if (!value(out.writeGhost)) return false;
    } else if (arg == "--replay") {
      if (!value(out.replayRun)) return false;
    } else if (arg == "--benchmark") {
      out.benchmark = true;
    } else if (arg == "--headless") {
      out.app.headless = true;
    } else if (arg == "--fullscreen") {
      out.app.fullscreen = true;
    } else if (arg == "--debug-keys") {
      out.debugKeys = true;
    } else if (arg == "--no-ads") {
      out.noAds = true;
    } else if (arg == "--no-save") {
      out.noSave = true;
    } else if (arg == "--timeout") {
      if (!value(v)) return false;
      double s = 0;
      // Zero must not pass, as it means no limit in CommandLine.
      if (!toNumber(v, s) || !(s > 0) || s > kMaxTimeoutSeconds) {
        error = "--timeout needs seconds above 0 (at most a day), not '" + v + "'";
        return false;
      }
      out.timeoutSeconds = s;
    } else if (arg == "--script") {
      if (!value(out.app.scriptPath)) return false;
    } else if (arg == "--screenshot") {
      if (!value(out.app.screenshotPath)) return false;
    } else if (arg == "--data-dir") {
      if (!value(out.dataDir)) return false;
    } else if (arg == "--server") {
      if (!value(out.server)) return false;
      if (auto problem = online::serverAddressProblem(out.server)) {
        error = "--server: " + *problem;
        return false;
      }
    } else if (arg == "--show-template") {
      if (!value(out.showTemplate)) return false;
    } else if (arg == "--sandbox") {
      if (!value(out.sandbox)) return false;
    } else if (arg == "--show-effect") {
      if (!value(out.showEffect)) return false;
    } else if (arg == "--write-sounds") {
      if (!value(out.writeSoundsDir)) return false;
    } else if (arg == "--show-level") {
      if (!value(v)) return false;
      // 0 stands for no level asked, so it has to be refused as a value; otherwise --show-level 0
      // would open the normal game without a word.
      if (!toInt(v, out.showLevel) || out.showLevel < 1 || out.showLevel > 20) {
        error = "--show-level needs a level number from 1 to 20, not '" + v + "'";
        return false;
      }
    } else if (arg == "--frames") {
      if (!value(v)) return false;
      if (!toInt(v, out.app.frames) || out.app.frames < 0) {
        error = "--frames needs a whole number of frames, not '" + v + "'";
        return false;
      }
    } else if (arg == "--seed") {
      if (!value(v)) return false;
      // Read as 64 bits unsigned, beyond what toInt can hold, so a minus sign fails. The local
      // keeps a partly read number out of the options.
      uint64_t seed = 0;
      auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), seed);
      if (ec != std::errc() || p != v.data() + v.size()) {
        error = "--seed needs a whole number, not '" + v + "'";
        return false;
      }
      out.app.seed = seed;
    } else if (arg == "--frame-time") {
      if (!value(v)) return false;
      double s = 0;
      // Read as the script's frame-time command reads it, so both take the same values.
      if (!toNumber(v, s) || !(s > 0) || s > 1 || !(static_cast<float>(s) > 0)) {
        error = "--frame-time needs seconds above 0 and at most 1, not '" + v + "'";
        return false;
      }
      out.app.headlessFrameTime = static_cast<float>(s);
    } else if (arg == "--quality") {
      if (!value(v)) return false;
      if (!engine::parseQuality(v, out.app.quality)) {
        error = "--quality needs auto, low, medium or high, not '" + v + "'";
        return false;
      }
    } else if (arg == "--fps") {
      if (!value(v)) return false;
      if (!toInt(v, out.app.fps) || out.app.fps < 0 || out.app.fps > 1000) {
        error = "--fps needs a whole number of frames a second from 0 to 1000, not '" + v + "'";
        return false;
      }
    } else if (arg == "--size") {
      if (!value(v)) return false;
      const auto x = v.find('x');
      int w = 0, h = 0;
      // 1280x720 splits at index 4 into 1280 and 720; a second x lands in the height and fails
      // toInt there. The npos test matters: npos + 1 wraps to 0, so without it a plain 800 would
      // be read as 800x800.
      if (x == std::string::npos || !toInt(std::string_view(v).substr(0, x), w) ||
          !toInt(std::string_view(v).substr(x + 1), h) || w < 64 || h < 64) {
        error = "--size needs WIDTHxHEIGHT, for example 1280x720, not '" + v + "'";
        return false;
      }
      // Both limits are needed: 8192x4096 keeps within the side limit but has 33554432 pixels,
      // above the 33177600 allowed. Testing the sides first also keeps the product small enough
      // for a 32-bit long.
      if (w > kMaxSizeSide || h > kMaxSizeSide ||
          static_cast<long>(w) * static_cast<long>(h) > kMaxSizePixels) {
        error = "--size " + v + " is too large: at most " + std::to_string(kMaxSizeSide) +
                " a side and 7680x4320 pixels in all";
        return false;
      }
      out.app.width = w;
      out.app.height = h;
      out.app.sizeFromCommandLine = true;
    } else {
      error = "unknown option '" + std::string(arg) + "'";
      return false;
    }
  }
  // From here on the options are checked against each other. --verify demands --headless and
  // --replay refuses it, so the two can never be used together.
  if (!out.verifyRun.empty() && !out.app.headless) {
    error = "--verify runs headless: add --headless";
    return false;
  }
  if (!out.writeGhost.empty() && out.verifyRun.empty()) {
    error = "--write-ghost writes the ghost of the run --verify rides: add --verify FILE";
    return false;
  }
  if (!out.replayRun.empty() && out.app.headless) {
    error = "--replay shows a run in the window; headless, use --verify FILE";
    return false;
  }
  if (out.benchmark && out.replayRun.empty()) {
    error = "--benchmark plays a replay: add --replay FILE";
    return false;
  }
  if (!out.app.scriptPath.empty() && !out.app.headless) {
    error = "--script runs headless: add --headless";
    return false;
  }
  // Both would be dropped without a word otherwise: a headless run draws nothing to take a
  // picture of, and a script decides itself how many frames it runs.
  if (!out.app.screenshotPath.empty() && out.app.headless) {
    error = "--screenshot draws the game and --headless draws nothing: use one of them";
    return false;
  }
  // Any count from 0 up is taken as --frames given, so --frames 0 is refused here too.
  if (!out.app.scriptPath.empty() && out.app.frames >= 0) {
    error = "--frames does not limit a --script run: use 'wait frames N' in the script";
    return false;
  }
  return true;
}

}  // namespace app
