/*
 * Puts the saved best into the label in full white, or the placeholder in a dimmer colour. Text
 * and colour are both set each time, so nothing from an earlier refresh remains.
 */
#include "replay/BestTimeLabel.h"

#include "engine/core/CloneMap.h"
#include "engine/core/World.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/Label.h"
#include "replay/BestTimes.h"

namespace replay {

void BestTimeLabel::refresh() {
  if (!label) return;
  const std::optional<float> best =
      BestTimes::best(world().system<engine::KeyValueStore>(), levelNumber);
  label->text = best ? BestTimes::clockText(*best) : "--:--.--";
  label->color = best ? glm::vec4(1.0f) : glm::vec4(0.6f, 0.64f, 0.7f, 0.8f);
}

void BestTimeLabel::remapReferences(const engine::CloneMap& map) {
  map.remap(label);
}

}  // namespace replay
