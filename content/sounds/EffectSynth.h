#pragma once
// The game's one-shot sound effects, each a short recipe of tones and filtered noise. Every
// effect comes back raw (not yet levelled): the library finishes and levels them all alike.
// Stateless; each recipe seeds its own noise, so the results never change between runs.
#include "content/sounds/Signal.h"

namespace content::sounds {

class EffectSynth {
 public:
  static Signal brake();
  static Signal crash();
  static Signal cheer();
  static Signal starPickup();
  static Signal boneHit();
  static Signal tap();
  static Signal select();
  static Signal noMoney();
  static Signal buy();
  static Signal wallBreak();
  static Signal popup();
  static Signal doorSlide();
  static Signal barrelExplosion();
  static Signal checkpoint();
};

}  // namespace content::sounds
