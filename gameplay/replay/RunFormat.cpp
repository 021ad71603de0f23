/*
 * Turns a run into line-based text and back. write() puts out a header of key and value lines,
 * then the frames with equal neighbours folded into one counted line, then a checksum of all the
 * text before it. read() takes the same lines in the same order through Reader, splitFields() and
 * the parse helpers, checks each value's range, and hands over the result only when the whole text
 * has passed. A change to the lines or their order has to be made in both methods, with a new
 * format version.
 */
#include "replay/RunFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>

namespace replay {
namespace {

constexpr std::string_view kMagic = "tyrun";

// 64-bit FNV-1a. The bytes are taken as unsigned char so that those above 127 hash alike whether
// or not char is signed.
uint64_t fnv1a(std::string_view bytes) {
  uint64_t hash = 14695981039346656037ull;
  for (unsigned char c : bytes) {
    hash ^= c;
    hash *= 1099511628211ull;
  }
  return hash;
}

// Without a precision, to_chars writes the shortest text that reads back as exactly the same
// value, whatever the locale, so a replay gets the very floats that were recorded. 32 bytes hold
// the longest such float or double.
template <typename Float>
std::string floatText(Float value) {
  char buffer[32];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  (void)ec;
  return std::string(buffer, end);
}

// Indexed by the value of RunStartPoint, in write() and read() alike: reordering either the names
// or the enum changes what existing files mean.
constexpr std::string_view kStartPointNames[] = {"input", "update", "routines", "late", "end"};

std::string_view outcomeName(RunOutcome outcome) {
  switch (outcome) {
    case RunOutcome::Finished:
      return "finished";
    case RunOutcome::Crashed:
      return "crashed";
    case RunOutcome::Unfinished:
      break;
  }
  return "unfinished";
}

// Splits text into lines and lines into space-separated fields, refusing anything unexpected.
class Reader {
 public:
  explicit Reader(std::string_view text) : text_(text) {}

  // Hands out views into the text, without the newline, so the text must outlive them. A last line
  // with no newline counts as missing, which is how a file cut off inside a line is noticed.
  bool nextLine(std::string_view& line) {
    if (pos_ >= text_.size()) return false;
    size_t end = text_.find('\n', pos_);
    if (end == std::string_view::npos) return false;  // every line ends in a newline
    line = text_.substr(pos_, end - pos_);
    lineStart_ = pos_;
    pos_ = end + 1;
    ++lineNumber_;
    return true;
  }
  size_t lineStart() const { return lineStart_; }
  size_t position() const { return pos_; }
  int lineNumber() const { return lineNumber_; }
  std::string_view text() const { return text_; }

 private:
  std::string_view text_;
  size_t pos_ = 0;
  size_t lineStart_ = 0;
  int lineNumber_ = 0;
};

// Wants exactly `count` fields with single spaces between them; an empty field, as made by a
// double or leading space, is refused.
bool splitFields(std::string_view line, std::string_view* fields, size_t count) {
  size_t pos = 0;
  for (size_t i = 0; i < count; ++i) {
    if (pos >= line.size()) return false;
    size_t end = line.find(' ', pos);
    if (end == std::string_view::npos) end = line.size();
    if (end == pos) return false;
    fields[i] = line.substr(pos, end - pos);
    pos = end + 1;
  }
  // The last field must end at the end of the line: "level 3" has 7 characters and leaves pos at
  // 8, while "level 3 " has 8 and also leaves pos at 8, not 9, so it is refused. An extra field
  // fails the same way.
  return pos == line.size() + 1;
}

template <typename T>
std::optional<T> parseInteger(std::string_view field, int base = 10) {
  T value{};
  auto [end, ec] = std::from_chars(field.data(), field.data() + field.size(), value, base);
  // The number must fill the whole field, so "12x" is refused, and so is a value too large for T.
  // from_chars skips no spaces and takes no plus sign.
  if (ec != std::errc() || end != field.data() + field.size()) return std::nullopt;
  return value;
}

template <typename Float = float>
std::optional<Float> parseFloat(std::string_view field) {
  Float value = 0;
  auto [end, ec] = std::from_chars(field.data(), field.data() + field.size(), value);
  // from_chars accepts "inf" and "nan", so finiteness is tested here; the callers' range checks
  // could let a NaN through, as every comparison with it is false.
  if (ec != std::errc() || end != field.data() + field.size() || !std::isfinite(value)) {
    return std::nullopt;
  }
  return value;
}

// "turns N a1 ... aN": N angles in degrees, each in [0, 360).
bool readTurns(std::string_view line, std::vector<float>& turns) {
  constexpr std::string_view kKey = "turns ";
  if (line.substr(0, kKey.size()) != kKey) return false;
  std::string_view rest = line.substr(kKey.size());
  // find() gives npos when no space follows; min() turns that into the rest of the line, as in
  // "turns 0".
  const size_t countEnd = std::min(rest.find(' '), rest.size());
  auto count = parseInteger<size_t>(rest.substr(0, countEnd));
  if (!count || *count > RunFormat::kMaxTurns) return false;
  rest.remove_prefix(countEnd);
  std::vector<float> angles;
  for (size_t i = 0; i < *count; ++i) {
    // Each angle needs its space and at least one character after it. For "turns 2 0 90.5" the
    // rest is " 0 90.5" at first, then " 90.5", then empty.
    if (rest.size() < 2 || rest[0] != ' ') return false;
    rest.remove_prefix(1);
    const size_t end = std::min(rest.find(' '), rest.size());
    auto angle = parseFloat(rest.substr(0, end));
    if (!angle || *angle < 0.0f || *angle >= 360.0f) return false;
    angles.push_back(*angle);
    rest.remove_prefix(end);
  }
  if (!rest.empty()) return false;
  // Assigned only once the whole line is sound, so a refused line leaves `turns` as it was.
  turns = std::move(angles);
  return true;
}

}  // namespace

std::string RunFormat::write(const RunRecord& run) {
  std::string out;
  out.reserve(64 + run.frames.size() * 8);
  out += std::string(kMagic) + " " + std::to_string(RunRecord::kFormatVersion) + "\n";
  out += "level " + std::to_string(run.level) + "\n";
  out += "rider " + std::to_string(run.rider) + "\n";
  out += "seed " + std::to_string(run.seed) + "\n";
  out += "outcome " + std::string(outcomeName(run.outcome)) + "\n";
  out += "time " + floatText(run.finishTime) + "\n";
  out += "money " + std::to_string(run.money) + "\n";
  out += "stars " + std::to_string(run.stars) + "\n";
  out += "start " + std::string(kStartPointNames[static_cast<int>(run.startPoint)]) + "\n";
  out += "clock " + floatText(run.propClock) + "\n";
  out += "turns " + std::to_string(run.propTurns.size());
  for (float angle : run.propTurns) out += " " + floatText(angle);
  out += "\n";
  out += "frames " + std::to_string(run.frames.size()) + "\n";
  size_t i = 0;
  // Run-length coding: three equal frames in a row become one line that starts with "3". `same`
  // starts at 1, so the loop moves on whatever the comparison says.
  while (i < run.frames.size()) {
    size_t same = 1;
    while (i + same < run.frames.size() && run.frames[i + same] == run.frames[i]) ++same;
    const RunFrame& frame = run.frames[i];
    char buttons[8];
    // Always two hex digits, the width read() insists on.
    std::snprintf(buttons, sizeof buttons, "%02x", frame.input.buttons);
    out += std::to_string(same) + " " + floatText(frame.deltaTime) + " " +
           floatText(frame.timeScale) + " " + buttons + " " + floatText(frame.input.vertical) +
           " " + floatText(frame.input.horizontal) + "\n";
    i += same;
  }
  char checksum[24];
  // Hashes everything up to and including the last frame line; the "end" line is not part of it.
  // Zero padding keeps the checksum at 16 digits.
  std::snprintf(checksum, sizeof checksum, "%016llx", static_cast<unsigned long long>(fnv1a(out)));
  out += "end " + std::string(checksum) + "\n";
  return out;
}

bool RunFormat::read(std::string_view text, RunRecord& run, std::string& error) {
  auto fail = [&error](int line, std::string_view what) {
    error = "not a usable run";
    if (line > 0) error += " (line " + std::to_string(line) + ")";
    error += ": " + std::string(what);
    return false;
  };
  if (text.size() > kMaxBytes) return fail(0, "the file is too large");

  Reader reader(text);
  std::string_view line;
  std::string_view fields[6];
  // Filled in place of `run`, which stays untouched on every failure.
  RunRecord parsed;

  if (!reader.nextLine(line) || !splitFields(line, fields, 2) || fields[0] != kMagic) {
    return fail(1, "it is not a recorded run");
  }
  auto version = parseInteger<int>(fields[1]);
  if (!version) return fail(1, "unreadable format version");
  // Older versions are still read, though write() only produces the newest.
  if (*version < RunRecord::kOldestFormatVersion || *version > RunRecord::kFormatVersion) {
    return fail(1, "format version " + std::to_string(*version) + ", this game reads " +
                       std::to_string(RunRecord::kOldestFormatVersion) + " to " +
                       std::to_string(RunRecord::kFormatVersion));
  }

  // The header: each key once, in this order.
  auto header = [&](std::string_view key, std::string_view& value) {
    // The missing line is the one after the last line read, hence the + 1.
    if (!reader.nextLine(line)) return fail(reader.lineNumber() + 1, "the file is cut short");
    if (!splitFields(line, fields, 2) || fields[0] != key) {
      return fail(reader.lineNumber(), "expected \"" + std::string(key) + "\"");
    }
    value = fields[1];
    return true;
  };
  std::string_view value;
  if (!header("level", value)) return false;
  auto level = parseInteger<int>(value);
  if (!level || *level < 0 || *level >= RunRecord::kLevelCount) {
    return fail(reader.lineNumber(), "no such level");
  }
  parsed.level = *level;
  if (!header("rider", value)) return false;
  auto rider = parseInteger<int>(value);
  if (!rider || *rider < 0 || *rider >= RunRecord::kRiderCount) {
    return fail(reader.lineNumber(), "no such rider");
  }
  parsed.rider = *rider;
  if (!header("seed", value)) return false;
  auto seed = parseInteger<uint64_t>(value);
  if (!seed) return fail(reader.lineNumber(), "unreadable seed");
  parsed.seed = *seed;
  if (!header("outcome", value)) return false;
  if (value == "finished") {
    parsed.outcome = RunOutcome::Finished;
  } else if (value == "crashed") {
    parsed.outcome = RunOutcome::Crashed;
  } else if (value == "unfinished") {
    parsed.outcome = RunOutcome::Unfinished;
  } else {
    return fail(reader.lineNumber(), "unknown outcome");
  }
  if (!header("time", value)) return false;
  auto time = parseFloat(value);
  if (!time || *time < 0.0f) return fail(reader.lineNumber(), "unreadable finish time");
  parsed.finishTime = *time;
  if (!header("money", value)) return false;
  auto money = parseInteger<int>(value);
  if (!money || *money < 0) return fail(reader.lineNumber(), "unreadable money");
  parsed.money = *money;
  if (!header("stars", value)) return false;
  auto stars = parseInteger<int>(value);
  if (!stars || *stars < 0 || *stars > 3) return fail(reader.lineNumber(), "stars out of range");
  parsed.stars = *stars;
  if (!header("start", value)) return false;
  bool knownPoint = false;
  for (int i = 0; i < 5; ++i) {
    if (value == kStartPointNames[i]) {
      parsed.startPoint = static_cast<RunStartPoint>(i);
      knownPoint = true;
    }
  }
  if (!knownPoint) return fail(reader.lineNumber(), "unknown start point");
  // Version 1 has no phase: the moving parts started their cycles with the run.
  if (*version >= 2) {
    if (!header("clock", value)) return false;
    // Parsed as a double: a float keeps about seven digits, and a clock like 1234.56789 would come
    // back changed.
    auto clock = parseFloat<double>(value);
    if (!clock || *clock < 0.0 || *clock > kMaxPropClock) {
      return fail(reader.lineNumber(), "clock out of range");
    }
    parsed.propClock = *clock;
    // Read directly because header() takes exactly two fields, while this line grows with the
    // number of angles.
    if (!reader.nextLine(line)) return fail(reader.lineNumber() + 1, "the file is cut short");
    if (!readTurns(line, parsed.propTurns)) {
      return fail(reader.lineNumber(), "expected \"turns\" with angles in [0, 360)");
    }
  }
  if (!header("frames", value)) return false;
  auto frameCount = parseInteger<size_t>(value);
  if (!frameCount || *frameCount > kMaxFrames) {
    return fail(reader.lineNumber(), "unreadable or too many frames");
  }
  // Reserved only after the count has passed kMaxFrames, so a damaged number cannot ask for an
  // enormous block.
  parsed.frames.reserve(*frameCount);
  double gameSeconds = 0.0;

  while (parsed.frames.size() < *frameCount) {
    if (!reader.nextLine(line)) return fail(reader.lineNumber() + 1, "the file is cut short");
    if (!splitFields(line, fields, 6)) return fail(reader.lineNumber(), "unreadable frame line");
    auto count = parseInteger<size_t>(fields[0]);
    auto deltaTime = parseFloat(fields[1]);
    auto timeScale = parseFloat(fields[2]);
    auto buttons = parseInteger<unsigned>(fields[3], 16);
    auto vertical = parseFloat(fields[4]);
    auto horizontal = parseFloat(fields[5]);
    // The loop condition keeps the subtraction above zero. With 10 frames announced and 8 read, a
    // count of 3 is more than the 2 left and is refused; a count of 0 would add nothing.
    if (!count || *count == 0 || *count > *frameCount - parsed.frames.size()) {
      return fail(reader.lineNumber(), "frame count does not add up");
    }
    if (!deltaTime || *deltaTime < 0.0f || *deltaTime > 1.0f) {
      return fail(reader.lineNumber(), "frame time out of range");
    }
    if (!timeScale || *timeScale < 0.0f || *timeScale > 100.0f) {
      return fail(reader.lineNumber(), "time scale out of range");
    }
    // Two digits keep the value within a byte for the cast below, and the mask refuses bits that
    // stand for no button.
    if (fields[3].size() != 2 || !buttons || (*buttons & ~unsigned{RunInput::kAllButtons})) {
      return fail(reader.lineNumber(), "unknown buttons");
    }
    if (!vertical || !horizontal || std::fabs(*vertical) > 1.0f || std::fabs(*horizontal) > 1.0f) {
      return fail(reader.lineNumber(), "axis out of range");
    }
    RunFrame frame;
    frame.deltaTime = *deltaTime;
    frame.timeScale = *timeScale;
    frame.input.buttons = static_cast<uint8_t>(*buttons);
    frame.input.vertical = *vertical;
    frame.input.horizontal = *horizontal;
    // Added up for the whole folded line before its frames are stored, so an overlong run is
    // refused without being expanded first.
    gameSeconds += static_cast<double>(*count) * RunRecord::gameSeconds(frame);
    if (gameSeconds > RunRecord::kMaxGameSeconds) {
      return fail(reader.lineNumber(), "the run covers more game time than a level allows");
    }
    parsed.frames.insert(parsed.frames.end(), *count, frame);
  }

  // Taken before the "end" line is read: the text up to here is what write() hashed.
  const size_t checkedBytes = reader.position();
  if (!reader.nextLine(line)) return fail(reader.lineNumber() + 1, "the file is cut short");
  // A checksum with its leading zeros missing is refused, even though it would parse to the same
  // number.
  if (!splitFields(line, fields, 2) || fields[0] != "end" || fields[1].size() != 16) {
    return fail(reader.lineNumber(), "expected the closing checksum");
  }
  auto checksum = parseInteger<uint64_t>(fields[1], 16);
  if (!checksum || *checksum != fnv1a(text.substr(0, checkedBytes))) {
    return fail(reader.lineNumber(), "the checksum does not match: the file is damaged");
  }
  // The checksum does not cover what follows its own line, so anything there has to be refused
  // separately.
  if (reader.position() != text.size()) return fail(reader.lineNumber() + 1, "data after the end");

  run = std::move(parsed);
  return true;
}

}  // namespace replay
