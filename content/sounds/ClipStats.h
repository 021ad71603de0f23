#pragma once
// Level figures of a clip, for checking and reporting the sound library: peak, RMS, offset, and
// how the clip meets itself at the loop point and meets silence at its ends. A plain value.
#include <cmath>
#include <string>

namespace engine {
class AudioClip;
}

namespace content::sounds {

struct ClipStats {
  float peak = 0;  // largest absolute sample
  double rms = 0;
  double dc = 0;    // mean sample
  float first = 0;  // absolute first and last samples: a one-shot starts and ends at rest
  float last = 0;
  float seamJump = 0;  // |first - last|: what a loop jumps by at its loop point
  float maxStep = 0;   // largest jump between neighbouring samples inside the clip
  double stepRms = 0;  // typical jump between neighbouring samples

  static ClipStats of(const engine::AudioClip& clip);
  static double toDb(double level) { return level > 0 ? 20.0 * std::log10(level) : -200.0; }
  // "peak -3.0 dBFS, rms -14.2 dBFS, dc 0.0001, seam 0.003"
  std::string describe() const;
};

}  // namespace content::sounds
