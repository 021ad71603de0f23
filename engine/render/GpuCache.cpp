/*
 * Keeps the GL copies of meshes and textures, keyed by object id, and uploads one when it is first
 * asked for or its version has changed. uploadMeshes hands out pointers to cached entries, which
 * bindMesh then sets up for drawing through one vertex array shared by all meshes. Entries only
 * watch their owner, and collectGarbage frees those whose owner is gone, so pointers and texture
 * names of such entries end there. init must run before the first mesh upload, and the GL context
 * must be current throughout, destruction included.
 */
#include "engine/render/GpuCache.h"

#include "engine/render/ClosedSurface.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cstddef>

#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderStats.h"
#include "engine/render/Texture.h"

namespace engine {

GpuCache::GpuCache(RenderStats& stats, bool compactVertices)
    : stats_(stats), compactVertices_(compactVertices) {}

GpuCache::~GpuCache() {
  for (auto& [id, m] : meshes_) freeMesh(m);
  for (auto& [id, t] : textures_) glDeleteTextures(1, &t.tex);
  // meshVao_ is still 0 when no mesh was ever bound; GL ignores that name.
  const GLuint vaos[] = {emptyVao_, meshVao_};
  glDeleteVertexArrays(2, vaos);
}

void GpuCache::init() {
  glGenVertexArrays(1, &emptyVao_);
}

void GpuCache::freeMesh(GpuMesh& m) {
  glDeleteBuffers(1, &m.vbo);
  glDeleteBuffers(1, &m.ibo);
}

void GpuCache::keepAlways(const Texture& t) {
  // Only the id is kept: it stops collectGarbage from deleting the GL copy but does not keep the
  // Texture itself alive.
  permanent_.push_back(t.id());
}

// ---- meshes ----

GpuCache::MeshLookup GpuCache::uploadMeshes(const std::vector<MeshRenderer*>& renderers) {
  MeshLookup gpu;
  // Renderers sharing a mesh get one entry between them, and those without a mesh add none.
  for (MeshRenderer* mr : renderers)
    if (mr->mesh && !gpu.count(mr->mesh.get())) gpu[mr->mesh.get()] = gpuMesh(mr->mesh);
  return gpu;
}

GpuCache::GpuMesh* GpuCache::gpuMesh(const std::shared_ptr<Mesh>& mesh) {
  GpuMesh& g = meshes_[mesh->id()];
  // A changed version falls through with the buffers already made, so the new data goes into the
  // same two names.
  if (g.vbo && g.version == mesh->version()) return &g;
  if (!g.vbo) {
    glGenBuffers(1, &g.vbo);
    glGenBuffers(1, &g.ibo);
    g.owner = mesh;
  }
  // A mesh held by the GPU alone makes its arrays again for a new context, and frees them
  // once they are uploaded.
  mesh->restore();
  // Not through the mesh vertex array, whose element buffer binding is the last drawn mesh's:
  // the attributeless one keeps the binding harmlessly (core profiles have no array 0).
  glBindVertexArray(emptyVao_);
  uploadVertices(g, mesh->vertices());
  uploadIndices(g, mesh->vertices(), mesh->indices());
  // Reads the CPU arrays, so it has to come before release(), as do both uploads.
  g.closed = isClosedSurface(mesh->vertices(), mesh->indices());
  g.version = mesh->version();
  mesh->release();
  return &g;
}

void GpuCache::uploadVertices(GpuMesh& g, const std::vector<Vertex>& vertices) {
  glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
  // Kept per mesh along with uv and stride, so that bindMesh describes the layout these bytes were
  // written in.
  g.compact = compactVertices_;
  if (compactVertices_) {
    g.uv = uvFormatFor(vertices);
    std::vector<unsigned char> bytes;
    g.stride = packVertices(vertices, g.uv, bytes);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bytes.size()), bytes.data(),
                 GL_STATIC_DRAW);
  } else {
    g.stride = sizeof(Vertex);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)),
                 vertices.data(), GL_STATIC_DRAW);
  }
}

void GpuCache::uploadIndices(GpuMesh& g, const std::vector<Vertex>& vertices,
                             const std::vector<uint32_t>& indices) {
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
  // OpenGL ES 3.0 always restarts primitives at index 0xffff: 16 bits only below it.
  if (compactVertices_ && vertices.size() < 0xffff) {
    // With at most 65534 vertices the highest valid index is 65533, so narrowing loses nothing.
    std::vector<uint16_t> shortIndices(indices.begin(), indices.end());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(shortIndices.size() * sizeof(uint16_t)),
                 shortIndices.data(), GL_STATIC_DRAW);
    g.indexType = GL_UNSIGNED_SHORT;
  } else {
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)), indices.data(),
                 GL_STATIC_DRAW);
    g.indexType = GL_UNSIGNED_INT;
  }
  g.indexCount = static_cast<GLsizei>(indices.size());
}

// A vertex array of each mesh's own would cost the driver several kilobytes apiece (hundreds of
// meshes on a level).
void GpuCache::bindMesh(const GpuMesh& g) {
  if (!meshVao_) {
    glGenVertexArrays(1, &meshVao_);
    glBindVertexArray(meshVao_);
    // Attributes 0 to 2 are the vertex; 3 to 11 advance once per instance, nine vec4s that match
    // the 36 floats of MeshInstance. Only 0 to 2 are pointed at data below.
    for (int i = 0; i <= 11; ++i) glEnableVertexAttribArray(i);
    for (int i = 3; i <= 11; ++i) glVertexAttribDivisor(i, 1);
  }
  glBindVertexArray(meshVao_);
  // Each glVertexAttribPointer call captures the buffer bound at that moment, so this must precede
  // them.
  glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
  if (g.compact) {
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, g.stride, nullptr);
    // The packed type requires four components; packNormal leaves the top two bits clear, so w
    // reads as 0.
    glVertexAttribPointer(1, 4, GL_INT_2_10_10_10_REV, GL_TRUE, g.stride,
                          reinterpret_cast<void*>(12));
    // All three formats start at byte 16. Only Unorm16 is normalized, so that 65535 reads back as
    // 1; half floats already hold the uv itself.
    if (g.uv == UvFormat::Float)
      glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, g.stride, reinterpret_cast<void*>(16));
    else
      glVertexAttribPointer(2, 2, g.uv == UvFormat::Half ? GL_HALF_FLOAT : GL_UNSIGNED_SHORT,
                            g.uv == UvFormat::Unorm16 ? GL_TRUE : GL_FALSE, g.stride,
                            reinterpret_cast<void*>(16));
  } else {
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, g.stride,
                          reinterpret_cast<void*>(offsetof(Vertex, position)));
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, g.stride,
                          reinterpret_cast<void*>(offsetof(Vertex, normal)));
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, g.stride,
                          reinterpret_cast<void*>(offsetof(Vertex, uv)));
  }
  // The element buffer binding belongs to the vertex array, so it is set while meshVao_ is bound
  // and stays with it until the next mesh.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
}

// ---- textures ----

GLuint GpuCache::gpuTexture(const Texture& t, const std::shared_ptr<Texture>* owner) {
  GpuTexture& g = textures_[t.id()];
  // Checked before the picture is looked at, since the CPU copy may be gone once it was uploaded.
  if (g.tex && g.version == t.version()) return g.tex;
  const Image& img = t.image();
  // White stands in for a texture without pixels. No version is recorded, so a later call tries
  // the upload again.
  if (img.empty()) return gpuTexture(*Texture::white());
  if (!g.tex) {
    glGenTextures(1, &g.tex);
    // Without an owner the entry counts as expired, and collectGarbage drops it unless the texture
    // is white or was passed to keepAlways.
    if (owner) g.owner = *owner;
  }
  glBindTexture(GL_TEXTURE_2D, g.tex);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // Unchanged dimensions refill the existing storage; otherwise it is allocated anew at the new
  // size.
  if (g.width == img.width() && g.height == img.height())
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, img.width(), img.height(), GL_RGBA, GL_UNSIGNED_BYTE,
                    img.pixels().data());
  else
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, img.width(), img.height(), 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, img.pixels().data());
  const bool nearest = t.filter == TextureFilter::Nearest;
  // Built from level 0, so it follows the upload and is repeated for each new version.
  if (t.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
  // A mipmap filter on a texture lacking those levels would leave it incomplete, hence the plain
  // filters without mipmaps.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                  t.mipmaps ? (nearest ? GL_NEAREST_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR)
                            : (nearest ? GL_NEAREST : GL_LINEAR));
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, nearest ? GL_NEAREST : GL_LINEAR);
  const GLint wrap = t.wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  g.width = img.width();
  g.height = img.height();
  g.version = t.version();
  ++stats_.textureUploads;
  t.uploaded();  // the picture may now leave the CPU (img is gone with it)
  return g.tex;
}

GLuint GpuCache::gpuTexture(const std::shared_ptr<Texture>& t) {
  return t ? gpuTexture(*t, &t) : gpuTexture(*Texture::white());
}

void GpuCache::collectGarbage() {
  for (auto it = meshes_.begin(); it != meshes_.end();)
    if (it->second.owner.expired()) {
      // The buffers go first, because erasing the entry loses their names; erase then returns the
      // next entry to visit.
      freeMesh(it->second);
      it = meshes_.erase(it);
    } else {
      ++it;
    }
  // White is uploaded without an owner when it stands in for another texture, so its entry would
  // look expired on every pass.
  const uint64_t white = Texture::white()->id();
  auto permanent = [&](uint64_t id) {
    return id == white || std::find(permanent_.begin(), permanent_.end(), id) != permanent_.end();
  };
  for (auto it = textures_.begin(); it != textures_.end();)
    if (it->second.owner.expired() && !permanent(it->first)) {
      glDeleteTextures(1, &it->second.tex);
      it = textures_.erase(it);
    } else {
      ++it;
    }
}

}  // namespace engine
