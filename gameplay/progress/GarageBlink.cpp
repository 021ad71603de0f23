/*
 * Enabling the screen runs ShowHint, which decides from the level and the chosen rider whether
 * update lets StepBlink swap the button's two looks. ShowHint also compares the saved money with
 * PlayerSelection's prices and may show the notice. Both decisions leave their result in
 * class-wide flags that PlayerSelection::ShowGarage reads and clears.
 */
#include "progress/GarageBlink.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "game/CakeFactory.h"
#include "progress/PlayerPrefsData.h"
#include "progress/PlayerSelection.h"
#include "shared/ClassWideState.h"
#include "shared/Tags.h"

namespace game {
namespace {

[[maybe_unused]] const bool kResetRegistered = ClassWideState::registerReset([] {
  GarageBlink::bGarage1 = false;
  GarageBlink::bGarage2 = false;
});

void show(engine::SceneObject* o, bool on) {
  if (o) o->setActive(on);
}

}  // namespace

void GarageBlink::onEnable() {
  ShowHint();
}

void GarageBlink::update() {
  if (blinkNow) StepBlink(world().time().deltaTime());
}

void GarageBlink::ShowHint() {
  const int level = CakeFactory::iCurrentLevel;
  const int rider = CakeFactory::iSelectedRider;
  show(normal, true);
  show(blink, false);
  // Off the fail screen both thresholds drop by one, from 14 and 7 to 13 and 6. Rider 2 is tested
  // first, so rider 0 at level 14 is pointed to rider 2, not rider 1.
  extra = levelFail ? 0 : -1;
  if (level >= 14 + extra && rider != 2) {
    blinkNow = true;
    bGarage2 = true;
  } else if (level >= 7 + extra && rider == 0) {
    blinkNow = true;
    bGarage1 = true;
  } else {
    blinkNow = false;
  }
  if (levelFail) return;

  if (!playerPrefsData) {
    if (engine::SceneObject* cake = world().findWithTag(Tags::cake))
      playerPrefsData = cake->getComponent<PlayerPrefsData>();
  }
  if (!playerPrefsData) return;
  PlayerPrefsData& store = *playerPrefsData;
  const auto& price = PlayerSelection::iBikePrice;
  // Each notice once per installation: the saved flags are written here (flushed later).
  if (!store.GetBikeReadyStatus_1() && !store.GetRiderOwnedStatus(1) &&
      store.GetTotalMoney() >= price[1]) {
    // The return below limits a showing to one notice: with 14000 and neither rider owned or
    // announced, rider 1 comes now and rider 2 on a later showing.
    bGarage1 = true;
    show(bikeReady, true);
    store.SetBikeReadyStatus_1(true);
    return;
  }
  if (!store.GetBikeReadyStatus_2() && !store.GetRiderOwnedStatus(2) &&
      store.GetTotalMoney() >= price[2]) {
    bGarage2 = true;
    show(bikeReady, true);
    store.SetBikeReadyStatus_2(true);
    return;
  }
  show(bikeReady, false);
}

void GarageBlink::StepBlink(float dt) {
  timer -= dt;
  if (timer > 0) return;
  timer = kBlinkSeconds;
  if (blinkOn) {
    show(normal, true);
    show(blink, false);
    blinkOn = false;
  } else {
    show(normal, false);
    show(blink, true);
    blinkOn = true;
  }
}

}  // namespace game
