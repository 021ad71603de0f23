#pragma once
// Plain-text scripts of timed actions for headless runs (`--headless --script FILE`).
// One command per line; '#' starts a comment. Commands:
//   frame-time SECONDS             frame time of the following steps (default 1/60)
//   key down|up|tap KEY            KEY as in Keys.h: R, Escape, PageUp, Keypad0, Left, ...
//   axis NAME VALUE|off            force "Horizontal" / "Vertical" to -1..1, or release it
//   joy down|up N                  joystick 1 button N
//   pointer down|move|up ID X Y    a finger (ID >= 1) or the mouse (0), window pixels
//   press|release|click PATH       an on-screen control by its object path
//   wait frames N | wait seconds S step N frames, or until S scaled seconds have passed
//   print NAME...                  one JSON line {"frame":F,"NAME":value,...}
//   expect NAME VALUE              fail unless the value's JSON text equals VALUE
//   quit                           stop here
// A run returns 0 when every line ran and every expectation held, 1 on a failed expectation,
// 2 on a malformed line or an unknown object or value.
#include <iosfwd>
#include <string>
#include <vector>

#include "engine/app/HeadlessDriver.h"

namespace engine {

struct ScriptLine {
  int number = 0;
  std::vector<std::string> words;
};

class Script {
 public:
  static bool parse(const std::string& text, Script& out, std::string& error);
  static bool load(const std::string& path, Script& out, std::string& error);
  // Runs the script; JSON lines go to out, failures to err.
  int run(HeadlessDriver& driver, std::ostream& out, std::ostream& err) const;
  const std::vector<ScriptLine>& lines() const { return lines_; }

 private:
  std::vector<ScriptLine> lines_;
};

}  // namespace engine
