/*
 * Runs the wipe as a coroutine that moves both doors by a fixed step each frame. Overlapping runs
 * share the doors, the stop flag, the generation number and the count of doors in use, so after
 * its waits a run checks whether it has been overtaken before going on. The left door's position
 * decides when closing and opening end; the right one only mirrors it.
 */
#include "menus/DoorWipe.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/CloneMap.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "sound/SoundControl.h"

namespace game {

namespace {

constexpr glm::vec3 kDoorLOpen{-DoorWipe::transDoorLimit, 0.0f, DoorWipe::kDoorZ};
constexpr glm::vec3 kDoorROpen{DoorWipe::transDoorLimit, 0.0f, DoorWipe::kDoorZ};
constexpr glm::vec3 kDoorStep{DoorWipe::transDoorSpeed, 0.0f, 0.0f};

void setActive(engine::SceneObject* o, bool active) {
  if (o) o->setActive(active);
}

}  // namespace

engine::Routine DoorWipe::run(std::function<void()> whileShut, std::function<void()> onOpened) {
  const int generation = ++wipeGeneration_;
  // The flag stays up for two frame ends, so that an older wipe in motion resumes, sees it and
  // puts the doors away. A run overtaken during these waits leaves without clearing it, since the
  // newer run still needs it raised.
  breakTransDoor = true;
  co_await engine::endOfFrame();
  if (generation != wipeGeneration_) co_return;
  co_await engine::endOfFrame();
  if (generation != wipeGeneration_) co_return;
  breakTransDoor = false;
  ++doorsInUse_;
  // Lowers the count on every way out, including when the routine is destroyed while suspended. It
  // refers to this object's counter, so the DoorWipe must outlive the routine.
  struct Release {
    int& count;
    ~Release() { --count; }
  } release{doorsInUse_};
  setActive(transDoorL, true);
  setActive(transDoorR, true);
  placeDoorsOpen();
  // Thirteen steps of 50 bring the left door from -650 to 0. Without a left door the loop is
  // skipped, but whileShut still runs.
  bool soundPlayed = false;

  // Closing.
  while (transDoorL && transDoorL->transform().localPosition().x < 0.0f) {
    transDoorL->transform().setLocalPosition(transDoorL->transform().localPosition() + kDoorStep);
    if (transDoorR)
      transDoorR->transform().setLocalPosition(transDoorR->transform().localPosition() - kDoorStep);
    co_await engine::nextFrame();
    if (breakTransDoor) {
      placeDoorsOpen();
      setActive(transDoorL, false);
      setActive(transDoorR, false);
      co_return;
    }
    if (generation != wipeGeneration_) co_return;
    // x does not pass 0 while closing, so this position test holds from the first step; the sound
    // starts at the first step that finds it not already playing, and once per wipe.
    if (transDoorL->transform().localPosition().x <= 100.0f && tranSound &&
        !tranSound->isPlaying() && !soundPlayed) {
      tranSound->setVolume(SoundControl::fSoundLevel * 0.5f);
      tranSound->play();
      soundPlayed = true;
    }
  }

  // Switch, then hold for ten frames.
  if (whileShut) whileShut();
  // One wait here and nine in the loop make ten: float rounding leaves the timer just below zero
  // after the tenth subtraction.
  float timer = 1.0f;
  timer -= 0.1f;
  co_await engine::nextFrame();
  while (timer >= 0.0f) {
    timer -= 0.1f;
    co_await engine::nextFrame();
  }
  if (generation != wipeGeneration_) co_return;

  // Opening.
  while (true) {
    // Reached after thirteen opening steps, or at once when there is no left door, so onOpened
    // runs in both cases.
    if (!transDoorL || !(transDoorL->transform().localPosition().x > -transDoorLimit)) {
      placeDoorsOpen();
      setActive(transDoorL, false);
      setActive(transDoorR, false);
      if (onOpened) onOpened();
      co_return;
    }
    transDoorL->transform().setLocalPosition(transDoorL->transform().localPosition() - kDoorStep);
    if (transDoorR)
      transDoorR->transform().setLocalPosition(transDoorR->transform().localPosition() + kDoorStep);
    co_await engine::nextFrame();
    if (breakTransDoor) {
      placeDoorsOpen();
      setActive(transDoorL, false);
      setActive(transDoorR, false);
      co_return;
    }
    if (generation != wipeGeneration_) co_return;
  }
}

// A cancelled delayed switch leaves the doors to a restart or a trip home that may still be
// showing its own wipe.
void DoorWipe::putAwayUnlessInUse() {
  // A count rather than a flag, because an older wipe may still be holding when a newer one takes
  // the doors.
  if (doorsInUse_ == 0) {
    placeDoorsOpen();
    setActive(transDoorL, false);
    setActive(transDoorR, false);
  }
}

void DoorWipe::placeDoorsOpen() {
  if (transDoorL) transDoorL->transform().setLocalPosition(kDoorLOpen);
  if (transDoorR) transDoorR->transform().setLocalPosition(kDoorROpen);
}

void DoorWipe::remapReferences(const engine::CloneMap& map) {
  map.remap(tranSound);
  map.remap(transDoorL);
  map.remap(transDoorR);
}

}  // namespace game
