/*
 * Holds typed values by key in memory and moves them to and from a text file, with the previous
 * save as a second source. Public calls first go through ensureLoaded(), except open(), which
 * loads directly, and the save-notice and settings calls, which need no entries. load() reads the
 * file, settles what went wrong, merges or substitutes the previous save, and may write the result
 * back. Setters change the entries and raise dirty_; flush() uses that flag to decide whether to
 * write, then sets a damaged file aside, keeps the last good bytes as the previous save and
 * replaces the file, in that order. Failures are recorded in problem_ and the save* fields, from
 * which the two take...Notice() calls build sentences for the player.
 */
#include "engine/store/KeyValueStore.h"

#include <algorithm>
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
    // The cast matters where char is signed: a UTF-8 byte such as 0xC3 would be negative there,
    // compare below 0x20 and turn into '?'.
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
  }
  return text;
}

// The text with its blank ("{1}") filled.
std::string fillBlank(std::string text, const std::string& value) {
  // Fills the first blank; a sentence without one comes back unchanged, which lets the singular
  // sentences go through the same call.
  const size_t at = text.find("{1}");
  if (at != std::string::npos) text.replace(at, 3, value);
  return text;
}

// What a save error means for the player, in words of the game rather than of the system.
std::string playerReason(const std::string& error) {
  // The reason is picked by looking for known phrases in the error text, and the first match wins.
  // What comes back is a fixed English phrase without a path, so that takeSaveNotice() can hand it
  // to the translator; unrecognised errors get the general phrase at the end.
  auto has = [&error](const char* text) { return error.find(text) != std::string::npos; };
  if (has("No space left") || has("Disk quota") || has("File too large")) return "the disk is full";
  if (has("Read-only file system")) return "the disk is read-only";
  if (has("Permission denied") || has("Operation not permitted"))
    return "the game may not write to its data folder";
  if (has("Not a directory")) return "its data folder is a file, not a folder";
  if (has("File name too long")) return "the path of its data folder is too long";
  if (has("not a regular file")) return "its file is not a regular file";
  return "the file cannot be written";
}

}  // namespace

bool KeyValueStore::open(const std::filesystem::path& file) {
  return load(file);
}

const std::filesystem::path& KeyValueStore::file() const {
  ensureLoaded();
  return file_;
}

// Const because plain reads trigger it, which is why the fields load() fills are mutable. Once
// open() has loaded a file, the default one is no longer looked for.
void KeyValueStore::ensureLoaded() const {
  if (!loaded_) load(dataDirectory() / kFileName);
}

bool KeyValueStore::load(const std::filesystem::path& file) const {
  // Set before anything can go wrong, so a load that fails is not repeated by the next access; the
  // store goes on with whatever entries this one produced.
  loaded_ = true;
  // Has to come before the first previousFile() call below, which builds its path from file_.
  file_ = file;
  entries_.clear();
  dirty_ = false;
  keepAsidePending_ = false;
  damagedBytes_.clear();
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
  // `bytes` holds the file's content only when the result is Ok; in the other cases `reason`
  // carries the explanation into the log and problem_.
  const DurableFile::ReadResult read = DurableFile::readAll(file_, bytes, reason, kMaxFileBytes);
  StoreEntries recovered;
  StoreFormat::Salvage salvage;
  switch (read) {
    case DurableFile::ReadResult::Missing:
      problem_.kind = LoadProblem::Kind::Missing;
      reason = "the file is missing";
      break;
    case DurableFile::ReadResult::Ok:
      // If decoding fails, whatever it left in entries_ does not matter: a damaged file ends in
      // one of the two branches below that assign entries_ afresh.
      if (StoreFormat::decode(bytes, entries_, reason)) {
        lastGood_ = std::move(bytes);
        return true;
      }
      problem_.kind = LoadProblem::Kind::Damaged;
      // Must run before the move on the next line, which empties `bytes`.
      salvage = StoreFormat::recover(bytes, recovered);
      damagedBytes_ = std::move(bytes);
      break;
    case DurableFile::ReadResult::Denied:
      // Nothing is wrong with the file that we know of: it is not ours to read. Saving over it
      // would throw away progress we could not even look at.
      problem_.kind = LoadProblem::Kind::NoPermission;
      writeBlocked_ = true;
      break;
    case DurableFile::ReadResult::Failed:
      // Tells a real file that is too large or gives a read error, which may be renamed aside,
      // from something that must stay where it is.
      if (DurableFile::isRegularFile(file_)) {
        problem_.kind = LoadProblem::Kind::Unreadable;
      } else {
        // A folder, a device or a link to one: whatever it is, it is not ours to move.
        problem_.kind = LoadProblem::Kind::NotAFile;
        writeBlocked_ = true;
      }
      break;
  }
  problem_.reason = reason;

  const std::filesystem::path previous = previousFile();
  std::string previousBytes;
  std::string previousReason;
  StoreEntries older;
  // The previous save counts only when it reads and decodes completely; a damaged one is treated
  // as if there were none, with no attempt to recover lines from it.
  const bool havePrevious = DurableFile::readAll(previous, previousBytes, previousReason,
                                                 kMaxFileBytes) == DurableFile::ReadResult::Ok &&
                            StoreFormat::decode(previousBytes, older, previousReason);
  if (problem_.kind == LoadProblem::Kind::Missing && !havePrevious) {
    problem_ = {};  // nothing saved yet
    return true;
  }
  // From here lastGood_ holds the previous save's bytes, not the damaged ones, so the next flush
  // cannot put damaged content under the previous save's name.
  if (havePrevious) lastGood_ = std::move(previousBytes);

  // Recovered lines are used when the salvage vouches for them, or when there is nothing better.
  // An untrusted salvage with a good previous save falls to the branch below, which ignores the
  // recovered lines altogether.
  const bool believeLines =
      problem_.kind == LoadProblem::Kind::Damaged && (salvage.trusted || !havePrevious);
  if (believeLines) {
    // What the damaged file lost comes from the previous good save; what it still holds is
    // newer and wins.
    entries_ = recovered;
    for (auto& [key, value] : older) {
      // emplace() leaves an existing key alone, so the recovered value wins. With a=5 recovered
      // and a=3, b=7 in the previous save, the result is a=5, b=7, and usedPrevious is set because
      // b was added.
      if (entries_.emplace(key, value).second) problem_.usedPrevious = true;
    }
  } else if (havePrevious) {
    // Also reached for a missing, unreadable, forbidden or non-regular file. When there is no
    // previous save either, those cases go on with entries_ empty.
    entries_ = std::move(older);
    problem_.usedPrevious = problem_.restoredFromPrevious = true;
  }
  if (problem_.kind == LoadProblem::Kind::Damaged) {
    const int read = static_cast<int>(recovered.size());
    // For example, a file that declares 10 entries and yields 7 has lost 3. If it declares 4 but
    // yields 7, the count itself cannot be right, and the number of unreadable lines is used
    // instead.
    problem_.lostLines = salvage.lostLines;
    // The count the file gives is exact unless it was damaged itself.
    problem_.lostEntries =
        salvage.declaredEntries >= read ? salvage.declaredEntries - read : salvage.lostLines;
    // A negative declaredEntries means no count was found; together with a cut, the loss cannot be
    // put into a number.
    problem_.lostUnknown = salvage.cutShort && salvage.declaredEntries < 0;
    problem_.unchecked = !salvage.trusted && !havePrevious;
  }
  problem_.keptEntries = static_cast<int>(entries_.size());
  const std::string kept = std::to_string(entries_.size()) + " saved value" +
                           (entries_.size() == 1 ? "" : "s") +
                           (problem_.restoredFromPrevious ? " from the previous save"
                            : problem_.usedPrevious       ? " (some from the previous save)"
                                                          : "");

  // These two kinds return before dirty_ is raised below, so nothing is written back, and a
  // flush() without further changes has nothing to do and reports no failure.
  switch (problem_.kind) {
    case LoadProblem::Kind::NoPermission:
      logWarning("cannot read saved data " + printable(file_) + ": " + reason +
                 " (check the file's permissions); it is left as it is and not saved over; "
                 "going on with " +
                 kept);
      return false;
    case LoadProblem::Kind::NotAFile:
      logWarning("saved data " + printable(file_) + " is not a regular file (" + reason +
                 "); it is left as it is and nothing is saved until it is put right; going on "
                 "with " +
                 kept);
      return false;
    default:
      break;
  }
  // The recovered values take the file's place at once, so the next start reads them cleanly.
  dirty_ = true;
  // dirty_ stays true here, so the entries still count as unsaved: flush() returns false while
  // saving is off and writes them if it is turned on later.
  if (!savingEnabled_) {
    logWarning("saved data " + printable(file_) + " is damaged (" + reason + "); going on with " +
               kept + " without saving");
    return false;
  }
  std::string whatHappened;
  // A missing file has nothing to set aside, so keepAsidePending_ stays false and the restored
  // save is written below.
  if (problem_.kind == LoadProblem::Kind::Missing) {
    whatHappened = "is missing; restored it with " + kept;
  } else if (setDamagedAside()) {
    whatHappened = "is damaged (" + reason + "); kept it as " +
                   printable(problem_.keptAs.filename()) + " and going on with " + kept;
  } else {
    whatHappened = "is damaged (" + reason + ") and cannot be set aside; going on with " + kept +
                   " and leaving the file alone";
  }
  // The damaged file is overwritten only once its copy exists. If that copy failed, the write is
  // left to flush(), which tries both steps again.
  if (!keepAsidePending_) {
    std::string error;
    if (DurableFile::replace(file_, StoreFormat::encode(entries_), error)) {
      dirty_ = false;
    } else {
      whatHappened += ", but cannot save them yet (" + printable(error) + ")";
      // dirty_ is still true, so the next flush() repeats the write.
      failSave(error, playerReason(error), true);  // told in the load's own warning
    }
  }
  logWarning("saved data " + printable(file_) + " " + whatHappened);
  return false;
}

// Keeps the damaged file for whoever wants to look at it: its bytes are copied aside (nothing
// is moved, so the file stays until the recovered save replaces it), or an unreadable file is
// renamed. On failure the file is left alone and flush() tries again before writing over it.
bool KeyValueStore::setDamagedAside() const {
  std::filesystem::path keptAside;
  std::string error;
  // A damaged file was read in full, so its bytes are at hand to be written out as a copy. An
  // unreadable one has no bytes in memory and can only be renamed.
  const bool ok = problem_.kind == LoadProblem::Kind::Damaged
                      ? DurableFile::writeAside(file_, "corrupt", damagedBytes_, keptAside, error)
                      : DurableFile::keepAside(file_, "corrupt", keptAside, error);
  keepAsidePending_ = !ok;
  if (!ok) {
    problem_.reason += "; cannot set it aside: " + error;
    return false;
  }
  problem_.keptAs = keptAside;
  // Released only after success, because a later attempt from flush() needs the bytes again.
  // clear() alone would keep the capacity, which may be as large as the file was.
  damagedBytes_.clear();
  damagedBytes_.shrink_to_fit();
  return true;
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
  // get_if() gives nullptr when the entry holds the other type, so a float stored under this key
  // yields the fallback rather than a converted number.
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

// Raises dirty_ only when the stored value or its type really changes, so a game that writes the
// same value over and over causes no disk writes. The types are compared first, because std::get
// would throw on a mismatch.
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
  // Deleting an absent key leaves dirty_ as it was, so it causes no write.
  if (it == entries_.end()) return;
  entries_.erase(it);
  dirty_ = true;
}

void KeyValueStore::deleteAll() {
  // Loading first matters even though everything is about to go: otherwise a later first access
  // would load the file and bring the old entries back.
  ensureLoaded();
  if (entries_.empty()) return;
  entries_.clear();
  dirty_ = true;
}

bool KeyValueStore::flush() {
  ensureLoaded();
  // With no changes the answer is true, even when saving is off or blocked.
  if (!dirty_) return true;
  // Returns without failSave(): saving that was turned off on purpose gives no warning, no player
  // notice and no call to the observer.
  if (!savingEnabled_) return false;
  if (writeBlocked_) {
    // The changes stay in memory and dirty_ stays true; only another load can lift the block.
    return failSave("it could not be read, and saving would replace it",
                    problem_.kind == LoadProblem::Kind::NotAFile
                        ? "its file is not a regular file"
                        : "the game may not read its file");
  }
  if (keepAsidePending_) {
    std::error_code ec;
    // symlink_status() looks at the link itself, so a link whose target is gone still counts as
    // present. If the file has disappeared since the load, there is nothing left to set aside and
    // saving goes on.
    const bool stillThere = std::filesystem::exists(std::filesystem::symlink_status(file_, ec));
    if (stillThere && !setDamagedAside()) {
      return failSave("the unreadable file there cannot be set aside (" + problem_.reason + ")",
                      "the damaged save cannot be set aside");
    }
    keepAsidePending_ = false;
  }
  std::string error;
  // Encoded once, so the bytes compared with lastGood_, written to disk and remembered afterwards
  // are the same. When a value was changed and changed back, they equal lastGood_, and the older
  // previous save is kept rather than overwritten with a duplicate.
  std::string bytes = StoreFormat::encode(entries_);
  // The save about to be replaced becomes the previous one. Should this fail, the current file
  // is still good, so saving goes on; the old previous save stays as it was.
  if (!lastGood_.empty() && lastGood_ != bytes &&
      !DurableFile::replace(previousFile(), lastGood_, error)) {
    logWarning("cannot keep the previous save as " + printable(previousFile()) + ": " +
               printable(error));
  }
  if (!DurableFile::replace(file_, bytes, error)) return failSave(error, playerReason(error));
  // Updated only after the replacement succeeded, so that lastGood_ is what the next flush will
  // keep as the previous save.
  lastGood_ = std::move(bytes);
  dirty_ = false;
  saveFailing_ = false;
  // Lets takeSaveNotice() speak again if saving fails later on.
  saveNoticeTaken_ = false;
  saveError_.clear();
  if (saveObserver_) saveObserver_(true);
  return true;
}

KeyValueStore::Snapshot KeyValueStore::snapshot() const {
  ensureLoaded();
  // Copies the entries, so later changes to the store do not reach the snapshot.
  return {entries_, dirty_};
}

void KeyValueStore::restore(Snapshot snapshot) {
  // Marks the store as loaded before the entries are put in; without it a later first access would
  // load the file over them.
  ensureLoaded();
  entries_ = std::move(snapshot.entries);
  dirty_ = snapshot.unsaved;
}

bool KeyValueStore::failSave(std::string error, std::string why, bool logged) const {
  if (!logged) logWarning("cannot save " + printable(file_) + ": " + printable(error));
  // saveNoticeTaken_ is not touched here, so a run of failed flushes gives the player one notice,
  // while the log and the observer hear of each failure.
  saveFailing_ = true;
  saveError_ = std::move(error);
  saveReason_ = std::move(why);
  if (saveObserver_) saveObserver_(false);
  return false;
}

std::optional<std::string> KeyValueStore::takeSaveNotice(const Translate& translate) {
  if (!saveFailing_ || saveNoticeTaken_) return std::nullopt;
  saveNoticeTaken_ = true;
  const auto tr = [&translate](std::string_view text) {
    // An empty std::function throws when called, so without a translator the English text is used.
    return translate ? translate(text) : std::string(text);
  };
  // The sentence and the reason are translated separately and joined afterwards, so the translator
  // sees fixed texts and may place the blank where its language needs it.
  return fillBlank(tr("Your progress cannot be saved: {1}. The game keeps trying; what you win "
                      "now is lost if you quit."),
                   tr(saveReason_));
}

}  // namespace engine

namespace engine {

// The reference is to the store's own record, which the next open() overwrites; copy it to keep it
// longer.
const KeyValueStore::LoadProblem& KeyValueStore::loadProblem() const {
  ensureLoaded();
  return problem_;
}

std::optional<std::string> KeyValueStore::takeLoadNotice(const Translate& translate) {
  ensureLoaded();
  if (noticeTaken_ || problem_.kind == LoadProblem::Kind::None) return std::nullopt;
  noticeTaken_ = true;
  const auto tr = [&translate](std::string_view text) {
    return translate ? translate(text) : std::string(text);
  };
  const int lost = problem_.lostEntries;
  const std::string restored =
      tr("It was restored from your previous save: what you did after that save is lost.");
  std::string kept;
  // The order of these cases matters: an empty result comes first, then a full replacement by the
  // previous save, then doubtful content, and an unknown loss comes before a counted one because
  // its number may be too low.
  if (problem_.keptEntries == 0) {
    kept = tr("Nothing in it could be recovered: the game starts afresh.");
  } else if (problem_.restoredFromPrevious) {
    kept = restored;
  } else if (problem_.unchecked) {
    kept = tr("What could still be read was kept, but some of it may not be what you saved.");
  } else if (problem_.lostUnknown) {
    kept = problem_.usedPrevious
               ? tr("It was cut short: what it held up to the cut was kept, and what came after "
                    "it was taken from your previous save.")
               : tr("It was cut short: what it held up to the cut was kept, and what came after "
                    "it went back to its start values.");
  } else if (lost > 0) {
    const char* sentence =
        problem_.usedPrevious
            ? (lost == 1 ? "1 entry could not be read and was taken from your previous save; "
                           "everything else was kept."
                         : "{1} entries could not be read and were taken from your previous "
                           "save; everything else was kept.")
            : (lost == 1 ? "1 entry could not be read and went back to the start value; "
                           "everything else was kept."
                         : "{1} entries could not be read and went back to the start value; "
                           "everything else was kept.");
    kept = fillBlank(tr(sentence), std::to_string(lost));
  } else {
    kept = tr("Everything in it could still be read and was kept.");
  }
  const std::string meanwhile =
      problem_.usedPrevious
          ? tr("The game goes on with your previous save for now, and saves nothing until that "
               "is put right.")
          : tr("The game starts from the beginning for now, and saves nothing until that is put "
               "right.");
  switch (problem_.kind) {
    case LoadProblem::Kind::NoPermission:
      return tr("Your saved progress could not be opened: the game is not allowed to read its "
                "file.") +
             " " + meanwhile;
    case LoadProblem::Kind::NotAFile:
      return tr("Your saved progress could not be opened: its file is not a regular file.") + " " +
             meanwhile;
    case LoadProblem::Kind::Missing:
      return tr("Your saved progress was missing.") + " " + restored;
    case LoadProblem::Kind::Damaged:
      return tr("Your saved progress was damaged.") + " " + kept;
    default:
      // Covers an unreadable file. No lines are recovered from one, so `kept` says either that the
      // previous save was restored or that the game starts afresh.
      return tr("Your saved progress could not be read.") + " " + kept;
  }
}

}  // namespace engine
