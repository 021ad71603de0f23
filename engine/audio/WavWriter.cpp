/*
 * Builds the whole WAV image in memory, then stores it through a temporary file. encode() computes
 * the exact size first, and ByteCursor fills the buffer front to back, so the order of the put
 * calls is the file layout. write() puts those bytes in a sibling file and renames it once the
 * stream has closed without error.
 */
#include "engine/audio/WavWriter.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <system_error>

#include "engine/audio/AudioClip.h"

namespace engine {
namespace {
// Writes little-endian fields into a buffer sized up front.
class ByteCursor {
 public:
  explicit ByteCursor(std::vector<uint8_t>& out) : out_(out) {}
  // Low byte first: 0x1234 is stored as 34 12. Nothing checks the end of the buffer, so it must
  // already be large enough.
  void put16(uint16_t v) {
    out_[at_++] = static_cast<uint8_t>(v & 0xff);
    out_[at_++] = static_cast<uint8_t>(v >> 8);
  }
  void put32(uint32_t v) {
    for (int i = 0; i < 4; ++i) out_[at_++] = static_cast<uint8_t>((v >> (8 * i)) & 0xff);
  }
  void putTag(const char* tag) {
    for (int i = 0; i < 4; ++i) out_[at_++] = static_cast<uint8_t>(tag[i]);
  }

 private:
  std::vector<uint8_t>& out_;
  std::size_t at_ = 0;
};
}  // namespace

std::vector<uint8_t> WavWriter::encode(const AudioClip& clip) {
  const auto channels = static_cast<uint16_t>(clip.channels());
  const uint32_t rate = AudioClip::kSampleRate;
  const auto dataBytes = static_cast<uint32_t>(clip.samples().size() * 2);
  // 44 header bytes: 12 for RIFF and WAVE, 24 for the format chunk, 8 for the data chunk's tag and
  // size.
  std::vector<uint8_t> out(44 + static_cast<std::size_t>(dataBytes));
  ByteCursor c(out);
  c.putTag("RIFF");
  // The RIFF size leaves out its own tag and size field, hence 44 - 8 = 36.
  c.put32(36 + dataBytes);
  c.putTag("WAVE");
  c.putTag("fmt ");
  c.put32(16);
  c.put16(1);  // PCM
  c.put16(channels);
  c.put32(rate);
  // Bytes per second, then bytes per frame, at two bytes a sample.
  c.put32(rate * channels * 2);
  c.put16(static_cast<uint16_t>(channels * 2));
  c.put16(16);
  c.putTag("data");
  c.put32(dataBytes);
  for (float s : clip.samples()) {
    // Scaling by 32767 keeps both ends within int16: 1 gives 32767, -1 gives -32767, and 0.5
    // rounds to 16384.
    const long v = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
    c.put16(static_cast<uint16_t>(static_cast<int16_t>(v)));
  }
  return out;
}

bool WavWriter::write(const AudioClip& clip, const std::filesystem::path& path,
                      std::string& error) {
  const std::vector<uint8_t> bytes = encode(clip);
  std::filesystem::path temp = path;
  temp += ".part";
  {
    std::ofstream file(temp, std::ios::binary | std::ios::trunc);
    if (!file) {
      error = "cannot write " + path.string();
      return false;
    }
    file.write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    // Closing flushes buffered bytes, so a late write error shows in the check below, before the
    // rename.
    file.close();
    if (!file) {
      std::error_code ignored;
      std::filesystem::remove(temp, ignored);
      error = "cannot write " + path.string();
      return false;
    }
  }
  std::error_code ec;
  std::filesystem::rename(temp, path, ec);
  if (ec) {
    // A separate code keeps the rename's error in ec for the message.
    std::error_code ignored;
    std::filesystem::remove(temp, ignored);
    error = "cannot write " + path.string() + ": " + ec.message();
    return false;
  }
  return true;
}

}  // namespace engine
