#include "engine/render/UiAtlas.h"

#include <epoxy/gl.h>

#include <algorithm>

#include "engine/render/Image.h"
#include "engine/render/RenderStats.h"
#include "engine/render/Texture.h"

namespace engine {

UiAtlas::~UiAtlas() {
  if (texture_) glDeleteTextures(1, &texture_);
}

void UiAtlas::init() {
  glGenTextures(1, &texture_);
  allocate();
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  reset();
}

void UiAtlas::allocate() {
  glBindTexture(GL_TEXTURE_2D, texture_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size_, size_, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  packer_ = AtlasPacker(size_);
}

void UiAtlas::startFrame() {
  if (full_) reset();
  ++framesPacked_;
}

// A page that fills up over many frames mostly holds pictures no longer shown (a label drawn
// again at a new width leaves its old place behind): packing it again from scratch is enough.
// It grows only when one frame's own pictures do not fit a freshly packed page.
void UiAtlas::reset() {
  if (full_ && framesPacked_ <= 1 && size_ < kMaxSize) {
    size_ *= 2;
    allocate();
  }
  packer_.reset();
  entries_.clear();
  full_ = false;
  framesPacked_ = 0;
  // The white block for untextured quads at the top left.
  packer_.insert(8, 8);
  const Image white(8, 8, {255, 255, 255, 255});
  glBindTexture(GL_TEXTURE_2D, texture_);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 8, 8, GL_RGBA, GL_UNSIGNED_BYTE, white.pixels().data());
}

const UiAtlas::Entry* UiAtlas::slot(const std::shared_ptr<Texture>& t) {
  if (!t || t->filter != TextureFilter::Linear || t->width() <= 0 || t->height() <= 0 ||
      t->width() > kMaxPicture || t->height() > kMaxPicture)
    return nullptr;
  auto it = entries_.find(t->id());
  if (it != entries_.end() && it->second.version == t->version()) return &it->second;
  const glm::ivec2 size(t->width(), t->height());
  Entry entry;
  if (it != entries_.end() && it->second.size == size) {
    entry = it->second;
  } else {
    auto at = packer_.insert(size.x + 2, size.y + 2);
    if (!at) {
      full_ = true;  // repacked from scratch at the start of the next frame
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
      padded.set(x, y, src.at(std::clamp(x - 1, 0, size.x - 1), std::clamp(y - 1, 0, size.y - 1)));
  glBindTexture(GL_TEXTURE_2D, texture_);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexSubImage2D(GL_TEXTURE_2D, 0, entry.at.x - 1, entry.at.y - 1, size.x + 2, size.y + 2, GL_RGBA,
                  GL_UNSIGNED_BYTE, padded.pixels().data());
  ++stats_.textureUploads;
  entry.version = t->version();
  t->uploaded();
  return &(entries_[t->id()] = entry);
}

void UiAtlas::collectGarbage() {
  for (auto it = entries_.begin(); it != entries_.end();)
    it = it->second.owner.expired() ? entries_.erase(it) : std::next(it);
}

}  // namespace engine
