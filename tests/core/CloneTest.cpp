// Copies of templates: deep copy, field values, reference remapping and names.
#include <gtest/gtest.h>

#include "engine/core/CloneMap.h"
#include "engine/core/World.h"

using namespace engine;

namespace {

class Wheel : public Behaviour {
 public:
  ENGINE_CLONEABLE(Wheel)
  float radius = 0.3f;
  int awakes = 0;
  void awake() override { ++awakes; }
};

class Bike : public Behaviour {
 public:
  ENGINE_CLONEABLE(Bike)
  float speed = 1;
  Wheel* front = nullptr;         // inside the template
  Transform* body = nullptr;      // inside the template
  SceneObject* finish = nullptr;  // outside: stays
  Ref<Wheel> rear;                // inside, as a safe reference
  std::vector<SceneObject*> parts;
  void remapReferences(const CloneMap& map) override {
    map.remap(front);
    map.remap(body);
    map.remap(finish);
    map.remap(rear);
    map.remap(parts);
  }
  Wheel* frontSeenInAwake = nullptr;
  void awake() override { frontSeenInAwake = front; }
};

}  // namespace

TEST(Clone, DeepCopyRemapsInsideReferencesAndKeepsOutsideOnes) {
  World world;
  SceneObject& finish = world.createObject("FinishPoint");
  SceneObject& tmpl = world.createTemplate("TheBike");
  tmpl.setTag("Player");
  tmpl.setLayer(8);
  SceneObject& body = world.createTemplate("Body", &tmpl);
  SceneObject& target = world.createTemplate("CameraTarget", &body);
  target.transform().setLocalPosition({0, 1, 0});
  SceneObject& frontObj = world.createTemplate("Front", &tmpl);
  SceneObject& rearObj = world.createTemplate("Rear", &tmpl);
  Wheel& front = frontObj.addComponent<Wheel>();
  front.radius = 0.4f;
  Wheel& rear = rearObj.addComponent<Wheel>();
  Bike& bike = tmpl.addComponent<Bike>();
  bike.speed = 7;
  bike.front = &front;
  bike.rear = &rear;
  bike.body = &body.transform();
  bike.finish = &finish;
  bike.parts = {&body, &finish};
  EXPECT_EQ(front.awakes, 0);  // templates never run
  EXPECT_EQ(world.findWithTag("Player"), nullptr);

  SceneObject& copy = world.instantiate(tmpl);
  EXPECT_EQ(copy.name(), "TheBike(Clone)");
  EXPECT_EQ(copy.tag(), "Player");
  EXPECT_EQ(copy.layer(), 8);
  EXPECT_EQ(world.find("TheBike(Clone)/Body/CameraTarget")->transform().localPosition().y, 1.0f);
  Bike* cb = copy.getComponent<Bike>();
  ASSERT_NE(cb, nullptr);
  EXPECT_EQ(cb->speed, 7);
  EXPECT_EQ(cb->front, copy.find("Front")->getComponent<Wheel>());
  EXPECT_EQ(cb->front->radius, 0.4f);
  EXPECT_EQ(cb->rear.get(), copy.find("Rear")->getComponent<Wheel>());
  EXPECT_EQ(cb->body, &copy.find("Body")->transform());
  EXPECT_EQ(cb->finish, &finish);
  EXPECT_EQ(cb->parts[0], copy.find("Body"));
  EXPECT_EQ(cb->parts[1], &finish);
  // Awake sees the remapped references; children's names carry no suffix.
  EXPECT_EQ(cb->frontSeenInAwake, cb->front);
  EXPECT_EQ(cb->front->awakes, 1);
  EXPECT_EQ(world.findWithTag("Player"), &copy);

  // Destroying the copy leaves the template intact, and safe references expire.
  Ref<Wheel> frontRef(cb->front);
  world.destroy(copy);
  world.runFrame(0.02f);
  EXPECT_FALSE(frontRef);
  SceneObject& again = world.instantiate(tmpl, {3, 4, 0}, glm::quat(1, 0, 0, 0));
  EXPECT_EQ(again.transform().position(), glm::vec3(3, 4, 0));
  EXPECT_EQ(again.getComponent<Bike>()->front->radius, 0.4f);
}

TEST(Clone, CopyOfASceneObjectAndOfAnInactiveTemplateChild) {
  World world;
  SceneObject& src = world.createObject("Star");
  SceneObject& hidden = world.createObject("Glow", &src);
  hidden.setActive(false);
  hidden.addComponent<Wheel>();
  SceneObject& copy = world.instantiate(src);
  EXPECT_EQ(copy.name(), "Star(Clone)");
  SceneObject* glow = copy.find("Glow");
  ASSERT_NE(glow, nullptr);
  EXPECT_FALSE(glow->activeSelf());
  EXPECT_EQ(glow->getComponent<Wheel>()->awakes, 0);
  glow->setActive(true);
  EXPECT_EQ(glow->getComponent<Wheel>()->awakes, 1);
}

TEST(Clone, ReferencesToObjectsFreedSinceStayEmptyInTheCopy) {
  // A template outlives the scene objects it points at (the bike is replaced at every level
  // start); copying it afterwards must neither read the freed object nor revive the reference.
  struct Follower : Behaviour {
    ENGINE_CLONEABLE(Follower)
    Ref<SceneObject> target;
    Ref<Transform> targetTransform;
    Transform* rawTarget = nullptr;
    void remapReferences(const CloneMap& map) override {
      map.remap(target);
      map.remap(targetTransform);
      map.remap(rawTarget);
    }
  };
  World world;
  SceneObject& tmpl = world.createTemplate("Camera");
  Follower& f = tmpl.addComponent<Follower>();
  SceneObject& bike = world.createObject("Bike");
  f.target = &bike;
  f.targetTransform = &bike.transform();
  f.rawTarget = &bike.transform();
  world.destroy(bike);
  world.runFrame(0.02f);
  ASSERT_FALSE(f.target);

  SceneObject& copy = world.instantiate(tmpl);
  Follower* c = copy.getComponent<Follower>();
  ASSERT_NE(c, nullptr);
  EXPECT_FALSE(c->target);
  EXPECT_FALSE(c->targetTransform);
  // A fresh object that happens to land at the freed address is not the old target either.
  SceneObject& other = world.createObject("Other");
  (void)other;
  EXPECT_EQ(c->target.get(), nullptr);
}

TEST(Clone, ACopyPlacedInsideItsOwnSourceCopiesTheSourceAsItWas) {
  // Copying an object under itself, or under one of its own children, must copy the hierarchy
  // as it stood before the copy joined it.
  struct Case {
    const char* what;
    const char* parentPath;  // where the copy goes, below the source
  };
  const Case cases[] = {{"under itself", ""}, {"under its child", "Body"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    World world;
    SceneObject& bike = world.createObject("Bike");
    world.createObject("Wheel", &world.createObject("Body", &bike));
    SceneObject* parent = *c.parentPath ? bike.find(c.parentPath) : &bike;
    ASSERT_NE(parent, nullptr);
    const std::size_t before = world.objectCount();
    SceneObject& copy = world.instantiate(bike, parent);
    EXPECT_EQ(world.objectCount(), before + 3);
    EXPECT_EQ(copy.parentObject(), parent);
    EXPECT_EQ(copy.transform().childCount(), 1u);
    EXPECT_NE(copy.find("Body/Wheel"), nullptr);
    EXPECT_EQ(copy.find("Body/Wheel")->transform().childCount(), 0u);
  }
}
