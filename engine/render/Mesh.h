#pragma once
// Triangle geometry on the CPU, shared by every renderer that shows it (std::shared_ptr<Mesh>).
// Winding: a triangle (a, b, c) faces the side of cross(b - a, c - a), the outward normal; with
// the game's left-handed view (camera looking along +z) front faces come out clockwise on screen.
// The Renderer uploads a mesh lazily and again whenever version() rises. A mesh nobody reads on
// the CPU can be held by the GPU alone (releaseAfterUpload): its arrays are freed after each
// upload and made again by its rebuild function when a new GL context needs them.
#include <cstdint>
#include <functional>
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
  // Call after editing vertices or indices: refreshes the bounds and the GPU copy. An edit
  // makes the arrays the mesh's own: it is no longer released after upload.
  void markChanged();

  // Marks a mesh held by the GPU alone: its vertex and index arrays may be freed (release) once
  // built and are freed after every upload; bounds, counts, id and version stay. rebuild fills
  // an empty mesh with the same geometry again when the arrays are needed once more (a new GL
  // context). Only for meshes nothing reads on the CPU once they are built.
  void releaseAfterUpload(std::function<void(Mesh&)> rebuild);
  bool releasesAfterUpload() const { return static_cast<bool>(rebuild_); }
  // Frees the arrays of a marked mesh now (the Renderer calls it after each upload).
  void release();
  // True while the arrays are freed.
  bool released() const { return released_; }
  // Makes freed arrays again (keeping id, version and bounds, so GPU copies stay valid).
  void restore();
  // The sizes of the geometry, also while the arrays are freed.
  std::size_t vertexCount() const { return released_ ? vertexCount_ : vertices_.size(); }
  std::size_t indexCount() const { return released_ ? indexCount_ : indices_.size(); }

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
  std::function<void(Mesh&)> rebuild_;
  bool released_ = false;
  std::size_t vertexCount_ = 0, indexCount_ = 0;
  static uint64_t nextId();
  // Fills this mesh (just copied from a freed one) through from's rebuild function.
  void refill(const Mesh& from);
};

}  // namespace engine
