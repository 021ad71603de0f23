#include "props/BarrelBlast.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "shared/ClassWideState.h"
#include "shared/DebugKeys.h"
#include "shared/GameLayers.h"
#include "shared/LiveBike.h"
#include "shared/RunEvents.h"
#include "shared/SceneNames.h"
#include "shared/Tags.h"
#include "sound/SoundControl.h"

namespace game {
namespace {

engine::RigidBody* liveBikeBody(const engine::World& world) {
  engine::SceneObject* body = world.find(SceneNames::liveBikeBody);
  return body ? body->getComponent<engine::RigidBody>() : nullptr;
}

// The rider's hips on the live bike (the rag-doll's root).
engine::RigidBody* liveRiderHips(const engine::World& world) {
  engine::SceneObject* bike = world.find(SceneNames::liveBike);
  const auto* controller = bike ? bike->getComponent<LiveBike>() : nullptr;
  return controller ? controller->riderHips() : nullptr;
}

// The barrel's solid box (its trigger may be a box as well).
engine::BoxCollider* solidBox(const engine::SceneObject& o) {
  for (engine::BoxCollider* box : o.getComponents<engine::BoxCollider>())
    if (!box->isTrigger()) return box;
  return nullptr;
}

void push(engine::RigidBody* body, float force, glm::vec3 centre, float radius) {
  if (body) body->addExplosionForce(force, centre, radius, 0.0f, engine::ForceMode::Force);
}

}  // namespace

void BarrelBlast::findParts() {
  engine::Transform& t = transform();
  const std::size_t n = t.childCount();
  tBarrelPieces.clear();
  explosion = nullptr;
  solo = nullptr;
  sound = gameObject().getComponent<engine::AudioSource>();
  // A barrel needs a fragment, the flash and the intact model; with fewer children it is a
  // fault of the scene and the barrel stays inert.
  if (n < 3) return;
  for (std::size_t i = 0; i + 2 < n; ++i) tBarrelPieces.push_back(t.child(i));
  v3BarrelPiecesDefaultPos = tBarrelPieces.front()->localPosition();
  explosion = t.child(n - 2)->gameObject().getComponent<engine::ParticleSystem>();
  solo = &t.child(n - 1)->gameObject();
  found_ = true;
}

void BarrelBlast::start() {
  findParts();
  if (explosion) explosion->stop(true);
  ToggleBarrel(true);
}

void BarrelBlast::ToggleBarrel(bool soloStatus) {
  if (solo) solo->setActive(soloStatus);
  if (explosion) explosion->stop();
  for (engine::Transform* piece : tBarrelPieces) piece->gameObject().setActive(!soloStatus);
}

glm::vec3 BarrelBlast::centre(float up) const {
  return transform().position() + glm::vec3(0.0f, up, 0.0f);
}

void BarrelBlast::Explode() {
  if (!found_) findParts();
  shared::BreakBike::explosionPosition = transform().position();
  ToggleBarrel(false);
  bExploded = true;
  ++blasts;
  if (explosion) explosion->play();
  if (sound) {
    sound->setVolume(SoundControl::fSoundLevel);
    sound->play();
  }
  for (engine::Transform* piece : tBarrelPieces) {
    if (auto* body = piece->gameObject().getComponent<engine::RigidBody>()) {
      body->setKinematic(false);
      push(body, kFragmentForce, centre(1.0f), kFragmentRadius);
    }
  }
  if (!finishBarrel)
    if (engine::BoxCollider* box = solidBox(gameObject())) box->setEnabled(false);
}

void BarrelBlast::onTriggerEnter(engine::Collider& other) {
  const engine::SceneObject& o = other.gameObject();
  const bool counts = o.compareTag(Tags::bodyTrigger) || o.compareTag(Tags::grimRider) ||
                      o.name().find(SceneNames::bikeFragment) != std::string::npos ||
                      o.name().find(SceneNames::charFragment) != std::string::npos;
  // A blown barrel is fragments and smoke: limbs and bike parts tumbling through its trigger
  // afterwards must not set it off again. Re-arming it (enabling it again) makes it live.
  if (!counts || bExploded) return;
  Explode();
  if (!shared::MotorcycleController::crashed) {
    startRoutine(ForceOnPlayer());
    return;
  }
  // Already a rag-doll: push whatever touched the barrel, the bike (its colliders are on the
  // motorcycle layer) or the rider.
  if (o.layer() == GameLayers::kMotorcycle)
    push(liveBikeBody(world()), kPlayerForce, centre(1.2f), kPlayerRadius);
  else
    push(liveRiderHips(world()), kPlayerForce, centre(1.2f), kPlayerRadius);
}

engine::Routine BarrelBlast::ForceOnPlayer() {
  push(liveBikeBody(world()), kPlayerForce, centre(1.2f), kPlayerRadius);
  co_await engine::endOfFrame();
  if (!finishBarrel) RunEvents::of(world()).crashRequested.announce();
  co_await engine::endOfFrame();
  push(liveRiderHips(world()), kPlayerForce, centre(1.2f), kHipsRadius);
}

void BarrelBlast::onEnable() {
  if (!bExploded) return;
  for (engine::Transform* piece : tBarrelPieces) {
    if (auto* body = piece->gameObject().getComponent<engine::RigidBody>()) {
      body->setVelocity(glm::vec3(0.0f));
      body->setAngularVelocity(glm::vec3(0.0f));
      body->setKinematic(true);
    }
    piece->setLocalPosition(v3BarrelPiecesDefaultPos);
    piece->setLocalEulerAngles({0.0f, 0.0f, 0.0f});
  }
  if (explosion) explosion->stop();
  bExploded = false;
  ToggleBarrel(true);
  if (!finishBarrel)
    if (engine::BoxCollider* box = solidBox(gameObject())) box->setEnabled(true);
}

void BarrelBlast::update() {
  if (DebugKeys::enabled && world().input().keyUp(engine::Key::Keypad0)) Explode();
}

}  // namespace game
