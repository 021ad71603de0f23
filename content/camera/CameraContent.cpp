#include "content/camera/CameraContent.h"

#include "camera/CameraLust.h"
#include "camera/SmoothFollow.h"
#include "camera/iPadCheck_Camera.h"
#include "content/camera/FlyThroughPaths.h"
#include "content/effects/Effects.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiRoot.h"
#include "game/CakeFactory.h"
#include "game/Tags.h"

namespace content {
namespace {

using engine::SceneObject;

constexpr float kFieldOfView = 42.0f;

SceneObject& widget(engine::World& world, const char* name, SceneObject& parent, glm::vec2 pos,
                    glm::vec2 size, glm::vec2 anchor) {
  SceneObject& o = world.createObject(name, &parent);
  auto& rect = o.addComponent<engine::UiRect>(size);
  rect.anchor = anchor;
  rect.pivot = anchor;
  rect.setPosition(pos);
  return o;
}

engine::Label& caption(SceneObject& o, const char* text, float size) {
  auto& l = o.addComponent<engine::Label>(text, size);
  l.bold = true;
  l.outline = 2.0f;
  l.outlineColor = {0.08f, 0.06f, 0.05f, 1};
  return l;
}

}  // namespace

SceneObject& buildMainCamera(engine::World& world) {
  SceneObject& cam = world.createObject("Main Camera");
  cam.setTag(game::Tags::mainCamera);
  // Until a level places it: the yard seen from the track side.
  cam.transform().setPosition({2, 4.5f, -16});
  cam.transform().lookAt({4, 1.5f, 0});
  auto& view = cam.addComponent<engine::Camera>();
  view.fieldOfView = kFieldOfView;
  cam.addComponent<game::iPadCheck_Camera>();
  auto& follow = cam.addComponent<game::SmoothFollow>();
  follow.distance = 7.0f;
  follow.height = 2.3f;
  return cam;
}

SceneObject& buildFlyThroughCamera(engine::World& world) {
  SceneObject& lust = world.createObject("CameraLust");
  lust.setTag(game::Tags::cameraLust);
  auto& view = lust.addComponent<engine::Camera>();
  view.fieldOfView = kFieldOfView;
  view.depth = 1.0f;  // over the follow camera while the flight is up
  view.setEnabled(false);
  lust.addComponent<game::iPadCheck_Camera>();
  auto& flight = lust.addComponent<game::CameraLust>();

  // The flight's controls, on a canvas of their own over the riding screen.
  SceneObject& canvas = world.createObject("FlyThroughCanvas");
  canvas.addComponent<engine::UiRoot>(5);
  SceneObject& skip = widget(world, "CamSkip", canvas, {-40, 150}, {190, 70}, {1.0f, 0.0f});
  skip.addComponent<engine::Sprite>(glm::vec4{0.10f, 0.10f, 0.12f, 0.7f});
  caption(skip, "SKIP  >>", 34).color = {1.0f, 0.82f, 0.3f, 1};
  skip.addComponent<engine::Button>().onClick = [&flight] { flight.ReadyToPlay(); };
  skip.setActive(false);

  SceneObject& scroll = widget(world, "CamScroll", canvas, {0, 36}, {760, 60}, {0.5f, 0.0f});
  SceneObject& bar = widget(world, "ScrollBar", scroll, {0, 0}, {700, 22}, {0.5f, 0.5f});
  auto& slider = bar.addComponent<engine::Slider>();
  // The thumb at the left shows the start of the course: value 1 there.
  slider.direction = engine::BarDirection::RightToLeft;
  slider.fillColor = {0.95f, 0.62f, 0.16f, 0.35f};
  slider.thumbSize = {34, 46};
  slider.setValueWithoutNotify(1.0f);
  slider.onChange = [&flight](float) { flight.ScrollCamera(); };
  SceneObject& hint = widget(world, "ScrollHint", scroll, {0, 44}, {700, 36}, {0.5f, 0.5f});
  caption(hint, "DRAG TO LOOK AHEAD  -  THROTTLE TO RIDE", 24);
  scroll.setActive(false);

  flight.camSkip = &skip;
  flight.camScroll = &scroll;
  return lust;
}

void buildCameraContent(engine::World& world) {
  buildMainCamera(world);
  buildFlyThroughCamera(world);
  registerFlyThroughPaths(world.system<engine::TweenSystem>());

  if (SceneObject* cake = world.findWithTag(game::Tags::cake))
    if (auto* factory = cake->getComponent<game::CakeFactory>())
      factory->StarParticle = &buildStarParticleTemplate(world);
}

}  // namespace content
