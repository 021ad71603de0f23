#pragma once
// A texture shared by materials, sprites and the UI (std::shared_ptr<Texture>). It holds its
// picture on the CPU and a version that rises on every change; the Renderer uploads it to the GPU
// lazily when it is first drawn or after it changed, so textures exist (and can be swapped on a
// shared material) headless too. The GPU copy belongs to the Renderer, never to the Texture.
// A texture that knows how to make its picture again may let the Renderer drop the CPU copy
// once it is uploaded (releaseAfterUpload): reading or editing the picture later makes it again.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/render/Image.h"

namespace engine {

enum class TextureFilter { Linear, Nearest };
enum class TextureWrap { Repeat, Clamp };

class Texture {
 public:
  explicit Texture(Image image, std::string name = {});
  // A copy is a texture of its own with its own id, so that an edited copy (a recoloured skin)
  // gets a GPU copy of its own instead of replacing the original's on screen.
  Texture(const Texture& other);
  Texture& operator=(const Texture& other);
  static std::shared_ptr<Texture> create(Image image, std::string name = {});
  // A file loaded through Image::load; a magenta-checked placeholder (and a warning) when it
  // can't be read, so a missing picture shows instead of crashing.
  static std::shared_ptr<Texture> load(const std::string& path);
  // One white pixel: what an untextured quad samples.
  static std::shared_ptr<Texture> white();

  const std::string& name() const { return name_; }
  // The picture (made again first if its CPU copy was dropped).
  const Image& image() const;
  int width() const { return width_; }
  int height() const { return height_; }
  void setImage(Image image);
  // Edit in place, then call markChanged() so the GPU copy is refreshed.
  Image& editImage();

  // Lets the Renderer drop the CPU copy once the picture is on the GPU; `remake` must make the
  // same picture (same size) again, for a new GL context, an atlas packed again, or a reader.
  // setImage keeps the permission with the same remake, so give a new one with a new picture.
  void releaseAfterUpload(std::function<Image()> remake);
  // Called by the Renderer after an upload: drops the CPU copy when allowed.
  void uploaded() const;
  // The CPU copy is there (false only after uploaded() dropped it).
  bool holdsPixels() const { return !released_; }
  void markChanged();
  uint64_t version() const { return version_; }
  // Unique for the life of the program; the Renderer keys its GPU copies by it.
  uint64_t id() const { return id_; }

  TextureFilter filter = TextureFilter::Linear;
  TextureWrap wrap = TextureWrap::Repeat;
  bool mipmaps = true;

 private:
  mutable Image image_;
  int width_ = 0, height_ = 0;
  std::function<Image()> remake_;
  mutable bool released_ = false;
  std::string name_;
  uint64_t version_ = 1;
  uint64_t id_;
};

}  // namespace engine
