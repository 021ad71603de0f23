#pragma once
// Small scenes for the physics tests: a world stepped through the real frame loop at the fixed
// step, boxes and balls, and a behaviour that writes down the contacts it hears about.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"

namespace physics_test {

using namespace engine;

inline constexpr float kStep = 0.02f;

inline void runFrames(World& world, int frames) {
  for (int i = 0; i < frames; ++i) world.runFrame(kStep);
}

// Records "enter:<other>", "exit:<other>" and "hit:<other>" in arrival order.
class ContactLog : public Behaviour {
 public:
  ENGINE_CLONEABLE(ContactLog)
  std::vector<std::string> events;
  std::vector<Collision> collisions;
  void onTriggerEnter(Collider& other) override {
    events.push_back("enter:" + other.gameObject().name());
  }
  void onTriggerExit(Collider& other) override {
    events.push_back("exit:" + other.gameObject().name());
  }
  void onCollisionEnter(const Collision& c) override {
    events.push_back("hit:" + c.gameObject->name());
    collisions.push_back(c);
  }
  int count(const std::string& e) const {
    int n = 0;
    for (const auto& x : events) n += x == e;
    return n;
  }
};

// A static box whose top face is at y = 0.
inline SceneObject& makeGround(World& world, float width = 40.0f) {
  SceneObject& g = world.createObject("Ground");
  g.transform().setPosition({0, -0.5f, 0});
  g.addComponent<BoxCollider>(glm::vec3(width, 1.0f, 10.0f));
  return g;
}

inline SceneObject& makeBox(World& world, const std::string& name, glm::vec3 position,
                            RigidBody::Settings settings = {}, glm::vec3 size = glm::vec3(1.0f)) {
  SceneObject& o = world.createObject(name);
  o.transform().setPosition(position);
  o.addComponent<BoxCollider>(size);
  o.addComponent<RigidBody>(settings);
  return o;
}

inline SceneObject& makeBall(World& world, const std::string& name, glm::vec3 position,
                             RigidBody::Settings settings = {}, float radius = 0.5f) {
  SceneObject& o = world.createObject(name);
  o.transform().setPosition(position);
  o.addComponent<SphereCollider>(radius);
  o.addComponent<RigidBody>(settings);
  return o;
}

inline RigidBody::Settings weightless(float mass = 1.0f) {
  RigidBody::Settings s;
  s.mass = mass;
  s.useGravity = false;
  s.angularDrag = 0.0f;
  s.maxAngularVelocity = 1000.0f;
  return s;
}

// A wheel's joint to the frame: a sprung slide along y within +-limit, free spin about the axle,
// everything else locked.
inline ConfigurableJoint::Settings suspensionJoint(float limit, float spring, float damper) {
  ConfigurableJoint::Settings s;
  s.xMotion = s.zMotion = JointMotion::Locked;
  s.yMotion = JointMotion::Limited;
  s.angularXMotion = s.angularYMotion = JointMotion::Locked;
  s.angularZMotion = JointMotion::Free;
  s.linearLimit = limit;
  s.linearLimitSpring = spring;
  s.linearLimitDamper = damper;
  return s;
}

}  // namespace physics_test
