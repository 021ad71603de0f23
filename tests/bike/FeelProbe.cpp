// Prints a ride on the test course (development aid, disabled by default).
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "tests/bike/BikeCourse.h"

using namespace bike_test;

TEST(FeelProbe, DISABLED_PrintRide) {
  BikeCourse c;
  c.throttle(true);
  for (int i = 0; i < 60 * 12; ++i) {
    c.driver.step();
    if (i % 15 == 0) {
      const glm::vec3 p = c.framePos();
      const float pitch = glm::degrees(glm::eulerAngles(c.frame().rotation()).z);
      std::printf("t=%.2f x=%.2f y=%.2f vx=%.2f pitch=%.1f air=%d crash=%d ctrl=%d\n", i / 60.0,
                  p.x, p.y, c.speedX(), pitch, c.controller().inAir, MotorcycleController::crash,
                  MotorcycleController::isControllable);
    }
  }
}

TEST(FeelProbe, DISABLED_FirstSteps) {
  BikeCourse c;
  c.throttle(true);
  for (int i = 0; i < 40; ++i) {
    c.driver.step();
    auto& m = c.controller();
    std::printf(
        "i=%d x=%.3f y=%.3f pitchW=%.2f rearW=%.1f frontW=%.1f rearY=%.3f frontY=%.3f vx=%.2f\n", i,
        c.framePos().x, c.framePos().y, c.frame().angularVelocity().z,
        m.rearWheel->angularVelocity().z, m.frontWheel->angularVelocity().z,
        m.rearWheel->position().y, m.frontWheel->position().y, c.speedX());
  }
}

TEST(FeelProbe, DISABLED_Rays) {
  BikeCourse c;
  c.throttle(true);
  auto& physics = c.world.system<engine::PhysicsWorld>();
  for (int i = 0; i < 200; ++i) {
    c.driver.step();
    auto& m = c.controller();
    if (!m.inAir) continue;
    const glm::vec3 down = -m.body->transform().up();
    auto r = physics.raycast(m.rearWheel->position(), down, 0.58f,
                             engine::Layers::kDefaultRaycastLayers, engine::QueryTriggers::Collide);
    auto f = physics.raycast(m.frontWheel->position(), down, 0.58f,
                             engine::Layers::kDefaultRaycastLayers, engine::QueryTriggers::Collide);
    const glm::vec3 o = m.rearWheel->position();
    auto straight = physics.raycast(o, {0, -1, 0}, 0.58f);
    auto shifted = physics.raycast(o + glm::vec3(0, 0, 2), down, 0.58f);
    std::printf("o=(%.3f %.3f %.3f) down=(%.3f %.3f %.3f) straight=%d shifted=%d\n", o.x, o.y, o.z,
                down.x, down.y, down.z, straight.has_value(), shifted.has_value());
    std::printf("i=%d rearY=%.3f frontY=%.3f rear=%s front=%s hit=%s\n", i,
                m.rearWheel->position().y, m.frontWheel->position().y,
                r ? r->gameObject->name().c_str() : "-", f ? f->gameObject->name().c_str() : "-",
                m.hit ? m.hit->gameObject->name().c_str() : "-");
  }
}

TEST(FeelProbe, DISABLED_GroundRay) {
  BikeCourse c;
  auto& physics = c.world.system<engine::PhysicsWorld>();
  int miss = 0;
  for (int i = 0; i < 400; ++i) {
    const glm::vec3 o{-10.0f + 0.37f * i, 0.25f + 0.0005f * i, 0.0f};
    if (!physics.raycast(o, {0, -1, 0}, 0.58f, engine::Layers::kDefaultRaycastLayers,
                         engine::QueryTriggers::Collide))
      ++miss;
  }
  std::printf("misses %d of 400\n", miss);
}

TEST(FeelProbe, DISABLED_GroundRayFromWheel) {
  BikeCourse c;
  auto& physics = c.world.system<engine::PhysicsWorld>();
  auto& m = c.controller();
  int miss = 0, missNoWheel = 0;
  for (int i = 0; i < 200; ++i) {
    const glm::vec3 o{-10.0f + 0.37f * i, 0.36f, 0.0f};
    m.rearWheel->setPosition(o);
    m.rearWheel->setRotation(glm::angleAxis(0.1f * i, glm::vec3(0, 0, 1)));
    if (!physics.raycast(o, {0, -1, 0}, 0.58f, engine::Layers::kDefaultRaycastLayers,
                         engine::QueryTriggers::Collide))
      ++miss;
    if (!physics.raycast(o + glm::vec3(0, 0, 3), {0, -1, 0}, 0.58f)) ++missNoWheel;
  }
  std::printf("misses %d / %d of 200\n", miss, missNoWheel);
}

TEST(FeelProbe, DISABLED_BoxSizes) {
  for (float len : {10.0f, 40.0f, 100.0f, 300.0f, 960.0f}) {
    engine::World w;
    engine::SceneObject& g = w.createObject("G");
    g.transform().setPosition({0, -0.5f, 0});
    g.addComponent<engine::BoxCollider>(glm::vec3(len, 1.0f, 12.0f));
    auto& physics = w.system<engine::PhysicsWorld>();
    int miss = 0;
    for (int i = 0; i < 200; ++i) {
      const glm::vec3 o{-0.4f * len + 0.004f * len * i, 0.38f, 0.0f};
      const glm::vec3 d = glm::normalize(glm::vec3(-0.03f + 0.0003f * i, -1.0f, 0.0f));
      if (!physics.raycast(o, d, 0.58f)) ++miss;
    }
    std::printf("len %.0f misses %d of 200\n", len, miss);
  }
}
