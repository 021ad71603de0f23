#pragma once
// A keyboard-only test rig: the arrow keys drive three bodies (frame and wheels) with the live
// bike's drive and a simpler lean, for trying out frames and wheels without the game around
// them. Owns nothing but its key states.
#include "engine/core/Behaviour.h"

namespace engine {
class RigidBody;
}

namespace game {

class BikeTest : public engine::Behaviour {
 public:
  ENGINE_CLONEABLE(BikeTest)

  float speed = 25.0f;
  float groundRotSpeed = 110.0f;
  float airRotSpeed = 20.0f;
  engine::RigidBody* body = nullptr;
  engine::RigidBody* rearWheel = nullptr;
  engine::RigidBody* frontWheel = nullptr;
  bool bAccel = false;
  bool bBrake = false;
  bool bLeft = false;
  bool bRight = false;
  bool inAir = false;

  void remapReferences(const engine::CloneMap& map) override;

 protected:
  void start() override;
  void update() override;
  void fixedUpdate() override;

 private:
  void groundTest();
};

}  // namespace game
