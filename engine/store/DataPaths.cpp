/*
 * Works out the data and cache folders afresh on each call, taking the first of several sources
 * that gives a usable value. The setters tidy their input before storing it under gMutex; the
 * lookups read the stored settings under the same lock and the environment after letting it go.
 * Nothing here creates a folder or checks that one exists.
 */
#include "engine/store/DataPaths.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <mutex>
#include <system_error>

namespace engine {
namespace {

std::mutex gMutex;
DataPathNames gNames;
std::filesystem::path gOverride;

bool isPlainFolderName(const std::string& name) {
  if (name.empty() || name == "." || name == "..") return false;
  // A slash would let the name reach another folder, and a NUL would cut it short in a system
  // call.
  return name.find('/') == std::string::npos && name.find('\0') == std::string::npos;
}

// Non-empty value of an environment variable, or nullptr (also for a variable with no name).
const char* envValue(const std::string& name) {
  if (name.empty()) return nullptr;
  const char* value = std::getenv(name.c_str());
  return (value != nullptr && value[0] != '\0') ? value : nullptr;
}

std::filesystem::path homeDirectory() {
  if (const char* home = envValue("HOME")) return home;
  // Services and some sandboxes run without HOME; the account's entry still knows it.
  if (const passwd* entry = getpwuid(getuid());
      entry != nullptr && entry->pw_dir != nullptr && entry->pw_dir[0] != '\0') {
    return entry->pw_dir;
  }
  std::error_code error;
  std::filesystem::path current = std::filesystem::current_path(error);
  return error ? std::filesystem::path(".") : current;
}

}  // namespace

void setDataPathNames(DataPathNames names) {
  if (!isPlainFolderName(names.folder)) names.folder = DataPathNames::kDefaultFolder;
  std::lock_guard lock(gMutex);
  gNames = std::move(names);
}

void setDataDirectoryOverride(std::filesystem::path dir) {
  // Fixed here so that a later change of working directory cannot move the folder; if that fails,
  // the path stays relative.
  if (!dir.empty() && dir.is_relative()) {
    std::error_code error;
    std::filesystem::path absolute = std::filesystem::absolute(dir, error);
    if (!error) dir = std::move(absolute);
  }
  std::lock_guard lock(gMutex);
  gOverride = std::move(dir);
}

std::filesystem::path dataDirectory() {
  DataPathNames names;
  {
    std::lock_guard lock(gMutex);
    if (!gOverride.empty()) return gOverride;
    names = gNames;
  }
  const std::string& folder = names.folder;
  // Taken as it stands, even when relative, and without adding the folder name.
  if (const char* dir = envValue(names.dataDirVariable)) return dir;
  if (const char* xdg = envValue("XDG_DATA_HOME")) {
    std::filesystem::path base(xdg);
    if (base.is_absolute()) return base / folder;
  }
  return homeDirectory() / ".local" / "share" / folder;
}

std::filesystem::path cacheDirectory() {
  DataPathNames names;
  std::filesystem::path override;
  {
    std::lock_guard lock(gMutex);
    names = gNames;
    override = gOverride;
  }
  const std::string& folder = names.folder;
  if (const char* dir = envValue(names.cacheDirVariable)) return dir;
  // With the override /tmp/t and a data variable of /d, the cache is /tmp/t/cache; only the cache
  // variable comes before it.
  if (!override.empty()) return override / "cache";
  if (const char* dir = envValue(names.dataDirVariable))
    return std::filesystem::path(dir) / "cache";
  if (const char* xdg = envValue("XDG_CACHE_HOME")) {
    std::filesystem::path base(xdg);
    if (base.is_absolute()) return base / folder;
  }
  return homeDirectory() / ".cache" / folder;
}

}  // namespace engine
