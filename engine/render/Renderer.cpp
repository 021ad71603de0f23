#include "engine/render/Renderer.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <type_traits>
#include <unordered_map>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/packing.hpp>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleRunner.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/AtlasPacker.h"
#include "engine/render/Camera.h"
#include "engine/render/GlShader.h"
#include "engine/render/Glow.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RendererShaders.h"
#include "engine/render/SpriteSheet.h"
#include "engine/render/ViewVolume.h"

namespace engine {

namespace {

// Per-instance data of a mesh draw: model matrix, normal matrix (its columns' w carry the
// receive-shadow and unlit flags), colour, emissive.
struct MeshInstance {
  glm::mat4 model;
  glm::vec4 n0, n1, n2;
  glm::vec4 color;
  glm::vec4 emissive;
};
static_assert(sizeof(MeshInstance) == 36 * sizeof(float));

struct SpriteInstance {
  glm::vec4 posSize;
  glm::vec4 color;
  glm::vec4 uv;
  glm::vec4 velStretch;
  glm::vec4 rotation;
};

struct OverlayVertex {
  glm::vec2 pos;
  glm::vec2 uv;
  glm::vec4 color;
};

// What one instanced draw shares.
struct BatchKey {
  const Mesh* mesh = nullptr;
  const Texture* texture = nullptr;
  glm::vec2 uvScale{1.0f};
  bool doubleSided = false;
  bool operator==(const BatchKey& o) const {
    return mesh == o.mesh && texture == o.texture && uvScale == o.uvScale &&
           doubleSided == o.doubleSided;
  }
};

struct DrawItem {
  BatchKey key;
  // The material's own handle, so the GPU copy can tell when the texture is gone.
  const std::shared_ptr<Texture>* texture = nullptr;
  MeshInstance instance;
  float depth = 0;  // along the view, for sorting see-through items
  bool castShadows = true;
  bool transparent = false;
};

using Clock = std::chrono::steady_clock;
double msSince(Clock::time_point t) {
  return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

// A 64-bit digest of everything a frame is drawn from: equal digests draw equal pictures, so an
// unchanged frame need not be drawn (or shown) again.
class FrameHash {
 public:
  void addBytes(const void* data, std::size_t n) {
    const auto* b = static_cast<const unsigned char*>(data);
    for (; n >= 8; b += 8, n -= 8) {
      uint64_t w;
      std::memcpy(&w, b, 8);
      mix(w);
    }
    if (n > 0) {
      uint64_t w = 0;
      std::memcpy(&w, b, n);
      mix(w ^ (static_cast<uint64_t>(n) << 56));
    }
  }
  template <class T>
  void add(const T& v) {
    static_assert(std::is_trivially_copyable_v<T>);
    addBytes(&v, sizeof v);
  }
  template <class T>
  void addRange(const std::vector<T>& v) {
    add(static_cast<uint64_t>(v.size()));
    addBytes(v.data(), v.size() * sizeof(T));
  }
  uint64_t value() const { return h_; }

 private:
  void mix(uint64_t w) {
    h_ = (h_ ^ w) * 0x9e3779b97f4a7c15ull;
    h_ ^= h_ >> 29;
  }
  uint64_t h_ = 0xcbf29ce484222325ull;
};

// Records the overlays' quads, so that they can be compared with the last frame's before any of
// them is drawn.
class OverlayRecorder : public Draw2D {
 public:
  OverlayRecorder(glm::vec2 size, std::vector<Quad2D>& quads) : size_(size), quads_(quads) {}
  // A quad thinner than a sixteenth of a pixel (a bar about to grow) shows nothing.
  void quad(const Quad2D& q) override {
    if (q.color.a > 0 && std::abs(q.max.x - q.min.x) >= kThinnest &&
        std::abs(q.max.y - q.min.y) >= kThinnest)
      quads_.push_back(q);
  }
  static constexpr float kThinnest = 1.0f / 16.0f;
  glm::vec2 size() const override { return size_; }

 private:
  glm::vec2 size_;
  std::vector<Quad2D>& quads_;
};

// A quad that looks the same drawn into the reduced 3D view and stretched with it: its picture
// is magnified at least as much as the view is reduced (or it is a plain colour), and its edges
// fall on the reduced view's pixel edges or off screen (where stretching softens them by a pixel,
// as it does the 3D view under them). Large soft layers (a shade over half the screen) then cost
// a fraction of their pixels.
bool sameAtScale(const Quad2D& q, float scale, glm::vec2 screen) {
  const glm::vec2 size = glm::abs(q.max - q.min);
  if (q.texture) {
    const glm::vec2 texels =
        glm::abs(q.uvMax - q.uvMin) *
        glm::vec2(static_cast<float>(q.texture->width()), static_cast<float>(q.texture->height()));
    if (size.x * scale < texels.x || size.y * scale < texels.y) return false;
  }
  auto onEdge = [scale](float c, float end) {
    const float r = c * scale;
    return c <= 0 || c >= end || std::abs(r - std::round(r)) < 1e-3f;
  };
  return onEdge(q.min.x, screen.x) && onEdge(q.max.x, screen.x) && onEdge(q.min.y, screen.y) &&
         onEdge(q.max.y, screen.y);
}

// ---- the GPU's vertex ----
// Position as three floats; the normal in 10 bits a component (GL_INT_2_10_10_10_REV,
// normalized: a 500th of a unit is far finer than any shading step shows); the uv as 16-bit
// normalized integers when it stays in 0..1 (most meshes), else as half floats when they hold
// it to a 4000th of a tile, else as floats. 20 bytes (24 with float uvs) instead of 32.
enum class UvFormat { Unorm16, Half, Float };

uint32_t packNormal(glm::vec3 n) {
  auto bits = [](float f) {
    const auto v = static_cast<int32_t>(std::lround(std::clamp(f, -1.0f, 1.0f) * 511.0f));
    return static_cast<uint32_t>(v) & 0x3ffu;
  };
  return bits(n.x) | bits(n.y) << 10 | bits(n.z) << 20;
}

UvFormat uvFormatFor(const std::vector<Vertex>& vertices) {
  bool unit = true, half = true;
  for (const Vertex& v : vertices)
    for (int c = 0; c < 2; ++c) {
      const float f = v.uv[c];
      if (!(f >= 0.0f && f <= 1.0f)) unit = false;
      if (!(std::abs(glm::unpackHalf1x16(glm::packHalf1x16(f)) - f) <= 1.0f / 4096.0f))
        half = false;
    }
  return unit ? UvFormat::Unorm16 : half ? UvFormat::Half : UvFormat::Float;
}

// Fills the vertex buffer's bytes and returns the stride.
GLsizei packVertices(const std::vector<Vertex>& vertices, UvFormat uv,
                     std::vector<unsigned char>& out) {
  const GLsizei stride = uv == UvFormat::Float ? 24 : 20;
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

const Material& defaultMaterial() {
  static const Material m(glm::vec4(0.8f, 0.8f, 0.8f, 1.0f), "Default");
  return m;
}

}  // namespace

struct Renderer::Impl {
  struct GpuMesh {
    GLuint vbo = 0, ibo = 0;
    GLsizei indexCount = 0;
    GLenum indexType = GL_UNSIGNED_INT;
    bool compact = true;
    UvFormat uv = UvFormat::Unorm16;
    GLsizei stride = 0;
    uint64_t version = 0;
    std::weak_ptr<Mesh> owner;
  };
  struct GpuTexture {
    GLuint tex = 0;
    uint64_t version = 0;
    int width = 0, height = 0;
    std::weak_ptr<Texture> owner;
  };

  RenderStats* stats = nullptr;
  GlShader meshShader, shadowShader, skyShader, spriteShader, overlayShader;
  std::unordered_map<uint64_t, GpuMesh> meshes;
  std::unordered_map<uint64_t, GpuTexture> textures;
  GLuint instanceVbo = 0;
  GLsizeiptr instanceCapacity = 0;
  GLuint emptyVao = 0;
  GLuint meshVao = 0;  // shared by every mesh (bindMesh)

  GLuint shadowFbo = 0, shadowTex = 0;
  int shadowSize = 0;

  int samples = 1;
  int programsFromCache = 0;
  float resolutionScale = 1.0f;
  bool compactVertices = true;
  glm::ivec2 frameSize{0, 0};
  // The 3D view's size: the frame's, or smaller at a resolution scale below 1.
  glm::ivec2 sceneSize{0, 0};
  GLuint msFbo = 0, msColor = 0, msDepth = 0;  // at sceneSize
  GLuint frameFbo = 0, frameColor = 0, frameDepth = 0;
  // At a reduced resolution: the cameras draw (or resolve) here, then it is stretched to the frame.
  GLuint scaledFbo = 0, scaledColor = 0, scaledDepth = 0;
  bool hasFrame = false;    // a picture can be read back from the frame
  bool frameReady = false;  // the buffers for frameSize exist
  bool drawnOnce = false;
  bool keepFrame = true;
  glm::ivec2 refusedFrameSize{0, 0};

  GLuint spriteVao = 0, spriteCornerVbo = 0, spriteInstanceVbo = 0;
  GLsizeiptr spriteCapacity = 0;
  std::shared_ptr<Texture> sheet;

  GLuint overlayVao = 0, overlayVbo = 0, overlayIbo = 0;
  GLsizeiptr overlayCapacity = 0, overlayIndexCapacity = 0;

  // The UI atlas: small overlay pictures copied into one page (with a one-pixel border of their
  // own edge pixels against bleeding), plus a white block for plain quads.
  // The page starts small and doubles (up to the largest size) when a screen's pictures do not
  // fit: most screens need a quarter of the largest page, and its memory is held all the time.
  static constexpr int kAtlasFirstSize = 512;
  static constexpr int kAtlasMaxSize = 2048;
  static constexpr int kAtlasMaxPicture = 512;
  struct AtlasEntry {
    glm::ivec2 at{0};  // inner top-left
    glm::ivec2 size{0};
    uint64_t version = 0;
    std::weak_ptr<Texture> owner;
  };
  GLuint atlasTex = 0;
  int atlasSize = kAtlasFirstSize;
  AtlasPacker atlasPacker{kAtlasFirstSize};
  std::unordered_map<uint64_t, AtlasEntry> atlasEntries;
  bool atlasFull = false;
  int atlasFramesPacked = 0;  // frames drawn since the page was last packed from scratch

  struct Range {
    const Mesh* mesh;
    std::size_t first, count;
    std::size_t item;  // first item of the range
  };
  // What one camera draws this frame, gathered before anything is drawn.
  struct CameraPass {
    Camera* cam = nullptr;
    glm::ivec4 vp{0};
    glm::mat4 view{1.0f}, proj{1.0f}, viewProj{1.0f}, lightViewProj{1.0f};
    glm::vec3 camPos{0.0f}, lightDir{0.0f}, lightColor{0.0f};
    const RenderSettings* settings = nullptr;
    const Light* light = nullptr;
    bool shadows = false;
    std::vector<DrawItem> items;
    // [shadow casters by mesh][visible items in draw order]
    std::vector<MeshInstance> instanceData;
    std::vector<Range> shadowRanges, drawRanges;
    std::vector<SpriteInstance> sprites;  // [alpha-blended far to near][additive]
    std::size_t alphaCount = 0;
  };
  std::vector<CameraPass> passes;
  std::vector<Quad2D> overlayQuads;
  std::vector<Quad2D> earlyQuads, lateQuads;  // drawn before and after stretching the 3D view
  std::vector<std::pair<float, SpriteInstance>> alphaScratch;
  std::vector<SpriteInstance> additiveScratch;
  const RenderSettings defaultSettings{};
  int64_t frame = 0;
  bool reportedGlError = false;

  ~Impl() {
    for (auto& [id, m] : meshes) freeMesh(m);
    for (auto& [id, t] : textures) glDeleteTextures(1, &t.tex);
    GLuint buffers[] = {instanceVbo, spriteCornerVbo, spriteInstanceVbo, overlayVbo, overlayIbo};
    glDeleteBuffers(5, buffers);
    if (atlasTex) glDeleteTextures(1, &atlasTex);
    GLuint vaos[] = {emptyVao, spriteVao, overlayVao, meshVao};
    glDeleteVertexArrays(4, vaos);
    freeFrame();
    if (shadowFbo) glDeleteFramebuffers(1, &shadowFbo);
    if (shadowTex) glDeleteTextures(1, &shadowTex);
  }

  static void freeMesh(GpuMesh& m) {
    glDeleteBuffers(1, &m.vbo);
    glDeleteBuffers(1, &m.ibo);
  }

  void freeFrame() {
    if (msFbo) glDeleteFramebuffers(1, &msFbo);
    if (frameFbo) glDeleteFramebuffers(1, &frameFbo);
    if (scaledFbo) glDeleteFramebuffers(1, &scaledFbo);
    GLuint rbs[] = {msColor, msDepth, frameDepth, scaledColor, scaledDepth};
    glDeleteRenderbuffers(5, rbs);
    if (frameColor) glDeleteTextures(1, &frameColor);
    msFbo = msColor = msDepth = frameFbo = frameColor = frameDepth = 0;
    scaledFbo = scaledColor = scaledDepth = 0;
    hasFrame = false;
    frameReady = false;
  }

  void draw(const GpuMesh& mesh, GLsizei instances, bool shadow = false) {
    glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, mesh.indexType, nullptr, instances);
    ++stats->drawCalls;
    if (shadow) ++stats->shadowDrawCalls;
  }

  // ---- frame buffers ----
  // The frame: a colour texture at the window's size that the picture is composed in and read
  // back from. Without keepFrame, and when the cameras draw into a buffer of their own anyway
  // (multisampled or reduced), the picture is composed straight in the window instead.
  bool makeFrameBuffer(glm::ivec2 size) {
    glGenFramebuffers(1, &frameFbo);
    glBindFramebuffer(GL_FRAMEBUFFER, frameFbo);
    glGenTextures(1, &frameColor);
    glBindTexture(GL_TEXTURE_2D, frameColor);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, frameColor, 0);
    return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  }

  bool ensureFrame(glm::ivec2 size) {
    if (size == frameSize && frameReady) return true;
    // A size the driver already refused: no frame (and no new complaint) until it changes.
    if (size == refusedFrameSize) return false;
    freeFrame();
    auto refuse = [&] {
      logError("renderer: the driver cannot hold a " + std::to_string(size.x) + "x" +
               std::to_string(size.y) + " frame; nothing is drawn at that size");
      // Kept, the broken buffer would pass for a drawn frame from the next frame on.
      freeFrame();
      frameSize = {0, 0};
      refusedFrameSize = size;
      glBindFramebuffer(GL_FRAMEBUFFER, 0);
      return false;
    };
    frameSize = size;
    sceneSize = glm::max(glm::ivec2(1), glm::ivec2(glm::round(glm::vec2(size) * resolutionScale)));
    if (keepFrame || (sceneSize == size && samples <= 1))
      if (!makeFrameBuffer(size)) return refuse();
    if (sceneSize != size) {
      glGenFramebuffers(1, &scaledFbo);
      glBindFramebuffer(GL_FRAMEBUFFER, scaledFbo);
      glGenRenderbuffers(1, &scaledColor);
      glBindRenderbuffer(GL_RENDERBUFFER, scaledColor);
      glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, sceneSize.x, sceneSize.y);
      glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, scaledColor);
      glGenRenderbuffers(1, &scaledDepth);
      glBindRenderbuffer(GL_RENDERBUFFER, scaledDepth);
      glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, sceneSize.x, sceneSize.y);
      glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                                scaledDepth);
      if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        logWarning("renderer: no reduced-resolution buffer, drawing the 3D view at full size");
        glDeleteFramebuffers(1, &scaledFbo);
        GLuint rbs[] = {scaledColor, scaledDepth};
        glDeleteRenderbuffers(2, rbs);
        scaledFbo = scaledColor = scaledDepth = 0;
        sceneSize = size;
      }
    }
    if (samples > 1) {
      glGenFramebuffers(1, &msFbo);
      glBindFramebuffer(GL_FRAMEBUFFER, msFbo);
      glGenRenderbuffers(1, &msColor);
      glBindRenderbuffer(GL_RENDERBUFFER, msColor);
      glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, sceneSize.x,
                                       sceneSize.y);
      glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, msColor);
      glGenRenderbuffers(1, &msDepth);
      glBindRenderbuffer(GL_RENDERBUFFER, msDepth);
      glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH24_STENCIL8, sceneSize.x,
                                       sceneSize.y);
      glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                                msDepth);
      if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        logWarning("renderer: multisampling unavailable, drawing without it");
        glDeleteFramebuffers(1, &msFbo);
        GLuint rbs[] = {msColor, msDepth};
        glDeleteRenderbuffers(2, rbs);
        msFbo = msColor = msDepth = 0;
        samples = 1;
      }
    }
    // The fallbacks above may have left the cameras nothing of their own to draw into.
    if (!frameFbo && !msFbo && !scaledFbo && !makeFrameBuffer(size)) return refuse();
    refusedFrameSize = {0, 0};
    if (sceneFbo() == frameFbo) {
      // Depth only when the cameras draw straight into the frame: the overlays need none.
      glBindFramebuffer(GL_FRAMEBUFFER, frameFbo);
      glGenRenderbuffers(1, &frameDepth);
      glBindRenderbuffer(GL_RENDERBUFFER, frameDepth);
      glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, size.x, size.y);
      glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                                frameDepth);
    }
    frameReady = true;
    return true;
  }

  // Where the cameras draw.
  GLuint sceneFbo() const { return msFbo ? msFbo : scaledFbo ? scaledFbo : frameFbo; }

  void ensureShadowMap(int size) {
    if (shadowTex && shadowSize == size) return;
    if (shadowFbo) glDeleteFramebuffers(1, &shadowFbo);
    if (shadowTex) glDeleteTextures(1, &shadowTex);
    shadowSize = size;
    glGenTextures(1, &shadowTex);
    glBindTexture(GL_TEXTURE_2D, shadowTex);
    // 16 bits hold the light's depth finely enough (the biases are far coarser), in half the
    // memory of 24.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT16, size, size, 0, GL_DEPTH_COMPONENT,
                 GL_UNSIGNED_SHORT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &shadowFbo);
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowTex, 0);
    const GLenum none = GL_NONE;
    glDrawBuffers(1, &none);  // also in OpenGL ES 3.0, unlike glDrawBuffer
    glReadBuffer(GL_NONE);
  }

  // ---- GPU copies of meshes and textures ----
  GpuMesh* gpuMesh(const std::shared_ptr<Mesh>& mesh) {
    GpuMesh& g = meshes[mesh->id()];
    if (g.vbo && g.version == mesh->version()) return &g;
    if (!g.vbo) {
      glGenBuffers(1, &g.vbo);
      glGenBuffers(1, &g.ibo);
      g.owner = mesh;
    }
    // A mesh held by the GPU alone makes its arrays again for a new context, and frees them
    // once they are uploaded.
    mesh->restore();
    const std::vector<Vertex>& vertices = mesh->vertices();
    const std::vector<uint32_t>& indices = mesh->indices();
    // Not through the mesh vertex array, whose element buffer binding is the last drawn mesh's:
    // the attributeless one keeps the binding harmlessly (core profiles have no array 0).
    glBindVertexArray(emptyVao);
    glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
    g.compact = compactVertices;
    if (compactVertices) {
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
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
    // OpenGL ES 3.0 always restarts primitives at index 0xffff: 16 bits only below it.
    if (compactVertices && vertices.size() < 0xffff) {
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
    g.version = mesh->version();
    mesh->release();
    return &g;
  }

  // Points the one mesh vertex array at a mesh's buffers. A vertex array of each mesh's own
  // would cost the driver several kilobytes apiece (hundreds of meshes on a level).
  void bindMesh(const GpuMesh& g) {
    if (!meshVao) {
      glGenVertexArrays(1, &meshVao);
      glBindVertexArray(meshVao);
      for (int i = 0; i <= 11; ++i) glEnableVertexAttribArray(i);
      for (int i = 3; i <= 11; ++i) glVertexAttribDivisor(i, 1);
    }
    glBindVertexArray(meshVao);
    glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
    if (g.compact) {
      glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, g.stride, nullptr);
      glVertexAttribPointer(1, 4, GL_INT_2_10_10_10_REV, GL_TRUE, g.stride,
                            reinterpret_cast<void*>(12));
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
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
  }

  GLuint gpuTexture(const Texture& t, const std::shared_ptr<Texture>* owner = nullptr) {
    GpuTexture& g = textures[t.id()];
    if (g.tex && g.version == t.version()) return g.tex;
    const Image& img = t.image();
    if (img.empty()) return gpuTexture(*Texture::white());
    if (!g.tex) {
      glGenTextures(1, &g.tex);
      if (owner) g.owner = *owner;
    }
    glBindTexture(GL_TEXTURE_2D, g.tex);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (g.width == img.width() && g.height == img.height())
      glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, img.width(), img.height(), GL_RGBA, GL_UNSIGNED_BYTE,
                      img.pixels().data());
    else
      glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, img.width(), img.height(), 0, GL_RGBA,
                   GL_UNSIGNED_BYTE, img.pixels().data());
    const bool nearest = t.filter == TextureFilter::Nearest;
    if (t.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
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
    ++stats->textureUploads;
    t.uploaded();  // the picture may now leave the CPU (img is gone with it)
    return g.tex;
  }

  GLuint gpuTexture(const std::shared_ptr<Texture>& t) {
    return t ? gpuTexture(*t, &t) : gpuTexture(*Texture::white());
  }

  // Frees GPU copies whose mesh or texture is gone.
  void collectGarbage() {
    for (auto it = atlasEntries.begin(); it != atlasEntries.end();)
      it = it->second.owner.expired() ? atlasEntries.erase(it) : std::next(it);
    for (auto it = meshes.begin(); it != meshes.end();)
      if (it->second.owner.expired()) {
        freeMesh(it->second);
        it = meshes.erase(it);
      } else {
        ++it;
      }
    for (auto it = textures.begin(); it != textures.end();)
      // The white texture and the sprite sheet live for the program.
      if (it->second.owner.expired() && it->first != Texture::white()->id() &&
          (!sheet || it->first != sheet->id())) {
        glDeleteTextures(1, &it->second.tex);
        it = textures.erase(it);
      } else {
        ++it;
      }
  }

  void allocateAtlas() {
    glBindTexture(GL_TEXTURE_2D, atlasTex);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, atlasSize, atlasSize, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 nullptr);
    atlasPacker = AtlasPacker(atlasSize);
  }

  // A page that fills up over many frames mostly holds pictures no longer shown (a label drawn
  // again at a new width leaves its old place behind): packing it again from scratch is enough.
  // It grows only when one frame's own pictures do not fit a freshly packed page.
  void resetAtlas() {
    if (atlasFull && atlasFramesPacked <= 1 && atlasSize < kAtlasMaxSize) {
      atlasSize *= 2;
      allocateAtlas();
    }
    atlasPacker.reset();
    atlasEntries.clear();
    atlasFull = false;
    atlasFramesPacked = 0;
    // The white block for untextured quads at the top left.
    atlasPacker.insert(8, 8);
    const Image white(8, 8, {255, 255, 255, 255});
    glBindTexture(GL_TEXTURE_2D, atlasTex);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 8, 8, GL_RGBA, GL_UNSIGNED_BYTE, white.pixels().data());
  }

  glm::vec2 atlasWhiteUv() const { return glm::vec2(4.0f / static_cast<float>(atlasSize)); }

  // The picture's place in the atlas (uploading it when new or changed); nullptr when it does
  // not go there (too big, pixel-exact filtering, or the page is full this frame).
  const AtlasEntry* atlasSlot(const std::shared_ptr<Texture>& t) {
    if (!t || t->filter != TextureFilter::Linear || t->width() <= 0 || t->height() <= 0 ||
        t->width() > kAtlasMaxPicture || t->height() > kAtlasMaxPicture)
      return nullptr;
    auto it = atlasEntries.find(t->id());
    if (it != atlasEntries.end() && it->second.version == t->version()) return &it->second;
    const glm::ivec2 size(t->width(), t->height());
    AtlasEntry entry;
    if (it != atlasEntries.end() && it->second.size == size) {
      entry = it->second;
    } else {
      auto at = atlasPacker.insert(size.x + 2, size.y + 2);
      if (!at) {
        atlasFull = true;  // repacked from scratch at the start of the next frame
        return nullptr;
      }
      entry.at = *at + glm::ivec2(1);
      entry.size = size;
      entry.owner = t;
    }
    // Copy with a border made of the picture's own edge pixels.
    const Image& src = t->image();
    Image padded(size.x + 2, size.y + 2);
    for (int y = 0; y < size.y + 2; ++y)
      for (int x = 0; x < size.x + 2; ++x)
        padded.set(x, y,
                   src.at(std::clamp(x - 1, 0, size.x - 1), std::clamp(y - 1, 0, size.y - 1)));
    glBindTexture(GL_TEXTURE_2D, atlasTex);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, entry.at.x - 1, entry.at.y - 1, size.x + 2, size.y + 2,
                    GL_RGBA, GL_UNSIGNED_BYTE, padded.pixels().data());
    ++stats->textureUploads;
    entry.version = t->version();
    t->uploaded();
    return &(atlasEntries[t->id()] = entry);
  }

  void uploadInstances(const std::vector<MeshInstance>& data) {
    glBindBuffer(GL_ARRAY_BUFFER, instanceVbo);
    const auto bytes = static_cast<GLsizeiptr>(data.size() * sizeof(MeshInstance));
    if (bytes > instanceCapacity) {
      instanceCapacity = std::max<GLsizeiptr>(bytes, instanceCapacity * 2);
      glBufferData(GL_ARRAY_BUFFER, instanceCapacity, nullptr, GL_STREAM_DRAW);
    } else {
      // Orphan the old storage so the driver need not wait for last frame's draws.
      glBufferData(GL_ARRAY_BUFFER, instanceCapacity, nullptr, GL_STREAM_DRAW);
    }
    if (bytes > 0) glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, data.data());
  }

  // Points the instance attributes of the bound vertex array at instance `first`.
  void pointInstances(std::size_t first) {
    glBindBuffer(GL_ARRAY_BUFFER, instanceVbo);
    const std::size_t base = first * sizeof(MeshInstance);
    for (int i = 0; i < 9; ++i)
      glVertexAttribPointer(3 + i, 4, GL_FLOAT, GL_FALSE, sizeof(MeshInstance),
                            reinterpret_cast<void*>(base + i * sizeof(glm::vec4)));
  }

  bool init(std::string& error, const RendererOptions& options) {
    const bool es = !epoxy_is_desktop_gl();
    // One tap is the hardware's own 2x2 comparison; four make a soft 4x4 edge.
    const std::string meshFragment = std::string("#define SHADOW_TAPS ") +
                                     (options.shadowTaps > 1 ? "4" : "1") + "\n" +
                                     shaders::kMeshFragment;
    resolutionScale = std::clamp(options.resolutionScale, 0.25f, 1.0f);
    compactVertices = options.compactVertices;
    keepFrame = options.keepFrame;
    const ShaderCache cache(options.shaderCacheFolder);
    if (!meshShader.build("mesh", shaders::kMeshVertex, meshFragment, error, es, &cache) ||
        !shadowShader.build("shadow", shaders::kShadowVertex, shaders::kShadowFragment, error, es,
                            &cache) ||
        !skyShader.build("sky", shaders::kSkyVertex, shaders::kSkyFragment, error, es, &cache) ||
        !spriteShader.build("sprite", shaders::kSpriteVertex, shaders::kSpriteFragment, error, es,
                            &cache) ||
        !overlayShader.build("overlay", shaders::kOverlayVertex, shaders::kOverlayFragment, error,
                             es, &cache))
      return false;
    for (const GlShader* shader :
         {&meshShader, &shadowShader, &skyShader, &spriteShader, &overlayShader})
      programsFromCache += shader->loadedFromCache() ? 1 : 0;
    GLint maxSamples = 1;
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    samples = std::clamp(options.samples, 1, std::max(1, static_cast<int>(maxSamples)));
    glGenBuffers(1, &instanceVbo);
    glGenVertexArrays(1, &emptyVao);

    glGenVertexArrays(1, &spriteVao);
    glBindVertexArray(spriteVao);
    glGenBuffers(1, &spriteCornerVbo);
    const float corners[] = {-0.5f, -0.5f, 0.5f, -0.5f, 0.5f, 0.5f, -0.5f, 0.5f};
    glBindBuffer(GL_ARRAY_BUFFER, spriteCornerVbo);
    glBufferData(GL_ARRAY_BUFFER, sizeof(corners), corners, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    glGenBuffers(1, &spriteInstanceVbo);
    for (int i = 1; i <= 5; ++i) {
      glEnableVertexAttribArray(i);
      glVertexAttribDivisor(i, 1);
    }
    glBindVertexArray(0);
    sheet = Texture::create(SpriteSheet::build(), "sprites");
    sheet->wrap = TextureWrap::Clamp;

    glGenVertexArrays(1, &overlayVao);
    glBindVertexArray(overlayVao);
    glGenBuffers(1, &overlayVbo);
    glGenBuffers(1, &overlayIbo);
    glBindBuffer(GL_ARRAY_BUFFER, overlayVbo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, overlayIbo);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(OverlayVertex),
                          reinterpret_cast<void*>(offsetof(OverlayVertex, pos)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(OverlayVertex),
                          reinterpret_cast<void*>(offsetof(OverlayVertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(OverlayVertex),
                          reinterpret_cast<void*>(offsetof(OverlayVertex, color)));
    glBindVertexArray(0);
    glGenTextures(1, &atlasTex);
    allocateAtlas();
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    resetAtlas();
    ensureShadowMap(std::clamp(options.shadowMapSize, 256, 8192));
    // Every program is built: the driver may free its compiler's state (several MiB with a
    // software rasteriser). Building a shader later still works.
    glReleaseShaderCompiler();
    return true;
  }

  void gatherCamera(World& world, RenderRegistry& reg, Camera& cam, glm::ivec2 target,
                    CameraPass& pass);
  void hashCamera(const CameraPass& pass, FrameHash& h) const;
  void submitCamera(CameraPass& pass, std::unordered_map<const Mesh*, GpuMesh*>& gpu);
  // Quads in screen pixels, stretched over a viewport of the target's size.
  void drawOverlays(const Quad2D* quads, std::size_t count, glm::ivec2 screen, glm::ivec2 viewport);
};

// ---------------------------------------------------------------------------------------------

namespace {

// Draws 2D quads in submission order, merging runs that share a texture into one draw call;
// small pictures and plain quads all come from the atlas, so most screens need one call.
class OverlayDrawer : public Draw2D {
 public:
  OverlayDrawer(glm::vec2 size, Renderer::Impl& impl) : size_(size), impl_(impl) {}
  void quad(const Quad2D& q) override {
    if (q.color.a <= 0) return;
    std::shared_ptr<Texture> own;
    glm::vec2 uv0 = q.uvMin, uv1 = q.uvMax;
    const float page = static_cast<float>(impl_.atlasSize);
    if (!q.texture) {
      uv0 = uv1 = impl_.atlasWhiteUv();
    } else if (const auto* e = inUnitRange(q) ? impl_.atlasSlot(q.texture) : nullptr) {
      const glm::vec2 at(e->at), sz(e->size);
      uv0 = (at + q.uvMin * sz) / page;
      uv1 = (at + q.uvMax * sz) / page;
    } else {
      own = q.texture;
    }
    const Texture* key = own.get();
    if (runs.empty() || runs.back().texture != key) runs.push_back({own, key, 0, 0});
    Run& r = runs.back();
    const auto base = static_cast<uint32_t>(vertices.size());
    vertices.push_back({{q.min.x, q.min.y}, {uv0.x, uv0.y}, q.color});
    vertices.push_back({{q.max.x, q.min.y}, {uv1.x, uv0.y}, q.color});
    vertices.push_back({{q.max.x, q.max.y}, {uv1.x, uv1.y}, q.color});
    vertices.push_back({{q.min.x, q.max.y}, {uv0.x, uv1.y}, q.color});
    indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    r.count += 6;
  }
  glm::vec2 size() const override { return size_; }

  struct Run {
    std::shared_ptr<Texture> owner;  // null: the atlas
    const Texture* texture;
    std::size_t first;
    std::size_t count;
  };
  std::vector<Run> runs;
  std::vector<OverlayVertex> vertices;
  std::vector<uint32_t> indices;

 private:
  // Tiled or mirrored uvs need the picture's own texture with its wrap mode.
  static bool inUnitRange(const Quad2D& q) {
    const glm::vec2 lo = glm::min(q.uvMin, q.uvMax), hi = glm::max(q.uvMin, q.uvMax);
    return lo.x >= 0 && lo.y >= 0 && hi.x <= 1 && hi.y <= 1;
  }
  glm::vec2 size_;
  Renderer::Impl& impl_;
};

}  // namespace

void Renderer::Impl::drawOverlays(const Quad2D* quads, std::size_t count, glm::ivec2 screen,
                                  glm::ivec2 viewport) {
  if (count == 0) return;
  OverlayDrawer drawer{glm::vec2(screen), *this};
  for (std::size_t i = 0; i < count; ++i) drawer.quad(quads[i]);
  if (drawer.vertices.empty()) return;
  std::size_t first = 0;
  for (auto& r : drawer.runs) {
    r.first = first;
    first += r.count;
  }
  stats->overlayQuads += static_cast<int>(drawer.vertices.size() / 4);

  glViewport(0, 0, viewport.x, viewport.y);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  overlayShader.use();
  overlayShader.set("uScreen", glm::vec2(screen));
  overlayShader.set("uTex", 0);
  glBindVertexArray(overlayVao);
  glBindBuffer(GL_ARRAY_BUFFER, overlayVbo);
  const auto vbytes = static_cast<GLsizeiptr>(drawer.vertices.size() * sizeof(OverlayVertex));
  overlayCapacity = std::max(overlayCapacity, vbytes);
  glBufferData(GL_ARRAY_BUFFER, overlayCapacity, nullptr, GL_STREAM_DRAW);
  glBufferSubData(GL_ARRAY_BUFFER, 0, vbytes, drawer.vertices.data());
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, overlayIbo);
  const auto ibytes = static_cast<GLsizeiptr>(drawer.indices.size() * sizeof(uint32_t));
  overlayIndexCapacity = std::max(overlayIndexCapacity, ibytes);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, overlayIndexCapacity, nullptr, GL_STREAM_DRAW);
  glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, ibytes, drawer.indices.data());
  glActiveTexture(GL_TEXTURE0);
  for (const auto& r : drawer.runs) {
    glBindTexture(GL_TEXTURE_2D, r.owner ? gpuTexture(r.owner) : atlasTex);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(r.count), GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(r.first * sizeof(uint32_t)));
    ++stats->drawCalls;
  }
  glBindVertexArray(0);
  glDisable(GL_BLEND);
}

void Renderer::Impl::gatherCamera(World& world, RenderRegistry& reg, Camera& cam, glm::ivec2 target,
                                  CameraPass& pass) {
  pass.cam = &cam;
  pass.items.clear();
  pass.instanceData.clear();
  pass.shadowRanges.clear();
  pass.drawRanges.clear();
  pass.sprites.clear();
  pass.alphaCount = 0;
  pass.vp = glm::ivec4(static_cast<int>(std::lround(cam.viewport.x * target.x)),
                       static_cast<int>(std::lround(cam.viewport.y * target.y)),
                       static_cast<int>(std::lround(cam.viewport.width * target.x)),
                       static_cast<int>(std::lround(cam.viewport.height * target.y)));
  if (pass.vp.z <= 0 || pass.vp.w <= 0) return;
  const float aspect = static_cast<float>(pass.vp.z) / static_cast<float>(pass.vp.w);
  pass.view = cam.viewMatrix();
  pass.proj = cam.projectionMatrix(aspect);
  pass.viewProj = pass.proj * pass.view;
  const ViewVolume volume(pass.viewProj);
  pass.camPos = cam.transform().position();
  const glm::vec3 camForward = glm::normalize(cam.transform().forward());

  pass.settings = &defaultSettings;
  for (RenderSettings* s : reg.settings)
    if (s->isActiveAndEnabled()) {
      pass.settings = s;
      break;
    }
  pass.light = nullptr;
  for (Light* l : reg.lights)
    if (l->isActiveAndEnabled()) {
      pass.light = l;
      break;
    }
  const Light* light = pass.light;
  pass.lightDir = light ? light->direction() : glm::normalize(glm::vec3(0.3f, -1.0f, 0.4f));
  pass.lightColor = light ? light->color * light->intensity : glm::vec3(0.0f);

  // ---- gather what this camera sees ----
  auto prepStart = Clock::now();
  std::vector<DrawItem>& items = pass.items;
  for (MeshRenderer* mr : reg.meshRenderers) {
    if (!mr->mesh || !mr->isActiveAndEnabled()) continue;
    const int layer = mr->gameObject().layer();
    if (layer >= 0 && layer < 32 && !(cam.cullingMask & (1u << layer))) continue;
    const Mesh& mesh = *mr->mesh;
    const Material& mat = mr->material ? *mr->material : defaultMaterial();
    const glm::mat4 model = mr->transform().localToWorldMatrix();
    DrawItem item;
    item.key = {&mesh, mat.texture.get(), mat.uvScale, mat.doubleSided};
    item.texture = mat.texture ? &mat.texture : nullptr;
    item.castShadows = mr->castShadows && !mat.unlit;
    item.transparent = mat.transparent || mat.color.a < 0.999f;
    const glm::mat3 normal = glm::transpose(glm::inverse(glm::mat3(model)));
    item.instance.model = model;
    item.instance.n0 = glm::vec4(normal[0], mr->receiveShadows ? 1.0f : 0.0f);
    item.instance.n1 = glm::vec4(normal[1], mat.unlit ? 1.0f : 0.0f);
    item.instance.n2 = glm::vec4(normal[2], 0.0f);
    item.instance.color = mat.color;
    item.instance.emissive = glm::vec4(mat.emissive, 0.0f);
    const glm::vec3 centre =
        glm::vec3(model * glm::vec4((mesh.boundsMin() + mesh.boundsMax()) * 0.5f, 1.0f));
    item.depth = glm::dot(centre - pass.camPos, camForward);
    items.push_back(item);
  }
  // Culling test per item (the shadow pass keeps casters outside the view).
  std::vector<char> visible(items.size(), 0);
  for (std::size_t i = 0; i < items.size(); ++i) {
    const Mesh& mesh = *items[i].key.mesh;
    const glm::mat4& m = items[i].instance.model;
    const glm::vec3 centre =
        glm::vec3(m * glm::vec4((mesh.boundsMin() + mesh.boundsMax()) * 0.5f, 1.0f));
    const float scale = std::max(
        {glm::length(glm::vec3(m[0])), glm::length(glm::vec3(m[1])), glm::length(glm::vec3(m[2]))});
    const float radius = glm::length(mesh.boundsMax() - mesh.boundsMin()) * 0.5f * scale;
    // A mesh filled without markChanged() has no bounds yet: never cull it away.
    const bool unbounded = radius <= 0 && mesh.vertexCount() > 0;
    visible[i] = unbounded || volume.intersectsSphere(centre, radius) ? 1 : 0;
  }

  // Opaque items grouped by batch key (stable, so equal keys keep scene order); see-through ones
  // after them, far to near.
  std::vector<std::size_t> order(items.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  auto keyLess = [&](std::size_t a, std::size_t b) {
    const DrawItem &x = items[a], &y = items[b];
    if (x.transparent != y.transparent) return !x.transparent;
    if (x.transparent) return x.depth > y.depth;
    if (x.key.mesh != y.key.mesh) return x.key.mesh->id() < y.key.mesh->id();
    const uint64_t tx = x.key.texture ? x.key.texture->id() : 0;
    const uint64_t ty = y.key.texture ? y.key.texture->id() : 0;
    if (tx != ty) return tx < ty;
    if (x.key.doubleSided != y.key.doubleSided) return y.key.doubleSided;
    if (x.key.uvScale.x != y.key.uvScale.x) return x.key.uvScale.x < y.key.uvScale.x;
    if (x.key.uvScale.y != y.key.uvScale.y) return x.key.uvScale.y < y.key.uvScale.y;
    // Near to far inside a batch, so hidden pixels fail the depth test before shading.
    return x.depth < y.depth;
  };
  std::stable_sort(order.begin(), order.end(), keyLess);

  // Instance buffer: [shadow casters by mesh][visible items in draw order].
  std::vector<MeshInstance>& instanceData = pass.instanceData;
  pass.shadows = light && light->shadows && light->shadowStrength > 0;
  pass.lightViewProj = glm::mat4(1.0f);
  if (pass.shadows) {
    pass.lightViewProj = ViewVolume::fitShadow(
        cam.transform().localToWorldMatrix(), cam.projection == Projection::Orthographic,
        cam.fieldOfView, cam.orthographicSize, aspect, std::min(light->shadowDistance, cam.farClip),
        pass.lightDir, shadowSize);
    const ViewVolume lightVolume(pass.lightViewProj);
    for (std::size_t oi = 0; oi < order.size(); ++oi) {
      const DrawItem& it = items[order[oi]];
      if (!it.castShadows || it.transparent) continue;
      const Mesh& mesh = *it.key.mesh;
      const glm::mat4& m = it.instance.model;
      const glm::vec3 centre =
          glm::vec3(m * glm::vec4((mesh.boundsMin() + mesh.boundsMax()) * 0.5f, 1.0f));
      const float scale = std::max({glm::length(glm::vec3(m[0])), glm::length(glm::vec3(m[1])),
                                    glm::length(glm::vec3(m[2]))});
      const float radius = glm::length(mesh.boundsMax() - mesh.boundsMin()) * 0.5f * scale;
      if (radius > 0 && !lightVolume.intersectsSphere(centre, radius)) continue;
      if (pass.shadowRanges.empty() || pass.shadowRanges.back().mesh != &mesh)
        pass.shadowRanges.push_back({&mesh, instanceData.size(), 0, order[oi]});
      instanceData.push_back(it.instance);
      ++pass.shadowRanges.back().count;
    }
  }
  for (std::size_t oi = 0; oi < order.size(); ++oi) {
    const std::size_t i = order[oi];
    if (!visible[i]) continue;
    const DrawItem& it = items[i];
    ++stats->meshesDrawn;
    auto& ranges = pass.drawRanges;
    if (ranges.empty() || it.transparent || !(items[ranges.back().item].key == it.key) ||
        items[ranges.back().item].transparent)
      ranges.push_back({it.key.mesh, instanceData.size(), 0, i});
    instanceData.push_back(it.instance);
    ++ranges.back().count;
  }

  // ---- glows and particles: camera-facing sprites from one sheet ----
  std::vector<std::pair<float, SpriteInstance>>& alphaSprites = alphaScratch;
  std::vector<SpriteInstance>& additive = additiveScratch;
  alphaSprites.clear();
  additive.clear();
  if (auto* runner = world.findSystem<ParticleRunner>()) {
    for (ParticleSystem* ps : runner->systems()) {
      if (!ps->isActiveAndEnabled()) continue;
      const int layer = ps->gameObject().layer();
      if (layer >= 0 && layer < 32 && !(cam.cullingMask & (1u << layer))) continue;
      const ParticleSettings& s = ps->settings();
      const glm::vec4 uv = SpriteSheet::cell(s.sprite);
      const bool local = s.space == SimulationSpace::Local;
      const glm::mat4 toWorld = local ? ps->transform().localToWorldMatrix() : glm::mat4(1.0f);
      for (const Particle& p : ps->simulation().particles()) {
        if (p.color.a <= 0.002f || p.size <= 0) continue;
        const glm::vec3 pos = local ? glm::vec3(toWorld * glm::vec4(p.position, 1.0f)) : p.position;
        const glm::vec3 vel = local ? glm::mat3(toWorld) * p.velocity : p.velocity;
        SpriteInstance si{glm::vec4(pos, p.size), p.color, uv,
                          glm::vec4(vel, s.stretchWithVelocity ? 0.08f : 0.0f),
                          glm::vec4(glm::radians(p.rotation), 0, 0, 0)};
        if (s.blend == ParticleBlend::Alpha)
          alphaSprites.push_back({glm::dot(pos - pass.camPos, camForward), si});
        else
          additive.push_back(si);
        ++stats->particlesDrawn;
      }
    }
  }
  for (Glow* g : reg.glows) {
    if (!g->isActiveAndEnabled() || !g->isOn()) continue;
    const int layer = g->gameObject().layer();
    if (layer >= 0 && layer < 32 && !(cam.cullingMask & (1u << layer))) continue;
    const glm::vec3 pos = g->transform().position();
    additive.push_back({glm::vec4(pos, g->size), glm::vec4(g->color * g->intensity, 1.0f),
                        SpriteSheet::cell(ParticleSprite::SoftCircle), glm::vec4(0.0f),
                        glm::vec4(0.0f)});
    ++stats->glowsDrawn;
  }
  std::sort(alphaSprites.begin(), alphaSprites.end(),
            [](const auto& a, const auto& b) { return a.first > b.first; });
  for (auto& [d, s] : alphaSprites) pass.sprites.push_back(s);
  pass.alphaCount = pass.sprites.size();
  pass.sprites.insert(pass.sprites.end(), additive.begin(), additive.end());
  stats->prepareMilliseconds += msSince(prepStart);
}

void Renderer::Impl::hashCamera(const CameraPass& pass, FrameHash& h) const {
  const Camera& cam = *pass.cam;
  h.add(pass.vp);
  if (pass.vp.z <= 0 || pass.vp.w <= 0) return;
  h.add(pass.view);
  h.add(pass.proj);
  h.add(static_cast<int>(cam.clearMode));
  h.add(static_cast<int>(cam.projection));
  h.add(cam.clearColor);
  const RenderSettings& s = *pass.settings;
  h.add(s.skyTop);
  h.add(s.skyHorizon);
  h.add(s.skyBottom);
  h.add(s.ambientSky);
  h.add(s.ambientGround);
  h.add(s.fogColor);
  h.add(glm::vec2(s.fogStart, s.fogEnd));
  h.add(static_cast<int>(s.sun) * 2 + static_cast<int>(s.fog));
  h.add(pass.lightDir);
  h.add(pass.lightColor);
  h.add(pass.lightViewProj);
  h.add(static_cast<int>(pass.shadows));
  if (pass.light)
    h.add(glm::vec4(pass.light->color,
                    pass.light->shadowStrength + 3.0f * pass.light->shadowSoftness));
  // Objects are compared at a quarter of a pixel of their place on screen: a body at rest that
  // trembles by a fraction of a millimetre (as physics bodies do) does not count as a change,
  // anything that moves visibly does.
  const float tanHalf = std::tan(glm::radians(std::clamp(cam.fieldOfView, 1.0f, 179.0f)) * 0.5f);
  const float height = static_cast<float>(pass.vp.w);
  h.add(static_cast<uint64_t>(pass.items.size()));
  for (const DrawItem& it : pass.items) {
    const glm::mat4& m = it.instance.model;
    const float pixel = cam.projection == Projection::Orthographic
                            ? 2.0f * cam.orthographicSize / height
                            : 2.0f * std::max(it.depth, cam.nearClip) * tanHalf / height;
    const float step = std::max(pixel * 0.25f, 1e-6f);
    const Mesh& mesh = *it.key.mesh;
    const float radius = std::max(glm::length(mesh.boundsMax() - mesh.boundsMin()) * 0.5f, 1e-3f);
    auto q = [](float v, float unit) {
      const double x = std::clamp(static_cast<double>(v) / unit, -9.0e15, 9.0e15);
      return static_cast<int64_t>(std::llround(std::isfinite(x) ? x : 0.0));
    };
    for (int c = 0; c < 3; ++c) {
      h.add(q(m[3][c], step));
      // A turn or a change of size moves the surface by the change of the matrix times its size.
      for (int r = 0; r < 3; ++r) h.add(q(m[c][r], step / radius));
    }
    h.add(glm::vec2(it.instance.n0.w, it.instance.n1.w));
    h.add(it.instance.color);
    h.add(it.instance.emissive);
  }
  for (const auto* ranges : {&pass.shadowRanges, &pass.drawRanges})
    for (const Range& r : *ranges) {
      const DrawItem& it = pass.items[r.item];
      h.add(r.mesh->id());
      h.add(r.mesh->version());
      h.add(it.key.texture ? it.key.texture->id() : 0);
      h.add(it.key.texture ? it.key.texture->version() : 0);
      h.add(it.key.uvScale);
      h.add(static_cast<uint64_t>(r.first) * 4 + it.key.doubleSided * 2 + it.transparent);
      h.add(static_cast<uint64_t>(r.count));
    }
  h.addRange(pass.sprites);
  h.add(static_cast<uint64_t>(pass.alphaCount));
}

void Renderer::Impl::submitCamera(CameraPass& pass,
                                  std::unordered_map<const Mesh*, GpuMesh*>& gpu) {
  const glm::ivec4 vp = pass.vp;
  if (vp.z <= 0 || vp.w <= 0) return;
  const Camera& cam = *pass.cam;
  ++stats->camerasDrawn;
  const RenderSettings* settings = pass.settings;
  const Light* light = pass.light;
  const glm::vec3 lightDir = pass.lightDir;
  const glm::mat4& viewProj = pass.viewProj;
  const glm::mat4& lightViewProj = pass.lightViewProj;
  uploadInstances(pass.instanceData);

  // ---- shadow pass ----
  // With no caster this frame the map still holds the last frame's (or another camera's)
  // depths: shading from it would leave a shadow where nothing stands any more.
  const bool shadowMapDrawn = pass.shadows && !pass.shadowRanges.empty();
  if (shadowMapDrawn) {
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo);
    glViewport(0, 0, shadowSize, shadowSize);
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glDisable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(2.0f, 4.0f);
    shadowShader.use();
    shadowShader.set("uLightViewProj", lightViewProj);
    for (const Range& r : pass.shadowRanges) {
      GpuMesh* g = gpu[r.mesh];
      bindMesh(*g);
      pointInstances(r.first);
      draw(*g, static_cast<GLsizei>(r.count), true);
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    glBindFramebuffer(GL_FRAMEBUFFER, sceneFbo());
  }

  // ---- clear and sky ----
  glViewport(vp.x, vp.y, vp.z, vp.w);
  glScissor(vp.x, vp.y, vp.z, vp.w);
  glEnable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  switch (cam.clearMode) {
    case ClearMode::Sky:
    case ClearMode::DepthOnly:
      glClear(GL_DEPTH_BUFFER_BIT);
      break;
    case ClearMode::SolidColor:
      glClearColor(cam.clearColor.r, cam.clearColor.g, cam.clearColor.b, 1.0f);
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
      break;
    case ClearMode::Nothing:
      break;
  }

  // ---- meshes ----
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glFrontFace(GL_CW);  // left-handed view: outward faces come out clockwise
  meshShader.use();
  meshShader.set("uViewProj", viewProj);
  meshShader.set("uLightViewProj", lightViewProj);
  meshShader.set("uLightDir", lightDir);
  meshShader.set("uLightColor", pass.lightColor);
  meshShader.set("uAmbientSky", settings->ambientSky);
  meshShader.set("uAmbientGround", settings->ambientGround);
  meshShader.set("uShadowOn", shadowMapDrawn ? 1.0f : 0.0f);
  meshShader.set("uShadowStrength", light ? std::clamp(light->shadowStrength, 0.0f, 1.0f) : 0.0f);
  meshShader.set("uShadowTexel", glm::vec2(1.0f / static_cast<float>(shadowSize)));
  meshShader.set("uSoftness", light ? std::max(0.0f, light->shadowSoftness) : 1.0f);
  meshShader.set("uCameraPos", pass.camPos);
  meshShader.set("uFog",
                 glm::vec3(settings->fogStart, settings->fogEnd, settings->fog ? 1.0f : 0.0f));
  meshShader.set("uFogColor", settings->fogColor);
  meshShader.set("uAlbedo", 0);
  meshShader.set("uShadowMap", 1);
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, shadowTex);
  glActiveTexture(GL_TEXTURE0);
  bool blending = false;
  bool skyDrawn = false;
  auto drawSky = [&] {
    if (skyDrawn) return;
    skyDrawn = true;
    // ---- sky: on the far plane, behind everything drawn so far ----
    if (cam.clearMode == ClearMode::Sky) {
      glEnable(GL_DEPTH_TEST);
      glDepthFunc(GL_LEQUAL);
      glDepthMask(GL_FALSE);
      glDisable(GL_CULL_FACE);
      glDisable(GL_BLEND);
      skyShader.use();
      skyShader.set("uInvViewProj", glm::inverse(viewProj));
      skyShader.set("uOrtho", cam.projection == Projection::Orthographic ? 1.0f : 0.0f);
      skyShader.set("uTop", settings->skyTop);
      skyShader.set("uHorizon", settings->skyHorizon);
      skyShader.set("uBottom", settings->skyBottom);
      skyShader.set("uSunDir", -lightDir);
      skyShader.set("uSunColor", light ? light->color : glm::vec3(0.0f));
      skyShader.set("uSun", settings->sun && light ? 1.0f : 0.0f);
      glBindVertexArray(emptyVao);
      glDrawArrays(GL_TRIANGLES, 0, 3);
      ++stats->drawCalls;
      glDepthMask(GL_TRUE);
    }
    meshShader.use();
  };
  for (const Range& r : pass.drawRanges) {
    const DrawItem& it = pass.items[r.item];
    if (it.transparent && !blending) {
      drawSky();
      glEnable(GL_BLEND);
      glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
      glDepthMask(GL_FALSE);
      blending = true;
    }
    if (it.key.doubleSided) {
      glDisable(GL_CULL_FACE);
    } else {
      glEnable(GL_CULL_FACE);
      glCullFace(GL_BACK);
    }
    GpuMesh* g = gpu[r.mesh];
    // The item holds a raw texture pointer; its material keeps the texture alive this frame.
    glBindTexture(GL_TEXTURE_2D,
                  it.texture ? gpuTexture(*it.texture) : gpuTexture(*Texture::white()));
    meshShader.set("uUvScale", it.key.uvScale);
    bindMesh(*g);
    pointInstances(r.first);
    draw(*g, static_cast<GLsizei>(r.count));
  }
  glDisable(GL_CULL_FACE);
  glDepthMask(GL_TRUE);
  drawSky();

  const std::vector<SpriteInstance>& sprites = pass.sprites;
  const std::size_t alphaCount = pass.alphaCount;
  if (!sprites.empty()) {
    glBindVertexArray(spriteVao);
    glBindBuffer(GL_ARRAY_BUFFER, spriteInstanceVbo);
    const auto bytes = static_cast<GLsizeiptr>(sprites.size() * sizeof(SpriteInstance));
    spriteCapacity = std::max(spriteCapacity, bytes);
    glBufferData(GL_ARRAY_BUFFER, spriteCapacity, nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, sprites.data());
    spriteShader.use();
    spriteShader.set("uView", pass.view);
    spriteShader.set("uProj", pass.proj);
    spriteShader.set("uSheet", 0);
    glBindTexture(GL_TEXTURE_2D, gpuTexture(sheet));
    glEnable(GL_BLEND);
    glDepthMask(GL_FALSE);
    auto drawSprites = [&](std::size_t first, std::size_t count) {
      if (count == 0) return;
      for (int i = 0; i < 5; ++i)
        glVertexAttribPointer(
            1 + i, 4, GL_FLOAT, GL_FALSE, sizeof(SpriteInstance),
            reinterpret_cast<void*>(first * sizeof(SpriteInstance) + i * sizeof(glm::vec4)));
      glDrawArraysInstanced(GL_TRIANGLE_FAN, 0, 4, static_cast<GLsizei>(count));
      ++stats->drawCalls;
    };
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    drawSprites(0, alphaCount);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
    drawSprites(alphaCount, sprites.size() - alphaCount);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
  }
  glDisable(GL_SCISSOR_TEST);
}

// ---------------------------------------------------------------------------------------------

Renderer::Renderer(RendererOptions options) : impl_(std::make_unique<Impl>()), options_(options) {
  impl_->stats = &stats_;
}

Renderer::~Renderer() = default;

std::unique_ptr<Renderer> Renderer::create(std::string& error, RendererOptions options) {
  if (epoxy_gl_version() < (epoxy_is_desktop_gl() ? 33 : 30)) {
    error = "renderer: no OpenGL 3.3 or OpenGL ES 3.0 context is current";
    return nullptr;
  }
  std::unique_ptr<Renderer> r(new Renderer(options));
  if (!r->impl_->init(error, options)) return nullptr;
  r->options_.samples = r->impl_->samples;
  r->options_.shadowMapSize = r->impl_->shadowSize;
  r->options_.shadowTaps = options.shadowTaps > 1 ? 4 : 1;
  r->options_.resolutionScale = r->impl_->resolutionScale;
  return r;
}

int Renderer::programsFromCache() const {
  return impl_->programsFromCache;
}

std::string Renderer::contextDescription() const {
  auto str = [](GLenum e) {
    const GLubyte* s = glGetString(e);
    return s ? std::string(reinterpret_cast<const char*>(s)) : std::string("?");
  };
  return "OpenGL " + str(GL_VERSION) + ", " + str(GL_RENDERER);
}

void Renderer::addOverlay(Overlay* overlay) {
  if (overlay && std::find(overlays_.begin(), overlays_.end(), overlay) == overlays_.end())
    overlays_.push_back(overlay);
}

void Renderer::removeOverlay(Overlay* overlay) {
  overlays_.erase(std::remove(overlays_.begin(), overlays_.end(), overlay), overlays_.end());
}

void Renderer::onDraw(World& world) {
  frameDrawn_ = false;
  // Nothing to draw for while switched off or while the window drawn into is minimised.
  SDL_Window* target = SDL_GL_GetCurrentWindow();
  if (!drawing_ || (target && (SDL_GetWindowFlags(target) & SDL_WINDOW_MINIMIZED))) {
    stats_ = RenderStats{};
    return;
  }
  const auto started = std::chrono::steady_clock::now();
  const RenderStats last = stats_;
  stats_ = RenderStats{};
  Impl& g = *impl_;
  const glm::ivec2 screen(std::max(1, world.screen().width), std::max(1, world.screen().height));
  if (!g.ensureFrame(screen)) return;

  // ---- gather everything the frame shows ----
  RenderRegistry* reg = world.findSystem<RenderRegistry>();
  std::size_t passCount = 0;
  if (reg) {
    std::vector<Camera*> cams;
    for (Camera* c : reg->cameras)
      if (c->isActiveAndEnabled()) cams.push_back(c);
    std::stable_sort(cams.begin(), cams.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    if (g.passes.size() < cams.size()) g.passes.resize(cams.size());
    for (Camera* c : cams) g.gatherCamera(world, *reg, *c, g.sceneSize, g.passes[passCount++]);
  }
  g.overlayQuads.clear();
  if (!overlays_.empty()) {
    OverlayRecorder recorder{glm::vec2(screen), g.overlayQuads};
    std::vector<Overlay*> sorted = overlays_;
    std::stable_sort(sorted.begin(), sorted.end(), [](const Overlay* a, const Overlay* b) {
      return a->overlayOrder() < b->overlayOrder();
    });
    for (Overlay* o : sorted) o->drawOverlay(recorder);
  }

  // ---- the same picture as the last frame: nothing to draw ----
  FrameHash h;
  h.add(screen);
  h.add(g.sceneSize);
  h.add(static_cast<uint64_t>(passCount));
  for (std::size_t i = 0; i < passCount; ++i) g.hashCamera(g.passes[i], h);
  for (const Quad2D& q : g.overlayQuads) {
    h.add(q.min);
    h.add(q.max);
    h.add(q.color);
    h.add(q.uvMin);
    h.add(q.uvMax);
    const Texture* t = q.texture.get();
    h.add(t ? t->id() : 0);
    h.add(t ? t->version() : 0);
    h.add(t ? static_cast<int>(t->filter) * 4 + static_cast<int>(t->wrap) * 2 + t->mipmaps : -1);
  }
  if (options_.skipUnchangedFrames && g.drawnOnce && !invalidated_ && h.value() == lastDigest_) {
    stats_ = last;
    stats_.textureUploads = 0;  // nothing is uploaded for a frame not drawn
    stats_.skipped = true;
    return;
  }
  lastDigest_ = h.value();
  invalidated_ = false;

  // ---- draw it ----
  if (++g.frame % 120 == 0) g.collectGarbage();
  // The window's size: normally the screen's; while a resize is on its way the picture is
  // stretched to fit.
  glm::ivec2 window = screen;
  if (target) SDL_GL_GetDrawableSize(target, &window.x, &window.y);
  window = glm::max(window, glm::ivec2(1));
  // Where the picture is composed: the frame, or the window itself.
  const GLuint out = g.frameFbo;
  const glm::ivec2 outSize = g.frameFbo ? screen : window;
  // With no camera (a loading picture) the overlays go straight where the picture is composed:
  // nothing to clear or stretch twice.
  const bool overlaysOnly = passCount == 0;
  glBindFramebuffer(GL_FRAMEBUFFER, overlaysOnly ? out : g.sceneFbo());
  glViewport(0, 0, overlaysOnly ? outSize.x : g.sceneSize.x,
             overlaysOnly ? outSize.y : g.sceneSize.y);
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  if (passCount > 0) {
    // Find the shared_ptr of each mesh for its GPU copy (items hold raw pointers).
    std::unordered_map<const Mesh*, Impl::GpuMesh*> gpu;
    for (MeshRenderer* mr : reg->meshRenderers)
      if (mr->mesh && !gpu.count(mr->mesh.get())) gpu[mr->mesh.get()] = g.gpuMesh(mr->mesh);
    for (std::size_t i = 0; i < passCount; ++i) g.submitCamera(g.passes[i], gpu);
  }
  auto blit = [](GLuint from, GLuint to, glm::ivec2 a, glm::ivec2 b) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    glBlitFramebuffer(0, 0, a.x, a.y, 0, 0, b.x, b.y, GL_COLOR_BUFFER_BIT,
                      a == b ? GL_NEAREST : GL_LINEAR);
  };
  const std::vector<Quad2D>& quads = g.overlayQuads;
  if (g.atlasFull) g.resetAtlas();
  ++g.atlasFramesPacked;
  if (overlaysOnly) {
    g.drawOverlays(quads.data(), quads.size(), screen, outSize);
  } else if (g.scaledFbo) {
    // Soft layers go into the reduced view (when it is an exact fraction of the screen) when
    // no sharp quad drawn before them overlaps them; the rest on top at full resolution after
    // the view is stretched. Quads that do not overlap may change order without a difference.
    std::vector<Quad2D>& early = g.earlyQuads;
    std::vector<Quad2D>& late = g.lateQuads;
    early.clear();
    late.clear();
    const float scale = g.resolutionScale;
    const bool exact = glm::vec2(g.sceneSize) == glm::vec2(screen) * scale;
    for (const Quad2D& q : quads) {
      const glm::vec2 lo = glm::min(q.min, q.max), hi = glm::max(q.min, q.max);
      const bool free = std::none_of(late.begin(), late.end(), [&](const Quad2D& l) {
        const glm::vec2 llo = glm::min(l.min, l.max), lhi = glm::max(l.min, l.max);
        return lo.x < lhi.x && llo.x < hi.x && lo.y < lhi.y && llo.y < hi.y;
      });
      (exact && free && sameAtScale(q, scale, glm::vec2(screen)) ? early : late).push_back(q);
    }
    g.drawOverlays(early.data(), early.size(), screen, g.sceneSize);
    if (g.msFbo) blit(g.msFbo, g.scaledFbo, g.sceneSize, g.sceneSize);
    blit(g.scaledFbo, out, g.sceneSize, outSize);
    glBindFramebuffer(GL_FRAMEBUFFER, out);
    g.drawOverlays(late.data(), late.size(), screen, outSize);
  } else {
    g.drawOverlays(quads.data(), quads.size(), screen, screen);
    // A multisampled buffer resolves only at its own size.
    if (g.msFbo) blit(g.msFbo, out, screen, screen);
  }
  g.hasFrame = g.frameFbo != 0;
  g.drawnOnce = true;
  frameDrawn_ = true;
  if (options_.presentToWindow && g.frameFbo) blit(g.frameFbo, 0, screen, window);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  if (!g.reportedGlError) {
    const GLenum err = glGetError();
    if (err != GL_NO_ERROR) {
      g.reportedGlError = true;
      logWarning("renderer: OpenGL error " + std::to_string(err) + " while drawing");
    }
  }
  stats_.cpuMilliseconds =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
}

Image Renderer::readPixels() const {
  const Impl& g = *impl_;
  if (!g.hasFrame) return {};
  Image img(g.frameSize.x, g.frameSize.y);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, g.frameFbo);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, g.frameSize.x, g.frameSize.y, GL_RGBA, GL_UNSIGNED_BYTE, img.pixels().data());
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  img.flipVertical();
  // The frame is opaque; blending leaves stray alpha that would show as holes in a PNG.
  for (std::size_t i = 3; i < img.pixels().size(); i += 4) img.pixels()[i] = 255;
  return img;
}

bool Renderer::writeScreenshot(const std::string& path) const {
  const Image img = readPixels();
  if (img.empty()) {
    logWarning("screenshot: no frame has been drawn yet");
    return false;
  }
  return img.savePng(path);
}

bool renderFramesToPng(World& world, int frames, const std::string& path) {
  Renderer* r = world.findSystem<Renderer>();
  if (!r) {
    logWarning("screenshot: no renderer is installed (a window or offscreen context is needed)");
    return false;
  }
  for (int i = 0; i < std::max(1, frames); ++i) world.runFrame(1.0f / 60.0f);
  return r->writeScreenshot(path);
}

}  // namespace engine
