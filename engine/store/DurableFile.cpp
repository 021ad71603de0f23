#include "engine/store/DurableFile.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <optional>
#include <system_error>

namespace engine {
namespace {

std::string errnoText(int error) {
  return std::strerror(error);
}

// Closes a descriptor on every path out of a function.
class FdGuard {
 public:
  explicit FdGuard(int fd) : fd_(fd) {}
  FdGuard(const FdGuard&) = delete;
  FdGuard& operator=(const FdGuard&) = delete;
  ~FdGuard() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }
  // Closes now and reports the close error, which on some file systems is the write error.
  int release() {
    // Linux gives up the descriptor even when close reports an error. Clearing fd_ stops the
    // destructor from closing the number again, which another thread may have been given by then.
    int result = ::close(fd_);
    fd_ = -1;
    return result;
  }

 private:
  int fd_;
};

// A single write may take only part of the data, so the loop drops what was accepted and goes on:
// with 10 bytes and 4 written, 6 remain. Empty input succeeds without a write.
bool writeAll(int fd, std::string_view bytes, int& error) {
  while (!bytes.empty()) {
    ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      error = errno;
      return false;
    }
    bytes.remove_prefix(static_cast<size_t>(written));
  }
  return true;
}

int fsyncRetry(int fd) {
  int result;
  do {
    result = ::fsync(fd);
  } while (result != 0 && errno == EINTR);
  return result;
}

// A bare "progress.store" has an empty parent, which cannot be opened or listed; "." names the
// same folder.
std::filesystem::path folderOf(const std::filesystem::path& file) {
  std::filesystem::path parent = file.parent_path();
  return parent.empty() ? std::filesystem::path(".") : parent;
}

// The name comes before ".tmp-", so sweeping for "progress.store" does not match
// "progress.store.previous.tmp-..."; each file needs its own sweep.
std::string temporaryPrefix(const std::filesystem::path& file) {
  return file.filename().string() + ".tmp-";
}

// Renames without ever replacing an existing file at `to`.
int renameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to) {
#ifdef __EMSCRIPTEN__
  // The page's file system has neither the flag nor hard links, and no other writer: a look
  // first is enough.
  if (::access(to.c_str(), F_OK) == 0) return EEXIST;
  return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
#else
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
  if (errno != EINVAL && errno != ENOSYS) return errno;
  // File systems without the flag: a hard link also refuses to replace.
  if (::link(from.c_str(), to.c_str()) == 0) {
    ::unlink(from.c_str());
    return 0;
  }
  return errno;
#endif
}

DurableFile::WriteHook gAfterWrite = nullptr;

}  // namespace

void DurableFile::setAfterDurableWrite(WriteHook hook) {
  gAfterWrite = hook;
}

DurableFile::ReadResult DurableFile::readAll(const std::filesystem::path& file, std::string& bytes,
                                             std::string& error, size_t maxBytes) {
  bytes.clear();
  // O_NONBLOCK keeps the open from hanging when the path names a FIFO without a writer. The type
  // check then uses the open descriptor, so it judges the very file that is read.
  int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (fd < 0) {
    // A missing folder, or a file where a folder should be, means nothing was saved there yet.
    const int code = errno;
    if (code == ENOENT || code == ENOTDIR) return ReadResult::Missing;
    error = errnoText(code);
    return code == EACCES || code == EPERM ? ReadResult::Denied : ReadResult::Failed;
  }
  FdGuard guard(fd);
  struct stat info {};
  if (::fstat(fd, &info) != 0) {
    error = errnoText(errno);
    return ReadResult::Failed;
  }
  if (!S_ISREG(info.st_mode)) {
    error = "not a regular file";
    return ReadResult::Failed;
  }
  // Refuses an oversized file before reserving memory for it. The loop checks again because the
  // file can grow while it is read.
  if (static_cast<uint64_t>(info.st_size) > maxBytes) {
    error = "larger than " + std::to_string(maxBytes) + " bytes";
    return ReadResult::Failed;
  }
  bytes.reserve(static_cast<size_t>(info.st_size));
  char buffer[16384];
  for (;;) {
    ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got < 0) {
      if (errno == EINTR) continue;
      error = errnoText(errno);
      bytes.clear();
      return ReadResult::Failed;
    }
    if (got == 0) break;
    // A file of exactly maxBytes passes. On overflow the partial content is cleared, so callers do
    // not get a truncated file.
    if (bytes.size() + static_cast<size_t>(got) > maxBytes) {
      error = "larger than " + std::to_string(maxBytes) + " bytes";
      bytes.clear();
      return ReadResult::Failed;
    }
    bytes.append(buffer, static_cast<size_t>(got));
  }
  return ReadResult::Ok;
}

std::filesystem::path DurableFile::resolveLinks(const std::filesystem::path& path) {
  std::filesystem::path current = path;
  // The kernel's own limit on links followed in one lookup.
  for (int hop = 0; hop < 40; ++hop) {
    std::error_code ec;
    // A path that does not exist is no link either, so it is returned here; that is how a link to
    // a missing file yields the target to create.
    if (!std::filesystem::is_symlink(std::filesystem::symlink_status(current, ec))) return current;
    std::filesystem::path target = std::filesystem::read_symlink(current, ec);
    if (ec) return current;
    // A relative target counts from the link's own folder, not the current directory: "/a/s"
    // pointing to "b/s" becomes "/a/b/s".
    current = target.is_absolute() ? target : folderOf(current) / target;
  }
  return path;
}

bool DurableFile::staysInItsFolder(const std::filesystem::path& link) {
  const std::filesystem::path file = resolveLinks(link);
  if (file == link) return true;
  // Compared as the system finally names both folders, so a data folder that is itself a link
  // (or a link written with "..") is judged by where things really are.
  std::error_code ec;
  const auto home =
      std::filesystem::weakly_canonical(std::filesystem::absolute(folderOf(link), ec), ec);
  if (ec) return false;
  const auto there =
      std::filesystem::weakly_canonical(std::filesystem::absolute(folderOf(file), ec), ec);
  return !ec && there == home;
}

bool DurableFile::replace(const std::filesystem::path& link, std::string_view bytes,
                          std::string& error) {
  // Renaming over a link would put a plain file in its place and leave its target stale.
  const std::filesystem::path file = resolveLinks(link);
  std::filesystem::path folder = folderOf(file);
  std::error_code ec;
  // A link may point anywhere; what lies outside our own folder is never replaced.
  if (!staysInItsFolder(link)) {
    error = link.string() + " is a link to " + file.string() +
            ", outside its own folder; it is left as it is";
    return false;
  }
  // A rename over a folder, a device or a pipe would put a file where the system keeps
  // something else.
  const auto existing = std::filesystem::symlink_status(file, ec);
  if (std::filesystem::exists(existing) && !std::filesystem::is_regular_file(existing)) {
    error = file.string() + " is not a regular file; it is left as it is";
    return false;
  }
  std::filesystem::create_directories(folder, ec);
  if (ec) {
    error = "cannot create " + folder.string() + ": " + ec.message();
    return false;
  }

  // A unique name per writer: two processes flushing the same store never write into one file.
  static std::atomic<unsigned> sequence{0};
  std::filesystem::path temporary = folder / (temporaryPrefix(file) + std::to_string(::getpid()) +
                                              "-" + std::to_string(sequence.fetch_add(1)));
  int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666);
  if (fd < 0) {
    error = "cannot create " + temporary.string() + ": " + errnoText(errno);
    return false;
  }
  FdGuard guard(fd);
  auto abandon = [&](std::string what, int code) {
    error = std::move(what) + ": " + errnoText(code);
    if (guard.get() >= 0) guard.release();
    ::unlink(temporary.c_str());
    return false;
  };

  int code = 0;
  if (!writeAll(fd, bytes, code)) return abandon("cannot write " + temporary.string(), code);
  if (fsyncRetry(fd) != 0) return abandon("cannot sync " + temporary.string(), errno);
  if (guard.release() != 0) return abandon("cannot write " + temporary.string(), errno);
  if (::rename(temporary.c_str(), file.c_str()) != 0) {
    return abandon("cannot replace " + file.string(), errno);
  }
  if (gAfterWrite) gAfterWrite();

  // The rename itself must reach the disk, or a power cut could bring back the old file.
  int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dirFd < 0) {
    error = "cannot open " + folder.string() + " to sync it: " + errnoText(errno);
    return false;
  }
  FdGuard dirGuard(dirFd);
  // Some file systems cannot sync a folder (EINVAL); the rename is as durable as they allow.
  if (fsyncRetry(dirFd) != 0 && errno != EINVAL) {
    error = "cannot sync " + folder.string() + ": " + errnoText(errno);
    return false;
  }
  return true;
}

namespace {

// "<name>.<tag>-<UTC time>" beside `file`, and "-2", "-3"... after it.
class AsideNames {
 public:
  AsideNames(const std::filesystem::path& file, std::string_view tag) : folder_(folderOf(file)) {
    std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%dT%H%M%SZ", &utc);
    base_ = file.filename().string() + "." + std::string(tag) + "-" + stamp;
  }
  static constexpr int kMaxAttempts = 1000;
  std::filesystem::path candidate(int attempt) const {
    return folder_ / (attempt == 1 ? base_ : base_ + "-" + std::to_string(attempt));
  }
  const std::filesystem::path& folder() const { return folder_; }

 private:
  std::filesystem::path folder_;
  std::string base_;
};

bool syncFolder(const std::filesystem::path& folder, std::string& error) {
  int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dirFd < 0) {
    error = "cannot open " + folder.string() + " to sync it: " + errnoText(errno);
    return false;
  }
  FdGuard dirGuard(dirFd);
  if (fsyncRetry(dirFd) != 0 && errno != EINVAL) {
    error = "cannot sync " + folder.string() + ": " + errnoText(errno);
    return false;
  }
  return true;
}

// Largest file copied aside in place of a link's target.
constexpr size_t kMaxCopyBytes = 64u << 20;

}  // namespace

bool DurableFile::isRegularFile(const std::filesystem::path& file) {
  std::error_code ec;
  return std::filesystem::is_regular_file(std::filesystem::status(file, ec));
}

bool DurableFile::keepAside(const std::filesystem::path& file, std::string_view tag,
                            std::filesystem::path& kept, std::string& error) {
  std::error_code ec;
  const auto itself = std::filesystem::symlink_status(file, ec);
  if (!std::filesystem::exists(itself)) {
    error = "no such file";
    return false;
  }
  if (std::filesystem::is_symlink(itself)) {
    if (!isRegularFile(file)) {
      error = "it is a link to something that is not a regular file; left as it is";
      return false;
    }
    // What the link points at may be anywhere: never rename it, keep a copy here instead.
    std::string bytes;
    if (readAll(file, bytes, error, kMaxCopyBytes) != ReadResult::Ok) return false;
    return writeAside(file, tag, bytes, kept, error);
  }
  if (!std::filesystem::is_regular_file(itself)) {
    error = "not a regular file; left as it is";
    return false;
  }
  const AsideNames names(file, tag);
  int lastError = 0;
  for (int attempt = 1; attempt <= AsideNames::kMaxAttempts; ++attempt) {
    const std::filesystem::path candidate = names.candidate(attempt);
    lastError = renameNoReplace(file, candidate);
    if (lastError == 0) {
      kept = candidate;
      if (gAfterWrite) gAfterWrite();
      return true;
    }
    if (lastError != EEXIST) break;
  }
  error = errnoText(lastError);
  return false;
}

bool DurableFile::writeAside(const std::filesystem::path& file, std::string_view tag,
                             std::string_view bytes, std::filesystem::path& kept,
                             std::string& error) {
  const AsideNames names(file, tag);
  for (int attempt = 1; attempt <= AsideNames::kMaxAttempts; ++attempt) {
    const std::filesystem::path candidate = names.candidate(attempt);
    const int fd = ::open(candidate.c_str(),
                          O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY | O_NOFOLLOW, 0666);
    if (fd < 0) {
      if (errno == EEXIST) continue;
      error = "cannot create " + candidate.string() + ": " + errnoText(errno);
      return false;
    }
    FdGuard guard(fd);
    int code = 0;
    bool ok = writeAll(fd, bytes, code);
    if (ok && fsyncRetry(fd) != 0) {
      code = errno;
      ok = false;
    }
    if (ok && guard.release() != 0) {
      code = errno;
      ok = false;
    }
    if (!ok) {
      error = "cannot write " + candidate.string() + ": " + errnoText(code);
      if (guard.get() >= 0) guard.release();
      ::unlink(candidate.c_str());
      return false;
    }
    kept = candidate;
    return syncFolder(names.folder(), error);
  }
  error = "too many files kept aside already";
  return false;
}

namespace {

// The writer's process id of "<prefix><pid>-<n>", or 0 when `name` is not such a name.
pid_t temporaryWriter(std::string_view rest) {
  pid_t pid = 0;
  auto [end, parseError] = std::from_chars(rest.data(), rest.data() + rest.size(), pid);
  const char* restEnd = rest.data() + rest.size();
  if (parseError != std::errc() || end == rest.data() || end == restEnd || *end != '-' ||
      pid <= 0) {
    return 0;
  }
  return pid;
}

// Removes the folder's temporaries whose writer has gone; `match` gives the part of a name after
// its prefix, or nothing for another file.
template <typename Match>
void sweep(const std::filesystem::path& folder, Match match) {
  std::error_code ec;
  std::filesystem::directory_iterator it(folder, ec);
  if (ec) return;
  for (; it != std::filesystem::directory_iterator(); it.increment(ec)) {
    if (ec) return;
    const std::string name = it->path().filename().string();
    const std::optional<std::string_view> rest = match(std::string_view(name));
    if (!rest) continue;
    const pid_t pid = temporaryWriter(*rest);
    if (pid == 0) continue;
    if (::kill(pid, 0) == 0 || errno != ESRCH) continue;  // its writer may still be at work
    // Only our own plain files: never a link or a folder someone gave such a name.
    if (!std::filesystem::is_regular_file(it->symlink_status(ec))) continue;
    std::error_code removeError;
    std::filesystem::remove(it->path(), removeError);
  }
}

}  // namespace

void DurableFile::removeStaleTemporaries(const std::filesystem::path& link) {
  // Nothing is deleted in a folder that is not ours.
  if (!staysInItsFolder(link)) return;
  const std::filesystem::path file = resolveLinks(link);
  const std::string prefix = temporaryPrefix(file);
  sweep(folderOf(file), [&prefix](std::string_view name) -> std::optional<std::string_view> {
    if (!name.starts_with(prefix)) return std::nullopt;
    return name.substr(prefix.size());
  });
}

void DurableFile::removeStaleTemporariesIn(const std::filesystem::path& folder) {
  sweep(folder, [](std::string_view name) -> std::optional<std::string_view> {
    const size_t at = name.rfind(".tmp-");
    if (at == std::string_view::npos || at == 0) return std::nullopt;
    return name.substr(at + 5);
  });
}

}  // namespace engine
