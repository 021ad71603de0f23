/*
 * Works on one buffer of samples in place: mixing, measuring, levelling, fading and closing loops.
 * One-shots are typically cleared of offset, faded and then levelled, since the first two steps
 * change the peak. Loops are folded and have their mean subtracted instead, because a fade would
 * leave a dip at the loop point.
 */
#include "content/sounds/Signal.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace content::sounds {

void Signal::mixIn(const Signal& other, std::size_t offset, float gain, bool wrap) {
  const std::size_t n = data_.size();
  if (n == 0) return;
  for (std::size_t i = 0; i < other.size(); ++i) {
    std::size_t j = offset + i;
    if (j >= n) {
      if (!wrap) break;
      // The modulo also covers sounds longer than the buffer. With 100 samples, offset 95 and i =
      // 7 give 102, which lands on 2.
      j %= n;
    }
    data_[j] += gain * other.data_[i];
  }
}

float Signal::peak() const {
  float p = 0;
  for (float s : data_) p = std::max(p, std::fabs(s));
  return p;
}

double Signal::rms() const {
  if (data_.empty()) return 0;
  double sum = 0;
  for (float s : data_) sum += static_cast<double>(s) * s;
  return std::sqrt(sum / static_cast<double>(data_.size()));
}

double Signal::mean() const {
  if (data_.empty()) return 0;
  double sum = 0;
  for (float s : data_) sum += s;
  return sum / static_cast<double>(data_.size());
}

void Signal::scale(float gain) {
  for (float& s : data_) s *= gain;
}

void Signal::normalisePeak(float target) {
  const float p = peak();
  // Silence is left as it is, since there is no peak to divide by.
  if (p > 0) scale(target / p);
}

void Signal::softLimit(float knee, float ceiling) {
  const float room = ceiling - knee;
  for (float& s : data_) {
    const float a = std::fabs(s);
    if (a <= knee) continue;
    // The ceiling must be above the knee. The curve leaves the knee at slope 1, so there is no
    // corner: with 0.56 and 0.8, a sample of 1.0 comes out near 0.788.
    const float y = knee + room * std::tanh((a - knee) / room);
    s = s < 0 ? -y : y;
  }
}

void Signal::blockDc() {
  // One pole at about 5 Hz.
  const float r = static_cast<float>(std::exp(-2.0 * std::numbers::pi * 5.0 / kRate));
  float x1 = 0, y1 = 0;
  for (float& s : data_) {
    // A constant input fades to about 37% in 32 ms. The filter starts from rest, which suits
    // one-shots; a loop's end would not match its start.
    const float y = s - x1 + r * y1;
    x1 = s;
    y1 = y;
    s = y;
  }
}

void Signal::subtractMean() {
  const auto m = static_cast<float>(mean());
  for (float& s : data_) s -= m;
}

void Signal::fadeIn(double seconds) {
  const std::size_t n = std::min(framesFor(seconds), data_.size());
  // Linear from exactly 0: four frames get 0, 0.25, 0.5 and 0.75.
  for (std::size_t i = 0; i < n; ++i) data_[i] *= static_cast<float>(i) / static_cast<float>(n);
}

void Signal::fadeOut(double seconds) {
  const std::size_t n = std::min(framesFor(seconds), data_.size());
  const std::size_t start = data_.size() - n;
  for (std::size_t i = 0; i < n; ++i) {
    // Reaches exactly 0 on the last sample, so the clip ends in silence.
    const double t =
        static_cast<double>(n - 1 - i) / static_cast<double>(std::max<std::size_t>(n - 1, 1));
    data_[start + i] *= static_cast<float>(0.5 - 0.5 * std::cos(std::numbers::pi * t));
  }
}

void Signal::foldLoop(std::size_t loopFrames) {
  if (loopFrames == 0 || loopFrames >= data_.size()) return;
  // Capped at the loop length so that writes stay in the head and never touch tail samples still
  // to be read.
  const std::size_t tail = std::min(data_.size() - loopFrames, loopFrames);
  for (std::size_t i = 0; i < tail; ++i) {
    // Raised-cosine: the tail (which continues the loop's last sample) fades out as the head
    // fades in, so sample 0 follows sample loopFrames - 1 as it did when rendered.
    const double t = static_cast<double>(i) / static_cast<double>(tail);
    const auto in = static_cast<float>(0.5 - 0.5 * std::cos(std::numbers::pi * t));
    // The gains add up to 1. Sample 0 is taken wholly from the tail; halfway through, each side
    // gives half.
    data_[i] = data_[i] * in + data_[loopFrames + i] * (1.0f - in);
  }
  data_.resize(loopFrames);
}

std::shared_ptr<const engine::AudioClip> Signal::toClip(std::string name) const {
  return std::make_shared<const engine::AudioClip>(std::move(name), data_, 1);
}

}  // namespace content::sounds
