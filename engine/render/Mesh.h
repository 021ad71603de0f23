#pragma once
// Triangle geometry on the CPU, shared by every renderer that shows it (std::shared_ptr<Mesh>).
// Winding: a triangle (a, b, c) faces the side of cross(b - a, c - a), the outward normal; with
// the game's left-handed view (camera looking along +z) front faces come out clockwise on screen.
// The Renderer uploads a mesh lazily and again whenever version() rises.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

struct Vertex {
  glm::vec3 position{0.0f};
  glm::vec3 normal{0.0f, 1.0f, 0.0f};
  glm::vec2 uv{0.0f};
};

class Mesh {
 public:
  Mesh() = default;
  explicit Mesh(std::string name) : name_(std::move(name)) {}
  // A copy is a mesh of its own with its own id, so that the Renderer keeps a GPU copy of each
  // and an edited copy never shows the original's shape (or the other way round).
  Mesh(const Mesh& other);
  Mesh& operator=(const Mesh& other);

  const std::string& name() const { return name_; }
  std::vector<Vertex>& vertices() { return vertices_; }
  const std::vector<Vertex>& vertices() const { return vertices_; }
  std::vector<uint32_t>& indices() { return indices_; }
  const std::vector<uint32_t>& indices() const { return indices_; }

  // Adds a flat triangle or quad (corners in order around the outward face) with a face normal.
  void addTriangle(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec2 ua = {0, 0},
                   glm::vec2 ub = {1, 0}, glm::vec2 uc = {1, 1});
  void addQuad(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d);
  // Appends another mesh moved by a matrix (for building compound shapes in code).
  void append(const Mesh& other, const glm::mat4& transform);
  // Call after editing vertices or indices: refreshes the bounds and the GPU copy.
  void markChanged();

  glm::vec3 boundsMin() const { return boundsMin_; }
  glm::vec3 boundsMax() const { return boundsMax_; }
  uint64_t version() const { return version_; }
  uint64_t id() const { return id_; }

 private:
  std::string name_;
  std::vector<Vertex> vertices_;
  std::vector<uint32_t> indices_;
  glm::vec3 boundsMin_{0.0f}, boundsMax_{0.0f};
  uint64_t version_ = 1;
  uint64_t id_ = nextId();
  static uint64_t nextId();
};

}  // namespace engine
