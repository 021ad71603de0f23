#pragma once
// The game's own frame-rate readout: frames a second and the mean frame time, in a corner over
// every screen, refreshed twice a second of real time. Switched on and off on the settings
// screen and saved at once as "iFrameReadout" (1 on, 0 off; anything else reads as off, the
// default). Sits on the readout's own canvas; owns the counts of the current half second.
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "progress/SaveKeys.h"

namespace engine {
class Label;
class SceneObject;
class World;
}  // namespace engine

namespace game {

class FrameRateReadout : public engine::Behaviour {
 public:
  ENGINE_CLONEABLE(FrameRateReadout)

  static constexpr std::string_view kSettingKey = SaveKeys::iFrameReadout;
  static constexpr double kRefreshSeconds = 0.5;
  static bool enabledIn(engine::World& world);
  // Saves the choice at once (written and flushed).
  static void setEnabledIn(engine::World& world, bool on);
  // "60 FPS  16.7 ms"
  static std::string readoutText(int frames, double seconds);

  engine::SceneObject* panel = nullptr;  // shown while the readout is on
  engine::Label* label = nullptr;

  void remapReferences(const engine::CloneMap& map) override;

 protected:
  void update() override;

 private:
  int frames_ = 0;
  double since_ = -1.0;
};

}  // namespace game
