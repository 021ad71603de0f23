#include "bike/RiderTrigger.h"

#include "bike/MotorcycleController.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "game/CakeFactory.h"
#include "game/CheckpointSwitch.h"
#include "game/LevelData.h"
#include "shared/OtherSounds.h"
#include "shared/Tags.h"
#include "props/Barrel_Finish.h"
#include "props/FireworksStarter.h"
#include "sound/SoundControl.h"

namespace game {
namespace {

void startFireworks(engine::SceneObject& finish) {
  // The fireworks sit on the first child of the finish line's parent.
  engine::Transform* parent = finish.transform().parent();
  if (!parent || parent->childCount() == 0) return;
  if (auto* fireworks = parent->child(0)->gameObject().getComponent<FireworksStarter>())
    fireworks->StartFireworks();
}

void explodeFinishBarrels(engine::SceneObject& stack) {
  if (auto* barrels = stack.getComponent<Barrel_Finish>()) barrels->ExplodeAllBarrels();
}

void recordCheckpoint(engine::World& world, engine::SceneObject& checkpoint) {
  if (engine::SceneObject* cake = world.findWithTag(Tags::cake))
    if (auto* level = cake->getComponent<LevelData>())
      level->SetRespawn(checkpoint.transform().position() + glm::vec3(0.0f, 1.0f, 0.0f));
  if (auto* light = checkpoint.getComponent<CheckpointSwitch>()) light->SwitchToGreen();
}

}  // namespace

void RiderTrigger::start() {
  if (engine::SceneObject* cake = world().findWithTag(Tags::cake))
    cakeFactory = cake->getComponent<CakeFactory>();
}

void RiderTrigger::collectStar(engine::World& world, engine::SceneObject& star) {
  star.setActive(false);
  if (engine::SceneObject* sound = world.findWithTag(Tags::sound))
    if (auto* control = sound->getComponent<SoundControl>())
      control->Play_OtherSounds(static_cast<int>(OtherSounds::StarCollect));
  if (engine::SceneObject* cake = world.findWithTag(Tags::cake))
    if (auto* factory = cake->getComponent<CakeFactory>()) {
      factory->IncrementCurrentMoney(CakeFactory::iCurrentLevel * 10 + 10);
      factory->InstantiateStarBlast(star.transform().position());
    }
}

void RiderTrigger::onTriggerEnter(engine::Collider& other) {
  engine::SceneObject& o = other.gameObject();
  if (o.compareTag(Tags::finish)) {
    if (cakeFactory) cakeFactory->SetFinishStatus(true);
    startFireworks(o);
    return;
  }
  if (o.compareTag(Tags::finishBarrel)) {
    explodeFinishBarrels(o);
    bFinishBarrel = true;
    if (!MotorcycleController::crash && !MotorcycleController::crashed)
      MotorcycleController::crash = true;
    return;
  }
  if (o.compareTag(Tags::perfectLanding)) return;
  if (o.compareTag(Tags::star) && !MotorcycleController::crash) {
    collectStar(world(), o);
    return;
  }
  if (o.compareTag(Tags::checkpoint)) {
    recordCheckpoint(world(), o);
    return;
  }
  if (o.compareTag(Tags::ladder) || o.compareTag(Tags::cameraChange)) return;
  if (!MotorcycleController::crash) MotorcycleController::crash = true;
}

}  // namespace game
