#include "engine/ui/Sprite.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/render/Texture.h"
#include "engine/ui/UiRect.h"

namespace engine {

glm::vec2 Sprite::size() const {
  const UiRect* rect = gameObject().getComponent<UiRect>();
  return rect ? rect->size : glm::vec2(0.0f);
}

void Sprite::setSize(glm::vec2 size) {
  UiRect* rect = gameObject().getComponent<UiRect>();
  if (!rect) rect = &gameObject().addComponent<UiRect>();
  if (aspectLock_ == AspectLock::BasedOnWidth && aspectRatio_ > 0)
    size.y = size.x / aspectRatio_;
  else if (aspectLock_ == AspectLock::BasedOnHeight)
    size.x = size.y * aspectRatio_;
  rect->size = size;
}

void Sprite::setAspectLock(AspectLock lock) {
  aspectLock_ = lock;
  if (lock == AspectLock::Free) return;
  const glm::vec2 s = size();
  if (s.x > 0 && s.y > 0)
    aspectRatio_ = s.x / s.y;
  else if (texture && texture->height() > 0)
    aspectRatio_ = static_cast<float>(texture->width()) / static_cast<float>(texture->height());
}

bool Sprite::sliced() const {
  return texture && texture->width() > 0 && texture->height() > 0 &&
         (sliceBorder.x > 0 || sliceBorder.y > 0 || sliceBorder.z > 0 || sliceBorder.w > 0);
}

namespace {

// Splits one axis into its three bands: at[0..3] along the rectangle (rising), uv[0..3] along
// the picture. near/far are the borders (picture pixels) at the bands' first and last ends.
void splitAxis(float lo, float hi, float uvStart, float uvEnd, float near, float far,
               float unitsPerPixel, float texels, float at[4], float uv[4]) {
  // A border wider than the picture (or not a number) is cut to the picture.
  near = near > 0 ? std::min(near, texels) : 0.0f;
  far = far > 0 ? std::min(far, texels) : 0.0f;
  float nearUnits = near * unitsPerPixel;
  float farUnits = far * unitsPerPixel;
  const float span = hi - lo;
  if (nearUnits + farUnits > span) {
    const float k = span > 0 ? span / (nearUnits + farUnits) : 0.0f;
    nearUnits *= k;
    farUnits *= k;
  }
  at[0] = lo;
  at[1] = lo + nearUnits;
  at[2] = hi - farUnits;
  at[3] = hi;
  const float dir = uvEnd >= uvStart ? 1.0f : -1.0f;
  uv[0] = uvStart;
  uv[1] = uvStart + dir * near / texels;
  uv[2] = uvEnd - dir * far / texels;
  uv[3] = uvEnd;
}

}  // namespace

Sprite::Slices Sprite::slices(glm::vec2 lo, glm::vec2 hi, glm::vec2 uvMin, glm::vec2 uvMax,
                              glm::vec2 scale) const {
  Slices out;
  if (!sliced()) return out;
  const float perPixel = std::isfinite(unitsPerPixel) && unitsPerPixel > 0 ? unitsPerPixel : 0.0f;
  const glm::vec2 upp = perPixel * glm::abs(scale);
  // A mirrored axis (uvs swapped) shows the far border first.
  const bool flipX = uvMin.x > uvMax.x;
  const bool flipY = uvMin.y > uvMax.y;
  float xs[4], us[4], ys[4], vs[4];
  splitAxis(lo.x, hi.x, uvMin.x, uvMax.x, flipX ? sliceBorder.z : sliceBorder.x,
            flipX ? sliceBorder.x : sliceBorder.z, upp.x, static_cast<float>(texture->width()), xs,
            us);
  // Rows run from the top (the picture's first row, uvMin.y) down; ys[] rise from the bottom.
  splitAxis(lo.y, hi.y, uvMax.y, uvMin.y, flipY ? sliceBorder.w : sliceBorder.y,
            flipY ? sliceBorder.y : sliceBorder.w, upp.y, static_cast<float>(texture->height()), ys,
            vs);
  for (int row = 2; row >= 0; --row)
    for (int col = 0; col < 3; ++col) {
      if (xs[col + 1] <= xs[col] || ys[row + 1] <= ys[row]) continue;
      Slice& s = out.piece[static_cast<std::size_t>(out.count++)];
      s.min = {xs[col], ys[row]};
      s.max = {xs[col + 1], ys[row + 1]};
      s.uvMin = {us[col], vs[row + 1]};
      s.uvMax = {us[col + 1], vs[row]};
    }
  return out;
}

}  // namespace engine
