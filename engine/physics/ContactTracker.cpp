#include "engine/physics/ContactTracker.h"

#include <algorithm>

#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>

#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/RigidBody.h"

namespace engine {

using bullet::toGlm;

namespace {

// Behaviours that hear about a collider's contacts: those on its object and, when it belongs
// to a body on an ancestor, those on the body's object.
void collectReceivers(const Collider& c, std::vector<Ref<Behaviour>>& out) {
  out.clear();
  auto addFrom = [&](const SceneObject& o) {
    for (const auto& comp : o.components())
      if (auto* b = dynamic_cast<Behaviour*>(comp.get())) out.emplace_back(b);
  };
  addFrom(c.gameObject());
  if (const RigidBody* body = c.attachedRigidbody(); body && &body->gameObject() != &c.gameObject())
    addFrom(body->gameObject());
}

bool colliderLive(const Ref<Collider>& c) {
  return c && c->isActiveAndEnabled();
}

// An exit is owed even when a handler switched one of the colliders off after the pair had
// already come apart (switching off raises exits only for pairs that still touch); only a freed
// collider can no longer be named.
bool usableFor(bool exit, const Ref<Collider>& c) {
  return exit ? c.get() != nullptr : colliderLive(c);
}

}  // namespace

PhysicsWorld::ContactTracker::Rank PhysicsWorld::ContactTracker::rankOf(const Collider& c) {
  return {c.gameObject().id(), c.sequence_};
}

// ---------------------------------------------------------------------------------------------
// Gathering

void PhysicsWorld::ContactTracker::gather(const PhysicsWorld& physics,
                                          btCollisionDispatcher& dispatcher) {
  gatherCandidates(physics, dispatcher);
  compareWithLastStep();
  // Exits first (leaving one volume before entering the next), then enters; each group in key
  // order, which is the order in which the colliders were first enabled.
  std::stable_partition(events_.begin(), events_.end(),
                        [](const PendingEvent& e) { return e.kind == EventKind::TriggerExit; });
}

void PhysicsWorld::ContactTracker::gatherCandidates(const PhysicsWorld& physics,
                                                    btCollisionDispatcher& dispatcher) {
  candidates_.clear();
  points_.clear();
  const int manifolds = dispatcher.getNumManifolds();
  for (int i = 0; i < manifolds; ++i) {
    const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
    const int n = m->getNumContacts();
    if (n == 0) continue;
    const btCollisionObject* objA = m->getBody0();
    const btCollisionObject* objB = m->getBody1();
    for (int k = 0; k < n; ++k) {
      const btManifoldPoint& pt = m->getContactPoint(k);
      Collider* a = physics.colliderAt(objA, pt.m_index0);
      Collider* b = physics.colliderAt(objB, pt.m_index1);
      if (!a || !b || a == b) continue;
      addPoint(*a, *b, pt);
    }
  }
  std::sort(candidates_.begin(), candidates_.end(),
            [](const Candidate& a, const Candidate& b) { return a.key < b.key; });
}

// One manifold point between a (Bullet's body 0) and b: joins the pair's candidate, and solid
// pairs keep the point for the collision event.
void PhysicsWorld::ContactTracker::addPoint(Collider& a, Collider& b, const btManifoldPoint& pt) {
  const bool aIsLo = rankOf(a) < rankOf(b);
  Collider* lo = aIsLo ? &a : &b;
  Collider* hi = aIsLo ? &b : &a;
  const PairKey key{rankOf(*lo), rankOf(*hi), lo->boundAsTrigger_ || hi->boundAsTrigger_};
  int index = findCandidate(key);
  const float distance = pt.getDistance();
  if (index < 0) {
    index = static_cast<int>(candidates_.size());
    candidates_.push_back(Candidate{key, lo, hi, distance, index});
  } else {
    auto& cand = candidates_[static_cast<std::size_t>(index)];
    cand.minDistance = std::min(cand.minDistance, distance);
  }
  if (key.trigger) return;
  // Bullet's normal on B points from B towards A.
  const glm::vec3 n = toGlm(pt.m_normalWorldOnB);
  RawPoint raw;
  raw.candidate = index;
  raw.point = (toGlm(pt.getPositionWorldOnA()) + toGlm(pt.getPositionWorldOnB())) * 0.5f;
  raw.normalTowardsLo = aIsLo ? n : -n;
  raw.distance = distance;
  points_.push_back(raw);
}

// The latest candidate with this key (a pair's points are usually neighbours), or -1.
int PhysicsWorld::ContactTracker::findCandidate(const PairKey& key) const {
  for (int c = static_cast<int>(candidates_.size()) - 1; c >= 0; --c)
    if (candidates_[static_cast<std::size_t>(c)].key == key) return c;
  return -1;
}

// Compares the sorted candidates with the pairs of the last step. A new pair needs a point that
// really overlaps (manifolds keep points a little apart); an existing pair lasts while its
// manifold has any point, so a box resting on the ground does not flicker in and out.
void PhysicsWorld::ContactTracker::compareWithLastStep() {
  auto& pairs = pairs_;
  auto& candidates = candidates_;
  nextPairs_.clear();
  events_.clear();
  auto velocityOf = [](const Collider* c) {
    return c->owner_ ? c->owner_->preStepVelocity_ : glm::vec3(0.0f);
  };
  std::size_t i = 0;
  std::size_t j = 0;
  while (i < pairs.size() || j < candidates.size()) {
    if (j == candidates.size() || (i < pairs.size() && pairs[i].key < candidates[j].key)) {
      const Pair& p = pairs[i++];  // came apart
      if (p.key.trigger && p.entered)
        events_.push_back(PendingEvent{EventKind::TriggerExit, p.key, p.lo, p.hi});
    } else if (i == pairs.size() || candidates[j].key < pairs[i].key) {
      const Candidate& c = candidates[j++];  // new
      if (c.minDistance > 0) continue;
      nextPairs_.push_back(Pair{c.key, c.lo, c.hi, false});
      PendingEvent e{c.key.trigger ? EventKind::TriggerEnter : EventKind::CollisionEnter, c.key,
                     c.lo, c.hi};
      e.candidate = c.id;
      e.loVelocity = velocityOf(c.lo);
      e.hiVelocity = velocityOf(c.hi);
      events_.push_back(std::move(e));
    } else {
      nextPairs_.push_back(pairs[i]);  // still touching
      ++i;
      ++j;
    }
  }
  pairs.swap(nextPairs_);
}

// ---------------------------------------------------------------------------------------------
// Delivery

void PhysicsWorld::ContactTracker::deliver() {
  if (events_.empty()) return;
  // Handlers may start new steps' worth of changes (disable colliders, destroy objects, even ray
  // casts that rebuild structure): work from a copy and check everything before each call.
  std::vector<PendingEvent> list;
  list.swap(events_);
  std::vector<RawPoint> points = points_;
  std::vector<Ref<Behaviour>> receivers;
  for (PendingEvent& e : list) deliverEvent(e, points, receivers);
}

PhysicsWorld::ContactTracker::Pair* PhysicsWorld::ContactTracker::findPair(const PairKey& key) {
  auto it = std::lower_bound(pairs_.begin(), pairs_.end(), key,
                             [](const Pair& p, const PairKey& k) { return p.key < k; });
  return it != pairs_.end() && it->key == key ? &*it : nullptr;
}

// Both sides hear of the event, the first-enabled collider's behaviours first.
void PhysicsWorld::ContactTracker::deliverEvent(PendingEvent& e,
                                                const std::vector<RawPoint>& points,
                                                std::vector<Ref<Behaviour>>& receivers) {
  const bool exit = e.kind == EventKind::TriggerExit;
  if (!exit) {
    // The pair must still stand (a handler may have disabled one of the colliders).
    Pair* p = findPair(e.key);
    if (!p) return;
    p->entered = true;
  }
  for (int side = 0; side < 2; ++side) {
    Ref<Collider>& self = side == 0 ? e.lo : e.hi;
    Ref<Collider>& other = side == 0 ? e.hi : e.lo;
    if (!usableFor(exit, self) || !usableFor(exit, other)) break;
    collectReceivers(*self, receivers);
    if (e.kind == EventKind::CollisionEnter) {
      deliverCollisionEnter(e, side, points, receivers);
      continue;
    }
    for (auto& r : receivers) {
      if (!r || !r->isActiveAndEnabled() || !usableFor(exit, self) || !usableFor(exit, other))
        continue;
      if (e.kind == EventKind::TriggerEnter)
        r->onTriggerEnter(*other);
      else
        r->onTriggerExit(*other);
    }
  }
}

// The collision as side (0: lo, 1: hi) sees it: the other collider, the relative velocity
// before the step and the pair's points with normals towards this side.
void PhysicsWorld::ContactTracker::deliverCollisionEnter(
    PendingEvent& e, int side, const std::vector<RawPoint>& points,
    const std::vector<Ref<Behaviour>>& receivers) {
  Ref<Collider>& self = side == 0 ? e.lo : e.hi;
  Ref<Collider>& other = side == 0 ? e.hi : e.lo;
  Collision collision;
  collision.collider = other.get();
  collision.gameObject = &other->gameObject();
  collision.rigidbody = other->attachedRigidbody();
  collision.relativeVelocity =
      side == 0 ? e.hiVelocity - e.loVelocity : e.loVelocity - e.hiVelocity;
  for (const RawPoint& raw : points) {
    if (raw.candidate != e.candidate) continue;
    collision.contacts.push_back(
        ContactPoint{raw.point, side == 0 ? raw.normalTowardsLo : -raw.normalTowardsLo,
                     raw.distance, self.get(), other.get()});
  }
  for (const auto& r : receivers) {
    if (!r || !r->isActiveAndEnabled() || !colliderLive(self) || !colliderLive(other)) continue;
    r->onCollisionEnter(collision);
  }
}

// ---------------------------------------------------------------------------------------------
// Colliders leaving

void PhysicsWorld::ContactTracker::dropPairsOf(Collider& c, bool raiseExits) {
  std::vector<std::pair<Ref<Collider>, Ref<Collider>>> exits;  // (self = c, other)
  for (const Pair& p : pairs_) {
    if (p.lo != &c && p.hi != &c) continue;
    if (p.key.trigger && p.entered) exits.emplace_back(&c, p.lo == &c ? p.hi : p.lo);
  }
  pairs_.erase(std::remove_if(pairs_.begin(), pairs_.end(),
                              [&](const Pair& p) { return p.lo == &c || p.hi == &c; }),
               pairs_.end());
  if (!raiseExits) return;
  // The collider is no longer live (that is why it leaves), so only the receivers are checked.
  std::vector<Ref<Behaviour>> receivers;
  for (auto& [self, other] : exits) {
    for (int side = 0; side < 2; ++side) {
      Ref<Collider>& from = side == 0 ? self : other;
      Ref<Collider>& to = side == 0 ? other : self;
      if (!from || !to) break;
      collectReceivers(*from, receivers);
      for (auto& r : receivers)
        if (r && r->isActiveAndEnabled() && from && to) r->onTriggerExit(*to);
    }
  }
}

}  // namespace engine
