/*
 * Passes the body and both wheel references through the clone map; the start and update callbacks
 * do nothing.
 */
#include "bike/BikeTest.h"

#include "engine/core/CloneMap.h"
#include "engine/physics/RigidBody.h"

namespace game {

void BikeTest::remapReferences(const engine::CloneMap& map) {
  map.remap(body);
  map.remap(rearWheel);
  map.remap(frontWheel);
}
void BikeTest::start() {}
void BikeTest::update() {}
void BikeTest::fixedUpdate() {}

}  // namespace game
