#pragma once
// The light's depth map that the camera passes draw shadow casters into and shade from: a square
// depth texture compared in hardware, with a frame buffer to draw it. Needs the Renderer's
// context.
namespace engine {

class ShadowMap {
 public:
  ShadowMap() = default;
  ~ShadowMap();
  ShadowMap(const ShadowMap&) = delete;
  ShadowMap& operator=(const ShadowMap&) = delete;

  // Makes the map at size x size texels (again only when the size changes).
  void ensure(int size);
  int size() const { return size_; }
  unsigned texture() const { return texture_; }
  unsigned framebuffer() const { return framebuffer_; }

 private:
  void release();

  unsigned framebuffer_ = 0, texture_ = 0;
  int size_ = 0;
};

}  // namespace engine
