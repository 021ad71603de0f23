#pragma once
// Gathers what one camera sees into a CameraPass: its view and light, the visible mesh renderers
// batched by what they share (and the shadow casters the light sees), and the glows and particles
// as sprites. Plain CPU work (no GL), before anything of the frame is drawn.
#include <cstddef>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/CameraPass.h"
#include "engine/render/RenderSettings.h"

namespace engine {

class FrameHash;
class RenderRegistry;
class ViewVolume;
class World;
struct RenderStats;

class CameraGatherer {
 public:
  explicit CameraGatherer(RenderStats& stats) : stats_(stats) {}

  // Fills `pass` with what `cam` sees in a scene buffer of `target` pixels, fitting the light's
  // view to a shadow map of `shadowMapSize` texels.
  void gather(World& world, const RenderRegistry& reg, Camera& cam, glm::ivec2 target,
              int shadowMapSize, CameraPass& pass);
  // Adds everything the pass's picture is drawn from to the frame's digest.
  static void hash(const CameraPass& pass, FrameHash& h);

 private:
  static void startPass(Camera& cam, glm::ivec2 target, CameraPass& pass);
  void chooseSettingsAndLight(const RenderRegistry& reg, CameraPass& pass) const;
  static void collectMeshes(const RenderRegistry& reg, const Camera& cam, glm::vec3 camForward,
                            CameraPass& pass);
  static std::vector<char> visibleItems(const std::vector<DrawItem>& items,
                                        const ViewVolume& volume);
  static std::vector<std::size_t> drawOrder(const std::vector<DrawItem>& items);
  static void addShadowCasters(const Camera& cam, float aspect, int shadowMapSize,
                               const std::vector<std::size_t>& order, CameraPass& pass);
  void addVisibleItems(const std::vector<std::size_t>& order, const std::vector<char>& visible,
                       CameraPass& pass);
  // Only the sprites inside the view: the others cover no pixel (and move nothing on screen).
  void collectSprites(World& world, const RenderRegistry& reg, const Camera& cam,
                      glm::vec3 camForward, const ViewVolume& volume, CameraPass& pass);
  void collectParticles(World& world, const Camera& cam, glm::vec3 camPos, glm::vec3 camForward,
                        const ViewVolume& volume);
  void collectGlows(const RenderRegistry& reg, const Camera& cam, const ViewVolume& volume);

  static void hashView(const CameraPass& pass, FrameHash& h);
  static void hashItems(const CameraPass& pass, FrameHash& h);
  static void hashRanges(const CameraPass& pass, FrameHash& h);

  RenderStats& stats_;
  // Used when the scene has no active RenderSettings.
  const RenderSettings defaultSettings_{};
  // This camera's sprites before they are put in order: alpha-blended with their depth, and
  // additive.
  std::vector<std::pair<float, SpriteInstance>> alphaSprites_;
  std::vector<SpriteInstance> additiveSprites_;
};

}  // namespace engine
