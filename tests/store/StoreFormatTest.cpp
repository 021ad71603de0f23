/*
 * Exercises the text form of a key-value store in both directions. Entries are encoded and decoded
 * again to prove nothing is lost, one encoding is compared byte for byte with a hand-built text,
 * and literal texts in the older version 1 layout go straight to the decoder. Damaged texts must
 * be refused with an emptied result and a one-line error. Tests that expect success share one
 * helper, which reports the decoder's own message when it fails.
 */
#include "engine/store/StoreFormat.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

using engine::StoreEntries;
using engine::StoreFormat;

namespace {

// Floats are compared by bits because == cannot tell 0.0f from -0.0f and calls a NaN unequal even
// to itself.
uint32_t bitsOf(float value) {
  return std::bit_cast<uint32_t>(value);
}

// EXPECT does not stop the test, so after a failed decode the caller still goes on with whatever
// entries were left; the error text is printed to explain the later mismatches.
StoreEntries decodeOk(const std::string& text) {
  StoreEntries entries;
  std::string error;
  EXPECT_TRUE(StoreFormat::decode(text, entries, error)) << error;
  return entries;
}

}  // namespace

TEST(StoreFormat, OddKeysSurviveEncodeDecode) {
  // The nul key needs its explicit length of 8 (3 + 1 + 4 bytes); built from the bare literal it
  // would end at "nul". Keys such as "end 0" imitate the format's own lines, so they would confuse
  // a decoder that ignored the quotes.
  const std::string keys[] = {
      "",
      "plain",
      "with space",
      "quote\"inside\"",
      "back\\slash\\",
      "\\\"",
      "line\nbreak\r\n",
      "tab\there",
      "a=b",
      "i \"fake\" 1",
      "end 0",
      "caf\xc3\xa9 \xe2\x98\x85 \xf0\x9f\x8f\x8d",  // UTF-8
      std::string("nul\0byte", 8),
      "\x01\x1f\x7f",
      "\xff\xfe not UTF-8",
  };
  StoreEntries entries;
  int32_t n = 0;
  // Numbering the keys gives each a different value, so two keys swapped on the way back would
  // break the final comparison.
  for (const auto& key : keys) entries.emplace(key, n++);
  std::string text = StoreFormat::encode(entries);

  // Every entry stays on one line: header + entries + end line.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), static_cast<long>(std::size(keys)) + 2);
  EXPECT_EQ(decodeOk(text), entries);
}

TEST(StoreFormat, WritesTheDocumentedLayout) {
  // "b" is given first but expected last: the text lists entries in key order, not in the order
  // they were added.
  StoreEntries entries{{"b", 0.5f}, {"a \"q\"", int32_t{-7}}};
  const std::string body =
      "kvstore 2 2\n"
      "i \"a \\\"q\\\"\" -7\n"
      "f \"b\" 0.5\n";
  // The checksum is 64-bit FNV-1a of every byte before the end line, in 16 hex digits.
  uint64_t hash = 14695981039346656037ull;
  // The unsigned char keeps bytes from 0x80 up from being sign-extended into the high bits of the
  // hash. The xor must come before the multiplication, which wraps modulo 2^64.
  for (unsigned char c : body) hash = (hash ^ c) * 1099511628211ull;
  // 16 hex digits plus the terminating nul.
  char hex[17];
  std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash));
  EXPECT_EQ(StoreFormat::encode(entries), body + "end 2 " + hex + "\n");
}

TEST(StoreFormat, StillReadsVersionOneFiles) {
  // Version 1 has no count in its header and no checksum on its end line, only the number of
  // entries.
  EXPECT_EQ(decodeOk("kvstore 1\ni \"iTotalMoney\" 12345\nend 1\n"),
            (StoreEntries{{"iTotalMoney", int32_t{12345}}}));
  EXPECT_EQ(decodeOk("kvstore 1\nend 0\n"), StoreEntries{});
}

TEST(StoreFormat, IntsAndFloatsRoundTripBitExactly) {
  // Exponent bits all set, quiet bit 0x00400000 clear and 0x123 in the low bits: a decoder that
  // returned just any NaN would lose this pattern.
  const float nanWithPayload = std::bit_cast<float>(uint32_t{0x7fa00123});
  const float negativeNan = std::bit_cast<float>(uint32_t{0xffc00000});
  const float floats[] = {0.0f,
                          -0.0f,
                          0.1f,
                          1.0f / 3.0f,
                          -123456.789f,
                          std::numeric_limits<float>::min(),
                          std::numeric_limits<float>::denorm_min(),
                          -std::numeric_limits<float>::denorm_min(),
                          std::numeric_limits<float>::max(),
                          std::numeric_limits<float>::lowest(),
                          std::numeric_limits<float>::infinity(),
                          -std::numeric_limits<float>::infinity(),
                          std::numeric_limits<float>::quiet_NaN(),
                          nanWithPayload,
                          negativeNan};
  const int32_t ints[] = {0, 1, -1, std::numeric_limits<int32_t>::max(),
                          std::numeric_limits<int32_t>::min()};
  // Appending (not "f" + to_string) keeps g++ 12 from a false -Wrestrict alarm.
  auto key = [](char kind, size_t i) {
    std::string k(1, kind);
    k += std::to_string(i);
    return k;
  };
  StoreEntries entries;
  // The kind letter keeps the two series apart: float 0 is stored under "f0" and int 0 under "i0".
  for (size_t i = 0; i < std::size(floats); ++i) entries.emplace(key('f', i), floats[i]);
  for (size_t i = 0; i < std::size(ints); ++i) entries.emplace(key('i', i), ints[i]);

  StoreEntries back = decodeOk(StoreFormat::encode(entries));
  ASSERT_EQ(back.size(), entries.size());
  for (size_t i = 0; i < std::size(floats); ++i) {
    const auto& value = back.at(key('f', i));
    // Checked first because std::get throws on the wrong alternative; it also catches a whole
    // number such as 0.0f coming back as an int.
    ASSERT_TRUE(std::holds_alternative<float>(value)) << i;
    EXPECT_EQ(bitsOf(std::get<float>(value)), bitsOf(floats[i])) << "float #" << i;
  }
  for (size_t i = 0; i < std::size(ints); ++i) {
    // Comparing whole variants checks the type too: a float 1 is not equal to an int32_t 1.
    EXPECT_EQ(back.at(key('i', i)), engine::StoreValue(ints[i]));
  }
}

TEST(StoreFormat, RejectsDamagedText) {
  struct Case {
    const char* name;
    std::string text;
  };
  // Most cases are a small well-formed text with one fault. 2147483648 is one above the int32_t
  // maximum, 1e60 lies beyond the largest float (about 3.4e38), and 3f800000 is the bit pattern of
  // 1.0f, so it cannot follow "nan:". The duplicate key comes with a matching count of 2, so the
  // count cannot be what gets it refused.
  const Case cases[] = {
      {"empty", ""},
      {"garbage", "\x89PNG\r\n\x1a\n binary junk"},
      {"wrong magic", "kvstorex 1\nend 0\n"},
      {"no version", "kvstore\nend 0\n"},
      {"newer version", "kvstore 3\nend 0\n"},
      {"version 2 without its count", "kvstore 2\nend 0 1b0a3942f22a78cf\n"},
      {"version 2 without its checksum", "kvstore 2 0\nend 0\n"},
      {"version 2 with a wrong checksum", "kvstore 2 0\nend 0 1b0a3942f22a78ce\n"},
      {"version 2 header and end line disagree", "kvstore 2 1\nend 0 0000000000000000\n"},
      {"version 1 with a checksum", "kvstore 1\nend 0 1b0a3942f22a78cf\n"},
      {"header only", "kvstore 1\n"},
      {"cut inside an entry", "kvstore 1\ni \"a\" 1"},
      {"cut before the end line", "kvstore 1\ni \"a\" 1\n"},
      {"end line without newline", "kvstore 1\ni \"a\" 1\nend 1"},
      {"count too small", "kvstore 1\ni \"a\" 1\ni \"b\" 2\nend 1\n"},
      {"count too large", "kvstore 1\ni \"a\" 1\nend 2\n"},
      {"text after the end", "kvstore 1\nend 0\ni \"a\" 1\n"},
      {"unknown type marker", "kvstore 1\ns \"a\" hello\nend 1\n"},
      {"type marker glued to key", "kvstore 1\ni\"a\" 1\nend 1\n"},
      {"unquoted key", "kvstore 1\ni a 1\nend 1\n"},
      {"unterminated key", "kvstore 1\ni \"a 1\nend 1\n"},
      {"bad escape", "kvstore 1\ni \"a\\q\" 1\nend 1\n"},
      {"short hex escape", "kvstore 1\ni \"a\\x4\" 1\nend 1\n"},
      {"raw control byte in key", "kvstore 1\ni \"a\tb\" 1\nend 1\n"},
      {"float under int marker", "kvstore 1\ni \"a\" 1.5\nend 1\n"},
      {"int out of range", "kvstore 1\ni \"a\" 2147483648\nend 1\n"},
      {"float out of range", "kvstore 1\nf \"a\" 1e60\nend 1\n"},
      {"text as float", "kvstore 1\nf \"a\" fast\nend 1\n"},
      {"nan naming a number", "kvstore 1\nf \"a\" nan:3f800000\nend 1\n"},
      {"missing value", "kvstore 1\ni \"a\"\nend 1\n"},
      {"trailing space", "kvstore 1\ni \"a\" 1 \nend 1\n"},
      {"duplicate key", "kvstore 1\ni \"a\" 1\nf \"a\" 2\nend 2\n"},
      {"windows line ends", "kvstore 1\r\ni \"a\" 1\r\nend 1\r\n"},
  };
  for (const auto& c : cases) {
    // Starting with an entry shows that a failed decode clears its output instead of leaving old
    // data, even when the text is empty.
    StoreEntries entries{{"stale", int32_t{1}}};
    std::string error;
    EXPECT_FALSE(StoreFormat::decode(c.text, entries, error)) << c.name;
    EXPECT_TRUE(entries.empty()) << c.name;
    EXPECT_FALSE(error.empty()) << c.name;
    EXPECT_EQ(error.find('\n'), std::string::npos) << c.name;
  }
}

TEST(StoreFormat, ReadsHandWrittenSpecialFloats) {
  StoreEntries entries = decodeOk("kvstore 1\nf \"a\" inf\nf \"b\" -inf\nf \"c\" nan\nend 3\n");
  EXPECT_EQ(std::get<float>(entries.at("a")), std::numeric_limits<float>::infinity());
  EXPECT_EQ(std::get<float>(entries.at("b")), -std::numeric_limits<float>::infinity());
  // Only NaN-ness is checked, since a plain "nan" names no particular bits.
  EXPECT_TRUE(std::isnan(std::get<float>(entries.at("c"))));
}
