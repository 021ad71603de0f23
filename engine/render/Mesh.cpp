#include "engine/render/Mesh.h"

#include <algorithm>
#include <atomic>

namespace engine {

uint64_t Mesh::nextId() {
  static std::atomic<uint64_t> next{1};
  return next++;
}

// A copy holds its geometry on the CPU (whoever copies a mesh means to read or edit it), so the
// arrays of a freed original are made again for it.
Mesh::Mesh(const Mesh& other)
    : name_(other.name_),
      vertices_(other.vertices_),
      indices_(other.indices_),
      boundsMin_(other.boundsMin_),
      boundsMax_(other.boundsMax_),
      version_(other.version_) {
  if (other.released_) refill(other);
}

void Mesh::refill(const Mesh& from) {
  const uint64_t version = version_;
  vertices_.clear();
  indices_.clear();
  from.rebuild_(*this);
  rebuild_ = nullptr;
  released_ = false;
  boundsMin_ = from.boundsMin_;
  boundsMax_ = from.boundsMax_;
  version_ = version;
}

Mesh& Mesh::operator=(const Mesh& other) {
  if (&other == this) return *this;
  name_ = other.name_;
  vertices_ = other.vertices_;
  indices_ = other.indices_;
  rebuild_ = nullptr;
  released_ = false;
  if (other.released_) refill(other);
  boundsMin_ = other.boundsMin_;
  boundsMax_ = other.boundsMax_;
  // Keeps its own id; the new geometry must reach the GPU copy.
  version_ = std::max(version_, other.version_) + 1;
  return *this;
}

void Mesh::addTriangle(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec2 ua, glm::vec2 ub,
                       glm::vec2 uc) {
  glm::vec3 n = glm::cross(b - a, c - a);
  const float len = glm::length(n);
  n = len > 0 ? n / len : glm::vec3(0, 1, 0);
  const auto base = static_cast<uint32_t>(vertices_.size());
  vertices_.push_back({a, n, ua});
  vertices_.push_back({b, n, ub});
  vertices_.push_back({c, n, uc});
  indices_.insert(indices_.end(), {base, base + 1, base + 2});
}

void Mesh::addQuad(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d) {
  glm::vec3 n = glm::cross(b - a, d - a);
  const float len = glm::length(n);
  n = len > 0 ? n / len : glm::vec3(0, 1, 0);
  const auto base = static_cast<uint32_t>(vertices_.size());
  vertices_.push_back({a, n, {0, 0}});
  vertices_.push_back({b, n, {1, 0}});
  vertices_.push_back({c, n, {1, 1}});
  vertices_.push_back({d, n, {0, 1}});
  indices_.insert(indices_.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

void Mesh::append(const Mesh& other, const glm::mat4& transform) {
  // Appending a mesh to itself (mirroring one half onto the other) must read the old geometry,
  // not the vectors it is growing.
  // So must appending a mesh whose arrays are freed: the copy makes them again.
  if (&other == this || other.released_) {
    const Mesh copy = other;
    append(copy, transform);
    return;
  }
  const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(transform)));
  const auto base = static_cast<uint32_t>(vertices_.size());
  for (const Vertex& v : other.vertices_) {
    Vertex w = v;
    w.position = glm::vec3(transform * glm::vec4(v.position, 1.0f));
    const glm::vec3 n = normalMatrix * v.normal;
    w.normal = glm::length(n) > 0 ? glm::normalize(n) : v.normal;
    vertices_.push_back(w);
  }
  // A mirroring matrix turns the faces inside out: swap the winding back.
  const bool mirrored = glm::determinant(glm::mat3(transform)) < 0;
  for (std::size_t i = 0; i + 2 < other.indices_.size(); i += 3) {
    indices_.push_back(base + other.indices_[i]);
    indices_.push_back(base + other.indices_[mirrored ? i + 2 : i + 1]);
    indices_.push_back(base + other.indices_[mirrored ? i + 1 : i + 2]);
  }
  markChanged();
}

void Mesh::markChanged() {
  rebuild_ = nullptr;
  released_ = false;
  ++version_;
  if (vertices_.empty()) {
    boundsMin_ = boundsMax_ = glm::vec3(0.0f);
    return;
  }
  boundsMin_ = boundsMax_ = vertices_[0].position;
  for (const Vertex& v : vertices_) {
    boundsMin_ = glm::min(boundsMin_, v.position);
    boundsMax_ = glm::max(boundsMax_, v.position);
  }
}

void Mesh::releaseAfterUpload(std::function<void(Mesh&)> rebuild) {
  if (!rebuild) restore();
  rebuild_ = std::move(rebuild);
}

void Mesh::restore() {
  if (!released_) return;
  // The rebuild goes through addTriangle/append/markChanged like any build; what it makes is
  // the geometry the GPU copies were made from, so id, version and bounds stay as they were.
  const uint64_t version = version_;
  const glm::vec3 lo = boundsMin_, hi = boundsMax_;
  std::function<void(Mesh&)> rebuild = std::move(rebuild_);
  released_ = false;
  vertices_.clear();
  indices_.clear();
  rebuild(*this);
  rebuild_ = std::move(rebuild);
  version_ = version;
  boundsMin_ = lo;
  boundsMax_ = hi;
}

void Mesh::release() {
  if (!rebuild_ || released_) return;
  vertexCount_ = vertices_.size();
  indexCount_ = indices_.size();
  // Really freed: clear() would keep the capacity.
  std::vector<Vertex>().swap(vertices_);
  std::vector<uint32_t>().swap(indices_);
  released_ = true;
}

}  // namespace engine
