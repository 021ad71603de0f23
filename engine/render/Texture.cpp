/*
 * Keeps a picture, its size and a version in step while the pixels themselves may come and go.
 * uploaded() drops them if a remake function was given, and image() brings them back on the next
 * read. The size is stored apart from the picture so that it stays known in between. Changes raise
 * the version, which is how a stale GPU copy can be noticed.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <atomic>

#include "engine/core/Log.h"

namespace engine {

namespace {
std::atomic<uint64_t> gNextTextureId{1};
}

// image_ is declared before the sizes and so is set first; they must read image_, as the parameter
// has been moved from.
Texture::Texture(Image image, std::string name)
    : image_(std::move(image)),
      width_(image_.width()),
      height_(image_.height()),
      name_(std::move(name)),
      id_(gNextTextureId++) {}

Texture::Texture(const Texture& other)
    : filter(other.filter),
      wrap(other.wrap),
      mipmaps(other.mipmaps),
      image_(other.image()),
      width_(other.width_),
      height_(other.height_),
      remake_(other.remake_),
      name_(other.name_),
      version_(other.version_),
      id_(gNextTextureId++) {}

// Goes through other.image(), so a dropped picture is made again first. With versions 3 and 5 the
// result is 6, higher than either.
Texture& Texture::operator=(const Texture& other) {
  if (&other == this) return *this;
  filter = other.filter;
  wrap = other.wrap;
  mipmaps = other.mipmaps;
  image_ = other.image();
  width_ = other.width_;
  height_ = other.height_;
  remake_ = other.remake_;
  released_ = false;
  name_ = other.name_;
  // Keeps its own id; the new picture must reach the GPU copy.
  version_ = std::max(version_, other.version_) + 1;
  return *this;
}

std::shared_ptr<Texture> Texture::create(Image image, std::string name) {
  return std::make_shared<Texture>(std::move(image), std::move(name));
}

std::shared_ptr<Texture> Texture::load(const std::string& path) {
  std::string error;
  Image img = Image::load(path, &error);
  if (img.empty()) {
    logWarning("texture " + error + "; showing a placeholder");
    img = Image(8, 8);
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 8; ++x)
        img.set(
            x, y,
            ((x / 2 + y / 2) % 2) ? glm::u8vec4(255, 0, 255, 255) : glm::u8vec4(40, 40, 40, 255));
    auto t = create(std::move(img), path);
    t->filter = TextureFilter::Nearest;
    return t;
  }
  return create(std::move(img), path);
}

std::shared_ptr<Texture> Texture::white() {
  // One object for the whole program: changing it changes it for every user.
  static const std::shared_ptr<Texture> white = [] {
    auto t = create(Image(1, 1, {255, 255, 255, 255}), "white");
    t->mipmaps = false;
    return t;
  }();
  return white;
}

void Texture::setImage(Image image) {
  image_ = std::move(image);
  width_ = image_.width();
  height_ = image_.height();
  released_ = false;
  ++version_;
}

void Texture::markChanged() {
  // While the pixels are dropped image_ is empty, and reading its size would set both to 0.
  if (!released_) {
    width_ = image_.width();
    height_ = image_.height();
  }
  ++version_;
}

const Image& Texture::image() const {
  // Alters mutable members behind a const call, so threads must not read a dropped picture at the
  // same time.
  if (released_) {
    image_ = remake_();
    released_ = false;
  }
  return image_;
}

Image& Texture::editImage() {
  // Called for its effect: it restores dropped pixels before they are edited.
  image();
  return image_;
}

void Texture::releaseAfterUpload(std::function<Image()> remake) {
  remake_ = std::move(remake);
}

void Texture::uploaded() const {
  // Without a way to make the picture again, the pixels stay.
  if (!remake_ || released_) return;
  image_ = Image();
  released_ = true;
}

}  // namespace engine
