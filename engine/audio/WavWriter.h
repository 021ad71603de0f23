#pragma once
// Writes clips as 16-bit PCM WAV files so that the game's sounds can be listened to and measured
// with ordinary tools. Stateless.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace engine {

class AudioClip;

class WavWriter {
 public:
  // The whole file: RIFF header, "fmt " and "data" chunks, little-endian samples clamped to ±1.
  static std::vector<uint8_t> encode(const AudioClip& clip);
  // Writes beside the target and renames over it, so a failed write never leaves a truncated
  // file under the real name. On failure returns false and says why in error.
  static bool write(const AudioClip& clip, const std::filesystem::path& path, std::string& error);
};

}  // namespace engine
