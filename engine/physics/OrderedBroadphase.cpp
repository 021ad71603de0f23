// The step of btDbvtBroadphase::collide (Bullet 3), less its calls to optimizeIncremental.
#include "engine/physics/OrderedBroadphase.h"

#include <BulletCollision/BroadphaseCollision/btOverlappingPairCache.h>

namespace engine {
namespace {

void listAppend(btDbvtProxy* item, btDbvtProxy*& list) {
  item->links[0] = nullptr;
  item->links[1] = list;
  if (list) list->links[0] = item;
  list = item;
}

void listRemove(btDbvtProxy* item, btDbvtProxy*& list) {
  if (item->links[0])
    item->links[0]->links[1] = item->links[1];
  else
    list = item->links[1];
  if (item->links[1]) item->links[1]->links[0] = item->links[0];
}

// Adds the pair of two leaves' proxies, the lower unique id first, as Bullet's own does.
struct PairAdder : btDbvt::ICollide {
  explicit PairAdder(btDbvtBroadphase& b) : broadphase(b) {}
  void Process(const btDbvtNode* a, const btDbvtNode* b) override {
    if (a == b) return;
    auto* pa = static_cast<btDbvtProxy*>(a->data);
    auto* pb = static_cast<btDbvtProxy*>(b->data);
    if (pa->m_uniqueId > pb->m_uniqueId) btSwap(pa, pb);
    broadphase.m_paircache->addOverlappingPair(pa, pb);
    ++broadphase.m_newpairs;
  }
  btDbvtBroadphase& broadphase;
};

}  // namespace

void OrderedBroadphase::calculateOverlappingPairs(btDispatcher* dispatcher) {
  moveStageToFixedSet();
  collideDeferred();
  if (m_needcleanup) removeSeparatedPairs(dispatcher);
  ++m_pid;
  m_newpairs = 1;
  m_needcleanup = false;
  m_updates_ratio = m_updates_call > 0 ? m_updates_done / btScalar(m_updates_call) : 0;
  m_updates_done /= 2;
  m_updates_call /= 2;
}

// Proxies that stayed still for a whole cycle of stages move from the dynamic tree to the fixed.
void OrderedBroadphase::moveStageToFixedSet() {
  m_stageCurrent = (m_stageCurrent + 1) % STAGECOUNT;
  btDbvtProxy* current = m_stageRoots[m_stageCurrent];
  if (!current) return;
  do {
    btDbvtProxy* next = current->links[1];
    listRemove(current, m_stageRoots[current->stage]);
    listAppend(current, m_stageRoots[STAGECOUNT]);
    m_sets[0].remove(current->leaf);
    const btDbvtVolume box = btDbvtVolume::FromMM(current->m_aabbMin, current->m_aabbMax);
    current->leaf = m_sets[1].insert(box, current);
    current->stage = STAGECOUNT;
    current = next;
  } while (current);
  m_fixedleft = m_sets[1].m_leaves;
  m_needcleanup = true;
}

void OrderedBroadphase::collideDeferred() {
  if (!m_deferedcollide) return;
  PairAdder adder(*this);
  m_sets[0].collideTTpersistentStack(m_sets[0].m_root, m_sets[1].m_root, adder);
  m_sets[0].collideTTpersistentStack(m_sets[0].m_root, m_sets[0].m_root, adder);
}

// A share of the pairs is checked each step, round the list; those whose boxes came apart go.
void OrderedBroadphase::removeSeparatedPairs(btDispatcher* dispatcher) {
  btBroadphasePairArray& pairs = m_paircache->getOverlappingPairArray();
  if (pairs.size() == 0) return;
  int checks = btMin(pairs.size(), btMax<int>(m_newpairs, (pairs.size() * m_cupdates) / 100));
  for (int i = 0; i < checks; ++i) {
    btBroadphasePair& p = pairs[(m_cid + i) % pairs.size()];
    auto* pa = static_cast<btDbvtProxy*>(p.m_pProxy0);
    auto* pb = static_cast<btDbvtProxy*>(p.m_pProxy1);
    if (!Intersect(pa->leaf->volume, pb->leaf->volume)) {
      if (pa->m_uniqueId > pb->m_uniqueId) btSwap(pa, pb);
      m_paircache->removeOverlappingPair(pa, pb, dispatcher);
      --checks;
      --i;
    }
  }
  m_cid = pairs.size() > 0 ? (m_cid + checks) % pairs.size() : 0;
}

}  // namespace engine
