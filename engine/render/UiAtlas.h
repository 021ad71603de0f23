#pragma once
// The UI atlas: small overlay pictures copied into one page (with a one-pixel border of their own
// edge pixels against bleeding), plus a white block for plain quads, so that a screen of UI is
// mostly one draw call. The page starts small and doubles (up to the largest size) when a
// screen's pictures do not fit: most screens need a quarter of the largest page, and its memory
// is held all the time. Needs the Renderer's context.
#include <cstdint>
#include <memory>
#include <unordered_map>

#include <glm/glm.hpp>

#include "engine/render/AtlasPacker.h"

namespace engine {

class Texture;
struct RenderStats;

class UiAtlas {
 public:
  static constexpr int kFirstSize = 512;
  static constexpr int kMaxSize = 2048;
  static constexpr int kMaxPicture = 512;

  struct Entry {
    glm::ivec2 at{0};  // inner top-left
    glm::ivec2 size{0};
    uint64_t version = 0;
    std::weak_ptr<Texture> owner;
  };

  explicit UiAtlas(RenderStats& stats) : stats_(stats) {}
  ~UiAtlas();
  UiAtlas(const UiAtlas&) = delete;
  UiAtlas& operator=(const UiAtlas&) = delete;

  // Makes the page; needs the context.
  void init();
  // Before a frame's overlays: a page that filled up last frame is packed again from scratch.
  void startFrame();

  // The picture's place in the atlas (uploading it when new or changed); nullptr when it does
  // not go there (too big, pixel-exact filtering, or the page is full this frame).
  const Entry* slot(const std::shared_ptr<Texture>& t);
  glm::vec2 whiteUv() const { return glm::vec2(4.0f / static_cast<float>(size_)); }
  int size() const { return size_; }
  unsigned texture() const { return texture_; }

  // Forgets the places of pictures that are gone.
  void collectGarbage();

 private:
  void allocate();
  void reset();

  RenderStats& stats_;
  unsigned texture_ = 0;
  int size_ = kFirstSize;
  AtlasPacker packer_{kFirstSize};
  std::unordered_map<uint64_t, Entry> entries_;
  bool full_ = false;
  int framesPacked_ = 0;  // frames drawn since the page was last packed from scratch
};

}  // namespace engine
