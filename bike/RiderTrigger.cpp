/*
 * Start, trigger entry and star collection are empty and change nothing.
 */
#include "bike/RiderTrigger.h"

namespace game {

void RiderTrigger::start() {}
void RiderTrigger::onTriggerEnter(engine::Collider&) {}
void RiderTrigger::collectStar(engine::World&, engine::SceneObject&) {}

}  // namespace game
