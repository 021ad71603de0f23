#pragma once
// Places rectangles on a square page in shelves (rows of rising height), for the UI texture
// atlas: small pictures (labels, icons) share one GPU texture so a screen of UI is one draw call.
// Plain bookkeeping, no GL; the Renderer owns the page and the packer.
#include <optional>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

class AtlasPacker {
 public:
  explicit AtlasPacker(int size = 2048) : size_(size) {}
  // Top-left corner of a free w x h rectangle, or nullopt when the page is full.
  std::optional<glm::ivec2> insert(int w, int h);
  void reset();
  int size() const { return size_; }

 private:
  struct Shelf {
    int y, height, used;
  };
  int size_;
  std::vector<Shelf> shelves_;
  int nextY_ = 0;
};

}  // namespace engine
