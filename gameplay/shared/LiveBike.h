#pragma once
// What the level objects ask of the live bike ("TheBike(Clone)"): its rider's hips, the root of
// the rag-doll, which an explosion throws. The bike's controller implements it, so a barrel
// finds it without knowing the bike's class. No state.
namespace engine {
class RigidBody;
}

namespace game {

class LiveBike {
 public:
  virtual engine::RigidBody* riderHips() const = 0;

 protected:
  ~LiveBike() = default;
};

}  // namespace game
