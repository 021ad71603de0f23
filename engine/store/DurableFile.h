#pragma once
// Whole-file reads and crash-safe whole-file replacement for small files the game must never
// lose (the saved progress). Stateless: every call works on the paths it is given.
//
// A replacement writes a fresh temporary file beside the target, syncs it, renames it over the
// target and syncs the folder, so that a crash or a kill at any instant leaves either the old or
// the new bytes under the target's name. Temporary files carry the writer's process id; ones left
// by processes that no longer run are swept away by removeStaleTemporaries().
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

class DurableFile {
 public:
  enum class ReadResult { Ok, Missing, Denied, Failed };

  // Reads the whole file into `bytes`. A missing file (or folder) is Missing, not a failure. A
  // file this user may not read is Denied. Anything that is not a regular file, is larger than
  // `maxBytes`, or fails to read is Failed with a reason in `error`.
  static ReadResult readAll(const std::filesystem::path& file, std::string& bytes,
                            std::string& error, size_t maxBytes);

  // Replaces the file's content with `bytes`, creating missing parent folders. On failure the
  // old file is untouched, no temporary is left behind, and `error` holds the reason. A file that
  // is a symbolic link to a file in the same folder is written through: its final target is
  // replaced atomically and the link stays as it is. A link to anywhere else is refused (nothing
  // outside the folder is ever replaced), as is anything that is not a regular file (a folder, a
  // device, a link to one); both are left as they are.
  static bool replace(const std::filesystem::path& file, std::string_view bytes,
                      std::string& error);

  // The file a path finally names once its symbolic links are followed (the path itself when it
  // is none). A link to a missing file gives the missing target; a loop gives the path itself.
  static std::filesystem::path resolveLinks(const std::filesystem::path& file);
  // True when the path is no link, or its final target sits in the same folder as the path.
  static bool staysInItsFolder(const std::filesystem::path& file);

  // Moves a regular file out of the way as "<name>.<tag>-<UTC time>" beside it (with "-2",
  // "-3"... when that name is taken), never replacing an existing file. A link is never followed
  // to rename what it points at: the bytes of its regular target are copied aside instead and
  // the link and its target stay as they are. Anything that is not a regular file (a folder, a
  // device, a link to one) is refused and left alone. `kept` receives the new path.
  static bool keepAside(const std::filesystem::path& file, std::string_view tag,
                        std::filesystem::path& kept, std::string& error);
  // Writes `bytes` durably as a new file "<name>.<tag>-<UTC time>" beside `file` (in the folder
  // that names it, never a link's target folder), never replacing an existing file.
  static bool writeAside(const std::filesystem::path& file, std::string_view tag,
                         std::string_view bytes, std::filesystem::path& kept, std::string& error);
  // True when the path (a link's final target) is a regular file; false when it is missing.
  static bool isRegularFile(const std::filesystem::path& file);

  // Deletes "<name>.tmp-<pid>-..." files beside `file` (its link target) whose writing process
  // has gone.
  static void removeStaleTemporaries(const std::filesystem::path& file);
  // The same for every file of the folder ("<any name>.tmp-<pid>-<n>"), for folders of many
  // files such as the kept runs.
  static void removeStaleTemporariesIn(const std::filesystem::path& folder);

  // Called after every file that replace() or keepAside() put in place (nullptr: none). The
  // browser build copies its file system to the page's storage there.
  using WriteHook = void (*)();
  static void setAfterDurableWrite(WriteHook hook);
};

}  // namespace engine
