/*
 * Reads a text script into lines of words and plays them against a HeadlessDriver. load fetches
 * the file's text for parse, which splits lines and checks each command's name and word count, so
 * a misspelt command is refused before a frame has run. Argument values are checked later, as run
 * reaches their line. A bad argument ends the run at once with 2 and an unfinished wait with 1,
 * whereas a failed expectation sets the status to 1 and lets the run go on.
 */
#include "engine/app/Script.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <ostream>
#include <sstream>

#include "engine/app/DebugValues.h"
#include "engine/store/DurableFile.h"

namespace engine {
namespace {

// Parsed as a double so that tiny values (1e-40, below the smallest normal float) read as the
// numbers they are; non-finite values and trailing text are refused.
bool toNumber(const std::string& s, double& out) {
  if (s.empty() || std::isspace(static_cast<unsigned char>(s.front()))) return false;
  char* end = nullptr;
  errno = 0;
  const double v = std::strtod(s.c_str(), &end);
  // The end pointer must reach the last byte: 1.5x stops at x and is refused. The words inf and
  // nan parse, then fail the finite test.
  if (end != s.c_str() + s.size() || !std::isfinite(v)) return false;
  // Overflow gives HUGE_VAL (not finite, refused above); underflow gives a tiny value or 0.
  out = v;
  return true;
}

bool toFloat(const std::string& s, float& out) {
  double v;
  // The bound lies below the largest float, about 3.4e38, so the cast cannot overflow.
  if (!toNumber(s, v) || std::fabs(v) > 3.0e38) return false;
  out = static_cast<float>(v);
  return true;
}

// from_chars takes no leading blank or plus sign and reports overflow, so +5 and 99999999999 are
// refused.
bool toInt(const std::string& s, int& out) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size();
}

// Known commands and their word counts (minimum, maximum; -1 for any).
struct Shape {
  const char* name;
  int min;
  int max;
};
// Counts include the command word: wait frames 5 has three. The range for wait covers its three
// forms together, so run narrows it for each.
constexpr Shape kShapes[] = {{"frame-time", 2, 2}, {"key", 3, 3},     {"axis", 3, 3},
                             {"joy", 3, 3},        {"pointer", 5, 5}, {"press", 2, 2},
                             {"release", 2, 2},    {"click", 2, 2},   {"wait", 3, 5},
                             {"print", 2, -1},     {"expect", 3, 4},  {"quit", 1, 1}};

bool isBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

// Splits one line into words; false with a reason for an unclosed quote.
bool tokenize(const std::string& line, ScriptLine& out, std::string& why) {
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && isBlank(line[i])) ++i;
    // An unquoted word stops at # too, so R#note yields the word R and then ends the line here.
    if (i >= line.size() || line[i] == '#') break;
    std::string word;
    if (line[i] == '"') {
      ++i;
      bool closed = false;
      while (i < line.size()) {
        const char c = line[i++];
        if (c == '"') {
          closed = true;
          break;
        }
        if (c == '\\' && i < line.size() && (line[i] == '"' || line[i] == '\\')) {
          word += line[i++];
          continue;
        }
        word += c;
      }
      if (!closed) {
        why = "a quote is not closed";
        return false;
      }
      if (i < line.size() && !isBlank(line[i]) && line[i] != '#') {
        why = "text right after a closing quote";
        return false;
      }
      out.words.push_back(std::move(word));
      // words and quoted grow in step, because later checks index both alike. An empty pair of
      // quotes still counts as a word.
      out.quoted.push_back(true);
      continue;
    }
    while (i < line.size() && !isBlank(line[i]) && line[i] != '#') word += line[i++];
    out.words.push_back(std::move(word));
    out.quoted.push_back(false);
  }
  return true;
}

// Does a value (its JSON text) match what the script wrote?
bool matches(const std::string& json, const std::string& word, bool quoted,
             const double* tolerance) {
  // A quoted word is compared as JSON text, so "5" does not match the number 5, and a tolerance
  // plays no part.
  if (quoted) return json == jsonString(word);
  double have, want;
  // Numbers compare by value: 1.0 matches 1. Values written by jsonNumber carry six digits, so a
  // third matches 0.333333 exactly.
  if (toNumber(json, have) && toNumber(word, want))
    return tolerance ? std::fabs(have - want) <= *tolerance : have == want;
  return !tolerance && json == word;
}

}  // namespace

std::string Script::shown(const std::string& text, std::size_t max) {
  std::string out;
  for (std::size_t i = 0; i < text.size() && i < max; ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    out += c < 0x20 || c == 0x7f ? '?' : text[i];
  }
  if (text.size() > max) out += "...";
  return out;
}

bool Script::parse(const std::string& text, Script& out, std::string& error) {
  // out is emptied first and filled as lines pass, so after an error it holds the lines before the
  // bad one.
  out.lines_.clear();
  std::istringstream in(text);
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    // Blank and comment lines count too, which keeps the reported number equal to the line's place
    // in the text.
    ++number;
    ScriptLine parsed{number, {}, {}};
    std::string why;
    if (!tokenize(line, parsed, why)) {
      error = "line " + std::to_string(number) + ": " + why + " in '" + shown(line) + "'";
      return false;
    }
    if (parsed.words.empty()) continue;
    const Shape* shape = nullptr;
    for (const Shape& s : kShapes)
      if (parsed.words[0] == s.name && !parsed.quoted[0]) shape = &s;
    const int n = static_cast<int>(parsed.words.size());
    if (!shape || n < shape->min || (shape->max >= 0 && n > shape->max)) {
      error = "line " + std::to_string(number) + ": cannot read '" + shown(line) + "'";
      return false;
    }
    out.lines_.push_back(std::move(parsed));
  }
  return true;
}

bool Script::load(const std::string& path, Script& out, std::string& error) {
  std::string text;
  std::string why;
  switch (DurableFile::readAll(path, text, why, kMaxBytes)) {
    case DurableFile::ReadResult::Ok:
      return parse(text, out, error);
    case DurableFile::ReadResult::Missing:
      error = "cannot open script " + shown(path) + ": no such file";
      return false;
    default: {
      // A folder opens like a file and reads as nothing: it would run as an empty script and
      // pass. Devices and pipes may never end.
      std::error_code ec;
      // The error_code form does not throw; if the check itself fails, the reason from readAll
      // stands.
      if (std::filesystem::is_directory(path, ec)) why = "it is a folder";
      error = "cannot read script " + shown(path) + ": " + why;
      return false;
    }
  }
}

int Script::run(HeadlessDriver& driver, std::ostream& out, std::ostream& err) const {
  int status = 0;
  for (const ScriptLine& l : lines_) {
    const auto& w = l.words;
    const std::string where = "script line " + std::to_string(l.number) + ": ";
    auto fail = [&](const std::string& why) {
      // Room for our own words around one quoted word of the script.
      err << where << shown(why, 160) << "\n";
      return 2;
    };
    const std::string& cmd = w[0];
    if (cmd == "quit") break;
    if (cmd == "frame-time") {
      float s;
      // 1e-50 parses but becomes 0 as a float, so the sign is tested after conversion. Waits
      // divide by the frame time, which is why 0 must not pass.
      if (!toFloat(w[1], s) || !(s > 0) || s > 1)
        return fail("frame time needs seconds above 0 and at most 1, not " + w[1]);
      driver.setFrameTime(s);
    } else if (cmd == "key") {
      auto key = keyFromName(w[2]);
      if (!key) return fail("unknown key " + w[2]);
      if (w[1] == "down")
        driver.keyDown(*key);
      else if (w[1] == "up")
        driver.keyUp(*key);
      else if (w[1] == "tap")
        driver.tapKey(*key);
      else
        return fail("key down, up or tap");
    } else if (cmd == "axis") {
      // The word off reaches the driver as NaN. A script cannot write that value itself, since
      // toFloat refuses nan.
      float v = NAN;
      if (w[2] != "off" && (!toFloat(w[2], v) || v < -1 || v > 1))
        return fail("axis value needs -1 to 1 or off, not " + w[2]);
      if (w[1] != "Horizontal" && w[1] != "Vertical") return fail("unknown axis " + w[1]);
      driver.setAxis(w[1], v);
    } else if (cmd == "joy") {
      int n;
      if (!toInt(w[2], n) || n < 0 || n >= Input::kJoystickButtons)
        return fail("bad joystick button " + w[2]);
      if (w[1] != "down" && w[1] != "up") return fail("joy down or up");
      driver.joystickButton(n, w[1] == "down");
    } else if (cmd == "pointer") {
      int id;
      float x, y;
      if (!toInt(w[2], id) || !toFloat(w[3], x) || !toFloat(w[4], y))
        return fail("pointer down|move|up ID X Y");
      // Words other than down and move fall to Up here; the check below refuses strangers before
      // the event is queued.
      const PointerPhase phase = w[1] == "down"   ? PointerPhase::Down
                                 : w[1] == "move" ? PointerPhase::Move
                                                  : PointerPhase::Up;
      if (w[1] != "down" && w[1] != "move" && w[1] != "up") return fail("pointer down|move|up");
      driver.pointer(id, phase, {x, y});
    } else if (cmd == "press" || cmd == "release" || cmd == "click") {
      // press and release take effect in a later frame, so a script needs a wait after them; click
      // runs its two frames itself.
      const bool ok = cmd == "press"     ? driver.press(w[1])
                      : cmd == "release" ? driver.release(w[1])
                                         : driver.click(w[1]);
      if (!ok) return fail("no on-screen control at " + w[1]);
    } else if (cmd == "wait") {
      const double frameTime = driver.frameTime();
      if (w[1] == "frames") {
        int n;
        if (w.size() != 3 || !toInt(w[2], n) || n < 0) return fail("bad frame count " + w[2]);
        driver.step(n);
      } else if (w[1] == "seconds") {
        double s;
        if (w.size() != 3 || !toNumber(w[2], s) || s < 0) return fail("bad seconds " + w[2]);
        // Each frame advances the clock by at most the frame time: more frames than a run may
        // have means the wait could never end.
        if (s / frameTime > static_cast<double>(HeadlessDriver::kMaxFrames))
          return fail("waiting " + w[2] + " seconds takes more frames than a run may have");
        // No frame cap beyond that: slow motion takes more frames, and --timeout bounds the
        // wall-clock time.
        if (!driver.stepSeconds(s)) {
          // A quit during the wait does not come here: stepSeconds returns true for it, and the
          // check at the end of the loop stops the run.
          err << where << "the clock stood still: " << shown(w[2])
              << " seconds cannot pass (paused, or no frame time allowed)\n";
          return 1;
        }
      } else if (w[1] == "until") {
        if (w.size() < 4) return fail("wait until NAME VALUE [MAX SECONDS]");
        double limit = kDefaultUntilSeconds;
        if (w.size() == 5 && (!toNumber(w[4], limit) || limit < 0 ||
                              limit / frameTime > static_cast<double>(HeadlessDriver::kMaxFrames)))
          return fail("bad longest wait " + w[4]);
        // Asked before stepping, so a misspelt name fails at once with 2 instead of using up the
        // whole wait.
        if (!driver.value(w[2])) return fail("unknown value " + w[2]);
        // The frame time is a float: 0.5 s at 0.02 s is 25 frames, not 26.
        const int frames = static_cast<int>(std::ceil(limit / frameTime * (1 - 1e-6)));
        // The value is read again before each frame and once after the last, so one that matches
        // already costs no frame. The default 30 seconds at 1/60 give 1800 frames. A game that
        // quits unmatched is reported as a failed wait.
        const bool met = driver.stepUntil(
            [&] { return matches(driver.value(w[2]).value_or(""), w[3], l.quoted[3], nullptr); },
            frames);
        if (!met) {
          err << where << shown(w[2]) << " is still " << shown(driver.value(w[2]).value_or(""))
              << ", not " << shown(w[3]) << ", after " << frames << " frames\n";
          return 1;
        }
      } else {
        return fail("wait frames N, wait seconds S or wait until NAME VALUE");
      }
    } else if (cmd == "print") {
      std::string line = "{\"frame\":" + std::to_string(driver.world().time().frameCount());
      for (std::size_t i = 1; i < w.size(); ++i) {
        auto v = driver.value(w[i]);
        if (!v) return fail("unknown value " + w[i]);
        if (w[i] == "frame") continue;  // every line starts with it
        // Appended piece by piece: g++ 12 sees a false overlap in "," + std::string.
        line += ',';
        line += jsonString(w[i]);
        line += ':';
        line += *v;
      }
      // Flushed line by line: whoever watches a long run sees each line as it happens.
      out << line << "}\n" << std::flush;
    } else if (cmd == "expect") {
      auto v = driver.value(w[1]);
      if (!v) return fail("unknown value " + w[1]);
      double tolerance = 0;
      if (w.size() == 4 && (!toNumber(w[3], tolerance) || tolerance < 0))
        return fail("bad tolerance " + w[3]);
      // For an unquoted word, no tolerance and a tolerance of 0 differ: the null pointer allows
      // text such as true, while 0 accepts numbers alone.
      if (!matches(*v, w[2], l.quoted[2], w.size() == 4 ? &tolerance : nullptr)) {
        err << where << "expected " << shown(w[1]) << " = "
            << shown(l.quoted[2] ? jsonString(w[2]) : w[2])
            << (w.size() == 4 ? " within " + shown(w[3]) : std::string()) << ", got " << shown(*v)
            << "\n";
        // Kept while later lines run; a later bad line still returns 2.
        status = 1;
      }
    }
    // Lines after the game's own quit are skipped without an error, so the status tells of the
    // lines that ran.
    if (driver.world().quitRequested()) break;
  }
  out.flush();
  return status;
}

}  // namespace engine
