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
  if (!loaded_) load(dataDirectory() / kFileName);
}

bool KeyValueStore::load(const std::filesystem::path& file) const {
  loaded_ = true;
  file_ = file;
  entries_.clear();
  dirty_ = false;
  keepAsidePending_ = false;

  DurableFile::removeStaleTemporaries(file_);
  std::string bytes;
  std::string reason;
  switch (DurableFile::readAll(file_, bytes, reason, kMaxFileBytes)) {
    case DurableFile::ReadResult::Missing:
      return true;
    case DurableFile::ReadResult::Ok:
      if (StoreFormat::decode(bytes, entries_, reason)) return true;
      break;
    case DurableFile::ReadResult::Failed:
      break;
  }

  std::filesystem::path kept;
  std::string moveError;
  if (DurableFile::keepAside(file_, "corrupt", kept, moveError)) {
    logWarning("cannot read saved data " + printable(file_) + " (" + reason + "); kept it as " +
               printable(kept.filename()) + " and starting from defaults");
  } else {
    keepAsidePending_ = true;
    logWarning("cannot read saved data " + printable(file_) + " (" + reason +
               ") nor move it aside (" + moveError +
               "); starting from defaults and leaving the file alone");
  }
  return false;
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
  if (!dirty_) return true;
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
  std::string error;
  if (!DurableFile::replace(file_, StoreFormat::encode(entries_), error)) {
    logWarning("cannot save " + printable(file_) + ": " + printable(error));
    return false;
  }
  dirty_ = false;
  return true;
}

}  // namespace engine

namespace engine {

const KeyValueStore::LoadProblem& KeyValueStore::loadProblem() const {
  ensureLoaded();
  return problem_;
}

std::optional<std::string> KeyValueStore::takeLoadNotice() {
  ensureLoaded();
  if (noticeTaken_ || problem_.kind == LoadProblem::Kind::None) return std::nullopt;
  noticeTaken_ = true;
  return std::string("Your saved progress could not be read.");
}

}  // namespace engine
