#include "engine/app/Script.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>

#include "engine/app/DebugValues.h"

namespace engine {
namespace {

bool toFloat(const std::string& s, float& out) {
  try {
    std::size_t used = 0;
    out = std::stof(s, &used);
    return used == s.size() && std::isfinite(out);
  } catch (...) {
    return false;
  }
}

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
constexpr Shape kShapes[] = {{"frame-time", 2, 2}, {"key", 3, 3},     {"axis", 3, 3},
                             {"joy", 3, 3},        {"pointer", 5, 5}, {"press", 2, 2},
                             {"release", 2, 2},    {"click", 2, 2},   {"wait", 3, 3},
                             {"print", 2, -1},     {"expect", 3, 3},  {"quit", 1, 1}};

}  // namespace

bool Script::parse(const std::string& text, Script& out, std::string& error) {
  out.lines_.clear();
  std::istringstream in(text);
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    if (auto hash = line.find('#'); hash != std::string::npos) line.resize(hash);
    std::istringstream words(line);
    ScriptLine parsed{number, {}};
    for (std::string w; words >> w;) parsed.words.push_back(w);
    if (parsed.words.empty()) continue;
    const Shape* shape = nullptr;
    for (const Shape& s : kShapes)
      if (parsed.words[0] == s.name) shape = &s;
    const int n = static_cast<int>(parsed.words.size());
    if (!shape || n < shape->min || (shape->max >= 0 && n > shape->max)) {
      error = "line " + std::to_string(number) + ": cannot read '" + line + "'";
      return false;
    }
    out.lines_.push_back(std::move(parsed));
  }
  return true;
}

bool Script::load(const std::string& path, Script& out, std::string& error) {
  // A folder opens like a file and reads as nothing: it would run as an empty script and pass.
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec)) {
    error = "cannot read script " + path + ": it is a folder";
    return false;
  }
  std::ifstream f(path);
  if (!f) {
    error = "cannot open script " + path;
    return false;
  }
  std::stringstream buffer;
  buffer << f.rdbuf();
  if (f.bad()) {
    error = "cannot read script " + path;
    return false;
  }
  return parse(buffer.str(), out, error);
}

int Script::run(HeadlessDriver& driver, std::ostream& out, std::ostream& err) const {
  int status = 0;
  for (const ScriptLine& l : lines_) {
    const auto& w = l.words;
    const std::string where = "script line " + std::to_string(l.number) + ": ";
    auto fail = [&](const std::string& why) {
      err << where << why << "\n";
      return 2;
    };
    const std::string& cmd = w[0];
    if (cmd == "quit") break;
    if (cmd == "frame-time") {
      float s;
      if (!toFloat(w[1], s) || s < 0) return fail("bad frame time " + w[1]);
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
      float v = NAN;
      if (w[2] != "off" && !toFloat(w[2], v)) return fail("bad axis value " + w[2]);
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
      const PointerPhase phase = w[1] == "down"   ? PointerPhase::Down
                                 : w[1] == "move" ? PointerPhase::Move
                                                  : PointerPhase::Up;
      if (w[1] != "down" && w[1] != "move" && w[1] != "up") return fail("pointer down|move|up");
      driver.pointer(id, phase, {x, y});
    } else if (cmd == "press" || cmd == "release" || cmd == "click") {
      const bool ok = cmd == "press"     ? driver.press(w[1])
                      : cmd == "release" ? driver.release(w[1])
                                         : driver.click(w[1]);
      if (!ok) return fail("no on-screen control at " + w[1]);
    } else if (cmd == "wait") {
      if (w[1] == "frames") {
        int n;
        if (!toInt(w[2], n) || n < 0) return fail("bad frame count " + w[2]);
        driver.step(n);
      } else if (w[1] == "seconds") {
        float s;
        if (!toFloat(w[2], s) || s < 0) return fail("bad seconds " + w[2]);
        driver.stepSeconds(s);
      } else {
        return fail("wait frames N or wait seconds S");
      }
    } else if (cmd == "print") {
      std::string line = "{\"frame\":" + std::to_string(driver.world().time().frameCount());
      for (std::size_t i = 1; i < w.size(); ++i) {
        auto v = driver.value(w[i]);
        if (!v) return fail("unknown value " + w[i]);
        // Appended piece by piece: g++ 12 sees a false overlap in "," + std::string.
        line += ',';
        line += jsonString(w[i]);
        line += ':';
        line += *v;
      }
      out << line << "}\n";
    } else if (cmd == "expect") {
      auto v = driver.value(w[1]);
      if (!v) return fail("unknown value " + w[1]);
      if (*v != w[2]) {
        err << where << "expected " << w[1] << " = " << w[2] << ", got " << *v << "\n";
        status = 1;
      }
    }
    if (driver.world().quitRequested()) break;
  }
  out.flush();
  return status;
}

}  // namespace engine
