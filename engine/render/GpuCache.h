#pragma once
// The GPU copies of meshes and textures, keyed by their ids: made when first drawn, made again
// when the version rises, and freed (collectGarbage) once the Mesh or Texture itself is gone.
// Needs the Renderer's context; GL names are plain unsigned so that no GL header spreads.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/CompactVertex.h"

namespace engine {

class Mesh;
class MeshRenderer;
class Texture;
struct RenderStats;

class GpuCache {
 public:
  struct GpuMesh {
    unsigned vbo = 0, ibo = 0;
    int indexCount = 0;
    unsigned indexType = 0;  // GL_UNSIGNED_SHORT or GL_UNSIGNED_INT
    bool compact = true;
    UvFormat uv = UvFormat::Unorm16;
    int stride = 0;
    // It bounds a volume (ClosedSurface.h): the shadow pass may skip its back faces.
    bool closed = false;
    uint64_t version = 0;
    std::weak_ptr<Mesh> owner;
  };
  // The GPU copy of each mesh a frame draws (its items hold the mesh by raw pointer).
  using MeshLookup = std::unordered_map<const Mesh*, GpuMesh*>;

  GpuCache(RenderStats& stats, bool compactVertices);
  ~GpuCache();
  GpuCache(const GpuCache&) = delete;
  GpuCache& operator=(const GpuCache&) = delete;

  // Makes the vertex arrays; needs the context.
  void init();

  // Uploads what changed of every renderer's mesh and returns their GPU copies.
  MeshLookup uploadMeshes(const std::vector<MeshRenderer*>& renderers);
  GpuMesh* gpuMesh(const std::shared_ptr<Mesh>& mesh);
  // Points the one mesh vertex array at a mesh's buffers (leaves it bound).
  void bindMesh(const GpuMesh& g);

  // The texture's GPU name (uploading it when new or changed); the white one for none or an
  // empty picture.
  unsigned gpuTexture(const std::shared_ptr<Texture>& t);
  unsigned gpuTexture(const Texture& t, const std::shared_ptr<Texture>* owner = nullptr);
  // A texture held for the whole life of the renderer, never collected.
  void keepAlways(const Texture& t);

  // An array with no attributes, for draws that make their own vertices.
  unsigned emptyVertexArray() const { return emptyVao_; }

  // Frees GPU copies whose mesh or texture is gone.
  void collectGarbage();

 private:
  static void freeMesh(GpuMesh& m);
  void uploadVertices(GpuMesh& g, const std::vector<Vertex>& vertices);
  void uploadIndices(GpuMesh& g, const std::vector<Vertex>& vertices,
                     const std::vector<uint32_t>& indices);

  struct GpuTexture {
    unsigned tex = 0;
    uint64_t version = 0;
    int width = 0, height = 0;
    std::weak_ptr<Texture> owner;
  };

  RenderStats& stats_;
  bool compactVertices_;
  std::unordered_map<uint64_t, GpuMesh> meshes_;
  std::unordered_map<uint64_t, GpuTexture> textures_;
  std::vector<uint64_t> permanent_;
  unsigned emptyVao_ = 0;
  unsigned meshVao_ = 0;  // shared by every mesh (bindMesh)
};

}  // namespace engine
