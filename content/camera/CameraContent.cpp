#include "content/camera/CameraContent.h"

#include "camera/CameraLust.h"
#include "camera/SmoothFollow.h"
#include "camera/iPadCheck_Camera.h"
#include "content/camera/FlyThroughPaths.h"
#include "content/effects/Effects.h"
#include "content/effects/LevelProps.h"
#include "content/scenery/YardScenery.h"
#include "content/screens/GameScreens.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScaleTween.h"
#include "engine/ui/Slider.h"
#include "game/CakeFactory.h"
#include "game/LevelData.h"
#include "props/StarAnim.h"
#include "shared/Tags.h"

namespace content {
namespace {

using engine::SceneObject;

// Wide enough that at the close framings (6 to 8 m from the bike) about 13 m of the course is in
// the picture, so that with the look-ahead below a rider sees the next obstacle coming.
constexpr float kFieldOfView = 55.0f;

}  // namespace

SceneObject& buildMainCamera(engine::World& world) {
  SceneObject& cam = world.createObject("Main Camera");
  cam.setTag(game::Tags::mainCamera);
  // Until a level places it: the yard seen from the track side.
  cam.transform().setPosition(kMenuYardOrigin + glm::vec3(2, 4.5f, -16));
  cam.transform().lookAt(kMenuYardOrigin + glm::vec3(4, 1.5f, 0));
  auto& view = cam.addComponent<engine::Camera>();
  view.fieldOfView = kFieldOfView;
  cam.addComponent<game::iPadCheck_Camera>();
  auto& follow = cam.addComponent<game::SmoothFollow>();
  follow.distance = 7.0f;
  follow.height = 2.3f;
  // Lead the bike by 0.5 s of its speed, up to 70 % of the half view: at riding speed the bike
  // sits well left of centre and the course ahead fills the rest of the picture.
  follow.lookAheadTime = 0.5f;
  follow.maxLookAheadShare = 0.7f;
  follow.lookAheadDamping = 1.5f;
  return cam;
}

// The object's name is also the key wireCameraControls searches for, so the two must change
// together. Only the view starts switched off, not the object or its CameraLust.
SceneObject& buildFlyThroughCamera(engine::World& world) {
  SceneObject& lust = world.createObject("CameraLust");
  lust.setTag(game::Tags::cameraLust);
  auto& view = lust.addComponent<engine::Camera>();
  view.fieldOfView = kFieldOfView;
  view.depth = 1.0f;  // over the follow camera while the flight is up
  view.setEnabled(false);
  lust.addComponent<game::iPadCheck_Camera>();
  lust.addComponent<game::CameraLust>();

  return lust;
}

void wireCameraControls(engine::World& world, const GameScreens& screens) {
  SceneObject* lust = world.find("CameraLust");
  auto* flight = lust ? lust->getComponent<game::CameraLust>() : nullptr;
  // The callbacks below keep this raw pointer, so the fly-through camera must live as long as the
  // controls can fire.
  if (flight) {
    flight->camStart = screens.flyThrough;
    flight->camSkip = screens.camSkip;
    flight->camScroll = screens.camScroll;
    if (screens.flyThrough)
      if (auto* b = screens.flyThrough->getComponent<engine::Button>())
        b->onClick = [flight] { flight->StartFlyThrough(); };
    if (screens.camSkip)
      if (auto* b = screens.camSkip->getComponent<engine::Button>())
        b->onClick = [flight] { flight->ReadyToPlay(); };
    // The slider sits on the first child, and the count is checked before that child is fetched.
    if (screens.camScroll && screens.camScroll->transform().childCount() > 0)
      if (auto* bar = screens.camScroll->transform()
                          .child(0)
                          ->gameObject()
                          .getComponent<engine::Slider>()) {
        // The thumb at the left shows the start of the course: value 1 there.
        bar->direction = engine::BarDirection::RightToLeft;
        // Set quietly so that wiring the controls a second time, when onChange is already in
        // place, does not scroll the camera.
        bar->setValueWithoutNotify(1.0f);
        bar->onChange = [flight](float) { flight->ScrollCamera(); };
      }
  }
  // The level-complete screen's rating: each star pops in from nothing, one after the other.
  if (screens.levelComplete) {
    // An existing StarAnim is reused, so repeated wiring does not stack a second one.
    auto& rating = screens.levelComplete->getComponent<game::StarAnim>()
                       ? *screens.levelComplete->getComponent<game::StarAnim>()
                       : screens.levelComplete->addComponent<game::StarAnim>();
    // The bound comes from rating.stars, so completeStars needs at least as many entries.
    for (std::size_t i = 0; i < rating.stars.size(); ++i) {
      SceneObject* star = screens.completeStars[i];
      rating.stars[i] = star;
      if (!star || star->getComponent<engine::ScaleTween>()) continue;
      // Delays grow by 0.3 against a run of 0.35: the first star starts at 0.25 and ends at 0.60,
      // while the second starts at 0.55, so they overlap slightly.
      auto& pop = star->addComponent<engine::ScaleTween>(glm::vec3(0.0f), glm::vec3(1.0f), 0.35f,
                                                         0.25f + 0.3f * static_cast<float>(i),
                                                         engine::Ease::OutBack);
      // Left off so the pop does not play until something enables it.
      pop.setEnabled(false);
    }
  }
}

void buildCameraContent(engine::World& world) {
  buildMainCamera(world);
  buildFlyThroughCamera(world);
  SceneObject* cake = world.findWithTag(game::Tags::cake);
  auto* level = cake ? cake->getComponent<game::LevelData>() : nullptr;
  // Without level data the paths are still registered, with every obstacle taken as the default
  // 2.5 high.
  registerFlyThroughPaths(world.system<engine::TweenSystem>(), level ? &level->obstacles : nullptr);
  if (auto* factory = cake ? cake->getComponent<game::CakeFactory>() : nullptr)
    factory->StarParticle = &buildStarParticleTemplate(world);
  attachLevelProps(world);
}

}  // namespace content
