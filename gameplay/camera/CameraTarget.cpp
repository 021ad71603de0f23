/*
 * Turns game events into framing changes of the follow camera. Trigger volumes, the crash and the
 * public framing calls end in startMove or startStunt, which launch the CameraMove or CameraStunt
 * routine; these step once a frame, writing this object's local position, the follower's distance
 * and height and the main camera's yaw. A finished stunt hands over to NormalCamera, while
 * bCrashCam cuts plain moves short. SetCameraPosition has to run at the start of a ride, since it
 * drops the cached follower and re-arms the volumes held in the class-wide firedVolumes.
 */
#include "camera/CameraTarget.h"

#include <string>
#include <vector>

#include "camera/SmoothFollow.h"
#include "engine/core/MathUtil.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "shared/ClassWideState.h"
#include "shared/Tags.h"
#include "sound/SoundControl.h"

namespace game {
namespace {

float smoothStep01(float t) {
  // Clamping first holds the ends: a t past 1 gives 1, and t = 0.25 gives 0.0625 * 2.5 = 0.15625.
  t = engine::clamp01(t);
  return t * t * (3.0f - 2.0f * t);
}

float lerp01(float a, float b, float t) {
  return engine::lerpUnclamped(a, b, engine::clamp01(t));
}

glm::vec3 lerp01(glm::vec3 a, glm::vec3 b, float t) {
  return a + (b - a) * engine::clamp01(t);
}

SoundControl* soundControl(const engine::World& world) {
  engine::SceneObject* o = world.findWithTag(Tags::sound);
  return o ? o->getComponent<SoundControl>() : nullptr;
}

// The constant exists for its initialiser, which registers the reset; without it the class-wide
// values would carry over.
[[maybe_unused]] const bool kResetRegistered = ClassWideState::registerReset([] {
  CameraTarget::bDisableGameBGM = false;
  CameraTarget::firedVolumes.clear();
});

void setTimeScaleOne(engine::World& world) {
  shared::CakeFactory::fDefaultTimeScale = 1.0f;
  world.time().setTimeScale(1.0f);
}

}  // namespace

SmoothFollow* CameraTarget::follower() {
  // Looked up again whenever the reference is empty, so a missing camera or follower is retried on
  // the next call and callers must check for null.
  if (!scriptSmoothFollow) {
    if (engine::Transform* cam = mainCamera())
      scriptSmoothFollow = cam->gameObject().getComponent<SmoothFollow>();
  }
  return scriptSmoothFollow.get();
}

engine::Transform* CameraTarget::mainCamera() const {
  engine::SceneObject* cam = world().findWithTag(Tags::mainCamera);
  return cam ? &cam->transform() : nullptr;
}

void CameraTarget::start() {
  SetCameraPosition();
}

void CameraTarget::SetCameraPosition() {
  // Emptied first, or follower() would return the cached one without looking for the current main
  // camera.
  scriptSmoothFollow = nullptr;
  follower();
  bSecondChange = false;
  setTimeScaleOne(world());
  for (const auto& v : firedVolumes)
    if (engine::SceneObject* o = v.get()) o->setActive(true);
  firedVolumes.clear();
}

void CameraTarget::update() {
  if (shared::MotorcycleController::crashed && !bCrashCam) {
    // The latch limits this to one start per bike and also makes running CameraMove routines end
    // after their next write.
    bCrashCam = true;
    startStunt({0.0f, 0.2f, 0.0f}, 5.0f, 4.0f, 5.0f, kMoveDuration);
  }
}

void CameraTarget::startMove(glm::vec3 p, float d, float h, float r) {
  startRoutine(CameraMove(p, d, h, r));
}

void CameraTarget::startStunt(glm::vec3 p, float d, float h, float r, float duration) {
  startRoutine(CameraStunt(p, d, h, r, duration));
}

void CameraTarget::NormalCamera() {
  startMove({0.0f, 0.0f, 0.0f}, 8.0f, 4.0f, 15.0f);
}

void CameraTarget::SetInitialCamera() {
  if (SmoothFollow* f = follower())
    if (engine::Transform* frame = transform().parent()) f->target = frame;
  startMove(transform().localPosition(), 7.0f, 2.3f, 30.0f);
}

void CameraTarget::SetReadyCamera() {
  if (SmoothFollow* f = follower())
    if (engine::Transform* frame = transform().parent()) f->target = frame;
  startMove(transform().localPosition(), 6.0f, 2.0f, 68.0f);
}

void CameraTarget::SetScrollCamera() {
  startMove(transform().localPosition(), 16.0f, 3.0f, 30.0f);
}

void CameraTarget::StuntCamera(int type) {
  if (type < 1 || type > 3) return;
  // Some framings start from a preset: the follower's height and distance set and, with turn,
  // the camera looking from yaw 290.
  struct Preset {
    bool used;
    float height, distance;
    bool turn;
  };
  // Where the stunt moves the camera to (as startStunt takes it), after its preset.
  struct Framing {
    Preset preset;
    glm::vec3 p;
    float d, h, r, t;
  };
  static const std::vector<Framing> kFramings[3] = {
      {
          {{}, {-1.0f, 1.6f, 0.0f}, 3.5f, 0.0f, 375.0f, 1.2f},
          {{}, {-1.0f, 0.5f, 0.0f}, 3.5f, 0.0f, -345.0f, 1.3f},
          {{true, 0.0f, 2.0f, true}, {0.0f, 0.5f, 0.0f}, 3.0f, -1.0f, 360.0f, 1.4f},
      },
      {
          {{}, {-1.1f, 0.0f, 0.0f}, 3.5f, 0.0f, 375.0f, 1.3f},
          {{}, {-1.1f, 0.0f, 0.0f}, 3.5f, 0.0f, -345.0f, 1.3f},
          {{true, 0.0f, 2.0f, true}, {0.0f, 0.0f, 0.0f}, 3.0f, -1.0f, 360.0f, 1.4f},
          {{true, 2.0f, 1.0f, false}, {-1.0f, 0.0f, 0.0f}, 0.0f, 0.0f, 15.0f, 1.3f},
      },
      {
          {{}, {-1.1f, 0.0f, 0.0f}, 3.5f, 0.0f, 375.0f, 1.4f},
          {{}, {-1.1f, 0.0f, 0.0f}, 3.5f, 0.0f, -345.0f, 1.4f},
          {{true, 0.0f, 2.0f, true}, {0.0f, 0.0f, 0.0f}, 3.0f, -1.0f, 360.0f, 1.4f},
          {{true, 2.0f, 1.0f, false}, {-1.0f, 0.0f, 0.0f}, 1.0f, 4.0f, 15.0f, 1.4f},
      },
  };
  const std::vector<Framing>& framings = kFramings[type - 1];
  const Framing& row =
      framings[static_cast<size_t>(world().random().range(0, static_cast<int>(framings.size())))];
  SmoothFollow* f = follower();
  engine::Transform* cam = mainCamera();
  // The preset goes in before startStunt because CameraStunt takes its starting values from the
  // follower and camera: distance then runs from 2 to 3, and yaw 290, being under that routine's
  // limit of 300, turns 70 degrees to 360.
  if (row.preset.used) {
    if (f) {
      f->height = row.preset.height;
      f->distance = row.preset.distance;
    }
    if (cam && row.preset.turn) {
      const glm::vec3 e = cam->eulerAngles();
      cam->setEulerAngles({e.x, 290.0f, e.z});
    }
  }
  startStunt(row.p, row.d, row.h, row.r, row.t);
}

engine::Routine CameraTarget::CameraMove(glm::vec3 p, float d, float h, float r) {
  float elapsed = 0.0f;
  float t = 0.0f;
  const glm::vec3 startPos = transform().localPosition();
  SmoothFollow* f0 = follower();
  // Without a follower or camera the goal doubles as the start, so interpolating from it gives the
  // goal throughout.
  const float startDistance = f0 ? f0->distance : d;
  const float startHeight = f0 ? f0->height : h;
  engine::Transform* cam0 = mainCamera();
  const float startYaw = cam0 ? cam0->eulerAngles().y : r;
  for (;;) {
    // Tested before stepping, so the frame that takes t past 1 still writes the goal, and the
    // clamped interpolation does not overshoot it.
    if (t >= 1.0f) co_return;
    elapsed += world().time().deltaTime();
    t = elapsed / kMoveDuration;
    transform().setLocalPosition(lerp01(startPos, p, t));
    // Distance and height arrive at half time, the yaw at the end.
    if (SmoothFollow* f = follower()) {
      f->distance = lerp01(startDistance, d, 2.0f * t);
      f->height = lerp01(startHeight, h, 2.0f * t);
    }
    if (engine::Transform* cam = mainCamera()) {
      const glm::vec3 e = cam->eulerAngles();
      cam->setEulerAngles({e.x, engine::lerpUnclamped(startYaw, r, smoothStep01(t)), e.z});
    }
    // Checked after the writes, so a move started after the crash still makes one step.
    if (bCrashCam) co_return;
    co_await engine::nextFrame();
  }
}

engine::Routine CameraTarget::CameraStunt(glm::vec3 p, float d, float h, float r, float duration) {
  float elapsed = 0.0f;
  float t = 0.0f;
  const glm::vec3 startPos = transform().localPosition();
  SmoothFollow* f0 = follower();
  const float startDistance = f0 ? f0->distance : d;
  const float startHeight = f0 ? f0->height : h;
  engine::Transform* cam0 = mainCamera();
  const float startYaw = cam0 ? cam0->eulerAngles().y : r;
  // From a yaw near a full turn, a goal near 0 is reached the short way.
  if (startYaw > 300.0f) r += 360.0f;
  const float length = duration > 0.0f ? duration : kMoveDuration;
  for (;;) {
    if (t >= 1.0f) {
      // After a crash this plain move ends after a single step, because bCrashCam is still set, so
      // the crash framing is left nearly as it was.
      NormalCamera();
      co_return;
    }
    elapsed += world().time().deltaTime();
    t = elapsed / length;
    transform().setLocalPosition(lerp01(startPos, p, t));
    if (SmoothFollow* f = follower()) {
      // Distance arrives at a third of the time and height at half: 0.4 s and 0.6 s in a stunt of
      // 1.2 s.
      f->distance = lerp01(startDistance, d, 3.0f * t);
      f->height = lerp01(startHeight, h, 2.0f * t);
    }
    if (engine::Transform* cam = mainCamera()) {
      const glm::vec3 e = cam->eulerAngles();
      // From yaw 350 the crash goal of 5 has become 365, so this turns 15 degrees forward instead
      // of 345 back.
      cam->setEulerAngles({e.x, engine::lerpUnclamped(startYaw, r, smoothStep01(t)), e.z});
    }
    co_await engine::nextFrame();
  }
}

void CameraTarget::onTriggerEnter(engine::Collider& other) {
  engine::SceneObject& volume = other.gameObject();
  // A volume met after the crash is left active and unrecorded, and neither the pair state nor the
  // music changes.
  if (!volume.compareTag(Tags::cameraChange) || shared::MotorcycleController::crashed) return;
  // Mid volumes reframe without touching bSecondChange, so one lying between the two of a pair
  // does not upset their order.
  if (volume.name().find("Mid") != std::string::npos) {
    startMove({0.0f, 0.0f, 0.0f}, 8.0f, 4.0f, 15.0f);
  } else if (!bSecondChange) {
    // First of a pair: a wide shot over what is coming, without the music.
    bDisableGameBGM = true;
    if (SoundControl* s = soundControl(world())) s->Stop_Music_Game();
    setTimeScaleOne(world());
    startMove({0.0f, 0.0f, 0.0f}, shared::CakeFactory::iCurrentLevel > 7 ? 24.0f : 8.0f, 4.0f,
              15.0f);
    bSecondChange = true;
  } else {
    setTimeScaleOne(world());
    startMove({0.0f, 0.0f, 0.0f}, 6.0f, 4.0f, 15.0f);
    bSecondChange = false;
    bDisableGameBGM = false;
    if (SoundControl* s = soundControl(world())) s->Play_Music_Game();
  }
  // Each volume fires once per bike.
  volume.setActive(false);
  firedVolumes.emplace_back(&volume);
}

}  // namespace game
