/*
 * Answers a limb's contact with an impact effect and, if the shared flag and cool-down allow, a
 * bone sound. The effect appears at each contact with a contact point, but the sound is limited
 * across all limbs together.
 */
#include "bike/CollisionSound.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/CloneMap.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collision.h"
#include "shared/ClassWideState.h"
#include "shared/RunEvents.h"
#include "shared/Tags.h"
#include "sound/SoundControl.h"

namespace game {
namespace {

[[maybe_unused]] const bool kResetRegistered = ClassWideState::registerReset([] {
  CollisionSound::bPlaySound = false;
  CollisionSound::fTimer = 0.0f;
});

[[maybe_unused]] const bool kListensInEveryWorld = RunEvents::forEveryWorld([](RunEvents& events) {
  events.ridingScreenChanged.listen(Listener::ClassWide,
                                    [] { CollisionSound::bPlaySound = false; });
});

}  // namespace

void CollisionSound::update() {
  // Each active instance takes 0.25 per second off the shared timer: from 1.0, one limb alone
  // needs 4 seconds, ten limbs together 0.4.
  fTimer -= 0.25f * world().time().deltaTime();
}

void CollisionSound::onCollisionEnter(const engine::Collision& collision) {
  engine::World& w = world();
  if (effect && !collision.contacts.empty()) {
    const glm::vec3 at = collision.contacts.front().point;
    // particles keeps only the latest effect; earlier ones stay in the world without a reference
    // here.
    particles = &w.instantiate(*effect, at, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    engine::Transform& t = particles->transform();
    t.lookAt(transform().position());
    t.rotate(glm::vec3(-90.0f, 0.0f, 0.0f));
  }
  if (bPlaySound && fTimer <= 0.0f) {
    if (engine::SceneObject* sound = w.findWithTag(Tags::sound))
      if (auto* control = sound->getComponent<SoundControl>()) control->Play_Bones();
    // The cool-down restarts even if no SoundControl was found.
    fTimer = 1.0f;
  }
}

void CollisionSound::remapReferences(const engine::CloneMap& map) {
  map.remap(effect);
  map.remap(particles);
}

}  // namespace game
