// The one quoting rule of the store's keys and the headless driver's JSON.
#include "engine/core/QuotedText.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/store/StoreFormat.h"

namespace {

using engine::ControlBytes;
using engine::quoted;

TEST(QuotedText, EscapesTheSameBytesInBothStylesAndControlBytesEachItsOwnWay) {
  struct Case {
    std::string text;
    std::string json;
    std::string hex;
  };
  const Case cases[] = {
      {"", R"("")", R"("")"},
      {"level.3.stars", R"("level.3.stars")", R"("level.3.stars")"},
      {"say \"hi\"", R"("say \"hi\"")", R"("say \"hi\"")"},
      {"back\\slash", R"("back\\slash")", R"("back\\slash")"},
      {"a\nb\rc\td", R"("a\nb\rc\td")", R"("a\nb\rc\td")"},
      {std::string("\0", 1), R"("\u0000")", R"("\x00")"},
      {"\x01\x1f", R"("\u0001\u001f")", R"("\x01\x1f")"},
      {"\x7f", "\"\x7f\"", R"("\x7f")"},  // DEL is a control byte only to the store
      {"\x20~", R"(" ~")", R"(" ~")"},
      {"gar\xc3\xa7on \xff", "\"gar\xc3\xa7on \xff\"", "\"gar\xc3\xa7on \xff\""},  // as itself
  };
  for (const Case& c : cases) {
    EXPECT_EQ(quoted(c.text, ControlBytes::Json), c.json) << c.json;
    EXPECT_EQ(quoted(c.text, ControlBytes::Hex), c.hex) << c.hex;
  }
}

TEST(QuotedText, EveryByteReadsBackFromTheStoresQuotes) {
  std::string all;
  // The counter is an int because an 8-bit type could not reach 256 and the loop would never end.
  for (int c = 0; c < 256; ++c) all += static_cast<char>(c);
  const std::string written = quoted(all, ControlBytes::Hex);
  std::string_view text = written;
  std::string back;
  ASSERT_TRUE(engine::StoreFormat::unquoteKey(text, back));
  EXPECT_EQ(back, all);
  // unquoteKey advances the view past what it reads, so an empty rest shows that the closing quote
  // was consumed too.
  EXPECT_TRUE(text.empty());
}

}  // namespace
