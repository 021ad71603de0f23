#pragma once
// Plain-text scripts of timed actions for headless runs (`--headless --script FILE`).
// One command per line; '#' starts a comment outside quotes. A word may be quoted ("Level 01",
// "# 3") to hold spaces or '#'; inside quotes \" is a quote and \\ a backslash. Commands:
//   frame-time SECONDS             frame time of the following steps (above 0, at most 1, as
//                                  --frame-time; default 1/60)
//   key down|up|tap KEY            KEY as in Keys.h: R, Escape, PageUp, Keypad0, Left, ...
//   axis NAME VALUE|off            force "Horizontal" / "Vertical" to -1..1, or release it
//   joy down|up N                  joystick 1 button N
//   pointer down|move|up ID X Y    a finger (ID >= 1) or the mouse (0), window pixels
//   press|release|click PATH       an on-screen control by its object path
//   wait frames N                  step N frames
//   wait seconds S                 step until S scaled seconds have passed; an error when the
//                                  clock stands still (paused) or S needs more frames than a run
//                                  may have
//   wait until NAME VALUE [MAX]    step until the value matches (as expect), at most MAX seconds
//                                  of frames (default 30); not matching by then fails the run
//   print NAME...                  one JSON line {"frame":F,"NAME":value,...}
//   expect NAME VALUE [TOLERANCE]  fail unless the value matches: a quoted VALUE matches that
//                                  text, a number matches an equal number (or one within
//                                  TOLERANCE), anything else the value's JSON text
//   quit                           stop here
// A run returns 0 when every line ran and every expectation held, 1 on a failed expectation or
// a wait that could not finish, 2 on a malformed line or an unknown object or value.
#include <cstddef>
#include <iosfwd>
#include <string>
#include <vector>

#include "engine/app/HeadlessDriver.h"

namespace engine {

struct ScriptLine {
  int number = 0;
  std::vector<std::string> words;
  std::vector<bool> quoted;  // per word: it was written in quotes
};

class Script {
 public:
  // Larger files are not scripts of ours (and /dev/zero would never end).
  static constexpr std::size_t kMaxBytes = 4u << 20;
  // How long `wait until` waits without a limit of its own, in seconds of frames.
  static constexpr double kDefaultUntilSeconds = 30.0;

  static bool parse(const std::string& text, Script& out, std::string& error);
  // Regular files up to kMaxBytes only.
  static bool load(const std::string& path, Script& out, std::string& error);
  // Runs the script; JSON lines go to out, failures to err.
  int run(HeadlessDriver& driver, std::ostream& out, std::ostream& err) const;
  const std::vector<ScriptLine>& lines() const { return lines_; }

  // A script's text as it may appear in a message: control bytes as '?', cut after `max` bytes.
  static std::string shown(const std::string& text, std::size_t max = 80);

 private:
  std::vector<ScriptLine> lines_;
};

}  // namespace engine
