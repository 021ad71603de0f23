/*
 * Reacts to a rider or bike part entering the block by pushing the second rig's frame and hips
 * away, then raising that rig's own crash flag.
 */
#include "bike/WeightBlock.h"

#include "bike/Motorcycle_Controller.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "shared/Tags.h"

namespace game {

void WeightBlock::onTriggerEnter(engine::Collider& other) {
  const engine::SceneObject& o = other.gameObject();
  // Either tag is enough, and so is a name containing "Bike" or "Char", so untagged parts such as
  // "Bike_Body" count too.
  const bool counts = o.compareTag(Tags::bodyTrigger) || o.compareTag(Tags::grimRider) ||
                      o.name().find("Bike") != std::string::npos ||
                      o.name().find("Char") != std::string::npos;
  if (!counts) return;
  engine::World& w = world();
  // The blast starts 1.2 units above the block's origin; both pushes share this centre and the
  // radius of 40, but the hips get 200 against the frame's 1000.
  const glm::vec3 centre = transform().position() + glm::vec3(0.0f, 1.2f, 0.0f);
  // Only the second rig answers to these paths; with the live bike there is nothing to push.
  if (engine::SceneObject* frame = w.find("Reveze(Clone)/Bike_Body"))
    if (auto* body = frame->getComponent<engine::RigidBody>())
      body->addExplosionForce(1000.0f, centre, 40.0f);
  if (engine::SceneObject* rig = w.find("Reveze(Clone)"))
    if (auto* controller = rig->getComponent<Motorcycle_Controller>())
      if (controller->hips) controller->hips->addExplosionForce(200.0f, centre, 40.0f);
  // These flags belong to Motorcycle_Controller, so the live bike's flags stay as they are.
  if (!Motorcycle_Controller::crash && !Motorcycle_Controller::crashed)
    Motorcycle_Controller::crash = true;
}

}  // namespace game
