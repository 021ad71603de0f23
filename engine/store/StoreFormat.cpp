#include "engine/store/StoreFormat.h"

#include <bit>
#include <charconv>
#include <cmath>

#include "engine/core/QuotedText.h"

namespace engine {
namespace {

constexpr std::string_view kMagic = "kvstore";
constexpr std::string_view kEndMarker = "end";
constexpr char kHex[] = "0123456789abcdef";

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool isControl(unsigned char c) {
  return c < 0x20 || c == 0x7f;
}

// Whole-token unsigned decimal (entry counts, versions).
bool parseCount(std::string_view text, uint64_t& value) {
  if (text.empty() || text.front() < '0' || text.front() > '9') return false;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc() && end == text.data() + text.size();
}

std::string lineError(size_t lineNumber, std::string_view what) {
  return "line " + std::to_string(lineNumber) + ": " + std::string(what);
}

}  // namespace

// One entry line; nullptr when it reads, otherwise what is wrong with it.
const char* StoreFormat::parseEntry(std::string_view line, std::string& key, StoreValue& value) {
  if (line.size() < 2 || line[1] != ' ' || (line[0] != 'i' && line[0] != 'f')) {
    return "unknown entry type";
  }
  char type = line[0];
  std::string_view rest = line.substr(2);
  if (!unquoteKey(rest, key)) return "bad key";
  if (rest.size() < 2 || rest.front() != ' ') return "no value";
  rest.remove_prefix(1);
  if (type == 'i') {
    int32_t i = 0;
    if (!parseInt(rest, i)) return "bad integer value";
    value = i;
  } else {
    float f = 0.0f;
    if (!parseFloat(rest, f)) return "bad float value";
    value = f;
  }
  return nullptr;
}

int StoreFormat::recover(std::string_view text, StoreEntries& entries) {
  entries.clear();
  int lost = 0;
  bool first = true;
  while (!text.empty()) {
    const size_t newline = text.find('\n');
    std::string_view line = text.substr(0, newline);
    text.remove_prefix(newline == std::string_view::npos ? text.size() : newline + 1);
    const bool header = first && line.starts_with(kMagic);
    first = false;
    if (header) continue;
    std::string key;
    StoreValue value;
    if (parseEntry(line, key, value) == nullptr) {
      if (!entries.emplace(std::move(key), value).second) ++lost;
      continue;
    }
    uint64_t count = 0;
    const bool endLine = line.starts_with(kEndMarker) && line.size() > kEndMarker.size() &&
                         line[kEndMarker.size()] == ' ' &&
                         parseCount(line.substr(kEndMarker.size() + 1), count);
    if (!endLine && !line.empty()) ++lost;
  }
  return lost;
}

std::string StoreFormat::quoteKey(std::string_view key) {
  return quoted(key, ControlBytes::Hex);
}

bool StoreFormat::unquoteKey(std::string_view& text, std::string& key) {
  key.clear();
  if (text.empty() || text.front() != '"') return false;
  size_t i = 1;
  while (i < text.size()) {
    char ch = text[i];
    if (ch == '"') {
      text.remove_prefix(i + 1);
      return true;
    }
    if (isControl(static_cast<unsigned char>(ch))) return false;
    if (ch != '\\') {
      key += ch;
      ++i;
      continue;
    }
    if (i + 1 >= text.size()) return false;
    char escaped = text[i + 1];
    switch (escaped) {
      case '\\':
        key += '\\';
        break;
      case '"':
        key += '"';
        break;
      case 'n':
        key += '\n';
        break;
      case 'r':
        key += '\r';
        break;
      case 't':
        key += '\t';
        break;
      case 'x': {
        if (i + 3 >= text.size()) return false;
        int high = hexDigit(text[i + 2]);
        int low = hexDigit(text[i + 3]);
        if (high < 0 || low < 0) return false;
        key += static_cast<char>(high * 16 + low);
        i += 2;
        break;
      }
      default:
        return false;
    }
    i += 2;
  }
  return false;  // no closing quote
}

std::string StoreFormat::formatFloat(float value) {
  if (std::isnan(value)) {
    auto bits = std::bit_cast<uint32_t>(value);
    std::string out = "nan:";
    for (int shift = 28; shift >= 0; shift -= 4) out += kHex[(bits >> shift) & 0xf];
    return out;
  }
  char buffer[64];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  (void)ec;  // 64 bytes always hold the shortest form of a float
  return std::string(buffer, end);
}

bool StoreFormat::parseFloat(std::string_view text, float& value) {
  if (text.starts_with("nan:")) {
    std::string_view digits = text.substr(4);
    if (digits.size() != 8) return false;
    uint32_t bits = 0;
    for (char c : digits) {
      int digit = hexDigit(c);
      if (digit < 0) return false;
      bits = bits << 4 | static_cast<uint32_t>(digit);
    }
    float parsed = std::bit_cast<float>(bits);
    if (!std::isnan(parsed)) return false;  // a "nan:" that names a number is not ours
    value = parsed;
    return true;
  }
  if (text.empty()) return false;
  float parsed = 0.0f;
  auto [end, ec] =
      std::from_chars(text.data(), text.data() + text.size(), parsed, std::chars_format::general);
  if (ec != std::errc() || end != text.data() + text.size()) return false;
  value = parsed;
  return true;
}

bool StoreFormat::parseInt(std::string_view text, int32_t& value) {
  if (text.empty()) return false;
  int32_t parsed = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), parsed);
  if (ec != std::errc() || end != text.data() + text.size()) return false;
  value = parsed;
  return true;
}

std::string StoreFormat::encode(const StoreEntries& entries) {
  std::string out;
  out.reserve(32 + entries.size() * 32);
  out += kMagic;
  out += ' ';
  out += std::to_string(kVersion);
  out += '\n';
  for (const auto& [key, value] : entries) {
    if (const int32_t* i = std::get_if<int32_t>(&value)) {
      out += "i ";
      out += quoteKey(key);
      out += ' ';
      out += std::to_string(*i);
    } else {
      out += "f ";
      out += quoteKey(key);
      out += ' ';
      out += formatFloat(std::get<float>(value));
    }
    out += '\n';
  }
  out += kEndMarker;
  out += ' ';
  out += std::to_string(entries.size());
  out += '\n';
  return out;
}

bool StoreFormat::decode(std::string_view text, StoreEntries& entries, std::string& error) {
  entries.clear();
  auto fail = [&](std::string reason) {
    entries.clear();
    error = std::move(reason);
    return false;
  };
  if (text.empty()) return fail("the file is empty");

  size_t lineNumber = 0;
  bool ended = false;
  while (!text.empty()) {
    ++lineNumber;
    size_t newline = text.find('\n');
    if (newline == std::string_view::npos) return fail(lineError(lineNumber, "cut short"));
    std::string_view line = text.substr(0, newline);
    text.remove_prefix(newline + 1);

    if (ended) return fail(lineError(lineNumber, "text after the end line"));
    if (lineNumber == 1) {
      if (!line.starts_with(kMagic) || line.size() < kMagic.size() + 2 ||
          line[kMagic.size()] != ' ') {
        return fail("not a key-value store file");
      }
      uint64_t version = 0;
      if (!parseCount(line.substr(kMagic.size() + 1), version)) {
        return fail("not a key-value store file");
      }
      if (version != kVersion) return fail("unsupported version " + std::to_string(version));
      continue;
    }
    if (line.starts_with(kEndMarker) && line.size() > kEndMarker.size() &&
        line[kEndMarker.size()] == ' ') {
      uint64_t count = 0;
      if (!parseCount(line.substr(kEndMarker.size() + 1), count)) {
        return fail(lineError(lineNumber, "bad end line"));
      }
      if (count != entries.size()) {
        return fail(lineError(lineNumber, "the end line counts " + std::to_string(count) +
                                              " entries but the file holds " +
                                              std::to_string(entries.size())));
      }
      ended = true;
      continue;
    }

    std::string key;
    StoreValue value;
    if (const char* why = parseEntry(line, key, value)) return fail(lineError(lineNumber, why));
    if (!entries.emplace(std::move(key), value).second) {
      return fail(lineError(lineNumber, "key appears twice"));
    }
  }
  if (lineNumber == 0 || !ended) return fail("cut short: no end line");
  return true;
}

}  // namespace engine
