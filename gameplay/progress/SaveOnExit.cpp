/*
 * Flushes the progress when the object is destroyed, but only once it has been loaded.
 */
#include "progress/SaveOnExit.h"

#include "engine/core/SceneObject.h"
#include "progress/PlayerPrefsData.h"

namespace game {

void SaveOnExit::onDestroy() {
  if (auto* prefs = gameObject().getComponent<PlayerPrefsData>(); prefs && prefs->isLoaded())
    prefs->Save();
}

}  // namespace game
