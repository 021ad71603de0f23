/*
 * Judges a pair from the flags, group and layer tagged on both objects, stopping at the first rule
 * that decides.
 */
#include "engine/physics/LayerFilter.h"

#include "engine/physics/BulletTags.h"

namespace engine {

bool LayerFilter::needBroadphaseCollision(btBroadphaseProxy* proxy0,
                                          btBroadphaseProxy* proxy1) const {
  const auto* a = static_cast<const btCollisionObject*>(proxy0->m_clientObject);
  const auto* b = static_cast<const btCollisionObject*>(proxy1->m_clientObject);
  return a && b && wants(*a, *b);
}

bool LayerFilter::wants(const btCollisionObject& a, const btCollisionObject& b) const {
  using namespace bullet;
  const int fa = flagsOf(a);
  const int fb = flagsOf(b);
  if ((fa | fb) & kNoContacts) return false;
  const int ga = groupOf(a);
  // Group 0 means no owning body, so two such objects may still pair.
  if (ga != 0 && ga == groupOf(b)) return false;
  if (!layers_->collides(layerOf(a), layerOf(b))) return false;
  const bool movingA = fa & (kDynamic | kKinematic);
  const bool movingB = fb & (kDynamic | kKinematic);
  if (!movingA && !movingB) return false;
  // Comes before the solid rule so that a kinematic body meets a static trigger, with neither
  // dynamic.
  if ((fa | fb) & kTrigger) return true;
  return ((fa | fb) & kDynamic) != 0;
}

}  // namespace engine
