/*
 * Both contact callbacks are empty, so a touch changes nothing here.
 */
#include "bike/RevezeObstacleTrigger.h"

namespace game {

void RevezeObstacleTrigger::onCollisionEnter(const engine::Collision&) {}
void RevezeObstacleTrigger::onTriggerEnter(engine::Collider&) {}

}  // namespace game
