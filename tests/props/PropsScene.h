#pragma once
// A headless world for the level objects: frames of 1/50 s (the physics step), a one-shot hook
// that runs work inside a frame's update, and a stand-in barrel built the way the barrel
// template is: fragments, the flash, the intact model, a solid box, a trigger and a sound.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "bike/MotorcycleController.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "shared/ClassWideState.h"
#include "shared/DebugKeys.h"
#include "props/BarrelBlast.h"

namespace props_test {

using namespace engine;
using namespace game;

class FrameHook : public Behaviour {
 public:
  ENGINE_CLONEABLE(FrameHook)
  std::vector<std::function<void()>> queued;
  void update() override {
    auto work = std::move(queued);
    queued.clear();
    for (auto& w : work) w();
  }
};

class PropsScene : public ::testing::Test {
 protected:
  static constexpr float kFrame = 0.02f;

  void SetUp() override {
    ClassWideState::resetToStartValues();
    DebugKeys::enabled = true;
    hook = &world.createObject("Hook").addComponent<FrameHook>();
  }
  void TearDown() override {
    DebugKeys::enabled = DebugKeys::kDefault;
    ClassWideState::resetToStartValues();
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) world.runFrame(kFrame);
  }
  void inFrame(std::function<void()> work) {
    hook->queued.push_back(std::move(work));
    frames(1);
  }

  SceneObject& barrel(const std::string& name, glm::vec3 at, bool finish = false,
                      SceneObject* parent = nullptr, int fragments = 3) {
    SceneObject& b = world.createObject(name, parent);
    b.transform().setPosition(at);
    b.addComponent<BoxCollider>(glm::vec3(1.0f, 1.2f, 1.0f));
    b.addComponent<BoxCollider>(glm::vec3(1.2f, 1.4f, 1.2f)).setTrigger(true);
    b.addComponent<AudioSource>(
        std::make_shared<AudioClip>("boom", std::vector<float>(AudioClip::kSampleRate / 2, 0.0f)));
    for (int i = 0; i < fragments; ++i) {
      SceneObject& f = world.createObject("Fragment", &b);
      f.transform().setLocalPosition({0.0f, 0.6f, 0.0f});
      // Every fragment rests at one local position and carries its place in the drum as the
      // offset of its collider and centre of mass, as the barrel template does.
      const float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(fragments);
      const glm::vec3 offset(0.35f * std::cos(a), 0.0f, 0.35f * std::sin(a));
      RigidBody::Settings s;
      s.isKinematic = true;
      s.mass = 3.0f;
      f.addComponent<RigidBody>(s).setCenterOfMass(offset);
      f.addComponent<BoxCollider>(glm::vec3(0.3f), offset);
    }
    SceneObject& flash = world.createObject("Explosion", &b);
    ParticleSettings fx;
    fx.looping = false;
    fx.playOnEnable = false;
    fx.rate = 0;
    fx.bursts = {{0.0f, 10}};
    flash.addComponent<ParticleSystem>(fx);
    world.createObject("Solo", &b);
    b.addComponent<BarrelBlast>().finishBarrel = finish;
    return b;
  }

  // A stand-in for the live bike's body, found by BarrelBlast at "TheBike(Clone)/Body".
  RigidBody& liveBike(glm::vec3 at) {
    SceneObject& bike = world.createObject("TheBike(Clone)");
    SceneObject& body = world.createObject("Body", &bike);
    body.transform().setPosition(at);
    RigidBody::Settings s;
    s.useGravity = false;
    auto& rb = body.addComponent<RigidBody>(s);
    body.addComponent<BoxCollider>(glm::vec3(1.0f));
    return rb;
  }

  // A collider to touch things with.
  Collider& toucher(const std::string& name, const std::string& tag = "Untagged", int layer = 0) {
    SceneObject& o = world.createObject(name);
    o.transform().setPosition({0, -50, 0});
    o.setTag(tag);
    o.setLayer(layer);
    return o.addComponent<BoxCollider>(glm::vec3(0.2f));
  }

  World world;
  FrameHook* hook = nullptr;
};

}  // namespace props_test
