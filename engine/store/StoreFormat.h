#pragma once
// The text form of the saved key-value store, kept apart from the file handling so it can be
// checked on its own. Stateless: the store owns the entries, this class only converts them.
//
// The file reads, one line each, ending in '\n':
//   kvstore 2 2               header: format name, version and number of entries
//   i "key" -42               32-bit integer entry
//   f "key" 0.1               float entry, shortest text that reads back to the same bits
//   end 2 9f0c2a61d3b4e587    number of entries and the 64-bit FNV-1a checksum of every byte
//                             before this line; a file without it was cut short
// Version 1 files (header "kvstore 1", end line "end 2", no checksum) are still read; they are
// written as version 2 at the next save.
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
  static constexpr int kVersion = 2;

  // What recover() could make of a file that decode() refused.
  struct Salvage {
    // Lines that are neither the header nor the end line and could not be read, a last line cut
    // before its newline included.
    int lostLines = 0;
    // How many entries the file says it holds (header or end line), or -1 when it does not say.
    int declaredEntries = -1;
    // The file stops before its end line.
    bool cutShort = false;
    // Its lines may be believed one by one: a version 1 file (which has no checksum) or a
    // version 2 file that is only cut short. A file whose checksum fails, or with a line that
    // does not read, may hold changed values in lines that still read.
    bool trusted = true;
  };

  static std::string encode(const StoreEntries& entries);
  // Fills `entries` from a whole file. On any fault (bad header, unknown version, bad line,
  // duplicate key, missing or wrong end line, bytes after it) returns false, leaves `entries`
  // empty and puts a short reason naming the line in `error`.
  static bool decode(std::string_view text, StoreEntries& entries, std::string& error);
  // For a file that decode() refused: fills `entries` with every complete entry line that still
  // reads (the first of a key that appears twice; a line ending in "\r\n" reads as if it ended
  // in "\n") and says how far the rest can be believed.
  static Salvage recover(std::string_view text, StoreEntries& entries);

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
