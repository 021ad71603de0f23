#pragma once
// A headless world for the camera tests: the main camera (tag "MainCamera") with its follower,
// the sound object with the game music, and a stand-in live bike "TheBike(Clone)" whose
// "Body/CameraTarget" carries CameraTarget. Frames are 1/40 s, so 0.4 s is 16 frames and 0.8 s
// is 32. Work is started from inside a frame, as the game does it, through a one-shot hook.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "bike/MotorcycleController.h"
#include "camera/CameraTarget.h"
#include "camera/SmoothFollow.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "game/CakeFactory.h"
#include "shared/ClassWideState.h"
#include "shared/Tags.h"
#include "sound/SoundControl.h"

namespace camera_test {

using namespace engine;
using namespace game;

// Runs queued work in its update, once each, inside the frame.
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

class CameraScene : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 40.0f;

  void SetUp() override {
    ClassWideState::resetToStartValues();
    world.beginBuild();
    SceneObject& camObject = world.createObject("Main Camera");
    camObject.setTag(std::string(Tags::mainCamera));
    cam = &camObject.transform();
    follow = &camObject.addComponent<SmoothFollow>();

    SceneObject& soundObject = world.createObject("Sound");
    soundObject.setTag(std::string(Tags::sound));
    sound = &soundObject.addComponent<SoundControl>();
    SceneObject& bgm = world.createObject("BGM", &soundObject);
    sound->gameBGM = &bgm.addComponent<AudioSource>(
        std::make_shared<AudioClip>("BGM", std::vector<float>(AudioClip::kSampleRate, 0.0f)));
    sound->gameBGM->setLoop(true);

    bike = &world.createObject("TheBike(Clone)");
    SceneObject& body = world.createObject("Body", bike);
    SceneObject& targetObject = world.createObject("CameraTarget", &body);
    target = &targetObject.addComponent<CameraTarget>();
    follow->target = &targetObject.transform();

    hook = &world.createObject("Hook").addComponent<FrameHook>();
    world.endBuild();
    frames(1);  // every behaviour starts
  }
  void TearDown() override { ClassWideState::resetToStartValues(); }

  void frames(int n) {
    for (int i = 0; i < n; ++i) world.runFrame(kFrame);
  }
  // Runs work inside the next frame's update.
  void inFrame(std::function<void()> work) {
    hook->queued.push_back(std::move(work));
    frames(1);
  }
  float yaw() const { return cam->eulerAngles().y; }
  void setYaw(float y) { cam->setEulerAngles({0.0f, y, 0.0f}); }

  SceneObject& volume(const std::string& name) {
    SceneObject& v = world.createObject(name);
    v.setTag(std::string(Tags::cameraChange));
    return v;
  }

  World world;
  Transform* cam = nullptr;
  SmoothFollow* follow = nullptr;
  SoundControl* sound = nullptr;
  SceneObject* bike = nullptr;
  CameraTarget* target = nullptr;
  FrameHook* hook = nullptr;
};

}  // namespace camera_test
