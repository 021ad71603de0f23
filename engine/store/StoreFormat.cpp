/*
 * Converts the key-value map to text and back, with a strict reader and a lenient one. encode
 * builds the whole text in memory and hashes what it has built before adding the end line. decode
 * walks the same lines and gives up at the first fault, while recover walks on, counts what it
 * could not read and judges whether the rest can be believed. Both readers share the header, entry
 * and end line parsers, so a change to the written form has to be made in encode and in those
 * parsers together. No state is kept between calls.
 */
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

// Returns -1 for anything that is not a hex digit, so callers test the sign before using the
// result.
int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The unsigned parameter matters: where plain char is signed, UTF-8 bytes from 0x80 up would be
// negative and count as control bytes.
bool isControl(unsigned char c) {
  return c < 0x20 || c == 0x7f;
}

// Whole-token unsigned decimal (entry counts, versions).
bool parseCount(std::string_view text, uint64_t& value) {
  // from_chars stops quietly at the first character it cannot use, so the end check below is what
  // refuses "2x". A number too big for 64 bits is refused through ec.
  if (text.empty() || text.front() < '0' || text.front() > '9') return false;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc() && end == text.data() + text.size();
}

// 64-bit FNV-1a: xor the byte in first, then multiply; the product wraps modulo 2^64 by design.
// The loop variable is unsigned so that bytes from 0x80 up are not sign-extended into the high
// bits of the hash.
uint64_t fnv1a(std::string_view bytes) {
  uint64_t hash = 14695981039346656037ull;
  for (unsigned char c : bytes) {
    hash ^= c;
    hash *= 1099511628211ull;
  }
  return hash;
}

// Fills the digits from the right, lowest four bits first, and keeps leading zeros because
// parseEndLine insists on 16 digits: 0x1f becomes "000000000000001f".
std::string checksumText(uint64_t checksum) {
  std::string out(16, '0');
  for (int i = 15; i >= 0; --i, checksum >>= 4) out[static_cast<size_t>(i)] = kHex[checksum & 0xf];
  return out;
}

// "kvstore 1" or "kvstore 2 <entries>"; any other version is read too so that it can be named.
struct Header {
  int version = 0;
  int entries = -1;
};

bool parseHeader(std::string_view line, Header& header) {
  // The shortest header is the magic, a space and one digit: "kvstore 1" is 7 + 2 = 9 characters.
  if (!line.starts_with(kMagic) || line.size() < kMagic.size() + 2 || line[kMagic.size()] != ' ')
    return false;
  std::string_view rest = line.substr(kMagic.size() + 1);
  const size_t space = rest.find(' ');
  uint64_t version = 0;
  // With no second space the substr takes all of the rest. The limit of 1000 keeps the cast to int
  // in range.
  if (!parseCount(rest.substr(0, space), version) || version > 1000) return false;
  header.version = static_cast<int>(version);
  header.entries = -1;
  // Version 2 must carry an entry count and no other version may: "kvstore 3" passes and leaves
  // entries at -1, "kvstore 2" and "kvstore 3 5" do not.
  if (space == std::string_view::npos) return version != 2;
  uint64_t entries = 0;
  if (version != 2 || !parseCount(rest.substr(space + 1), entries) || entries > 1u << 30)
    return false;
  header.entries = static_cast<int>(entries);
  return true;
}

// "end <entries>" in version 1, "end <entries> <checksum>" in version 2.
struct EndLine {
  int entries = 0;
  uint64_t checksum = 0;
};

// On failure endLine may already hold the count, so it is of use only after true. Any version but
// 1 needs the checksum, including the 0 that recover passes when it found no header.
bool parseEndLine(std::string_view line, int version, EndLine& endLine) {
  if (!line.starts_with(kEndMarker) || line.size() <= kEndMarker.size() ||
      line[kEndMarker.size()] != ' ')
    return false;
  std::string_view rest = line.substr(kEndMarker.size() + 1);
  const size_t space = rest.find(' ');
  uint64_t count = 0;
  if (!parseCount(rest.substr(0, space), count) || count > 1u << 30) return false;
  endLine.entries = static_cast<int>(count);
  if (version == 1) return space == std::string_view::npos;
  if (space == std::string_view::npos) return false;
  std::string_view digits = rest.substr(space + 1);
  // Exactly 16 digits fill 64 bits, so the shifts below push nothing out.
  if (digits.size() != 16) return false;
  uint64_t checksum = 0;
  for (char c : digits) {
    // Lower case only, as written: any change to the line is damage.
    const int digit = c >= 'A' && c <= 'F' ? -1 : hexDigit(c);
    if (digit < 0) return false;
    checksum = checksum << 4 | static_cast<uint64_t>(digit);
  }
  endLine.checksum = checksum;
  return true;
}

std::string lineError(size_t lineNumber, std::string_view what) {
  return "line " + std::to_string(lineNumber) + ": " + std::string(what);
}

}  // namespace

// One entry line; nullptr when it reads, otherwise what is wrong with it.
const char* StoreFormat::parseEntry(std::string_view line, std::string& key, StoreValue& value) {
  // The length test comes first because line[1] is read right after it.
  if (line.size() < 2 || line[1] != ' ' || (line[0] != 'i' && line[0] != 'f')) {
    return "unknown entry type";
  }
  char type = line[0];
  std::string_view rest = line.substr(2);
  // unquoteKey advances rest past the closing quote: for i "key" -42 it leaves " -42", and the
  // checks below want that space and at least one character after it.
  if (!unquoteKey(rest, key)) return "bad key";
  if (rest.size() < 2 || rest.front() != ' ') return "no value";
  rest.remove_prefix(1);
  if (type == 'i') {
    int32_t i = 0;
    if (!parseInt(rest, i)) return "bad integer value";
    // The type assigned picks the variant's alternative, and encode later derives the 'i' or 'f'
    // from it, so an integer must not pass through a float here.
    value = i;
  } else {
    float f = 0.0f;
    if (!parseFloat(rest, f)) return "bad float value";
    value = f;
  }
  return nullptr;
}

StoreFormat::Salvage StoreFormat::recover(std::string_view text, StoreEntries& entries) {
  entries.clear();
  Salvage salvage;
  // Kept whole because text shrinks line by line; the difference in size gives each line's offset
  // for the checksum.
  const std::string_view whole = text;
  int version = 0;
  bool first = true;
  bool ended = false;
  bool checksumHolds = false;
  while (!text.empty()) {
    const size_t lineStart = whole.size() - text.size();
    const size_t newline = text.find('\n');
    if (newline == std::string_view::npos) {
      // Cut before its newline: even a line that reads may have lost the end of its number.
      salvage.cutShort = true;
      ++salvage.lostLines;
      break;
    }
    std::string_view line = text.substr(0, newline);
    text.remove_prefix(newline + 1);
    if (line.ends_with('\r')) line.remove_suffix(1);
    // A first line that is not a header is not dropped: it falls through and may still read as an
    // entry, otherwise it counts as lost. version then stays 0, which ends as not trusted.
    if (first) {
      first = false;
      Header header;
      if (parseHeader(line, header)) {
        version = header.version;
        salvage.declaredEntries = header.entries;
        continue;
      }
    }
    std::string key;
    StoreValue value;
    if (parseEntry(line, key, value) == nullptr) {
      // emplace keeps the entry already there, so a repeated key counts as a lost line and costs a
      // version 2 file its trust.
      if (!entries.emplace(std::move(key), value).second) ++salvage.lostLines;
      continue;
    }
    EndLine endLine;
    if (parseEndLine(line, version, endLine)) {
      ended = true;
      // The header's count wins; the end line's is used when the header gave none, as in version
      // 1.
      if (salvage.declaredEntries < 0) salvage.declaredEntries = endLine.entries;
      // Hashes the raw bytes before the end line, so a '\r' stripped for reading still counts and
      // a file converted to "\r\n" does not match.
      checksumHolds = endLine.checksum == fnv1a(whole.substr(0, lineStart));
      continue;
    }
    if (!line.empty()) ++salvage.lostLines;
  }
  if (!ended) salvage.cutShort = true;
  // Only a cut that left whole lines intact can be believed line by line in a checksummed file.
  const int cutLine = salvage.cutShort && !whole.ends_with('\n') ? 1 : 0;
  if (version != 1) {
    // The one lost line allowed is the partial last one. A version 2 file cut in mid-line has
    // lostLines 1 and cutLine 1 and is trusted; one more unreadable line makes it 2 against 1. If
    // the end line was seen and loose text follows it, cutShort and ended are both set and trust
    // is refused. Version 1 skips this test and keeps the default of true.
    salvage.trusted = version == kVersion && salvage.lostLines == cutLine &&
                      (salvage.cutShort ? !ended : checksumHolds);
  }
  return salvage;
}

// The escapes written here must be ones unquoteKey accepts. A raw newline in a key would split its
// entry, since the readers cut the text into lines before looking at quotes.
std::string StoreFormat::quoteKey(std::string_view key) {
  return quoted(key, ControlBytes::Hex);
}

// On false, text is left where it was but key may hold the part read so far.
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
    // A raw control byte is refused because keys carry those as escapes.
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
        // Needs both digits: \x41 gives 4 * 16 + 1 = 65, 'A'. The extra step of 2 here and the
        // common one below skip all four characters.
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
    // The bits are written out because to_chars would not keep the NaN's payload. The digits go
    // highest first: 0x7fc00000 becomes "nan:7fc00000".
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

// value is written only on success. Numbers must use the whole text, and one beyond the range of a
// float, such as "1e99", is refused.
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
    // For example "nan:3f800000" holds the bits of 1.0 and is refused, so a number has no second
    // spelling.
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

// Values outside 32 bits fail rather than wrap: "2147483648" is refused, "-2147483648" reads.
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
  out += ' ';
  out += std::to_string(entries.size());
  out += '\n';
  // The map iterates in key order, so equal maps give identical text.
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
  // Taken before the end line is begun, so it covers the header and each entry with its newline.
  // decode hashes the same range, up to the start of its end line.
  const uint64_t checksum = fnv1a(out);
  out += kEndMarker;
  out += ' ';
  out += std::to_string(entries.size());
  out += ' ';
  out += checksumText(checksum);
  out += '\n';
  return out;
}

bool StoreFormat::decode(std::string_view text, StoreEntries& entries, std::string& error) {
  entries.clear();
  // Every failure goes through here, so a caller sees no half-filled map. error is left untouched
  // on success.
  auto fail = [&](std::string reason) {
    entries.clear();
    error = std::move(reason);
    return false;
  };
  if (text.empty()) return fail("the file is empty");

  const std::string_view whole = text;
  size_t lineNumber = 0;
  bool ended = false;
  Header header;
  while (!text.empty()) {
    ++lineNumber;
    const size_t lineStart = whole.size() - text.size();
    size_t newline = text.find('\n');
    // An end line without its newline fails here too, even if complete.
    if (newline == std::string_view::npos) return fail(lineError(lineNumber, "cut short"));
    std::string_view line = text.substr(0, newline);
    text.remove_prefix(newline + 1);

    if (ended) return fail(lineError(lineNumber, "text after the end line"));
    if (lineNumber == 1) {
      // No '\r' is stripped in this reader, so "kvstore 2 2\r" fails as a header; recover is the
      // one that accepts such lines.
      if (!parseHeader(line, header)) return fail("not a key-value store file");
      if (header.version != 1 && header.version != kVersion) {
        return fail("unsupported version " + std::to_string(header.version));
      }
      continue;
    }
    // Tested before the entry parser; the two cannot clash, as entries begin with "i " or "f ".
    if (line.starts_with(kEndMarker) && line.size() > kEndMarker.size() &&
        line[kEndMarker.size()] == ' ') {
      EndLine endLine;
      if (!parseEndLine(line, header.version, endLine)) {
        return fail(lineError(lineNumber, "bad end line"));
      }
      const size_t count = static_cast<size_t>(endLine.entries);
      // entries.size() equals the number of entry lines because a repeated key has already failed.
      // A version 1 header leaves entries at -1, which skips the second comparison.
      if (count != entries.size() ||
          (header.entries >= 0 && static_cast<size_t>(header.entries) != count)) {
        return fail(lineError(lineNumber, "the end line counts " + std::to_string(count) +
                                              " entries but the file holds " +
                                              std::to_string(entries.size())));
      }
      if (header.version != 1 && endLine.checksum != fnv1a(whole.substr(0, lineStart))) {
        return fail(lineError(lineNumber, "the checksum does not match: the file is damaged"));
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
