/*
 * Builds the quoted text in one pass over the bytes; the style matters only for control bytes that
 * have no short escape.
 */
#include "engine/core/QuotedText.h"

namespace engine {
namespace {

constexpr char kHex[] = "0123456789abcdef";

void appendHexByte(std::string& out, unsigned char c) {
  out += kHex[c >> 4];
  out += kHex[c & 0xf];
}

}  // namespace

std::string quoted(std::string_view text, ControlBytes style) {
  std::string out;
  out.reserve(text.size() + 2);
  out += '"';
  for (char ch : text) {
    // Where char is signed, UTF-8 bytes are negative and would pass the c < 0x20 tests below.
    const auto c = static_cast<unsigned char>(ch);
    switch (ch) {
      case '\\':
        out += "\\\\";
        break;
      case '"':
        out += "\\\"";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        if (c < 0x20 && style == ControlBytes::Json) {
          out += "\\u00";
          appendHexByte(out, c);
        } else if ((c < 0x20 || c == 0x7f) && style == ControlBytes::Hex) {
          out += "\\x";
          appendHexByte(out, c);
        } else {
          out += ch;
        }
    }
  }
  out += '"';
  return out;
}

}  // namespace engine
