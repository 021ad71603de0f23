#pragma once
// The broadphase of the physics world: Bullet's dynamic AABB trees, without their incremental
// re-balancing. That re-balancing rotates tree nodes by comparing their memory addresses, so the
// order in which overlapping pairs are found (and with it the order of the contact manifolds,
// the islands and the solver's constraints) followed the heap's history: a run replayed in a
// game that had been played for a while moved differently from the same run in a fresh game.
// Without it the trees, and everything the step does with them, depend only on the order in
// which objects were added and on where they are. A level's few hundred boxes need no
// re-balancing.
#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>

namespace engine {

class OrderedBroadphase : public btDbvtBroadphase {
 public:
  void calculateOverlappingPairs(btDispatcher* dispatcher) override;

 private:
  void moveStageToFixedSet();
  void collideDeferred();
  void removeSeparatedPairs(btDispatcher* dispatcher);
};

}  // namespace engine
