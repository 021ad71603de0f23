// Transforms: the world's rotation conventions, world/local conversions and the hierarchy.
#include <gtest/gtest.h>

#include "engine/core/MathUtil.h"
#include "engine/core/World.h"

using namespace engine;

namespace {
void expectVec(glm::vec3 a, glm::vec3 b, float tol = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, tol);
  EXPECT_NEAR(a.y, b.y, tol);
  EXPECT_NEAR(a.z, b.z, tol);
}
}  // namespace

TEST(Transform, EulerAnglesRoundTripIntoZeroTo360) {
  struct Case {
    glm::vec3 in, out;
  };
  const Case cases[] = {
      {{-80, 90, -90}, {280, 90, 270}}, {{16, -90, 0}, {16, 270, 0}}, {{0, 0, 0}, {0, 0, 0}},
      {{10, 20, 30}, {10, 20, 30}},     {{0, 0, -15}, {0, 0, 345}},   {{370, 0, 0}, {10, 0, 0}},
  };
  for (const Case& c : cases) {
    World world;
    Transform& t = world.createObject("t").transform();
    t.setEulerAngles(c.in);
    expectVec(t.eulerAngles(), c.out, 0.05f);
    // The read-back angles describe the same rotation.
    const glm::quat back = quatFromEuler(t.eulerAngles());
    EXPECT_NEAR(std::abs(glm::dot(back, t.rotation())), 1.0f, 1e-5f);
  }
}

TEST(Transform, ConventionsOfTheCourse) {
  World world;
  Transform& t = world.createObject("t").transform();
  t.setEulerAngles({0, 0, 90});  // counter-clockwise on screen: +x turns towards +y
  expectVec(t.right(), {0, 1, 0});
  t.setEulerAngles({0, 90, 0});  // turning about y takes forward (+z) to +x
  expectVec(t.forward(), {1, 0, 0});
  // z is applied first, then x, then y.
  t.setEulerAngles({90, 0, 90});
  expectVec(t.rotation() * glm::vec3(1, 0, 0), {0, 0, 1});
  t.setPosition({0, 0, 0});
  t.lookAt({0, 0, 10});
  expectVec(t.eulerAngles(), {0, 0, 0});
  t.lookAt({10, 0, 0});
  expectVec(t.forward(), {1, 0, 0});
  expectVec(t.up(), {0, 1, 0});
}

TEST(Transform, WorldAndLocalWithNonUniformScale) {
  World world;
  SceneObject& parent = world.createObject("parent");
  SceneObject& child = world.createObject("child", &parent);
  parent.transform().setPosition({10, 0, 0});
  parent.transform().setEulerAngles({0, 0, 90});
  parent.transform().setLocalScale({2, 3, 1});
  child.transform().setLocalPosition({1, 1, 0});
  // Scale first (2, 3), then the quarter turn: (1,1) -> (2,3) -> (-3,2), then the offset.
  expectVec(child.transform().position(), {7, 2, 0});
  child.transform().setPosition({10, 4, 0});
  expectVec(child.transform().localPosition(), {2, 0, 0});
  expectVec(child.transform().position(), {10, 4, 0});
  expectVec(child.transform().lossyScale(), {2, 3, 1});
  expectVec(child.transform().inverseTransformPoint(child.transform().position()), {0, 0, 0});
}

TEST(Transform, SetParentKeepsTheWorldPoseOrTheLocalValues) {
  World world;
  SceneObject& a = world.createObject("a");
  SceneObject& b = world.createObject("b");
  a.transform().setPosition({5, 5, 0});
  a.transform().setEulerAngles({0, 0, 45});
  b.transform().setPosition({6, 5, 0});
  b.transform().setParent(&a.transform());
  expectVec(b.transform().position(), {6, 5, 0});
  expectVec(b.transform().eulerAngles(), {0, 0, 0});
  b.transform().setParent(nullptr, false);
  expectVec(b.transform().position(), b.transform().localPosition());
  // No cycles.
  a.transform().setParent(&b.transform());
  b.transform().setParent(&a.transform());
  EXPECT_EQ(b.transform().parent(), nullptr);
}

TEST(Transform, ScaleUnderATurnedStretchedParentFollowsTheWorldAxes) {
  // A parent stretched twice along its x and turned a quarter about z stretches the world's y.
  // A child turned back by a quarter is upright in the world, so that stretch lies along its own
  // y: world scale (1, 2, 1), and reparenting must keep whatever the world shows.
  auto stretchedParent = [](World& world) -> Transform& {
    Transform& p = world.createObject("parent").transform();
    p.setPosition({3, 1, 0});
    p.setEulerAngles({0, 0, 90});
    p.setLocalScale({2, 1, 1});
    return p;
  };
  auto expectMatrix = [](const glm::mat4& a, const glm::mat4& b) {
    for (int c = 0; c < 4; ++c)
      for (int r = 0; r < 4; ++r) EXPECT_NEAR(a[c][r], b[c][r], 1e-4f) << c << "," << r;
  };
  {
    World world;
    Transform& p = stretchedParent(world);
    Transform& child = world.createObject("child", &p.gameObject()).transform();
    child.setLocalEulerAngles({0, 0, -90});
    expectVec(child.lossyScale(), {1, 2, 1});
    // Leaving the parent keeps the shape it had on screen.
    const glm::mat4 before = child.localToWorldMatrix();
    child.setParent(nullptr);
    expectMatrix(child.localToWorldMatrix(), before);
    expectVec(child.localScale(), {1, 2, 1});
  }
  {
    World world;
    Transform& p = stretchedParent(world);
    Transform& child = world.createObject("child").transform();
    child.setPosition({4, 2, 0});
    child.setLocalScale({1, 3, 1});
    const glm::mat4 before = child.localToWorldMatrix();
    child.setParent(&p);
    expectMatrix(child.localToWorldMatrix(), before);
    expectVec(child.lossyScale(), {1, 3, 1});
    expectVec(child.localScale(), {1, 1.5f, 1});
  }
}

TEST(Transform, RotateAboutLocalAndWorldAxes) {
  World world;
  Transform& t = world.createObject("t").transform();
  t.setEulerAngles({0, 90, 0});
  t.rotate(glm::vec3(0, 0, 30), Space::Self);  // about its own forward, which is world +x
  expectVec(t.forward(), {1, 0, 0});
  t.setEulerAngles({0, 90, 0});
  t.rotate(glm::vec3(0, 0, 90), Space::World);  // about world z: forward +x turns to +y
  expectVec(t.forward(), {0, 1, 0});
}

TEST(Transform, FindByPathAndTag) {
  World world;
  SceneObject& finish = world.createObject("FinishPoint");
  SceneObject& fireworks = world.createObject("FireworksParent", &finish);
  SceneObject& cake = world.createObject("Game");
  cake.setTag("Cake");
  EXPECT_EQ(world.find("FinishPoint/FireworksParent"), &fireworks);
  EXPECT_EQ(finish.find("FireworksParent"), &fireworks);
  EXPECT_EQ(world.find("FireworksParent"), nullptr);  // absolute paths start at a root
  EXPECT_EQ(world.findWithTag("Cake"), &cake);
  EXPECT_EQ(world.findWithTag("cake"), nullptr);  // tags are case-sensitive
  EXPECT_EQ(fireworks.transform().path(), "FinishPoint/FireworksParent");
  cake.setActive(false);
  EXPECT_EQ(world.findWithTag("Cake"), nullptr);
  EXPECT_EQ(world.find("Game"), &cake);  // paths find inactive objects too
}
