#pragma once
// The record of which colliders touch, kept from step to step, and the enter and exit events
// raised when it changes. Runtime-internal: owned by PhysicsWorld's Impl.
//
// After each step, gather() reads Bullet's contact manifolds, compares the touching pairs with
// the last step's and queues the events; deliver() then calls the behaviours. Pairs are keyed by
// the order in which their colliders' objects were created (then first enabled), so events come
// in that order whatever the pointers are and whatever was played before.
#include <compare>
#include <cstddef>
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "engine/physics/PhysicsWorld.h"

class btCollisionDispatcher;
class btManifoldPoint;

namespace engine {

class Behaviour;

class PhysicsWorld::ContactTracker {
 public:
  // Reads this step's contacts from the dispatcher and queues the events owed: trigger exits
  // first, then trigger and collision enters.
  void gather(const PhysicsWorld& physics, btCollisionDispatcher& dispatcher);
  // Calls the handlers of the queued events. Handlers may disable or destroy anything, ray casts
  // included: each call is checked against what is still live.
  void deliver();
  // Forgets the collider's pairs; raiseExits dispatches the trigger exits of those it was in.
  void dropPairsOf(Collider& c, bool raiseExits);
  // Colliders touching now.
  std::size_t count() const { return pairs_.size(); }

 private:
  // Where a collider stands in the order of the scene: the order its object was created in,
  // then the order it was first enabled in on that object. (The order of first enabling alone
  // follows the levels played before: a pooled copy first placed by another level came first.)
  struct Rank {
    uint64_t object = 0;
    uint64_t sequence = 0;
    friend auto operator<=>(const Rank&, const Rank&) = default;
  };
  static Rank rankOf(const Collider& c);

  // A pair of colliders that touch, keyed by their ranks.
  struct PairKey {
    Rank lo;
    Rank hi;
    bool trigger = false;
    friend auto operator<=>(const PairKey&, const PairKey&) = default;
  };

  struct Pair {
    PairKey key;
    Collider* lo = nullptr;
    Collider* hi = nullptr;
    bool entered = false;
  };

  // A pair seen in this step's manifolds.
  struct Candidate {
    PairKey key;
    Collider* lo = nullptr;
    Collider* hi = nullptr;
    float minDistance = 0;
    int id = 0;  // index into the step's candidate list before sorting, used by RawPoint
  };

  struct RawPoint {
    int candidate = 0;
    glm::vec3 point{0.0f};
    glm::vec3 normalTowardsLo{0.0f};
    float distance = 0;
  };

  enum class EventKind { TriggerExit, TriggerEnter, CollisionEnter };

  struct PendingEvent {
    EventKind kind;
    PairKey key;
    Ref<Collider> lo;
    Ref<Collider> hi;
    int candidate = -1;
    glm::vec3 loVelocity{0.0f};
    glm::vec3 hiVelocity{0.0f};
  };

  void gatherCandidates(const PhysicsWorld& physics, btCollisionDispatcher& dispatcher);
  void addPoint(Collider& a, Collider& b, const btManifoldPoint& pt);
  int findCandidate(const PairKey& key) const;
  void compareWithLastStep();
  Pair* findPair(const PairKey& key);
  void deliverEvent(PendingEvent& e, const std::vector<RawPoint>& points,
                    std::vector<Ref<Behaviour>>& receivers);
  void deliverCollisionEnter(PendingEvent& e, int side, const std::vector<RawPoint>& points,
                             const std::vector<Ref<Behaviour>>& receivers);

  std::vector<Pair> pairs_;  // sorted by key
  std::vector<Pair> nextPairs_;
  std::vector<Candidate> candidates_;
  std::vector<RawPoint> points_;
  std::vector<PendingEvent> events_;
};

}  // namespace engine
