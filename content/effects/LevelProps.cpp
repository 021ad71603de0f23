/*
 * Adds behaviours to the objects that LevelData refers to, working mostly on the obstacle
 * templates so that pieces copied from them later carry the behaviour too. attachLevelProps
 * therefore has to run after LevelData is filled and before the level's pieces are copied. It
 * fetches templates by kind, finds moving parts inside them by name, and goes through ensure so
 * that a second run adds no duplicate components. The finish stack and the finish line's fireworks
 * are handled last.
 */
#include "content/effects/LevelProps.h"

#include <string_view>

#include "content/effects/Effects.h"
#include "engine/core/World.h"
#include "engine/physics/RigidBody.h"
#include "game/LevelData.h"
#include "props/BackdropDim.h"
#include "props/BarrelBlast.h"
#include "props/Barrel_Finish.h"
#include "props/FireworksStarter.h"
#include "props/PingPongAxis.h"
#include "props/RotateSpeed.h"
#include "props/SmoothPingPong.h"
#include "props/StarMotion.h"
#include "shared/Obstacles.h"
#include "shared/SceneNames.h"
#include "shared/Tags.h"

namespace content {
namespace {

using engine::SceneObject;

// A barrel's staves weigh this much, so that the blast (800 for one physics step) throws them a
// few metres instead of tipping them over.
constexpr float kFragmentMass = 1.0f;

// Searches depth first and never tests root itself. A match deep under the first child wins over a
// second child of the same name, so part names should be unique within a template.
SceneObject* findByName(const SceneObject& root, std::string_view name) {
  for (engine::Transform* c : root.transform().children()) {
    SceneObject& o = c->gameObject();
    if (o.name() == name) return &o;
    if (SceneObject* deeper = findByName(o, name)) return deeper;
  }
  return nullptr;
}

// Returns the component already there or adds a default one. Callers then write their values into
// it either way, so settings made earlier are overwritten.
template <class T>
T& ensure(SceneObject& o) {
  if (T* t = o.getComponent<T>()) return *t;
  return o.addComponent<T>();
}

// The entry may be null, so each caller tests it; the index itself is not checked.
SceneObject* kind(const game::LevelData& level, game::Obstacles k) {
  return level.obstacles[static_cast<std::size_t>(k)];
}

void animGroups(const game::LevelData& level) {
  using game::Obstacles;
  if (SceneObject* g = kind(level, Obstacles::AnimGroup1))
    if (SceneObject* block = findByName(*g, "MovingBlock")) {
      auto& p = ensure<game::PingPongAxis>(*block);
      p.iAxis = 1;
      p.pingPongLength = 2.2f;
      p.speed = 1.2f;
      p.direction = 1;
    }
  if (SceneObject* g = kind(level, Obstacles::AnimGroup2))
    if (SceneObject* bar = findByName(*g, "RotatingBar"))
      ensure<game::RotateSpeed>(*bar).speed = 60;
  if (SceneObject* g = kind(level, Obstacles::AnimGroup3))
    if (SceneObject* deck = findByName(*g, "MidPlatform")) {
      auto& s = ensure<game::SmoothPingPong>(*deck);
      s.start = -3.0f;
      s.end = 3.0f;
      s.speed = 1.5f;
      s.bXAxis = true;
    }
  if (SceneObject* g = kind(level, Obstacles::AnimGroup4))
    if (SceneObject* lift = findByName(*g, "LiftBlock")) {
      auto& p = ensure<game::PingPongAxis>(*lift);
      p.iAxis = 1;
      p.pingPongLength = 1.0f;
      p.speed = 0.8f;
      p.direction = -1;
    }
  if (SceneObject* g = kind(level, Obstacles::AnimGroup5))
    if (SceneObject* crusher = findByName(*g, "Crusher")) {
      auto& s = ensure<game::SmoothPingPong>(*crusher);
      s.start = 6.0f;
      s.end = 3.9f;
      s.speed = 3.0f;
      s.bXAxis = false;
    }
}

}  // namespace

void armBarrel(SceneObject& barrel, bool finish) {
  ensure<game::BarrelBlast>(barrel).finishBarrel = finish;
  const std::size_t n = barrel.transform().childCount();
  // The last two children are left out, so the fragments must come first in the child order. With
  // 8 children, 0 to 5 get the new mass. Writing i + 2 < n rather than i < n - 2 keeps the
  // unsigned count from wrapping when there are fewer than two.
  for (std::size_t i = 0; i + 2 < n; ++i)
    if (auto* body = barrel.transform().child(i)->gameObject().getComponent<engine::RigidBody>())
      body->setMass(kFragmentMass);
}

void attachLevelProps(engine::World& world) {
  SceneObject* cake = world.findWithTag(game::Tags::cake);
  game::LevelData* level = cake ? cake->getComponent<game::LevelData>() : nullptr;
  if (level) {
    if (SceneObject* t = kind(*level, game::Obstacles::BlastBarrel)) armBarrel(*t, false);
    if (SceneObject* t = kind(*level, game::Obstacles::Star)) ensure<game::StarMotion>(*t);
    animGroups(*level);
    // Every piece a level may place behind the course is hazed there.
    for (int k = 0; k < game::LevelData::kKinds; ++k) {
      const auto o = static_cast<game::Obstacles>(k);
      // These four kinds stay without BackdropDim; a newly added kind gets it unless it is listed
      // here.
      if (o == game::Obstacles::Star || o == game::Obstacles::Ground1 ||
          o == game::Obstacles::Ground_Flat || o == game::Obstacles::Checkpoint)
        continue;
      if (SceneObject* t = kind(*level, o)) ensure<game::BackdropDim>(*t);
    }
    if (SceneObject* stack = level->finishBarrel) {
      ensure<game::Barrel_Finish>(*stack);
      // Three is the smallest child count that leaves armBarrel a fragment, since it skips the
      // last two.
      for (engine::Transform* child : stack->transform().children())
        if (child->childCount() >= 3) armBarrel(child->gameObject(), true);
    }
  }
  // Stands outside the level check, so the finish line gets its fireworks even when no LevelData
  // is found.
  if (SceneObject* parent = world.find(game::SceneNames::fireworksParent))
    if (!parent->getComponent<game::FireworksStarter>()) addFinishFireworks(world, *parent);
}

}  // namespace content
