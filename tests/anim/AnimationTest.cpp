/*
 * Checks clips on their own, by adding keys and then sampling a track or wrapping a time, and
 * clips played on a rider with two bones. For the rider, a fixture builds the bones and two clips,
 * a test starts a clip by name on the Animation component, and stepping the world in fixed frames
 * moves the bones. Clips reach bones through paths below the object with the component, such as
 * Hips/Spine, so object names and paths must agree. Results are read from local transforms, so a
 * parent's motion does not enter the expected numbers.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/core/MathUtil.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace {

using namespace engine;

constexpr float kFrame = 0.025f;  // divides every duration the tests wait for

TEST(AnimationClipTest, InterpolatesBetweenKeysAndClampsOutside) {
  AnimationClip clip("Lean");
  clip.addPositionKey("Hips", 0.0f, {0, 0, 0});
  clip.addPositionKey("Hips", 1.0f, {2, 4, 0});
  clip.addEulerKey("Hips/Spine", 0.0f, {0, 0, 0});
  clip.addEulerKey("Hips/Spine", 0.5f, {0, 0, 90});
  const BoneTrack* hips = clip.track("Hips");
  ASSERT_TRUE(hips);
  EXPECT_FLOAT_EQ(clip.length(), 1.0f);
  // A quarter of the way from (0, 0, 0) to (2, 4, 0), blended linearly. Before the first key and
  // after the last one the nearest key counts; nothing is extrapolated.
  EXPECT_EQ(*hips->samplePosition(0.25f), glm::vec3(0.5f, 1.0f, 0));
  EXPECT_EQ(*hips->samplePosition(-1.0f), glm::vec3(0.0f));
  EXPECT_EQ(*hips->samplePosition(5.0f), glm::vec3(2, 4, 0));
  EXPECT_FALSE(hips->sampleRotation(0.3f));  // no rotation keys: leave the bone's rotation
  const glm::quat half = *clip.track("Hips/Spine")->sampleRotation(0.25f);
  EXPECT_NEAR(eulerFromQuat(half).z, 45.0f, 1e-3f);
  // Keys added out of order are kept sorted; a key at an existing time replaces it.
  clip.addPositionKey("Hips", 0.5f, {9, 9, 9});
  clip.addPositionKey("Hips", 0.5f, {1, 1, 1});
  EXPECT_EQ(clip.track("Hips")->positions.size(), 3u);
  EXPECT_EQ(*clip.track("Hips")->samplePosition(0.5f), glm::vec3(1.0f));
}

TEST(AnimationClipTest, WrapModesMapPlayingTimeIntoTheClip) {
  struct Case {
    WrapMode wrap;
    float t, expected;
  };
  // The clip is 2 s long. Loop takes the remainder, so an exact multiple such as 4 gives the
  // start, not the end. PingPong repeats every 4 s: 2.5 is 0.5 s into the way back, 2 - 0.5 = 1.5,
  // and 4.5 is 0.5 s into the next way out. Once and ClampForever both hold at 2.
  const Case cases[] = {
      {WrapMode::Once, 0.5f, 0.5f},         {WrapMode::Once, 3.0f, 2.0f},
      {WrapMode::Loop, 2.5f, 0.5f},         {WrapMode::Loop, 4.0f, 0.0f},
      {WrapMode::PingPong, 2.5f, 1.5f},     {WrapMode::PingPong, 4.5f, 0.5f},
      {WrapMode::ClampForever, 9.0f, 2.0f},
  };
  for (const Case& c : cases) {
    AnimationClip clip("C", c.wrap);
    clip.addPositionKey("", 2.0f, glm::vec3(1.0f));
    EXPECT_FLOAT_EQ(clip.wrapTime(c.t), c.expected) << static_cast<int>(c.wrap) << " at " << c.t;
  }
}

// A rider with two bones and the game's lean clips.
class RiderAnimationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    rider = &world.createObject("Rider");
    hips = &world.createObject("Hips", rider);
    spine = &world.createObject("Spine", hips);
    auto idle = std::make_shared<AnimationClip>("Idle", WrapMode::Loop);
    idle->addPositionKey("Hips", 0, {0, 1, 0});
    idle->addPositionKey("Hips", 1, {0, 1.2f, 0});
    idle->addPositionKey("Hips", 2, {0, 1, 0});
    auto lean = std::make_shared<AnimationClip>("LeanBack_In", WrapMode::Once);
    lean->addEulerKey("Hips/Spine", 0, {0, 0, 0});
    lean->addEulerKey("Hips/Spine", 0.5f, {0, 0, 30});
    lean->addPositionKey("Hips", 0, {0, 1, 0});
    lean->addPositionKey("Hips", 0.5f, {-0.2f, 1, 0});
    anim = &rider->addComponent<Animation>();
    anim->addClip(idle);
    anim->addClip(lean);
  }
  // Rounds to the nearest whole frame, since the float division may land just below a whole number
  // and a plain cast would then drop a frame. 0.5 s runs 20 frames; 0.16 s is 6.4 frames and runs
  // 6.
  void run(float seconds) {
    const int n = static_cast<int>(seconds / kFrame + 0.5f);
    for (int i = 0; i < n; ++i) world.runFrame(kFrame);
  }
  float spineAngle() const { return eulerFromQuat(spine->transform().localRotation()).z; }

  // Google Test builds a new fixture for each test, so no pose or speed carries over from one to
  // the next.
  World world;
  SceneObject* rider = nullptr;
  SceneObject* hips = nullptr;
  SceneObject* spine = nullptr;
  Animation* anim = nullptr;
};

TEST_F(RiderAnimationTest, PlayReplacesTheClipAndAOnceClipStopsOnItsLastPose) {
  ASSERT_TRUE(anim->play("Idle"));
  run(0.5f);
  EXPECT_TRUE(anim->isPlaying("Idle"));
  EXPECT_NEAR(hips->transform().localPosition().y, 1.1f, 1e-4f);
  ASSERT_TRUE(anim->play("LeanBack_In"));
  EXPECT_FALSE(anim->isPlaying("Idle"));
  EXPECT_TRUE(anim->isPlaying("LeanBack_In"));
  run(0.25f);
  EXPECT_NEAR(spineAngle(), 15.0f, 0.01f);
  // 0.75 s in all is past the clip's 0.5 s. The last key must be applied when the clip stops, or
  // the spine would rest short of 30 degrees.
  run(0.5f);
  EXPECT_FALSE(anim->isPlaying());
  EXPECT_EQ(anim->playingClip(), "");
  EXPECT_NEAR(spineAngle(), 30.0f, 0.01f);
  EXPECT_NEAR(hips->transform().localPosition().x, -0.2f, 1e-5f);
}

TEST_F(RiderAnimationTest, EachClipKeepsItsOwnSpeed) {
  anim->setSpeed("LeanBack_In", 2.0f);
  EXPECT_FLOAT_EQ(anim->speed("LeanBack_In"), 2.0f);
  EXPECT_FLOAT_EQ(anim->speed("Idle"), 1.0f);
  anim->play("LeanBack_In");
  run(0.1f);
  EXPECT_NEAR(spineAngle(), 12.0f, 0.01f);  // 0.2 s into the clip
  // 6 more frames make 10, or 0.25 s; at double speed that is the clip's whole 0.5 s.
  run(0.16f);
  EXPECT_FALSE(anim->isPlaying());  // done in 0.25 s instead of 0.5
}

TEST_F(RiderAnimationTest, StopHoldsThePoseAndUnknownClipsAreRefused) {
  anim->play("LeanBack_In");
  run(0.25f);
  anim->stop();
  EXPECT_FALSE(anim->isPlaying());
  run(0.5f);
  EXPECT_NEAR(spineAngle(), 15.0f, 0.01f);
  EXPECT_FALSE(anim->play("Wheelie"));
  EXPECT_FALSE(anim->isPlaying());
}

TEST_F(RiderAnimationTest, FreezesWhileTheGameIsPaused) {
  anim->play("LeanBack_In");
  run(0.1f);
  const float before = spineAngle();
  // Frames still run at time scale 0 but carry no scaled time, so the clip stands at 0.1 s and
  // still counts as playing. Afterwards it needs 0.4 s to finish, which the last 0.5 s covers.
  world.time().setTimeScale(0);
  run(1.0f);
  EXPECT_FLOAT_EQ(spineAngle(), before);
  EXPECT_TRUE(anim->isPlaying("LeanBack_In"));
  world.time().setTimeScale(1);
  run(0.5f);
  EXPECT_FALSE(anim->isPlaying());
}

TEST_F(RiderAnimationTest, CrossFadeBlendsFromTheCurrentPose) {
  spine->transform().setLocalEulerAngles({0, 0, 90});
  anim->crossFade("LeanBack_In", 0.5f);
  run(0.25f);
  // Halfway through the fade: half of the held 90 and half of the clip's 15.
  EXPECT_NEAR(spineAngle(), 52.5f, 0.5f);
  run(0.25f);
  EXPECT_NEAR(spineAngle(), 30.0f, 0.01f);
}

TEST_F(RiderAnimationTest, CopiesShareClipsAndSpeedsButStartIdle) {
  anim->setSpeed("LeanBack_In", 1.3f);
  anim->play("LeanBack_In");
  SceneObject& copy = world.instantiate(*rider);
  Animation* other = copy.getComponent<Animation>();
  ASSERT_TRUE(other);
  EXPECT_FALSE(other->isPlaying());
  EXPECT_FLOAT_EQ(other->speed("LeanBack_In"), 1.3f);
  ASSERT_TRUE(other->play("LeanBack_In"));
  // At speed 1.3 this is 0.65 s of clip time, past the clip's end, so the copy stands at the full
  // 30 degrees.
  run(0.5f);
  // The copy moves its own bones, not the original's.
  SceneObject* copySpine = copy.find("Hips/Spine");
  ASSERT_TRUE(copySpine);
  EXPECT_NEAR(eulerFromQuat(copySpine->transform().localRotation()).z, 30.0f, 0.01f);
}

TEST_F(RiderAnimationTest, MissingBonesAreSkippedAndDisabledAnimationsDoNotRun) {
  auto clip = std::make_shared<AnimationClip>("Wave");
  clip->addPositionKey("Hips/NoSuchArm", 0, glm::vec3(5.0f));
  clip->addPositionKey("Hips", 0, {0, 3, 0});
  clip->addPositionKey("Hips", 1, {0, 3, 0});
  anim->addClip(clip);
  anim->play("Wave");
  run(0.1f);
  EXPECT_FLOAT_EQ(hips->transform().localPosition().y, 3.0f);
  anim->play("Idle");
  // Disabled before Idle has run a frame: had it run, the hips would have dropped from 3 to
  // between 1 and 1.2.
  anim->setEnabled(false);
  run(0.5f);
  EXPECT_FLOAT_EQ(hips->transform().localPosition().y, 3.0f);
  EXPECT_EQ(world.system<AnimationSystem>().count(), 0u);
}

TEST_F(RiderAnimationTest, BonesAddedToAPlayingClipJoinIt) {
  // Building a clip in code while it already plays (a pose tuned at run time).
  auto wave = std::make_shared<AnimationClip>("Wave", WrapMode::Loop);
  wave->addPositionKey("Hips", 0, {0, 2, 0});
  wave->addPositionKey("Hips", 1, {0, 2, 0});
  anim->addClip(wave);
  anim->play("Wave");
  run(0.1f);
  // These tracks did not exist when play() was called, so the player has to notice what is added
  // to the shared clip later. Each bone is created before its key, and its z equals its number.
  for (int i = 0; i < 8; ++i) {
    const std::string name = "Bone" + std::to_string(i);
    world.createObject(name, hips);
    wave->addPositionKey("Hips/" + name, 0, {0, 0, static_cast<float>(i)});
  }
  run(0.1f);
  EXPECT_FLOAT_EQ(hips->transform().localPosition().y, 2.0f);
  EXPECT_FLOAT_EQ(rider->find("Hips/Bone7")->transform().localPosition().z, 7.0f);
}

TEST_F(RiderAnimationTest, PlayOnEnableStartsTheNamedClip) {
  SceneObject& garage = world.createObject("GarageRider");
  // Inactive before the component is added, so nothing is enabled until the clip and playOnEnable
  // are set. Activation then starts the clip at once, without a frame in between.
  garage.setActive(false);
  Animation& a = garage.addComponent<Animation>();
  auto stand = std::make_shared<AnimationClip>("StandIdle", WrapMode::Loop);
  stand->addPositionKey("", 0, {0, 0, 0});
  stand->addPositionKey("", 1, {0, 1, 0});
  a.addClip(stand);
  a.playOnEnable = "StandIdle";
  EXPECT_FALSE(a.isPlaying());
  garage.setActive(true);
  EXPECT_TRUE(a.isPlaying("StandIdle"));
}

}  // namespace
