#pragma once
// A picture or a plain coloured rectangle filling its widget rectangle: a texture (loaded or
// generated in code) tinted by a colour, or just the colour. Disabling the component stops it
// being drawn and nothing else. The size lives in the object's UiRect; an aspect lock keeps the
// width and height in ratio when the size is set through setSize, and can be released (free
// aspect). Configuration only; the texture is shared with whoever else uses it.
#include <memory>

#include <glm/glm.hpp>

#include "engine/ui/UiComponent.h"

namespace engine {

class Texture;

enum class AspectLock { Free, BasedOnWidth, BasedOnHeight };

class Sprite : public UiComponent {
 public:
  Sprite() : UiComponent(Kind::Sprite) {}
  explicit Sprite(glm::vec4 color) : UiComponent(Kind::Sprite), color(color) {}
  Sprite(const Sprite&) = default;
  ENGINE_CLONEABLE(Sprite)

  // Size in UI units (the UiRect's; a rect is added when the object has none).
  glm::vec2 size() const;
  // With a lock, the other side follows from the kept side and aspectRatio.
  void setSize(glm::vec2 size);
  AspectLock aspectLock() const { return aspectLock_; }
  // Locking takes the ratio of the current size (of the texture when the size is empty).
  void setAspectLock(AspectLock lock);
  void releaseAspectLock() { aspectLock_ = AspectLock::Free; }
  // Width / height kept by the lock.
  float aspectRatio() const { return aspectRatio_; }

  glm::vec4 color{1.0f};
  std::shared_ptr<Texture> texture;  // none: a plain colour
  glm::vec2 uvMin{0.0f, 0.0f};
  glm::vec2 uvMax{1.0f, 1.0f};

 private:
  AspectLock aspectLock_ = AspectLock::Free;
  float aspectRatio_ = 1.0f;
};

}  // namespace engine
