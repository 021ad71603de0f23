#pragma once
// The space a view-projection matrix sees, as six planes, for culling bounding spheres; and the
// fitting of the sun's shadow box around the part of a camera's view that gets shadows.
// Plain math, no GL.
#include <array>

#include <glm/glm.hpp>

namespace engine {

class ViewVolume {
 public:
  explicit ViewVolume(const glm::mat4& viewProjection);
  // True when the sphere is at least partly inside.
  bool intersectsSphere(glm::vec3 centre, float radius) const;

  // The sun's view-projection for shadows: an orthographic box facing along lightDirection that
  // holds the sphere around the first `distance` units of the camera's view, snapped to whole
  // shadow-map texels so the shadows do not crawl as the camera moves.
  static glm::mat4 fitShadow(const glm::mat4& cameraToWorld, bool orthographic, float fovDegrees,
                             float orthoSize, float aspect, float distance,
                             glm::vec3 lightDirection, int mapSize);

 private:
  std::array<glm::vec4, 6> planes_;
};

}  // namespace engine
