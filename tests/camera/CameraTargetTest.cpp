#include <gtest/gtest.h>

#include "CameraScene.h"
#include "camera/CameraFollow2D.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"

namespace camera_test {
namespace {

// The moves write yaw each frame; with no follow target the follower leaves the camera alone,
// so what is read back is what the move wrote.
class CameraMoves : public CameraScene {
 protected:
  void SetUp() override {
    CameraScene::SetUp();
    follow->target = nullptr;
    follow->distance = 7.0f;
    follow->height = 2.3f;
    setYaw(0.0f);
  }
};

TEST_F(CameraMoves, PlainMoveReachesDistanceAndHeightAtHalfTimeAndYawAtTheEnd) {
  inFrame([&] { target->NormalCamera(); });  // first step: 1/40 s
  frames(14);                                // 0.375 s
  EXPECT_LT(follow->distance, 8.0f);
  EXPECT_LT(follow->height, 4.0f);
  frames(1);  // 0.4 s
  EXPECT_NEAR(follow->distance, 8.0f, 1e-4f);
  EXPECT_NEAR(follow->height, 4.0f, 1e-4f);
  EXPECT_NEAR(yaw(), 7.5f, 1e-3f);  // smooth-step at half time is half way
  frames(15);                       // 0.775 s
  EXPECT_LT(yaw(), 15.0f);
  frames(1);  // 0.8 s
  EXPECT_NEAR(yaw(), 15.0f, 1e-3f);
  frames(10);
  EXPECT_NEAR(yaw(), 15.0f, 1e-3f);
  EXPECT_NEAR(follow->distance, 8.0f, 1e-4f);
}

TEST_F(CameraMoves, StuntMoveReachesItsDistanceAtAThirdAndEndsInTheNormalFraming) {
  inFrame([&] {
    target->startRoutine(target->CameraStunt({-1, 1.6f, 0}, 3.5f, 0.0f, 40.0f, 1.2f));
  });
  frames(14);  // 0.375 s
  EXPECT_GT(follow->distance, 3.5f);
  frames(1);  // 0.4 s: a third of 1.2 s
  EXPECT_NEAR(follow->distance, 3.5f, 1e-4f);
  EXPECT_NEAR(target->transform().localPosition().x, -1.0f / 3.0f, 1e-4f);
  frames(32);  // 1.2 s
  EXPECT_NEAR(yaw(), 40.0f, 1e-3f);
  // Then NormalCamera takes over and settles at distance 8, height 4, yaw 15.
  frames(40);
  EXPECT_NEAR(follow->distance, 8.0f, 1e-4f);
  EXPECT_NEAR(follow->height, 4.0f, 1e-4f);
  EXPECT_NEAR(yaw(), 15.0f, 1e-3f);
  EXPECT_NEAR(glm::length(target->transform().localPosition()), 0.0f, 1e-5f);
}

TEST_F(CameraMoves, StuntFromNearAFullTurnToASmallYawTurnsTheShortWay) {
  setYaw(350.0f);
  inFrame([&] { target->startRoutine(target->CameraStunt({0, 0, 0}, 5, 4, 5, 0.8f)); });
  frames(15);  // half way: 350 -> 365 passes 357.5, never 180
  EXPECT_NEAR(yaw(), 357.5f, 1e-2f);
  frames(16);
  EXPECT_NEAR(yaw(), 5.0f, 1e-2f);  // 365 read back as 5
}

TEST_F(CameraMoves, CrashStopsThePlainMoveAndFramesTheRiderThenOneStepTowardsNormal) {
  inFrame([&] { target->NormalCamera(); });
  frames(3);
  MotorcycleController::crashed = true;
  frames(1);
  EXPECT_TRUE(target->bCrashCam);
  frames(31);  // the crash framing's 0.8 s
  EXPECT_NEAR(follow->distance, 5.0f, 1e-4f);
  EXPECT_NEAR(follow->height, 4.0f, 1e-4f);
  EXPECT_NEAR(target->transform().localPosition().y, 0.2f, 1e-4f);
  frames(2);  // the stunt ends; the NormalCamera after it makes one step and stops
  const float oneStep = 5.0f + 3.0f * 2.0f * kFrame / 0.8f;
  EXPECT_NEAR(follow->distance, oneStep, 1e-3f);
  frames(40);
  EXPECT_NEAR(follow->distance, oneStep, 1e-3f);
  EXPECT_EQ(world.routineCount(), 0u);
}

class CameraVolumes : public CameraScene {
 protected:
  void enter(SceneObject& v) {
    Collider& c = v.getComponent<BoxCollider>() ? *v.getComponent<BoxCollider>()
                                                : v.addComponent<BoxCollider>();
    c.setTrigger(true);
    inFrame([&] { target->onTriggerEnter(c); });
    frames(20);  // past the distance's half time
  }
};

TEST_F(CameraVolumes, FirstVolumeZoomsOutByLevelAndStopsTheMusicTheSecondComesCloseAgain) {
  struct Case {
    int level;
    float wide;
  };
  for (Case c : {Case{0, 8.0f}, Case{7, 8.0f}, Case{8, 24.0f}, Case{19, 24.0f}}) {
    SCOPED_TRACE(c.level);
    CakeFactory::iCurrentLevel = c.level;
    sound->Play_Music_Game();
    world.time().setTimeScale(0.5f);
    SceneObject& first = volume("CameraChange");
    enter(first);
    EXPECT_NEAR(follow->distance, c.wide, 1e-4f);
    EXPECT_TRUE(CameraTarget::bDisableGameBGM);
    EXPECT_FALSE(sound->gameBGM->isPlaying());
    EXPECT_TRUE(target->bSecondChange);
    EXPECT_FALSE(first.activeSelf());
    EXPECT_EQ(world.time().timeScale(), 1.0f);

    SceneObject& second = volume("CameraChange");
    enter(second);
    EXPECT_NEAR(follow->distance, 6.0f, 1e-4f);
    EXPECT_FALSE(CameraTarget::bDisableGameBGM);
    EXPECT_TRUE(sound->gameBGM->isPlaying());
    EXPECT_FALSE(target->bSecondChange);
    EXPECT_FALSE(second.activeSelf());
  }
}

TEST_F(CameraVolumes, MidVolumeFramesNormallyWithoutTouchingThePairOrTheMusic) {
  sound->Play_Music_Game();
  follow->distance = 3.0f;
  for (const char* name : {"MidZone", "CameraMid", "ZoneMidA"}) {
    SCOPED_TRACE(name);
    SceneObject& mid = volume(name);
    enter(mid);
    EXPECT_NEAR(follow->distance, 8.0f, 1e-4f);
    EXPECT_FALSE(target->bSecondChange);
    EXPECT_FALSE(CameraTarget::bDisableGameBGM);
    EXPECT_TRUE(sound->gameBGM->isPlaying());
    EXPECT_FALSE(mid.activeSelf());
  }
}

TEST_F(CameraVolumes, AfterTheCrashVolumesAreIgnoredAndStayActive) {
  MotorcycleController::crashed = true;
  frames(40);  // the crash framing runs and ends
  const float d = follow->distance;
  SceneObject& v = volume("CameraChange");
  enter(v);
  EXPECT_TRUE(v.activeSelf());
  EXPECT_FALSE(target->bSecondChange);
  EXPECT_FALSE(CameraTarget::bDisableGameBGM);
  EXPECT_EQ(follow->distance, d);
}

TEST_F(CameraVolumes, TheNextBikeFindsTheVolumesArmedAgain) {
  SceneObject& holder = world.createObject("Group13(Clone)");
  SceneObject& first = world.createObject("CameraChange", &holder);
  first.setTag(std::string(Tags::cameraChange));
  enter(first);
  EXPECT_FALSE(first.activeSelf());
  // The level is ridden again: a fresh bike, whose target starts in the next frame.
  world.destroy(*bike);
  SceneObject& fresh = world.createObject("TheBike(Clone)");
  SceneObject& body = world.createObject("Body", &fresh);
  auto& freshTarget = world.createObject("CameraTarget", &body).addComponent<CameraTarget>();
  frames(2);
  EXPECT_TRUE(first.activeSelf());
  EXPECT_FALSE(freshTarget.bSecondChange);
  // A volume freed in the meantime is simply forgotten.
  SceneObject& gone = volume("CameraChange");
  Collider& c = gone.addComponent<BoxCollider>();
  c.setTrigger(true);
  inFrame([&] { freshTarget.onTriggerEnter(c); });
  world.destroy(gone);
  frames(1);
  world.createObject("Body2").addComponent<CameraTarget>();
  frames(2);
  EXPECT_TRUE(CameraTarget::firedVolumes.empty());
}

TEST_F(CameraVolumes, OtherTagsAreIgnored) {
  SceneObject& v = world.createObject("CameraChange");
  v.setTag("camerachange");
  enter(v);
  EXPECT_TRUE(v.activeSelf());
  EXPECT_FALSE(target->bSecondChange);
}

TEST_F(CameraScene, FollowerSettlesBehindAndAboveItsTargetAndStaysPutWithout) {
  follow->distance = 7.0f;
  follow->height = 2.3f;
  Transform& t = target->transform();
  t.gameObject().transform().setPosition({10, 1, 0});
  frames(400);
  EXPECT_NEAR(cam->position().x, 10.0f, 1e-3f);
  EXPECT_NEAR(cam->position().z, -7.0f, 1e-3f);
  EXPECT_NEAR(cam->position().y, 3.3f, 1e-3f);
  // Looking at the target.
  const glm::vec3 toTarget = glm::normalize(t.position() - cam->position());
  EXPECT_NEAR(glm::dot(cam->forward(), toTarget), 1.0f, 1e-4f);

  // The bike is replaced: a target that is gone leaves the camera where it is.
  world.destroy(*bike);
  frames(2);
  const glm::vec3 before = cam->position();
  frames(10);
  EXPECT_EQ(cam->position(), before);
}

}  // namespace
}  // namespace camera_test

namespace camera_test {
namespace {

TEST_F(CameraMoves, EveryStuntKindEndsInTheNormalFramingAndOtherKindsDoNothing) {
  for (int type : {1, 2, 3}) {
    SCOPED_TRACE(type);
    for (int round = 0; round < 6; ++round) {  // several draws of each kind
      setYaw(0.0f);
      inFrame([&] { target->StuntCamera(type); });
      EXPECT_GT(world.routineCount(), 0u);
      frames(200);  // the longest stunt (1.4 s) and the NormalCamera after it
      EXPECT_NEAR(follow->distance, 8.0f, 1e-3f);
      EXPECT_NEAR(follow->height, 4.0f, 1e-3f);
      EXPECT_NEAR(yaw(), 15.0f, 1e-2f);
      EXPECT_NEAR(glm::length(target->transform().localPosition()), 0.0f, 1e-4f);
    }
  }
  for (int type : {0, 4, -1}) {
    follow->distance = 2.0f;
    inFrame([&] { target->StuntCamera(type); });
    frames(60);
    EXPECT_EQ(follow->distance, 2.0f) << type;
  }
}

TEST_F(CameraScene, Follow2DCopiesXAndYAndKeepsItsOwnDepth) {
  SceneObject& flat = world.createObject("FlatCamera");
  flat.transform().setPosition({0, 0, -12});
  auto& f2d = flat.addComponent<CameraFollow2D>();
  f2d.target = &target->transform();
  target->transform().setPosition({31, 4, 2});
  frames(2);
  EXPECT_EQ(flat.transform().position(), glm::vec3(31, 4, -12));
  world.destroy(*bike);  // the target is gone: the camera stays
  frames(3);
  EXPECT_EQ(flat.transform().position(), glm::vec3(31, 4, -12));
}

}  // namespace
}  // namespace camera_test

namespace camera_test {
namespace {

// Through the physics step, as on a course: the bike's camera target carries a small trigger
// sphere and rides with the bike's body through a volume standing across the track.
TEST_F(CameraScene, TheBikesTargetFeelsAVolumeItRidesThrough) {
  SceneObject& body = *world.find("TheBike(Clone)/Body");
  RigidBody::Settings s;
  s.isKinematic = true;
  s.useGravity = false;
  body.addComponent<RigidBody>(s);
  body.addComponent<BoxCollider>(glm::vec3(1.2f, 0.4f, 0.3f));
  target->gameObject().addComponent<SphereCollider>(0.25f).setTrigger(true);
  SceneObject& v = volume("CameraChange");
  v.transform().setPosition({5, 0, 0});
  v.addComponent<BoxCollider>(glm::vec3(1, 10, 4)).setTrigger(true);
  frames(2);
  for (int i = 0; i < 60 && v.activeSelf(); ++i) {
    body.transform().setPosition({0.2f * static_cast<float>(i), 0, 0});
    frames(1);
  }
  EXPECT_FALSE(v.activeSelf());
  EXPECT_TRUE(target->bSecondChange);
  EXPECT_TRUE(CameraTarget::bDisableGameBGM);
}

}  // namespace
}  // namespace camera_test
