#pragma once
// The broadphase's pair test: which of our collision objects may touch at all. It replaces
// Bullet's group/mask test with the layer matrix and the runtime's rules: two static colliders
// never pair; solid pairs need a non-kinematic body on one side (kinematic and static solids
// pass through each other silently); a trigger pairs with anything that has a body on one side
// (so a kinematic rider limb still sees the ground); objects of one body never pair. Owned by
// PhysicsWorld; reads its Layers.
#include <btBulletDynamicsCommon.h>

#include "engine/physics/Layers.h"

namespace engine {

class LayerFilter : public btOverlapFilterCallback {
 public:
  explicit LayerFilter(const Layers& layers) : layers_(&layers) {}

  bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override;
  bool wants(const btCollisionObject& a, const btCollisionObject& b) const;

 private:
  const Layers* layers_;
};

}  // namespace engine
