/*
 * Edits pixels in one tightly packed RGBA8 buffer and reads and writes picture files through stb.
 * Pixel (x, y) starts at byte (y * width + x) * 4, with no padding between rows, and the copies,
 * the flip and the file code all count on that. Rectangles are clipped to the picture before their
 * loops run, so one that lies partly outside touches only the overlap.
 */
#include "engine/render/Image.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "engine/core/Log.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_IMPLEMENTATION
#define STBI_NO_PSD
#define STBI_NO_HDR
#define STBI_NO_PIC
#define STBI_NO_PNM
#define STBI_NO_GIF
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb_image.h>
#include <stb_image_write.h>
#pragma GCC diagnostic pop

namespace engine {

// A negative size becomes 0 and gives an empty picture. The buffer must be sized before the fill,
// which writes into it.
Image::Image(int width, int height, glm::u8vec4 fill)
    : width_(std::max(0, width)), height_(std::max(0, height)) {
  pixels_.resize(static_cast<std::size_t>(width_) * height_ * 4);
  this->fill(fill);
}

glm::u8vec4 Image::at(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return {0, 0, 0, 0};
  // In a picture 10 wide, pixel (3, 2) starts at byte (2 * 10 + 3) * 4 = 92. The cast makes the
  // product size_t, so a large picture does not overflow int.
  const uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4];
  return {p[0], p[1], p[2], p[3]};
}

void Image::set(int x, int y, glm::u8vec4 c) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4];
  p[0] = c.r;
  p[1] = c.g;
  p[2] = c.b;
  p[3] = c.a;
}

void Image::fill(glm::u8vec4 c) {
  fillRect(0, 0, width_, height_, c);
}

void Image::fillRect(int x, int y, int w, int h, glm::u8vec4 c) {
  const int x0 = std::max(0, x), y0 = std::max(0, y);
  const int x1 = std::min(width_, x + w), y1 = std::min(height_, y + h);
  for (int yy = y0; yy < y1; ++yy)
    for (int xx = x0; xx < x1; ++xx) set(xx, yy, c);
}

// Overwrites all four channels, alpha included, without blending. With x = -2 and a source 5 wide,
// x0 is 0 and x1 is at most 3, so each row copies from source column 2 onwards.
void Image::blit(const Image& src, int x, int y) {
  const int x0 = std::max(0, x), y0 = std::max(0, y);
  const int x1 = std::min(width_, x + src.width()), y1 = std::min(height_, y + src.height());
  // A negative width cast to size_t would ask memcpy for a huge copy; an empty range of rows
  // merely skips the loop.
  if (x0 >= x1) return;
  for (int yy = y0; yy < y1; ++yy)
    std::memcpy(&pixels_[(static_cast<std::size_t>(yy) * width_ + x0) * 4],
                &src.pixels_[(static_cast<std::size_t>(yy - y) * src.width_ + (x0 - x)) * 4],
                static_cast<std::size_t>(x1 - x0) * 4);
}

void Image::flipVertical() {
  const std::size_t row = static_cast<std::size_t>(width_) * 4;
  std::vector<uint8_t> tmp(row);
  // Swaps rows from the outside in. With 5 rows, 0 and 4 then 1 and 3 change places, and row 2
  // stays.
  for (int y = 0; y < height_ / 2; ++y) {
    uint8_t* a = &pixels_[y * row];
    uint8_t* b = &pixels_[(height_ - 1 - y) * row];
    std::memcpy(tmp.data(), a, row);
    std::memcpy(a, b, row);
    std::memcpy(b, tmp.data(), row);
  }
}

glm::vec4 Image::average(int x, int y, int w, int h) const {
  const int x0 = std::max(0, x), y0 = std::max(0, y);
  const int x1 = std::min(width_, x + w), y1 = std::min(height_, y + h);
  if (x0 >= x1 || y0 >= y1) return glm::vec4(0.0f);
  // Summed in double to stay exact over many pixels; the result keeps the 0 to 255 scale of the
  // bytes.
  glm::dvec4 sum(0.0);
  for (int yy = y0; yy < y1; ++yy)
    for (int xx = x0; xx < x1; ++xx) sum += glm::dvec4(at(xx, yy));
  return glm::vec4(sum / static_cast<double>((x1 - x0) * (y1 - y0)));
}

bool Image::savePng(const std::string& path) const {
  if (empty()) {
    logWarning("not writing " + path + ": the picture is empty");
    return false;
  }
  // Encoded in memory and written with every write checked: stb's own file writer ignores write
  // errors, so a full disk would leave a cut-off picture reported as written.
  int length = 0;
  unsigned char* png =
      stbi_write_png_to_mem(pixels_.data(), width_ * 4, width_, height_, 4, &length);
  if (!png) {
    logWarning("could not encode " + path);
    return false;
  }
  std::FILE* file = std::fopen(path.c_str(), "wb");
  bool written = file && std::fwrite(png, 1, static_cast<std::size_t>(length), file) ==
                             static_cast<std::size_t>(length);
  // The flush and the close stand left of && so that they run even after a failed write. Buffered
  // bytes may reach the disk only here, so a full disk can first show up at this point.
  if (file) written = std::fflush(file) == 0 && written;
  if (file) written = std::fclose(file) == 0 && written;
  STBIW_FREE(png);
  if (!written) {
    // Saved before the file system calls below can change errno.
    const int code = errno;
    // A cut-off picture must not pass for one: it was emptied by the open already, so nothing
    // is lost. Anything else (a device) is left alone.
    std::error_code ec;
    if (std::filesystem::is_regular_file(path, ec)) std::filesystem::remove(path, ec);
    logWarning("could not write " + path + ": " + std::strerror(code));
    return false;
  }
  return true;
}

Image Image::load(const std::string& path, std::string* error) {
  int w = 0, h = 0, n = 0;
  // The 4 makes stb convert to RGBA whatever the file holds, so the data is exactly w * h * 4
  // bytes; n only receives the file's own channel count.
  stbi_uc* data = stbi_load(path.c_str(), &w, &h, &n, 4);
  if (!data) {
    if (error)
      *error = path + ": " + (stbi_failure_reason() ? stbi_failure_reason() : "unreadable");
    return {};
  }
  Image img(w, h);
  std::memcpy(img.pixels_.data(), data, img.pixels_.size());
  stbi_image_free(data);
  return img;
}

}  // namespace engine
