/*
 * Computes the sheet texel by texel: each cell is white, and its shape lies only in the alpha, so
 * a tint colours it fully. build() places the cells in enum order and cell() finds them by the
 * same order and count, so the two stay in step. A new sprite needs its own case in cellAlpha, or
 * its cell stays transparent.
 */
#include "engine/render/SpriteSheet.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

namespace engine {

namespace {

float smooth(float e0, float e1, float x) {
  const float t = std::clamp((x - e0) / (e1 - e0), 0.0f, 1.0f);
  return t * t * (3 - 2 * t);
}

// Cheap value noise for the smoke puff.
float hash(int x, int y) {
  // Unsigned arithmetic lets negative coordinates and large products wrap in a defined way.
  uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return static_cast<float>(h & 0xffff) / 65535.0f;
}
float noise(float x, float y) {
  // floor, not a plain cast, which would round negative values towards zero and fold the cells
  // around 0 together.
  const int xi = static_cast<int>(std::floor(x)), yi = static_cast<int>(std::floor(y));
  const float fx = x - xi, fy = y - yi;
  const float a = hash(xi, yi), b = hash(xi + 1, yi), c = hash(xi, yi + 1),
              d = hash(xi + 1, yi + 1);
  const float u = fx * fx * (3 - 2 * fx), v = fy * fy * (3 - 2 * fy);
  // Blends the four corner values; at u = v = 1 everything cancels but d. The eased weights hide
  // the grid lines.
  return a + (b - a) * u + (c - a) * v + (a - b - c + d) * u * v;
}

float cellAlpha(ParticleSprite s, float x, float y) {
  // x, y in -1..1 from the cell's centre.
  const float r = std::sqrt(x * x + y * y);
  switch (s) {
    case ParticleSprite::SoftCircle: {
      // A wide falloff plus a bright core that ends at r = 0.45. The centre sums to 1.35, which
      // build() clamps to 1.
      const float f = std::max(0.0f, 1 - r);
      return f * f * (0.6f + 0.4f * f) + 0.35f * std::pow(std::max(0.0f, 1 - r * 2.2f), 2.0f);
    }
    case ParticleSprite::Star: {
      // |cos(2.5a)| peaks every 72 degrees, giving five points; the quarter turn aims one at the
      // top row. The edge swings between radius 0.42 and 0.92.
      const float a = std::atan2(y, x) + glm::half_pi<float>();
      const float spikes = std::fabs(std::cos(2.5f * a));
      const float edge = 0.42f + 0.5f * std::pow(spikes, 6.0f);
      const float body = 1 - smooth(edge - 0.08f, edge + 0.02f, r);
      const float halo = 0.35f * std::pow(std::max(0.0f, 1 - r), 3.0f);
      return std::min(1.0f, body + halo);
    }
    case ParticleSprite::Spark: {
      // A streak along x: stretched sprites are turned to face their motion.
      const float q = std::sqrt(x * x * 0.9f + y * y * 9.0f);
      const float f = std::max(0.0f, 1 - q);
      return f * f;
    }
    case ParticleSprite::Smoke: {
      const float n = 0.55f * noise(x * 3 + 7, y * 3 + 3) + 0.45f * noise(x * 6 + 1, y * 6 + 9);
      // Noise moves the start of the fade between 0.35 and 0.65, but it always ends at r = 1,
      // inside the cell.
      const float f = 1 - smooth(0.35f + 0.3f * n, 1.0f, r);
      return f * (0.55f + 0.45f * n);
    }
    case ParticleSprite::Count:
      break;
  }
  return 0;
}

}  // namespace

Image SpriteSheet::build() {
  const int cells = static_cast<int>(ParticleSprite::Count);
  Image img(kCell * cells, kCell, {255, 255, 255, 0});
  for (int c = 0; c < cells; ++c)
    for (int y = 0; y < kCell; ++y)
      for (int x = 0; x < kCell; ++x) {
        // Samples texel centres, so the range is -0.984 to 0.984 and the shapes are symmetric.
        const float fx = (x + 0.5f) / kCell * 2 - 1, fy = (y + 0.5f) / kCell * 2 - 1;
        const float a = std::clamp(cellAlpha(static_cast<ParticleSprite>(c), fx, fy), 0.0f, 1.0f);
        img.set(c * kCell + x, y, {255, 255, 255, static_cast<uint8_t>(a * 255 + 0.5f)});
      }
  return img;
}

glm::vec4 SpriteSheet::cell(ParticleSprite sprite) {
  const int cells = static_cast<int>(ParticleSprite::Count);
  // Count or a stray value falls back to a real cell.
  const int i = std::clamp(static_cast<int>(sprite), 0, cells - 1);
  // Half a texel in so that neighbouring cells never bleed in.
  const float texel = 1.0f / (kCell * cells);
  return {static_cast<float>(i) / cells + texel, 0.5f / kCell,
          static_cast<float>(i + 1) / cells - texel, 1 - 0.5f / kCell};
}

}  // namespace engine
