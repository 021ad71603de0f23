#include "engine/store/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace engine {

std::unique_ptr<DataFolderLock> DataFolderLock::acquire(const std::filesystem::path& folder,
                                                        Outcome& outcome, std::string& detail) {
  outcome = Outcome::Failed;
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) {
    detail = "cannot create " + folder.string() + ": " + ec.message();
    return nullptr;
  }
  const std::filesystem::path file = folder / kFileName;
  // No link is followed: the lock file is ours and lives in the folder itself.
  // Non-blocking so that a pipe put in its place cannot hold the start.
  const int fd =
      ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY | O_NONBLOCK, 0644);
  if (fd < 0) {
    const int code = errno;
    detail = "cannot open " + file.string() + ": " +
             (code == ELOOP ? std::string("it is a link") : std::strerror(code));
    return nullptr;
  }
  // Only a plain file of its own is a lock two copies surely share.
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    detail = "cannot lock " + file.string() + ": it is not a regular file";
    ::close(fd);
    return nullptr;
  }
  int result;
  do {
    result = ::flock(fd, LOCK_EX | LOCK_NB);
  } while (result != 0 && errno == EINTR);
  if (result != 0) {
    const int code = errno;
    if (code == EWOULDBLOCK) {
      outcome = Outcome::InUse;
      // The holder wrote its process id; it helps the player find the other window.
      char buffer[32] = {};
      const ssize_t got = ::pread(fd, buffer, sizeof buffer - 1, 0);
      std::string pid;
      for (ssize_t i = 0; i < got && buffer[i] >= '0' && buffer[i] <= '9'; ++i) pid += buffer[i];
      detail = pid.empty() ? std::string() : "process " + pid;
    } else {
      detail = "cannot lock " + file.string() + ": " + std::strerror(code);
    }
    ::close(fd);
    return nullptr;
  }
  const std::string pid = std::to_string(::getpid()) + "\n";
  if (::ftruncate(fd, 0) == 0) {
    const ssize_t written = ::pwrite(fd, pid.data(), pid.size(), 0);
    (void)written;  // the id is a courtesy for the message of a second copy
  }
  outcome = Outcome::Locked;
  return std::unique_ptr<DataFolderLock>(new DataFolderLock(fd));
}

DataFolderLock::~DataFolderLock() {
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace engine
