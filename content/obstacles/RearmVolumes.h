#pragma once
// Re-arms the one-shot volumes of an obstacle group (its camera-change zones switch themselves
// off when the camera target passes them): each time the group is placed again, its volumes are
// switched back on, so a restarted level changes the camera at the same places as the first run.
// Owns nothing but the list of its own volumes, wired on the template.
#include <vector>

#include "engine/core/Behaviour.h"

namespace engine {
class SceneObject;
}

namespace content {

class RearmVolumes : public engine::Behaviour {
 public:
  ENGINE_CLONEABLE(RearmVolumes)
  RearmVolumes() = default;
  RearmVolumes(const RearmVolumes& other) = default;

  std::vector<engine::SceneObject*> volumes;

  void remapReferences(const engine::CloneMap& map) override;

 protected:
  void onEnable() override;
};

}  // namespace content
