#pragma once
// A second-order filter section (low-pass, high-pass, band-pass) for shaping the synthesized
// sounds. Holds its coefficients and its two samples of history; one filter per signal path.
// The coefficients can be changed while running, for sweeps.
namespace content::sounds {

class Biquad {
 public:
  enum class Type { LowPass, HighPass, BandPass };

  Biquad() = default;
  Biquad(Type type, double frequency, double q = 0.7071) { set(type, frequency, q); }
  // frequency in Hz (kept below Nyquist), q the resonance; band-pass has unit gain at its peak.
  void set(Type type, double frequency, double q = 0.7071);
  float process(float x) {
    const double y = b0_ * x + z1_;
    z1_ = b1_ * x - a1_ * y + z2_;
    z2_ = b2_ * x - a2_ * y;
    return static_cast<float>(y);
  }
  void reset() { z1_ = z2_ = 0; }

 private:
  double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
  double z1_ = 0, z2_ = 0;
};

}  // namespace content::sounds
