#include "content/obstacles/TemplateShow.h"

#include <algorithm>
#include <cmath>

#include "content/obstacles/ObstacleKit.h"
#include "content/obstacles/ObstacleTemplates.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/render/RenderSettings.h"

namespace content {
namespace {

struct Box3 {
  glm::vec3 lo{1e9f}, hi{-1e9f};
  bool empty() const { return lo.x > hi.x; }
};

// The world box of everything the copy draws (inactive parts, such as barrel fragments, too).
Box3 drawnBounds(const engine::SceneObject& root) {
  Box3 b;
  for (const engine::MeshRenderer* r : root.getComponentsInChildren<engine::MeshRenderer>(true)) {
    if (!r->mesh || !r->gameObject().activeInHierarchy()) continue;
    const glm::mat4 m = r->gameObject().transform().localToWorldMatrix();
    const glm::vec3 lo = r->mesh->boundsMin(), hi = r->mesh->boundsMax();
    for (int i = 0; i < 8; ++i) {
      const glm::vec3 c((i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z);
      const glm::vec3 p(m * glm::vec4(c, 1.0f));
      b.lo = glm::min(b.lo, p);
      b.hi = glm::max(b.hi, p);
    }
  }
  return b;
}

bool alongZ(game::Obstacles k) {
  using O = game::Obstacles;
  return (k >= O::Ramp1 && k <= O::Ramp10) || k == O::SPRamp;
}

void buildShow(engine::World& world, const std::string& name) {
  engine::SceneObject& settings = world.createObject("RenderSettings");
  settings.addComponent<engine::RenderSettings>();
  engine::SceneObject& sun = world.createObject("Sun");
  sun.transform().setEulerAngles({48, 35, 0});
  auto& light = sun.addComponent<engine::Light>();
  light.shadowDistance = 120.0f;

  Box3 b;
  b.lo = glm::vec3(-1.0f);
  b.hi = glm::vec3(1.0f);
  bool isGround = false, isStrip = false;
  for (std::size_t i = 0; i < kObstacleKindCount; ++i) {
    const auto kind = static_cast<game::Obstacles>(i);
    if (game::obstacleName(kind) != name) continue;
    engine::SceneObject* tmpl = buildObstacleTemplate(world, kind);
    if (!tmpl) break;
    engine::SceneObject& copy = world.instantiate(*tmpl);
    // Kinds long along z are shown as a level places them: along the track, climbing to +x.
    if (alongZ(kind)) copy.transform().setEulerAngles({0, -90, 0});
    b = drawnBounds(copy);
    if (b.empty()) b.lo = b.hi = glm::vec3(0.0f);
    isGround = kind == game::Obstacles::Ground1 || kind == game::Obstacles::Ground_Flat;
    isStrip = isGround || kind == game::Obstacles::TrainTrack;
  }
  // Long strips are shown near their origin: the whole 700 m would be a line.
  const glm::vec3 reach(isStrip ? 8.0f : 40.0f);
  b.lo = glm::max(b.lo, -reach);
  b.hi = glm::min(b.hi, reach);
  if (!isGround) {
    const auto& p = obstacles::palette();
    engine::SceneObject& floor = world.createObject("Floor");
    floor.transform().setPosition({0, b.lo.y - 0.5f, 0});
    floor.transform().setLocalScale({400, 1, 400});
    floor.addComponent<engine::MeshRenderer>(engine::PrimitiveMeshes::box(), p.gravel);
  }

  const glm::vec3 centre = 0.5f * (b.lo + b.hi);
  const float radius = std::max(0.5f, 0.5f * glm::length(b.hi - b.lo));
  engine::SceneObject& cam = world.createObject("Main Camera");
  auto& camera = cam.addComponent<engine::Camera>();
  camera.fieldOfView = 32;
  camera.farClip = 2000;
  // From the front left and a little above, as the rider approaches it, looking along +z.
  const glm::vec3 dir = glm::normalize(glm::vec3(0.42f, -0.36f, 1.0f));
  const float aspect = static_cast<float>(world.screen().width) /
                       static_cast<float>(std::max(1, world.screen().height));
  const float halfFov = glm::radians(camera.fieldOfView / 2) * std::min(1.0f, aspect);
  float distance = radius / std::sin(halfFov);
  // The sphere round the box is loose for long or tall kinds: move in (or out) until the box's
  // corners fill about 85% of the picture's width or height.
  const glm::vec2 screen(static_cast<float>(world.screen().width),
                         static_cast<float>(world.screen().height));
  for (int pass = 0; pass < 4; ++pass) {
    cam.transform().setPosition(centre - dir * distance);
    cam.transform().lookAt(centre);
    float fill = 0;
    for (int i = 0; i < 8; ++i) {
      const glm::vec3 c((i & 1) ? b.hi.x : b.lo.x, (i & 2) ? b.hi.y : b.lo.y,
                        (i & 4) ? b.hi.z : b.lo.z);
      const glm::vec3 p = camera.worldToScreenPoint(c, screen);
      if (p.z <= camera.nearClip) {
        fill = 2;  // a corner behind the camera: back off
        break;
      }
      fill = std::max(
          {fill, std::abs(p.x / screen.x - 0.5f) * 2, std::abs(p.y / screen.y - 0.5f) * 2});
    }
    if (fill <= 0) break;
    distance *= std::clamp(fill / 0.85f, 0.7f, 1.6f);
  }
  cam.transform().setPosition(centre - dir * distance);
  cam.transform().lookAt(centre);
}

}  // namespace

bool isObstacleTemplateName(std::string_view name) {
  for (std::size_t i = 0; i < kObstacleKindCount; ++i)
    if (game::obstacleName(static_cast<game::Obstacles>(i)) == name) return true;
  return false;
}

void registerTemplateShow(engine::World& world, const std::string& name) {
  world.registerScene(0, "TemplateShow", [name](engine::World& w) { buildShow(w, name); });
}

}  // namespace content
