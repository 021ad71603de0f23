#pragma once
// The text form of the saved key-value store, kept apart from the file handling so it can be
// checked on its own. Stateless: the store owns the entries, this class only converts them.
//
// The file reads, one line each, ending in '\n':
//   kvstore 1                 header: format name and version
//   i "key" -42               32-bit integer entry
//   f "key" 0.1               float entry, shortest text that reads back to the same bits
//   end 2                     number of entries; a file without it was cut short
// Entries are sorted by key bytes and each key appears once. Keys are quoted; inside the quotes
// backslash, quote, newline, carriage return and tab are written \\ \" \n \r \t, other control
// bytes as \xHH, and every other byte (UTF-8 included) as itself. Floats are written with
// std::to_chars (never the C locale's decimal comma); "inf" and "-inf" stand for infinities and a
// NaN is written "nan:" followed by its 8 hex digit bit pattern so that it too reads back exactly.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

using StoreValue = std::variant<int32_t, float>;
using StoreEntries = std::map<std::string, StoreValue, std::less<>>;

class StoreFormat {
 public:
  static constexpr int kVersion = 1;

  static std::string encode(const StoreEntries& entries);
  // Fills `entries` from a whole file. On any fault (bad header, unknown version, bad line,
  // duplicate key, missing or wrong end line, bytes after it) returns false, leaves `entries`
  // empty and puts a short reason naming the line in `error`.
  static bool decode(std::string_view text, StoreEntries& entries, std::string& error);
  // For a file that decode() refused: fills `entries` with every entry line that still reads
  // (the first of a key that appears twice) and returns the number of other lines that are not
  // the header or the end line and could not be read.
  static int recover(std::string_view text, StoreEntries& entries);

  static std::string quoteKey(std::string_view key);
  // Reads a quoted key from the front of `text`; on success `text` is advanced past the closing
  // quote.
  static bool unquoteKey(std::string_view& text, std::string& key);
  static std::string formatFloat(float value);
  static bool parseFloat(std::string_view text, float& value);
  static bool parseInt(std::string_view text, int32_t& value);

 private:
  static const char* parseEntry(std::string_view line, std::string& key, StoreValue& value);
};

}  // namespace engine
