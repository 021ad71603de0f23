/*
 * Trigger events only set a flag; update turns that flag into the emission rate, so the dust
 * follows on the next update after a touch.
 */
#include "props/DustEmitter.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "shared/SceneNames.h"

namespace game {
namespace {

bool isGround(const engine::Collider& c) {
  // The text may stand anywhere in the name, so numbered or prefixed ground pieces match too.
  return c.gameObject().name().find(SceneNames::groundFragment) != std::string::npos;
}

}  // namespace

void DustEmitter::start() {
  entered = false;
  particles = nullptr;
  if (transform().childCount() > 0)
    particles = transform().child(0)->gameObject().getComponent<engine::ParticleSystem>();
  // Silences the emitter until the first ground contact; without a child there is nothing to
  // drive.
  if (particles) particles->setRate(0.0f);
}

void DustEmitter::onTriggerEnter(engine::Collider& other) {
  if (isGround(other)) entered = true;
}

void DustEmitter::onTriggerExit(engine::Collider& other) {
  if (isGround(other)) entered = false;
}

void DustEmitter::update() {
  if (particles) particles->setRate(entered ? kRate : 0.0f);
}

}  // namespace game
