/*
 * Packs vertices into tightly interleaved bytes. uvFormatFor scans the whole mesh for one uv
 * format, and packVertices writes every vertex in it, with the normal going through packNormal;
 * the caller must pass packVertices a format that fits the uvs.
 */
#include "engine/render/CompactVertex.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <glm/gtc/packing.hpp>

namespace engine {

uint32_t packNormal(glm::vec3 n) {
  auto bits = [](float f) {
    const auto v = static_cast<int32_t>(std::lround(std::clamp(f, -1.0f, 1.0f) * 511.0f));
    // Masking keeps the low ten two's-complement bits: -1 becomes -511, stored as 0x201, and 1
    // becomes 0x1ff.
    return static_cast<uint32_t>(v) & 0x3ffu;
  };
  return bits(n.x) | bits(n.y) << 10 | bits(n.z) << 20;
}

UvFormat uvFormatFor(const std::vector<Vertex>& vertices) {
  bool unit = true, half = true;
  for (const Vertex& v : vertices)
    for (int c = 0; c < 2; ++c) {
      const float f = v.uv[c];
      // The negated tests make a NaN fail both formats. A uv of 2.5 gives Half; 10.3, off by about
      // 0.003 as a half, forces Float.
      if (!(f >= 0.0f && f <= 1.0f)) unit = false;
      if (!(std::abs(glm::unpackHalf1x16(glm::packHalf1x16(f)) - f) <= 1.0f / 4096.0f))
        half = false;
    }
  return unit ? UvFormat::Unorm16 : half ? UvFormat::Half : UvFormat::Float;
}

int packVertices(const std::vector<Vertex>& vertices, UvFormat uv,
                 std::vector<unsigned char>& out) {
  const int stride = uv == UvFormat::Float ? 24 : 20;
  out.resize(vertices.size() * static_cast<std::size_t>(stride));
  unsigned char* p = out.data();
  for (const Vertex& v : vertices) {
    std::memcpy(p, &v.position, 12);
    const uint32_t n = packNormal(v.normal);
    std::memcpy(p + 12, &n, 4);
    if (uv == UvFormat::Float) {
      std::memcpy(p + 16, &v.uv, 8);
    } else {
      uint16_t t[2];
      for (int c = 0; c < 2; ++c)
        t[c] = uv == UvFormat::Half ? static_cast<uint16_t>(glm::packHalf1x16(v.uv[c]))
                                    : static_cast<uint16_t>(std::lround(v.uv[c] * 65535.0f));
      std::memcpy(p + 16, t, 4);
    }
    p += stride;
  }
  return stride;
}

}  // namespace engine
