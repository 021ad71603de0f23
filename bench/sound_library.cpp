// Figures of the game's sound: level of every synthesized clip, how long the library takes to
// synthesize, and how fast the mixer runs with many sources. Pass a folder to also write the
// clips there as WAV files.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "content/sounds/ClipStats.h"
#include "content/sounds/SoundLibrary.h"
#include "engine/audio/AudioMixer.h"

namespace {

using namespace content::sounds;

double secondsSince(std::chrono::steady_clock::time_point t0) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}
}  // namespace

int main(int argc, char** argv) {
  std::vector<double> times;
  for (int i = 0; i < 5; ++i) {
    const auto t0 = std::chrono::steady_clock::now();
    SoundLibrary fresh;
    fresh.makeAll();
    times.push_back(secondsSince(t0));
  }
  std::sort(times.begin(), times.end());
  const SoundLibrary& library = soundLibrary();
  library.makeAll();
  double seconds = 0;
  std::size_t bytes = 0;
  for (const auto& e : library.entries()) {
    const ClipStats s = ClipStats::of(*e.clip);
    std::printf("%-18s %5.2f s  %s\n", e.clip->name().c_str(), e.clip->length(),
                s.describe().c_str());
    seconds += e.clip->length();
    bytes += e.clip->bytes();
  }
  std::printf("library: %zu clips, %.1f s of sound, %.1f MiB in memory\n", library.entries().size(),
              seconds, static_cast<double>(bytes) / (1 << 20));
  std::printf("synthesis: median %.1f ms, best %.1f ms (5 runs)\n", times[2] * 1000,
              times[0] * 1000);

  // 32 sources at once, a second of output in 10 ms blocks, as a busy moment of the game would
  // mix it.
  engine::AudioMixer mixer;
  std::vector<engine::MixVoice> voices;
  const auto clips = library.clips();
  for (int i = 0; i < 32; ++i)
    voices.push_back({clips[static_cast<std::size_t>(i) % clips.size()].get(), 0, 1.0, 0.8f, true});
  std::vector<float> block(441 * engine::AudioMixer::kChannels);
  const auto t0 = std::chrono::steady_clock::now();
  for (int b = 0; b < 100; ++b) {
    mixer.mix(voices, block);
    for (auto& v : voices) v.position += 441;
  }
  const double mixSeconds = secondsSince(t0);
  std::printf("mixer: 32 voices, 1 s of stereo output in %.2f ms (%.0fx real time)\n",
              mixSeconds * 1000, 1.0 / mixSeconds);

  if (argc > 1) {
    std::string error;
    if (!writeSoundLibrary(argv[1], error)) {
      std::fprintf(stderr, "%s\n", error.c_str());
      return 1;
    }
    std::printf("wrote %zu WAV files to %s\n", library.entries().size(), argv[1]);
  }
  return 0;
}
