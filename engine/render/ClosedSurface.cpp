#include "engine/render/ClosedSurface.h"

#include <cmath>
#include <unordered_map>

namespace engine {

namespace {

// Positions closer than this are one point (meshes are built in metres).
constexpr float kWeld = 1e-4f;

uint64_t pointKey(const glm::vec3& p) {
  auto q = [](float v) {
    return static_cast<uint64_t>(static_cast<int64_t>(std::llround(v / kWeld)) & 0x1fffff);
  };
  return q(p.x) | (q(p.y) << 21) | (q(p.z) << 42);
}

}  // namespace

bool isClosedSurface(const std::vector<Vertex>& vertices, const std::vector<uint32_t>& indices) {
  if (indices.empty() || indices.size() % 3 != 0) return false;
  std::unordered_map<uint64_t, uint32_t> welded;
  std::vector<uint32_t> point(vertices.size());
  for (std::size_t i = 0; i < vertices.size(); ++i)
    point[i] = welded.emplace(pointKey(vertices[i].position), static_cast<uint32_t>(welded.size()))
                   .first->second;
  // +1 for each edge a->b, -1 for each b->a: a closed surface leaves every edge at zero.
  std::unordered_map<uint64_t, int> edges;
  edges.reserve(indices.size());
  for (std::size_t t = 0; t + 2 < indices.size(); t += 3) {
    uint32_t c[3];
    for (int k = 0; k < 3; ++k) {
      if (indices[t + k] >= vertices.size()) return false;
      c[k] = point[indices[t + k]];
    }
    if (c[0] == c[1] || c[1] == c[2] || c[2] == c[0]) continue;  // covers no pixel
    for (int k = 0; k < 3; ++k) {
      const uint32_t a = c[k], b = c[(k + 1) % 3];
      const bool forward = a < b;
      edges[forward ? (uint64_t(a) << 32 | b) : (uint64_t(b) << 32 | a)] += forward ? 1 : -1;
    }
  }
  for (const auto& [edge, balance] : edges)
    if (balance != 0) return false;
  return !edges.empty();
}

}  // namespace engine
