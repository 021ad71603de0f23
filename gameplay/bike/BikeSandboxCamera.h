#pragma once
// Keeps a camera beside a target found by path (the sandbox's bike), looking at it from the
// side as the game's follow camera does, with a little damping. For the bike sandboxes and the
// bike's screenshots only; the game uses its own follow camera. Owns nothing.
#include <string>

#include <glm/glm.hpp>

#include "engine/core/Behaviour.h"

namespace game {

class BikeSandboxCamera : public engine::Behaviour {
 public:
  ENGINE_CLONEABLE(BikeSandboxCamera)

  // Objects to follow, tried in order (the rag-doll's hips once the bike has crashed).
  std::string targetPath = "TheBike(Clone)/Body";
  std::string crashedTargetPath;
  glm::vec3 offset{-0.8f, 1.8f, -8.5f};
  glm::vec3 lookOffset{0.6f, 0.5f, 0.0f};
  float damping = 6.0f;

 protected:
  void start() override;
  void lateUpdate() override;

 private:
  void place(float blend);
};

}  // namespace game
