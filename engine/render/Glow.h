#pragma once
// A soft glow drawn at its object's position, facing the camera: tail lights, lamps.
// Switch it with setOn(); a glow that is off (or whose object is inactive) draws nothing.
#include <string>

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {

class Glow : public Component {
 public:
  ENGINE_CLONEABLE(Glow)
  Glow() = default;
  Glow(const Glow& other) = default;

  // A name the game may look the glow up by; the runtime gives none.
  std::string name;
  glm::vec3 color{1.0f, 0.15f, 0.1f};
  float size = 0.6f;  // world units across
  float intensity = 1.0f;

  bool isOn() const { return on_; }
  void setOn(bool on) { on_ = on; }

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  bool on_ = true;
};

}  // namespace engine
