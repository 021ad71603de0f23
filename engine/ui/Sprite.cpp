#include "engine/ui/Sprite.h"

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

}  // namespace engine
