// The 64 obstacle templates as the level code meets them: one template per kind, named after it;
// the tags, layers and child layouts that the game's behaviours look for; colliders where the
// player sees the model; and rideable tops where the level designer's table says they are.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/obstacles/ObstacleTemplates.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Layers.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "game/CheckpointSwitch.h"
#include "shared/Obstacles.h"
#include "shared/Tags.h"
#include "props/BarrelBlast.h"

using engine::SceneObject;
using engine::World;
using O = game::Obstacles;

namespace {

constexpr float kStep = 0.02f;

std::vector<SceneObject*> descendants(SceneObject& root) {
  std::vector<SceneObject*> out{&root};
  for (std::size_t i = 0; i < out.size(); ++i)
    for (engine::Transform* c : out[i]->transform().children()) out.push_back(&c->gameObject());
  return out;
}

struct Box3 {
  glm::vec3 lo{1e9f}, hi{-1e9f};
  void add(glm::vec3 a, glm::vec3 b) {
    lo = glm::min(lo, a);
    hi = glm::max(hi, b);
  }
  bool empty() const { return lo.x > hi.x; }
};

Box3 visibleBounds(SceneObject& root) {
  Box3 b;
  for (SceneObject* o : descendants(root)) {
    if (!o->activeInHierarchy()) continue;
    auto* r = o->getComponent<engine::MeshRenderer>();
    if (!r || !r->mesh) continue;
    const glm::mat4 m = o->transform().localToWorldMatrix();
    for (int i = 0; i < 8; ++i) {
      const glm::vec3 lo = r->mesh->boundsMin(), hi = r->mesh->boundsMax();
      const glm::vec3 c((i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z);
      const glm::vec3 p(m * glm::vec4(c, 1.0f));
      b.add(p, p);
    }
  }
  return b;
}

Box3 colliderBounds(SceneObject& root, bool triggers) {
  Box3 b;
  for (auto* c : root.getComponentsInChildren<engine::Collider>())
    if (c->isTrigger() == triggers) b.add(c->bounds().min, c->bounds().max);
  return b;
}

// A world holding every template, and a copy of one kind placed in the scene on demand.
struct Templates : ::testing::Test {
  World world;
  std::array<SceneObject*, content::kObstacleKindCount> all{};
  void SetUp() override { all = content::buildObstacleTemplates(world); }
  SceneObject& placed(O kind, glm::vec3 at = {}, glm::vec3 euler = {}) {
    SceneObject& copy = world.instantiate(*all[static_cast<std::size_t>(kind)]);
    copy.transform().setPosition(at);
    copy.transform().setEulerAngles(euler);
    world.runFrame(kStep);  // colliders join the physics world
    return copy;
  }
};

bool isGroup(O k) {
  return k >= O::Group1 && k <= O::AnimGroup5;
}

}  // namespace

TEST_F(Templates, EveryKindIsATemplateNamedAfterItAndKeptOutOfTheScene) {
  for (std::size_t i = 0; i < all.size(); ++i) {
    const auto kind = static_cast<O>(i);
    ASSERT_NE(all[i], nullptr) << i;
    EXPECT_TRUE(all[i]->isTemplate()) << i;
    EXPECT_EQ(all[i]->name(), game::obstacleName(kind));
    EXPECT_EQ(world.find(all[i]->name()), nullptr) << all[i]->name();
    for (std::size_t j = 0; j < i; ++j) EXPECT_NE(all[i], all[j]);
  }
  EXPECT_EQ(content::buildObstacleTemplate(world, O::EnumLength), nullptr);
  EXPECT_EQ(content::buildObstacleTemplate(world, static_cast<O>(-1)), nullptr);
  // A copy is named as the pools expect and is in the scene.
  SceneObject& copy = placed(O::Ramp1);
  EXPECT_EQ(copy.name(), "Ramp1(Clone)");
  EXPECT_TRUE(copy.activeInHierarchy());
}

TEST_F(Templates, TagsAndLayersSitWhereTheGameLooksForThem) {
  // Pickups and volumes: tag on the object with the trigger, on the layer rays pass through.
  struct Volume {
    O kind;
    std::string path;  // "" = the root
    std::string_view tag;
  };
  const Volume volumes[] = {
      {O::Star, "", game::Tags::star},
      {O::Checkpoint, "", game::Tags::checkpoint},
      {O::Factory_Large, "Ladder", game::Tags::ladder},
      {O::Group13, "CameraChange", game::Tags::cameraChange},
      {O::Group13, "CameraChange2", game::Tags::cameraChange},
      {O::Group13, "PerfectLanding", game::Tags::perfectLanding},
  };
  for (const Volume& v : volumes) {
    SceneObject& root = *all[static_cast<std::size_t>(v.kind)];
    SceneObject* o = v.path.empty() ? &root : root.find(v.path);
    ASSERT_NE(o, nullptr) << v.path;
    EXPECT_EQ(o->tag(), v.tag) << v.path;
    EXPECT_EQ(o->layer(), engine::Layers::kIgnoreRaycast) << v.path;
    auto* c = o->getComponent<engine::Collider>();
    ASSERT_NE(c, nullptr) << v.path;
    EXPECT_TRUE(c->isTrigger()) << v.path;
  }
  // Ground pieces are ground, and only they carry "Ground" in their name (the dust emitter
  // raises dust over anything so named); no part reads as the bike or the rider.
  for (std::size_t i = 0; i < all.size(); ++i) {
    const auto kind = static_cast<O>(i);
    for (SceneObject* o : descendants(*all[i])) {
      const bool groundPiece = kind == O::Ground1 || kind == O::Ground_Flat;
      EXPECT_EQ(o->name().find("Ground") != std::string::npos, groundPiece && o == all[i])
          << o->name() << " in " << all[i]->name();
      // "Bike" and "Char" in a name make an object set off the barrels it touches.
      EXPECT_EQ(o->name().find("Bike"), std::string::npos) << o->name();
      EXPECT_EQ(o->name().find("Char"), std::string::npos) << o->name();
      // Solid parts are on the default layer, so the bike and the wheel rays meet them.
      for (auto* c : o->getComponents<engine::Collider>()) {
        if (!c->isTrigger()) {
          EXPECT_EQ(o->layer(), engine::Layers::kDefault) << o->name();
        }
      }
    }
  }
  EXPECT_EQ(all[static_cast<std::size_t>(O::Ground1)]->tag(), game::Tags::ground);
  EXPECT_EQ(all[static_cast<std::size_t>(O::Ground_Flat)]->tag(), game::Tags::ground);
}

TEST_F(Templates, OnlyHazardsCrashTheBikeAndRideableSurfacesAreGround) {
  // Every solid part is either ground (rideable) or one of the named hazards tagged "Obstacle".
  const std::vector<std::string> hazards = {"TrafficCone", "MovingBlock", "RotatingBar", "Crusher"};
  for (SceneObject* root : all)
    for (SceneObject* o : descendants(*root)) {
      bool solid = false;
      for (auto* c : o->getComponents<engine::Collider>()) solid |= !c->isTrigger();
      if (!solid || o->name().rfind("Fragment", 0) == 0) continue;  // barrel debris is loose
      const bool hazard = std::find(hazards.begin(), hazards.end(), o->name()) != hazards.end();
      EXPECT_EQ(o->tag(), hazard ? game::Tags::obstacle : game::Tags::ground)
          << o->name() << " in " << root->name();
    }
  // The sliding platform is ridden: its name must not read as a hazard either way.
  SceneObject* platform = all[static_cast<std::size_t>(O::AnimGroup3)]->find("MidPlatform");
  ASSERT_NE(platform, nullptr);
  EXPECT_EQ(platform->tag(), game::Tags::ground);
}

TEST_F(Templates, GroupsAreCompositesWithoutStarsAndAnimGroupsCarryKinematicMovers) {
  for (int k = static_cast<int>(O::Group1); k <= static_cast<int>(O::AnimGroup5); ++k) {
    SceneObject& g = *all[static_cast<std::size_t>(k)];
    int solidParts = 0;
    for (engine::Transform* c : g.transform().children())
      if (!c->gameObject().getComponentsInChildren<engine::Collider>(true).empty()) ++solidParts;
    EXPECT_GE(solidParts, k >= static_cast<int>(O::AnimGroup1) ? 1 : 2) << g.name();
    for (SceneObject* o : descendants(g)) {
      EXPECT_NE(o->tag(), game::Tags::star) << g.name();
      EXPECT_EQ(o->name().find("Star"), std::string::npos) << g.name();
      EXPECT_NE(o->tag(), game::Tags::checkpoint) << g.name();
    }
  }
  const std::pair<O, const char*> movers[] = {{O::AnimGroup1, "MovingBlock"},
                                              {O::AnimGroup2, "RotatingBar"},
                                              {O::AnimGroup3, "MidPlatform"},
                                              {O::AnimGroup4, "LiftBlock"},
                                              {O::AnimGroup5, "Crusher"}};
  for (auto [kind, name] : movers) {
    SceneObject* part = all[static_cast<std::size_t>(kind)]->find(name);
    ASSERT_NE(part, nullptr) << name;
    auto* body = part->getComponent<engine::RigidBody>();
    ASSERT_NE(body, nullptr) << name;
    EXPECT_TRUE(body->isKinematic()) << name;
    EXPECT_NE(part->getComponent<engine::Collider>(), nullptr) << name;
  }
}

TEST_F(Templates, BlastBarrelHasFragmentsThenParticlesThenTheIntactModel) {
  SceneObject& barrel = *all[static_cast<std::size_t>(O::BlastBarrel)];
  auto* trigger = barrel.getComponent<engine::Collider>();
  ASSERT_NE(trigger, nullptr);
  EXPECT_TRUE(trigger->isTrigger());
  auto* sound = barrel.getComponent<engine::AudioSource>();
  ASSERT_NE(sound, nullptr);
  EXPECT_NE(sound->clip(), nullptr);
  EXPECT_FALSE(sound->playOnAwake());

  const auto& kids = barrel.transform().children();
  ASSERT_GE(kids.size(), 3u);
  const std::size_t n = kids.size();
  const glm::vec3 rest = kids[0]->localPosition();
  for (std::size_t i = 0; i + 2 < n; ++i) {
    SceneObject& f = kids[i]->gameObject();
    auto* body = f.getComponent<engine::RigidBody>();
    ASSERT_NE(body, nullptr) << f.name();
    EXPECT_TRUE(body->isKinematic()) << f.name();
    EXPECT_NE(f.getComponent<engine::Collider>(), nullptr) << f.name();
    EXPECT_FALSE(f.activeSelf()) << f.name();
    // One shared rest pose, unturned: re-arming puts every fragment back there.
    EXPECT_EQ(kids[i]->localPosition(), rest) << f.name();
    EXPECT_EQ(kids[i]->localEulerAngles(), glm::vec3(0.0f)) << f.name();
    EXPECT_FALSE(f.getComponentsInChildren<engine::MeshRenderer>(true).empty()) << f.name();
  }
  auto* fx = kids[n - 2]->gameObject().getComponent<engine::ParticleSystem>();
  ASSERT_NE(fx, nullptr);
  EXPECT_FALSE(fx->settings().playOnEnable);
  SceneObject& solo = kids[n - 1]->gameObject();
  EXPECT_TRUE(solo.activeSelf());
  EXPECT_FALSE(solo.getComponentsInChildren<engine::MeshRenderer>(true).empty());

  // Placed, the trigger wraps the drum the player sees, standing on the ground.
  SceneObject& copy = placed(O::BlastBarrel, {5, 0, 0});
  const Box3 seen = visibleBounds(copy), touch = colliderBounds(copy, true);
  EXPECT_NEAR(touch.lo.y, 0.0f, 0.01f);
  for (int a = 0; a < 3; ++a) {
    EXPECT_NEAR(touch.lo[a], seen.lo[a], 0.1f) << a;
    EXPECT_NEAR(touch.hi[a], seen.hi[a], 0.1f) << a;
  }
}

TEST_F(Templates, CheckpointHasLampsPlankSoundAndTrigger) {
  SceneObject& cp = *all[static_cast<std::size_t>(O::Checkpoint)];
  SceneObject* red = cp.find("RedLight");
  SceneObject* green = cp.find("GreenLight");
  SceneObject* plank = cp.find("Plank");
  ASSERT_TRUE(red && green && plank);
  EXPECT_TRUE(red->activeSelf());
  EXPECT_FALSE(green->activeSelf());
  // Closed: -90 about local z, which the runtime reports as 270 (the switch lifts it to 0).
  const glm::vec3 e = plank->transform().localEulerAngles();
  EXPECT_NEAR(e.x, 0.0f, 1e-3f);
  EXPECT_NEAR(e.y, 0.0f, 1e-3f);
  EXPECT_NEAR(std::fmod(e.z + 360.0f, 360.0f), 270.0f, 1e-3f);
  auto* sound = cp.getComponent<engine::AudioSource>();
  ASSERT_NE(sound, nullptr);
  EXPECT_NE(sound->clip(), nullptr);
  EXPECT_FALSE(sound->playOnAwake());

  // The trigger covers the riding line from the surface up past a rider's head.
  SceneObject& copy = placed(O::Checkpoint, {113, 7.45f, 0});
  auto* trigger = copy.getComponent<engine::Collider>();
  ASSERT_NE(trigger, nullptr);
  EXPECT_TRUE(trigger->isTrigger());
  const engine::Bounds b = trigger->bounds();
  EXPECT_TRUE(b.contains({113, 7.45f + 0.1f, 0}));
  EXPECT_TRUE(b.contains({113, 7.45f + 2.5f, 0}));
  EXPECT_TRUE(b.contains({113, 7.45f + 1.0f, 1.0f}));
}

TEST_F(Templates, SolidCollidersMatchWhatThePlayerSees) {
  for (std::size_t i = 0; i < all.size(); ++i) {
    const auto kind = static_cast<O>(i);
    if (kind == O::Star || kind == O::BlastBarrel || kind == O::Checkpoint) continue;
    // Groups: each part on its own (the gantries holding moving parts are scenery).
    std::vector<SceneObject*> parts;
    SceneObject& copy = placed(kind, {0, 0, 40.0f * static_cast<float>(i)});
    if (isGroup(kind)) {
      for (engine::Transform* c : copy.transform().children())
        if (!colliderBounds(c->gameObject(), false).empty()) parts.push_back(&c->gameObject());
    } else {
      parts.push_back(&copy);
    }
    for (SceneObject* part : parts) {
      const Box3 seen = visibleBounds(*part), solid = colliderBounds(*part, false);
      ASSERT_FALSE(solid.empty()) << part->name();
      for (int a = 0; a < 3; ++a) {
        const float tolerance = std::max(0.3f, 0.08f * (seen.hi[a] - seen.lo[a]));
        EXPECT_NEAR(solid.lo[a], seen.lo[a], tolerance) << part->name() << " axis " << a;
        EXPECT_NEAR(solid.hi[a], seen.hi[a], tolerance) << part->name() << " axis " << a;
      }
    }
  }
}

TEST_F(Templates, RideableTopsAreWhereTheDesignTableSaysTheyAre) {
  // (kind, placement, a point x, the expected top height there), as docs/templates.md states.
  struct Top {
    O kind;
    glm::vec3 at, euler;
    float x, y;
  };
  const Top tops[] = {
      {O::Ramp4, {0, 1.25f, 0}, {0, -90, 0}, 1.7f, 2.41f},   // climbs towards +x
      {O::Ramp4, {0, 1.25f, 0}, {0, -90, 0}, -1.7f, 0.09f},  // from the ground
      {O::Ramp10, {0, 0.73f, 0}, {0, 90, 0}, -1.9f, 1.42f},  // a landing slope
      {O::Ramp1, {0, 0, 0}, {0, 90, 0}, 2.0f, 0.1f},
      {O::BoardDown, {0, 1, 0}, {0, 0, 0}, -2.9f, 1.97f},
      {O::Box_Grey, {0, 0.86f, 0}, {}, 0.5f, 1.72f},
      {O::Container_Red, {0, 1.3f, 0}, {}, 2.9f, 2.6f},
      {O::Container2_GreyBlue, {0, 1.3f, 0}, {}, 5.9f, 2.6f},
      {O::OilBarrel_Red, {0, 0.84f, 0}, {}, 0.0f, 1.68f},
      {O::OilBarrel_Red, {0, 0.57f, 0}, {-90, 0, 0}, 0.0f, 1.14f},  // lying across the track
      {O::Train, {0, 2, 0}, {}, 7.0f, 4.0f},
      {O::OilTankTrain_Red, {0, 0, 0}, {}, 0.0f, 4.0f},
      {O::Pillar, {0, 0, 0}, {}, 0.0f, 6.0f},
      {O::URodPillar, {0, 0, 0}, {}, 0.0f, 4.0f},
      {O::Shed_Small, {0, 0, 0}, {}, 3.0f, 4.0f},
      {O::Factory_Large, {0, 0, 0}, {}, 10.0f, 12.0f},
      {O::TrainTrack, {0, 0, 0}, {}, 25.0f, 0.2f},
      {O::Ground1, {0, 0, 0}, {}, 340.0f, 0.0f},
      {O::Ground_Flat, {0, 0, 30}, {}, -340.0f, 0.0f},  // placed at z 30, still under the bike
      {O::Group2, {0, 0, 0}, {}, 0.0f, 2.6f},
      {O::Group9, {0, 0, 0}, {}, 0.0f, 3.25f},
      {O::Group11, {0, 0, 0}, {}, 0.0f, 4.0f},
  };
  float z = 0;
  for (const Top& t : tops) {
    z += 50;  // each on a lane of its own so that no ray meets another
    SceneObject& copy = placed(t.kind, t.at + glm::vec3(0, 0, z), t.euler);
    auto hit = engine::raycast(world, {t.x, 50, z}, {0, -1, 0}, 100);
    ASSERT_TRUE(hit.has_value()) << copy.name() << " at x " << t.x;
    EXPECT_NEAR(hit->point.y, t.y, 0.05f) << copy.name() << " at x " << t.x;
    world.destroy(copy);
    world.runFrame(kStep);
  }
}

TEST_F(Templates, PlacedCopiesComeAliveWithTheirBehaviours) {
  // The barrel finds its own parts, blows apart and is whole again when re-placed.
  SceneObject& barrel = placed(O::BlastBarrel, {10, 0, 0});
  auto* blast = barrel.getComponent<game::BarrelBlast>();
  ASSERT_NE(blast, nullptr);
  world.runFrame(kStep);
  ASSERT_EQ(blast->tBarrelPieces.size(), barrel.transform().childCount() - 2);
  ASSERT_NE(blast->solo.get(), nullptr);
  EXPECT_EQ(blast->solo->name(), "Barrel");
  EXPECT_NE(blast->explosion.get(), nullptr);
  blast->Explode();
  for (int i = 0; i < 30; ++i) world.runFrame(kStep);
  EXPECT_FALSE(blast->solo->activeSelf());
  EXPECT_TRUE(blast->tBarrelPieces[0]->gameObject().activeSelf());
  EXPECT_GT(glm::length(blast->tBarrelPieces[0]->localPosition() - blast->v3BarrelPiecesDefaultPos),
            0.1f);
  barrel.setActive(false);
  barrel.setActive(true);
  EXPECT_TRUE(blast->solo->activeSelf());
  for (engine::Transform* f : blast->tBarrelPieces) {
    EXPECT_FALSE(f->gameObject().activeSelf());
    EXPECT_EQ(f->localPosition(), blast->v3BarrelPiecesDefaultPos);
  }

  // The checkpoint's switch is wired to the copy's own lamps and plank.
  SceneObject& cp = placed(O::Checkpoint, {20, 0, 0});
  auto* sw = cp.getComponent<game::CheckpointSwitch>();
  ASSERT_NE(sw, nullptr);
  EXPECT_EQ(sw->redLight, cp.find("RedLight"));
  EXPECT_EQ(sw->greenLight, cp.find("GreenLight"));
  EXPECT_EQ(sw->plank, &cp.find("Plank")->transform());
  sw->SwitchToGreen();
  for (int i = 0; i < 20; ++i) world.runFrame(1.0f / 60);
  EXPECT_TRUE(cp.find("GreenLight")->activeSelf());
  EXPECT_FALSE(cp.find("RedLight")->activeSelf());
  EXPECT_NEAR(std::fmod(sw->plank->localEulerAngles().z + 360.0f, 360.0f), 0.0f, 0.01f);

  // Stars spin, and every moving part moves.
  SceneObject& star = placed(O::Star, {30, 2, 0});
  const std::pair<O, const char*> movers[] = {{O::AnimGroup1, "MovingBlock"},
                                              {O::AnimGroup2, "RotatingBar"},
                                              {O::AnimGroup3, "MidPlatform"},
                                              {O::AnimGroup4, "LiftBlock"},
                                              {O::AnimGroup5, "Crusher"}};
  std::vector<std::pair<SceneObject*, glm::mat4>> before;
  float z = 100;
  for (auto [kind, name] : movers) {
    SceneObject& g = placed(kind, {0, 0, z += 20});
    before.push_back({g.find(name), g.find(name)->transform().localToWorldMatrix()});
  }
  const glm::quat spin0 = star.transform().rotation();
  for (int i = 0; i < 45; ++i) world.runFrame(kStep);
  EXPECT_LT(std::abs(glm::dot(spin0, star.transform().rotation())), 0.99f);
  for (auto& [part, m] : before)
    EXPECT_NE(part->transform().localToWorldMatrix(), m) << part->name();
}

TEST_F(Templates, CameraVolumesThatSwitchedOffComeBackWhenTheGroupIsPlacedAgain) {
  SceneObject& g = placed(O::Group13);
  SceneObject* first = g.find("CameraChange");
  SceneObject* second = g.find("CameraChange2");
  ASSERT_TRUE(first && second);
  // The camera target switches a volume off once it has used it.
  first->setActive(false);
  second->setActive(false);
  g.setActive(false);
  g.setActive(true);
  EXPECT_TRUE(first->activeInHierarchy());
  EXPECT_TRUE(second->activeInHierarchy());
}
