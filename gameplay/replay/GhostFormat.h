#pragma once
// The bytes of a ghost file: "TYGHOST" and a newline, the format version, the run it belongs to
// (level, rider, seed, frame count, finish time), the part names, then per sample the level
// clock and each part's position (three floats) and rotation (four signed 16-bit fractions), all
// little-endian, and last an FNV-1a checksum of everything before it. Stateless.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "replay/GhostTrack.h"

namespace replay {

class GhostFormat {
 public:
  static constexpr uint32_t kVersion = 1;
  static constexpr size_t kMaxBytes = 64u << 20;

  static std::string write(const GhostTrack& track);
  // Reads a whole file's bytes; false with a one-line reason (and `track` untouched) for
  // anything that is not a whole, sound track of this version.
  static bool read(std::string_view bytes, GhostTrack& track, std::string& error);
  // The checksum that closes a file, over the bytes before it.
  static uint32_t checksum(std::string_view bytes);
};

}  // namespace replay
