#pragma once
// Linked GL programs kept between runs as the driver's own binaries (glProgramBinary), so that a
// later launch skips the GLSL compiler: with Mesa's software rasteriser the compiler's built-in
// function library alone holds about 7 MiB for the rest of the run, and compiling is most of the
// renderer's start-up time. Stateless apart from its folder: every call reads or writes one file.
//
// An entry is keyed by the driver (vendor, renderer and version strings) and the full shader
// sources, so a new driver or a changed shader never loads an old program. A file that is cut
// short, damaged, of another key, or refused by the driver is ignored (the caller compiles) and
// written again; entries are replaced atomically, so a crash mid-write leaves the old file or none.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

class ShaderCache {
 public:
  struct Program {
    uint32_t format = 0;  // the driver's binary format (GL_PROGRAM_BINARY_FORMATS)
    std::string bytes;
  };

  // An empty folder: a cache that never has anything and stores nothing.
  explicit ShaderCache(std::filesystem::path folder) : folder_(std::move(folder)) {}

  bool enabled() const { return !folder_.empty(); }
  const std::filesystem::path& folder() const { return folder_; }

  // The key of a program: what it is built from and the driver that builds it.
  static std::string keyFor(const std::string& driver, const std::string& vertex,
                            const std::string& fragment);

  std::optional<Program> load(const std::string& name, const std::string& key) const;
  // False (and nothing changed on disk) when the entry could not be written.
  bool store(const std::string& name, const std::string& key, const Program& program) const;

  // The entry's file: "<name>-<hash of the key>.program" in the folder.
  std::filesystem::path fileFor(const std::string& name, const std::string& key) const;

 private:
  std::filesystem::path folder_;
};

}  // namespace engine
