#pragma once
// The game's saved key-value store: 32-bit integers and floats by text key, kept in one file
// under the data folder (DataPaths.h) and surviving restarts. world.system<KeyValueStore>() gives
// the game's store; tests may also use it as a plain object.
//
// The store owns an in-memory copy of every entry. Reads and writes work on that copy; only
// flush() writes the file, atomically and durably (DurableFile), so a crash at any instant leaves
// either the previous or the new content. A file that cannot be read is never overwritten: it is
// moved aside under a new name with a one-line warning and the store starts empty, which makes
// the game fall back to its defaults. The text format is described in StoreFormat.h.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>

#include "engine/core/System.h"
#include "engine/store/StoreFormat.h"

namespace engine {

class KeyValueStore : public System {
 public:
  // Name of the store's file inside dataDirectory().
  static constexpr const char* kFileName = "progress.store";
  // Anything larger is not a store of ours; reading it would only waste memory.
  static constexpr size_t kMaxFileBytes = 64u << 20;

  KeyValueStore() = default;
  KeyValueStore(const KeyValueStore&) = delete;
  KeyValueStore& operator=(const KeyValueStore&) = delete;

  // Loads from <dataDirectory()>/progress.store on first use unless open() chose another file.
  // open() switches to `file` and loads it, dropping unflushed changes to the previous file.
  // A missing file is an empty store. False (and a warning) when the file was unreadable and
  // kept aside.
  bool open(const std::filesystem::path& file);
  const std::filesystem::path& file() const;

  bool hasKey(std::string_view key) const;
  // A missing key, or one holding the other type, gives the fallback: values never convert.
  int32_t getInt(std::string_view key, int32_t fallback = 0) const;
  float getFloat(std::string_view key, float fallback = 0.0f) const;
  // Writing a key replaces its value and its type.
  void setInt(std::string_view key, int32_t value);
  void setFloat(std::string_view key, float value);
  void deleteKey(std::string_view key);
  void deleteAll();  // erases every key in memory and, at the next flush, on disk
  // Atomic and durable; false with a one-line warning on failure (disk full, read-only). A
  // failed flush keeps the changes in memory, and the next flush tries again. Without changes
  // since the last load or flush nothing is written.
  bool flush();

 private:
  void ensureLoaded() const;
  bool load(const std::filesystem::path& file) const;
  void set(std::string_view key, StoreValue value);

  // Loading is lazy so that const reads can trigger it; these are the store's cache of the file.
  mutable bool loaded_ = false;
  mutable std::filesystem::path file_;
  mutable StoreEntries entries_;
  // Changes not yet flushed.
  mutable bool dirty_ = false;
  // The file on disk is unreadable but could not be moved aside yet: flush() must not write
  // over it until it has been.
  mutable bool keepAsidePending_ = false;
};

}  // namespace engine
