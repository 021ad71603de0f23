#pragma once
// One running game per data folder: while a copy of the game holds this lock, a second copy
// started on the same folder is told which folder is in use instead of overwriting the first
// one's progress with its own stale view. The lock is an advisory lock on "<folder>/progress.lock"
// that the operating system drops when the process ends, however it ends, so a crash never
// leaves the folder locked. The object owns the open lock file; destroying it releases the lock.
#include <filesystem>
#include <memory>
#include <string>

namespace engine {

class DataFolderLock {
 public:
  static constexpr const char* kFileName = "progress.lock";

  enum class Outcome {
    Locked,  // this process now holds the folder
    InUse,   // another process holds it; `detail` names it when it can
    Failed,  // no lock could be taken (folder not writable, the lock file a folder or a link,
             // ...); `detail` says why. The game refuses to save then, as for InUse.
  };

  // Takes the lock on `folder`, creating the folder when it is missing. Never blocks.
  static std::unique_ptr<DataFolderLock> acquire(const std::filesystem::path& folder,
                                                 Outcome& outcome, std::string& detail);
  ~DataFolderLock();
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;

 private:
  explicit DataFolderLock(int fd) : fd_(fd) {}
  int fd_;
};

}  // namespace engine
