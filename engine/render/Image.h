#pragma once
// A picture in memory: RGBA8 pixels, rows from the top. Used for generated textures, rasterised
// text, screenshots and the pixel checks of the tests. Owns its pixels; copies are deep.
#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

class Image {
 public:
  Image() = default;
  Image(int width, int height, glm::u8vec4 fill = {0, 0, 0, 0});

  int width() const { return width_; }
  int height() const { return height_; }
  bool empty() const { return width_ == 0 || height_ == 0; }
  // width * height * 4 bytes, row 0 at the top.
  const std::vector<uint8_t>& pixels() const { return pixels_; }
  std::vector<uint8_t>& pixels() { return pixels_; }

  // Out-of-range reads give transparent black and out-of-range writes are ignored.
  glm::u8vec4 at(int x, int y) const;
  void set(int x, int y, glm::u8vec4 color);
  void fill(glm::u8vec4 color);
  void fillRect(int x, int y, int w, int h, glm::u8vec4 color);
  // Copies src with its top left at (x, y), clipped to this image.
  void blit(const Image& src, int x, int y);
  void flipVertical();
  // Average colour of a rectangle (clipped); transparent black when it is empty.
  glm::vec4 average(int x, int y, int w, int h) const;

  // PNG through stb_image_write. False (and a one-line warning) when the file can't be written.
  bool savePng(const std::string& path) const;
  // PNG, JPEG, BMP or TGA through stb_image. An empty image and the reason when it can't be read.
  static Image load(const std::string& path, std::string* error = nullptr);

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<uint8_t> pixels_;
};

}  // namespace engine
