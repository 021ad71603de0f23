/*
 * Keeps the saved values in memory and moves them to and from disk as a whole. The first access
 * loads the file; a load resets the state and, for a bad file, merges what can be salvaged with
 * the previous save. It leaves flags that flush() obeys: whether there is something to write,
 * whether writing is forbidden, and whether the bad file must first be moved. Turn saving off
 * before the first access, because loading itself sweeps temporaries and moves bad files when
 * saving is on. Even const reads may load and change members, and no lock guards them.
 */
#include "engine/store/KeyValueStore.h"

#include <bit>
#include <string>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/store/DataPaths.h"
#include "engine/store/DurableFile.h"

namespace engine {
namespace {

// Paths go into one-line warnings: keep stray control characters from breaking the line.
std::string printable(const std::filesystem::path& path) {
  std::string text = path.string();
  for (char& c : text) {
    // The cast matters where char is signed: bytes of UTF-8 letters would be negative and count as
    // control characters.
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
  }
  return text;
}

}  // namespace

bool KeyValueStore::open(const std::filesystem::path& file) {
  return load(file);
}

const std::filesystem::path& KeyValueStore::file() const {
  ensureLoaded();
  return file_;
}

void KeyValueStore::ensureLoaded() const {
  // The data folder is looked up only at this first load; changing the path settings later does
  // not move a loaded store.
  if (!loaded_) load(dataDirectory() / kFileName);
}

bool KeyValueStore::load(const std::filesystem::path& file) const {
  // Set before anything can fail, so a bad file is handled once and not again at every read.
  loaded_ = true;
  file_ = file;
  // Everything tied to the former file goes, unflushed changes included. savingEnabled_ is not
  // reset: it belongs to the running copy, not to the file.
  entries_.clear();
  dirty_ = false;
  keepAsidePending_ = false;
  writeBlocked_ = false;
  lastGood_.clear();
  problem_ = {};
  noticeTaken_ = false;

  // A copy that must not save leaves the folder exactly as it found it.
  if (savingEnabled_) {
    DurableFile::removeStaleTemporaries(file_);
    DurableFile::removeStaleTemporaries(previousFile());
  }
  std::string bytes;
  std::string reason;
  const DurableFile::ReadResult read = DurableFile::readAll(file_, bytes, reason, kMaxFileBytes);
  StoreEntries recovered;
  switch (read) {
    case DurableFile::ReadResult::Missing:
      return true;
    case DurableFile::ReadResult::Ok:
      if (StoreFormat::decode(bytes, entries_, reason)) {
        // The raw bytes are kept, so the next flush can store them as the previous save without
        // encoding them again.
        lastGood_ = std::move(bytes);
        return true;
      }
      problem_.kind = LoadProblem::Kind::Damaged;
      // Whatever the failed decode left in entries_ does not matter: it is replaced by the merged
      // result below.
      problem_.lostLines = StoreFormat::recover(bytes, recovered);
      break;
    case DurableFile::ReadResult::Denied:
      // Nothing is wrong with the file that we know of: it is not ours to read. Saving over it
      // would throw away progress we could not even look at.
      problem_.kind = LoadProblem::Kind::NoPermission;
      writeBlocked_ = true;
      break;
    case DurableFile::ReadResult::Failed:
      problem_.kind = LoadProblem::Kind::Unreadable;
      break;
  }
  problem_.reason = reason;

  // What the damaged file lost comes from the previous good save, where there is one; what it
  // still holds is newer and wins.
  const std::filesystem::path previous = previousFile();
  std::string previousBytes;
  std::string previousReason;
  StoreEntries older;
  if (DurableFile::readAll(previous, previousBytes, previousReason, kMaxFileBytes) ==
          DurableFile::ReadResult::Ok &&
      StoreFormat::decode(previousBytes, older, previousReason)) {
    // The next flush then writes these good bytes as the previous save, so the damaged content
    // does not take their place.
    lastGood_ = std::move(previousBytes);
    for (auto& [key, value] : older) {
      // emplace does not overwrite: with a=5 recovered and a=3, b=7 in the previous save, the
      // result is a=5, b=7. Only a key that was really added, here b, sets usedPrevious.
      if (recovered.emplace(key, value).second) problem_.usedPrevious = true;
    }
  }
  entries_ = std::move(recovered);
  problem_.keptEntries = static_cast<int>(entries_.size());
  const std::string kept = std::to_string(entries_.size()) + " saved value" +
                           (entries_.size() == 1 ? "" : "s") +
                           (problem_.usedPrevious ? " (some from the previous save)" : "");

  // Returns before dirty_ is set and before the file could be moved, so merely loading does not
  // touch a file this user may not read.
  if (problem_.kind == LoadProblem::Kind::NoPermission) {
    logWarning("cannot read saved data " + printable(file_) + ": " + reason +
               " (check the file's permissions); it is left as it is and not saved over; going "
               "on with " +
               kept);
    return false;
  }
  // The recovered values are written back at the next flush, so the file reads cleanly again.
  dirty_ = !entries_.empty();
  // The damaged file stays in place, for the copy that is allowed to save to deal with.
  if (!savingEnabled_) {
    logWarning("saved data " + printable(file_) + " is damaged (" + reason + "); going on with " +
               kept + " without saving");
    return false;
  }
  std::filesystem::path keptAside;
  std::string moveError;
  if (DurableFile::keepAside(file_, "corrupt", keptAside, moveError)) {
    problem_.keptAs = keptAside;
    logWarning("saved data " + printable(file_) + " is damaged (" + reason + "); kept it as " +
               printable(keptAside.filename()) + " and going on with " + kept);
  } else {
    // flush() tries the move again and writes nothing to this path until it succeeds or the file
    // has gone.
    keepAsidePending_ = true;
    logWarning("saved data " + printable(file_) + " is damaged (" + reason +
               ") and cannot be moved aside (" + moveError + "); going on with " + kept +
               " and leaving the file alone");
  }
  return false;
}

std::filesystem::path KeyValueStore::previousFile() const {
  std::filesystem::path previous = file_;
  previous += kPreviousSuffix;
  return previous;
}

bool KeyValueStore::hasKey(std::string_view key) const {
  ensureLoaded();
  return entries_.find(key) != entries_.end();
}

int32_t KeyValueStore::getInt(std::string_view key, int32_t fallback) const {
  ensureLoaded();
  auto it = entries_.find(key);
  if (it == entries_.end()) return fallback;
  const int32_t* value = std::get_if<int32_t>(&it->second);
  return value != nullptr ? *value : fallback;
}

float KeyValueStore::getFloat(std::string_view key, float fallback) const {
  ensureLoaded();
  auto it = entries_.find(key);
  if (it == entries_.end()) return fallback;
  const float* value = std::get_if<float>(&it->second);
  return value != nullptr ? *value : fallback;
}

// Marks the store dirty only on a real change, so setting the same values again causes no disk
// write.
void KeyValueStore::set(std::string_view key, StoreValue value) {
  ensureLoaded();
  auto it = entries_.find(key);
  if (it == entries_.end()) {
    entries_.emplace(std::string(key), value);
    dirty_ = true;
    return;
  }
  // Compare bit patterns so that writing -0 over 0 or one NaN over another is still saved.
  bool same = it->second.index() == value.index() &&
              (std::holds_alternative<int32_t>(value)
                   ? std::get<int32_t>(it->second) == std::get<int32_t>(value)
                   : std::bit_cast<uint32_t>(std::get<float>(it->second)) ==
                         std::bit_cast<uint32_t>(std::get<float>(value)));
  if (same) return;
  it->second = value;
  dirty_ = true;
}

void KeyValueStore::setInt(std::string_view key, int32_t value) {
  set(key, value);
}

void KeyValueStore::setFloat(std::string_view key, float value) {
  set(key, value);
}

void KeyValueStore::deleteKey(std::string_view key) {
  ensureLoaded();
  auto it = entries_.find(key);
  // Deleting an absent key changes nothing and must not cause a write.
  if (it == entries_.end()) return;
  entries_.erase(it);
  dirty_ = true;
}

void KeyValueStore::deleteAll() {
  ensureLoaded();
  if (entries_.empty()) return;
  entries_.clear();
  dirty_ = true;
}

bool KeyValueStore::flush() {
  ensureLoaded();
  // With nothing to write this counts as success, even when saving is off or blocked.
  if (!dirty_) return true;
  if (!savingEnabled_) return false;
  if (writeBlocked_) {
    logWarning("not saving to " + printable(file_) +
               ": it could not be read, and saving would replace it");
    return false;
  }
  // If the bad file has disappeared in the meantime there is nothing left to preserve, and saving
  // can go on.
  if (keepAsidePending_) {
    std::filesystem::path kept;
    std::string moveError;
    std::error_code ec;
    bool stillThere = std::filesystem::exists(std::filesystem::symlink_status(file_, ec));
    if (stillThere && !DurableFile::keepAside(file_, "corrupt", kept, moveError)) {
      logWarning("cannot save to " + printable(file_) + ": the unreadable file there cannot be " +
                 "moved aside (" + moveError + ")");
      return false;
    }
    keepAsidePending_ = false;
  }
  // With A on disk and B in memory, the previous save becomes A, then the file becomes B. Should
  // the second step fail, A is still held in both places. A first save has no earlier content to
  // keep, and unchanged bytes are skipped so that the older previous save is not replaced by a
  // copy of the current one.
  std::string error;
  std::string bytes = StoreFormat::encode(entries_);
  // The save about to be replaced becomes the previous one. Should this fail, the current file
  // is still good, so saving goes on; the old previous save stays as it was.
  if (!lastGood_.empty() && lastGood_ != bytes &&
      !DurableFile::replace(previousFile(), lastGood_, error)) {
    logWarning("cannot keep the previous save as " + printable(previousFile()) + ": " +
               printable(error));
  }
  if (!DurableFile::replace(file_, bytes, error)) {
    logWarning("cannot save " + printable(file_) + ": " + printable(error));
    // dirty_ and lastGood_ stay as they were, so the next flush repeats the whole sequence.
    return false;
  }
  // Updated only once the file is replaced, since these bytes become the previous save next time.
  lastGood_ = std::move(bytes);
  dirty_ = false;
  return true;
}

}  // namespace engine

namespace engine {

const KeyValueStore::LoadProblem& KeyValueStore::loadProblem() const {
  ensureLoaded();
  // The reference shows the store's own record, so a later open() changes what its holder sees.
  return problem_;
}

std::optional<std::string> KeyValueStore::takeLoadNotice() {
  ensureLoaded();
  if (noticeTaken_ || problem_.kind == LoadProblem::Kind::None) return std::nullopt;
  // Only a new load makes a notice available again.
  noticeTaken_ = true;
  const int lost = problem_.lostLines;
  std::string kept;
  // keptEntries includes values taken from the previous save, so zero means that neither file gave
  // anything. The previous save is checked before the lost lines because it may have filled those
  // gaps.
  if (problem_.keptEntries == 0) {
    kept = "Nothing in it could be recovered: the game starts afresh.";
  } else if (problem_.usedPrevious) {
    kept = "What could still be read was kept, and the rest was taken from your previous save.";
  } else if (lost > 0) {
    kept = std::to_string(lost) + (lost == 1 ? " entry" : " entries") +
           " could not be read and went back to the start value; everything else was kept.";
  } else {
    kept = "Everything in it could still be read and was kept.";
  }
  switch (problem_.kind) {
    // This case does not use the text built above: nothing was read from the file itself, so any
    // values come from the previous save.
    case LoadProblem::Kind::NoPermission:
      return std::string(
                 "Your saved progress could not be opened: the game is not allowed to "
                 "read its file. ") +
             (problem_.usedPrevious ? "It goes on with your previous save for now, "
                                    : "It starts from the beginning for now, ") +
             "and saves nothing until that is put right.";
    case LoadProblem::Kind::Damaged:
      return "Your saved progress was damaged. " + kept;
    // Reached for Unreadable; None has already returned at the top.
    default:
      return "Your saved progress could not be read. " + kept;
  }
}

}  // namespace engine
