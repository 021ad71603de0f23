#include "engine/render/OverlayPass.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>

#include "engine/render/FrameHash.h"
#include "engine/render/GpuCache.h"
#include "engine/render/RenderStats.h"
#include "engine/render/RendererShaders.h"
#include "engine/render/UiAtlas.h"

namespace engine {

namespace {

struct OverlayVertex {
  glm::vec2 pos;
  glm::vec2 uv;
  glm::vec4 color;
};

// Keeps the quads that show anything, so that they can be compared with the last frame's before
// any of them is drawn.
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

// Turns quads into vertices and indices in submission order, in runs of one texture each: the
// atlas for plain quads and small pictures, a picture's own texture otherwise.
class OverlayBatcher {
 public:
  explicit OverlayBatcher(UiAtlas& atlas) : atlas_(atlas) {}

  void add(const Quad2D& q) {
    if (q.color.a <= 0) return;
    std::shared_ptr<Texture> own;
    glm::vec2 uv0 = q.uvMin, uv1 = q.uvMax;
    const float page = static_cast<float>(atlas_.size());
    if (!q.texture) {
      uv0 = uv1 = atlas_.whiteUv();
    } else if (const auto* e = inUnitRange(q) ? atlas_.slot(q.texture) : nullptr) {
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

  // Sets each run's first index once every quad is in.
  void finish() {
    std::size_t first = 0;
    for (auto& r : runs) {
      r.first = first;
      first += r.count;
    }
  }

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
  UiAtlas& atlas_;
};

// Fills a stream buffer, growing (never shrinking) its storage; orphaning the old storage spares
// the driver waiting for last frame's draws.
void streamInto(GLenum target, std::ptrdiff_t& capacity, GLsizeiptr bytes, const void* data) {
  capacity = std::max<std::ptrdiff_t>(capacity, bytes);
  glBufferData(target, static_cast<GLsizeiptr>(capacity), nullptr, GL_STREAM_DRAW);
  glBufferSubData(target, 0, bytes, data);
}

// A quad that looks the same drawn into the reduced 3D view and stretched with it: its picture
// is magnified at least as much as the view is reduced (or it is a plain colour), and its edges
// fall on the reduced view's pixel edges or off screen (where stretching softens them by a pixel,
// as it does the 3D view under them). Large soft layers (a shade over half the screen) then cost
// a fraction of their pixels.
bool sameAtScale(const Quad2D& q, float scale, glm::vec2 screen) {
  if (q.joined) return false;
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

}  // namespace

OverlayPass::OverlayPass(RenderStats& stats, UiAtlas& atlas, GpuCache& cache)
    : stats_(stats), atlas_(atlas), cache_(cache) {}

OverlayPass::~OverlayPass() {
  const GLuint buffers[] = {vbo_, ibo_};
  glDeleteBuffers(2, buffers);
  glDeleteVertexArrays(1, &vao_);
}

bool OverlayPass::init(std::string& error, bool gles, const ShaderCache* shaderCache) {
  if (!shader_.build("overlay", shaders::kOverlayVertex, shaders::kOverlayFragment, error, gles,
                     shaderCache))
    return false;
  glGenVertexArrays(1, &vao_);
  glBindVertexArray(vao_);
  glGenBuffers(1, &vbo_);
  glGenBuffers(1, &ibo_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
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
  return true;
}

void OverlayPass::record(const std::vector<Overlay*>& overlays, glm::ivec2 screen) {
  quads_.clear();
  if (overlays.empty()) return;
  OverlayRecorder recorder{glm::vec2(screen), quads_};
  std::vector<Overlay*> sorted = overlays;
  std::stable_sort(sorted.begin(), sorted.end(), [](const Overlay* a, const Overlay* b) {
    return a->overlayOrder() < b->overlayOrder();
  });
  for (Overlay* o : sorted) o->drawOverlay(recorder);
}

void OverlayPass::hash(FrameHash& h) const {
  for (const Quad2D& q : quads_) {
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
}

void OverlayPass::drawAll(glm::ivec2 screen, glm::ivec2 viewport) {
  draw(quads_.data(), quads_.size(), screen, viewport);
}

void OverlayPass::drawIntoReducedView(float scale, glm::ivec2 screen, glm::ivec2 sceneSize) {
  // Only a view that is an exact fraction of the screen keeps the quads' edges where they were.
  const bool exact = glm::vec2(sceneSize) == glm::vec2(screen) * scale;
  splitForReducedView(scale, exact, screen);
  draw(early_.data(), early_.size(), screen, sceneSize);
}

void OverlayPass::drawOverStretchedView(glm::ivec2 screen, glm::ivec2 viewport) {
  draw(late_.data(), late_.size(), screen, viewport);
}

// A soft layer goes into the reduced view when no sharp quad drawn before it overlaps it: quads
// that do not overlap may change order without a difference.
void OverlayPass::splitForReducedView(float scale, bool exact, glm::ivec2 screen) {
  early_.clear();
  late_.clear();
  for (const Quad2D& q : quads_) {
    const glm::vec2 lo = glm::min(q.min, q.max), hi = glm::max(q.min, q.max);
    const bool free = std::none_of(late_.begin(), late_.end(), [&](const Quad2D& l) {
      const glm::vec2 llo = glm::min(l.min, l.max), lhi = glm::max(l.min, l.max);
      return lo.x < lhi.x && llo.x < hi.x && lo.y < lhi.y && llo.y < hi.y;
    });
    (exact && free && sameAtScale(q, scale, glm::vec2(screen)) ? early_ : late_).push_back(q);
  }
}

void OverlayPass::draw(const Quad2D* quads, std::size_t count, glm::ivec2 screen,
                       glm::ivec2 viewport) {
  if (count == 0) return;
  OverlayBatcher batch{atlas_};
  for (std::size_t i = 0; i < count; ++i) batch.add(quads[i]);
  if (batch.vertices.empty()) return;
  batch.finish();
  stats_.overlayQuads += static_cast<int>(batch.vertices.size() / 4);

  glViewport(0, 0, viewport.x, viewport.y);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  shader_.use();
  shader_.set("uScreen", glm::vec2(screen));
  shader_.set("uTex", 0);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  streamInto(GL_ARRAY_BUFFER, vertexCapacity_,
             static_cast<GLsizeiptr>(batch.vertices.size() * sizeof(OverlayVertex)),
             batch.vertices.data());
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
  streamInto(GL_ELEMENT_ARRAY_BUFFER, indexCapacity_,
             static_cast<GLsizeiptr>(batch.indices.size() * sizeof(uint32_t)),
             batch.indices.data());
  glActiveTexture(GL_TEXTURE0);
  for (const auto& r : batch.runs) {
    glBindTexture(GL_TEXTURE_2D, r.owner ? cache_.gpuTexture(r.owner) : atlas_.texture());
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(r.count), GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(r.first * sizeof(uint32_t)));
    ++stats_.drawCalls;
  }
  glBindVertexArray(0);
  glDisable(GL_BLEND);
}

}  // namespace engine
