/*
 * Entering this trigger changes nothing, as the handler is empty.
 */
#include "bike/WeightBlock.h"

namespace game {

void WeightBlock::onTriggerEnter(engine::Collider&) {}

}  // namespace game
