#pragma once
// The garage button of an end-of-level screen: it blinks when a better rider is due for the
// level reached, and a one-time notice appears the first time the money reaches the price of
// rider 1 or rider 2 (once per installation: the saved flags bikeReady1 and bikeReady2). The
// class-wide flags carry the suggested rider to the garage, which opens on it and clears them.
// One instance per end-of-level screen; the one on the level-fail screen is marked levelFail.
#include "engine/core/Behaviour.h"

namespace engine {
class SceneObject;
}

namespace game {

class PlayerPrefsData;

class GarageBlink : public engine::Behaviour {
 public:
  ENGINE_CLONEABLE(GarageBlink)

  // Seconds between two changes of look while blinking.
  static constexpr float kBlinkSeconds = 0.6f;

  // The garage is to open on rider 1 / on rider 2.
  static inline bool bGarage1 = false;
  static inline bool bGarage2 = false;

  // --- wired by the scene ---
  engine::SceneObject* normal = nullptr;
  engine::SceneObject* blink = nullptr;
  engine::SceneObject* bikeReady = nullptr;
  PlayerPrefsData* playerPrefsData = nullptr;  // found by tag "Cake" when not wired
  // This instance is on the level-fail screen.
  bool levelFail = false;

  // --- state ---
  bool blinkNow = false;
  bool blinkOn = false;
  int extra = -1;
  float timer = 0.0f;

  // The hint and the notice for the level just played (runs when the screen is enabled).
  void ShowHint();
  // One frame of blinking.
  void StepBlink(float dt);

 protected:
  void onEnable() override;
  void update() override;
};

}  // namespace game
