#include "engine/render/AtlasPacker.h"

namespace engine {

std::optional<glm::ivec2> AtlasPacker::insert(int w, int h) {
  if (w <= 0 || h <= 0 || w > size_ || h > size_) return std::nullopt;
  // The lowest shelf that is tall enough (and not much taller) with room left.
  Shelf* best = nullptr;
  for (Shelf& s : shelves_)
    if (s.height >= h && s.height <= h * 2 && size_ - s.used >= w &&
        (!best || s.height < best->height))
      best = &s;
  if (!best) {
    if (nextY_ + h > size_) return std::nullopt;
    shelves_.push_back({nextY_, h, 0});
    nextY_ += h;
    best = &shelves_.back();
  }
  const glm::ivec2 at(best->used, best->y);
  best->used += w;
  return at;
}

void AtlasPacker::reset() {
  shelves_.clear();
  nextY_ = 0;
}

}  // namespace engine
