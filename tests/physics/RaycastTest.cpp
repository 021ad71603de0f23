// Ray casts: nearest hit, trigger volumes on request, layer masks, the ignore-ray-cast layer,
// rays that start inside a collider, and colliders that the game moves.
#include <gtest/gtest.h>

#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/ConvexHullCollider.h"
#include "engine/physics/CylinderCollider.h"
#include "engine/physics/Layers.h"
#include "tests/physics/PhysicsTestScene.h"

using namespace engine;
using namespace physics_test;

TEST(Raycast, TriggerVolumesAreHitOnlyWhenTriggersAreReported) {
  World world;
  auto& physics = world.system<PhysicsWorld>();
  makeGround(world);
  SceneObject& star = world.createObject("Star");
  star.transform().setPosition({0, 2, 0});
  star.addComponent<BoxCollider>(glm::vec3(1.0f)).setTrigger(true);
  runFrames(world, 1);

  struct Case {
    QueryTriggers triggers;
    bool globalHits;
    const char* expected;
  };
  for (const Case& c :
       {Case{QueryTriggers::Collide, false, "Star"}, Case{QueryTriggers::Ignore, true, "Ground"},
        Case{QueryTriggers::UseGlobal, true, "Star"},
        Case{QueryTriggers::UseGlobal, false, "Ground"}}) {
    physics.setQueriesHitTriggers(c.globalHits);
    auto hit = physics.raycast({0, 5, 0}, {0, -1, 0}, 10.0f, Layers::kEverything, c.triggers);
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->gameObject->name(), c.expected);
  }
  auto hit =
      physics.raycast({0, 5, 0}, {0, -2, 0}, 10.0f, Layers::kEverything, QueryTriggers::Collide);
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->distance, 2.5f, 1e-4f);
  EXPECT_NEAR(hit->point.y, 2.5f, 1e-4f);
  EXPECT_NEAR(hit->normal.y, 1.0f, 1e-4f);
  EXPECT_EQ(hit->rigidbody, nullptr);
}

TEST(Raycast, LayerMaskLengthAndTheIgnoreRaycastLayer) {
  World world;
  auto& physics = world.system<PhysicsWorld>();
  SceneObject& ground = makeGround(world);
  SceneObject& shield = world.createObject("Shield");
  shield.transform().setPosition({0, 1, 0});
  shield.addComponent<BoxCollider>(glm::vec3(2, 0.2f, 2));
  shield.setLayer(Layers::kIgnoreRaycast);
  SceneObject& bike = makeBox(world, "Bike", {0, 3, 0}, weightless());
  bike.setLayer(8);
  runFrames(world, 1);
  const glm::vec3 from(0, 5, 0), down(0, -1, 0);

  // The bike is nearest; masking it out finds the ground; the shield is never seen.
  auto hit = physics.raycast(from, down, 10.0f, Layers::kEverything);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->gameObject, &bike);
  EXPECT_EQ(hit->rigidbody, bike.getComponent<RigidBody>());
  hit = physics.raycast(from, down, 10.0f, Layers::kEverything & ~Layers::mask(8));
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->gameObject, &ground);
  EXPECT_FALSE(physics.raycast(from, down, 10.0f, Layers::mask(Layers::kIgnoreRaycast)));
  // Too short, zero direction, non-positive length: no hit.
  EXPECT_FALSE(physics.raycast(from, down, 1.0f));
  EXPECT_FALSE(physics.raycast(from, glm::vec3(0.0f), 10.0f));
  EXPECT_FALSE(physics.raycast(from, down, 0.0f));
  // The free-function form reaches the same world.
  EXPECT_TRUE(raycast(world, from, down, 10.0f));
}

TEST(Raycast, RayStartingInsideAWheelSeesTheGroundBelowIt) {
  World world;
  SceneObject& ground = makeGround(world);
  SceneObject& wheel = world.createObject("RearWheel");
  wheel.transform().setPosition({0, 0.35f, 0});
  wheel.transform().setEulerAngles({0, 0, 33});
  auto& collider = wheel.addComponent<CylinderCollider>(0.35f, 0.2f);
  wheel.addComponent<RigidBody>(weightless());
  runFrames(world, 1);
  // The ground test: half the wheel's world height plus 0.2, straight down from its centre.
  const Bounds b = collider.bounds();
  EXPECT_NEAR(b.size().y, 0.7f, 1e-4f);  // a disc turned about its axis keeps its height
  auto hit = world.system<PhysicsWorld>().raycast(wheel.transform().position(), {0, -1, 0},
                                                  b.extents().y + 0.2f);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->gameObject, &ground);
}

TEST(Raycast, StaticColliderMovedByTheGameIsFoundWhereItNowIs) {
  World world;
  auto& physics = world.system<PhysicsWorld>();
  SceneObject& parent = world.createObject("Obstacle");
  SceneObject& block = world.createObject("Block", &parent);
  block.addComponent<BoxCollider>(glm::vec3(1.0f));
  runFrames(world, 1);
  EXPECT_TRUE(physics.raycast({0, 5, 0}, {0, -1, 0}, 10.0f));
  parent.transform().setPosition({20, 0, 0});
  parent.transform().setLocalScale({3, 3, 3});
  runFrames(world, 1);
  EXPECT_FALSE(physics.raycast({0, 5, 0}, {0, -1, 0}, 10.0f));
  auto hit = physics.raycast({20, 5, 0}, {0, -1, 0}, 10.0f);
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->point.y, 1.5f, 1e-3f);  // scaled with its parent
}

TEST(Raycast, ARayStartingInsideAColliderOfAnyShapeSeesPastIt) {
  // A ground test from a wheel's centre must find the ground, not a ramp, a rider's capsule or a
  // trigger that happens to enclose the wheel.
  struct Case {
    const char* name;
    void (*build)(SceneObject&);
  };
  const Case cases[] = {
      {"box", [](SceneObject& o) { o.addComponent<BoxCollider>(glm::vec3(1.0f)); }},
      {"sphere", [](SceneObject& o) { o.addComponent<SphereCollider>(0.5f); }},
      {"capsule", [](SceneObject& o) { o.addComponent<CapsuleCollider>(0.3f, 1.5f); }},
      {"wedge",
       [](SceneObject& o) {
         o.addComponent<ConvexHullCollider>(ConvexHullCollider::wedgePoints({1, 1, 1}));
       }},
      {"capsule trigger",
       [](SceneObject& o) { o.addComponent<CapsuleCollider>(0.3f, 1.5f).setTrigger(true); }},
      {"capsule on a body",
       [](SceneObject& o) {
         o.addComponent<CapsuleCollider>(0.3f, 1.5f);
         o.addComponent<RigidBody>(weightless());
       }},
  };
  for (const Case& c : cases) {
    World world;
    SceneObject& ground = makeGround(world);
    SceneObject& thing = world.createObject("Thing");
    thing.transform().setPosition({0, 2, 0});
    thing.transform().setEulerAngles({10, 20, 30});
    c.build(thing);
    runFrames(world, 1);
    auto hit =
        world.system<PhysicsWorld>().raycast({0.05f, 2, 0.02f}, {0, -1, 0}, 10.0f,
                                             Layers::kDefaultRaycastLayers, QueryTriggers::Collide);
    ASSERT_TRUE(hit) << c.name;
    EXPECT_EQ(hit->gameObject, &ground) << c.name;
    EXPECT_NEAR(hit->distance, 2.0f, 1e-3f) << c.name;
    // From outside, the same collider is hit as usual.
    hit =
        world.system<PhysicsWorld>().raycast({0.05f, 6, 0.02f}, {0, -1, 0}, 10.0f,
                                             Layers::kDefaultRaycastLayers, QueryTriggers::Collide);
    ASSERT_TRUE(hit) << c.name;
    EXPECT_EQ(hit->gameObject, &thing) << c.name;
  }
}

// The ground pieces of a level are boxes hundreds of metres long: a short ray down onto one
// finds it wherever along it the ray is cast, at the right distance, as on a small box.
TEST(Raycast, AShortRayFindsAVeryLongBoxEverywhereAlongIt) {
  for (float length : {4.0f, 700.0f, 960.0f}) {
    World world;
    SceneObject& ground = world.createObject("Ground");
    ground.transform().setPosition({length * 0.5f - 20.0f, -1.0f, 0});
    ground.addComponent<BoxCollider>(glm::vec3(length, 2.0f, 80.0f));
    world.runFrame(kStep);
    auto& physics = world.system<PhysicsWorld>();
    int misses = 0;
    float worst = 0.0f;
    for (int i = 0; i < 400; ++i) {
      const float x = -19.5f + (length - 1.0f) * static_cast<float>(i) / 399.0f;
      const float height = 0.3f + 0.37f * static_cast<float>(i % 7) / 7.0f;
      const auto hit = physics.raycast({x, height, 0.0f}, {0, -1, 0}, 0.75f);
      if (!hit) {
        ++misses;
        continue;
      }
      worst = std::max(worst, std::fabs(hit->distance - height));
      EXPECT_NEAR(hit->normal.y, 1.0f, 1e-4f);
    }
    EXPECT_EQ(misses, 0) << "box " << length << " m long";
    EXPECT_LT(worst, 1e-3f) << "box " << length << " m long";
  }
}
