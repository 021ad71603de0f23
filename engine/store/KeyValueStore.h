#pragma once
// The game's saved key-value store: 32-bit integers and floats by text key, kept in one file
// under the data folder (DataPaths.h) and surviving restarts. world.system<KeyValueStore>() gives
// the game's store; tests may also use it as a plain object.
//
// The store owns an in-memory copy of every entry. Reads and writes work on that copy; only
// flush() writes the file, atomically and durably (DurableFile), so a crash at any instant leaves
// either the previous or the new content. Every flush first keeps the content it replaces as
// "<file>.previous", the last save that was known to be good.
//
// A damaged file is never lost: its bytes are first copied aside under a new name with a
// one-line warning, then the recovered values take its place at once (atomically), so a kill at
// any moment leaves a save that reads. Entries that still read are kept and entries it lost are
// taken from the previous save; a file whose checksum fails is not believed line by line and
// the previous save takes its place. A missing file with a previous save beside it is restored
// from that. Nothing that is not a regular file (a folder, a device, a link to one) is ever
// renamed, replaced or saved over, and neither is a file this user may not read: the game runs
// on the previous save or its defaults. What happened is kept in loadProblem() so that the game
// can tell the player once; the same goes for a save that fails (takeSaveNotice). The text
// format is described in StoreFormat.h.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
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

  // Suffix of the previous good save kept beside the file.
  static constexpr const char* kPreviousSuffix = ".previous";

  // What the last load found wrong with the file.
  struct LoadProblem {
    enum class Kind {
      None,          // read as it is (or there was nothing yet)
      Damaged,       // some or all of it could not be read; it was moved aside
      NoPermission,  // this user may not read it; left alone, never saved over
      Unreadable,    // too large, or a read error; moved aside
      NotAFile,      // a folder, a device, a link to one...: left as it is, never saved over
      Missing,       // gone, but the previous save was there and took its place
    };
    Kind kind = Kind::None;
    int keptEntries = 0;                // entries the game goes on with
    int lostLines = 0;                  // lines of a damaged file that could not be read
    int lostEntries = 0;                // entries of a damaged file that could not be read
    bool lostUnknown = false;           // cut short without saying how many entries it had: more
                                        // than lostEntries may have been lost
    bool usedPrevious = false;          // some entries came from the previous save
    bool restoredFromPrevious = false;  // the previous save was used instead of the file
    bool unchecked = false;  // its checksum failed and there was no previous save: what was read
                             // was kept, but may not be what was saved
    std::string reason;      // the technical cause, as logged
    std::filesystem::path keptAs;  // where a damaged file was moved
  };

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

  // Everything in memory, saved or not, to be put back later as it was (a replay plays the game
  // on the store and must leave no trace of it, nor lose what is not saved yet).
  struct Snapshot {
    StoreEntries entries;
    bool unsaved = false;
  };
  Snapshot snapshot() const;
  void restore(Snapshot snapshot);

  const LoadProblem& loadProblem() const;
  // Puts one of the notices' English sentences into the player's language (a sentence with a
  // blank, "{1}", keeps it); without one the notices are in English.
  using Translate = std::function<std::string(std::string_view)>;
  // One or two sentences for the player about a problem with the saved progress, the first time
  // it is asked for after a load; nothing when the load went well or it was already taken.
  std::optional<std::string> takeLoadNotice(const Translate& translate = {});

  // Whether the last flush that had something to write failed, and why (one line for the log).
  bool saveFailing() const { return saveFailing_; }
  const std::string& saveError() const { return saveError_; }
  // One sentence for the player the first time saving fails (again after a save that worked);
  // nothing otherwise.
  std::optional<std::string> takeSaveNotice(const Translate& translate = {});
  // Told the outcome of every flush that had something to write (true: saved). For whoever
  // outlives the store, such as the program's exit status.
  void setSaveObserver(std::function<void(bool saved)> observer) {
    saveObserver_ = std::move(observer);
  }

  // Off for a copy of the game that must not save (another copy holds the data folder): flush()
  // then writes nothing and returns false.
  void setSavingEnabled(bool enabled) { savingEnabled_ = enabled; }
  bool savingEnabled() const { return savingEnabled_; }

 private:
  void ensureLoaded() const;
  bool load(const std::filesystem::path& file) const;
  void set(std::string_view key, StoreValue value);
  std::filesystem::path previousFile() const;
  bool setDamagedAside() const;
  // Records a failed save (`why` for the player) and tells the observer; logs it unless the
  // caller already has.
  bool failSave(std::string error, std::string why, bool logged = false) const;

  // Loading is lazy so that const reads can trigger it; these are the store's cache of the file.
  mutable bool loaded_ = false;
  mutable std::filesystem::path file_;
  mutable StoreEntries entries_;
  // Changes not yet flushed.
  mutable bool dirty_ = false;
  // The file on disk is unreadable but could not be moved aside yet: flush() must not write
  // over it until it has been.
  mutable bool keepAsidePending_ = false;
  // The damaged file's bytes, while they still have to be copied aside.
  mutable std::string damagedBytes_;
  // The file may not be written over at all (it could not be read for its permissions).
  mutable bool writeBlocked_ = false;
  // The bytes of the last content known good (loaded cleanly or written): kept as the previous
  // save by the next flush.
  mutable std::string lastGood_;
  mutable LoadProblem problem_;
  mutable bool noticeTaken_ = false;
  bool savingEnabled_ = true;
  mutable bool saveFailing_ = false;
  mutable bool saveNoticeTaken_ = false;
  mutable std::string saveError_;
  mutable std::string saveReason_;  // for the player
  std::function<void(bool)> saveObserver_;
};

}  // namespace engine
