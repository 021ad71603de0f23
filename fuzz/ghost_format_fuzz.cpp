// libFuzzer target: the ghost-file reader must refuse or accept any bytes without crashing, and
// what it accepts must write back to a file it reads again. The input's last four bytes are
// replaced by the right checksum, so the fuzzer gets past it into the rest of the reader.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "replay/GhostFormat.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string bytes(reinterpret_cast<const char*>(data), size);
  if (bytes.size() >= 4) {
    const uint32_t sum = replay::GhostFormat::checksum(std::string_view(bytes).substr(0, size - 4));
    for (int i = 0; i < 4; ++i) bytes[size - 4 + i] = static_cast<char>((sum >> (8 * i)) & 0xff);
  }
  replay::GhostTrack track;
  std::string error;
  if (!replay::GhostFormat::read(bytes, track, error)) return 0;
  replay::GhostTrack again;
  if (!replay::GhostFormat::read(replay::GhostFormat::write(track), again, error) ||
      again.parts != track.parts || again.clocks != track.clocks ||
      again.poses.size() != track.poses.size()) {
    std::abort();
  }
  std::vector<replay::GhostPose> poses;
  track.poseAt(track.endClock() * 0.5f, poses);
  return 0;
}
