#pragma once
// The rider garage: the rider on display on the stand, its arrows, marks, price and buttons,
// buying with the saved money, choosing the rider to ride (with its bike speed), and the money
// paid for a watched video. One instance sits on the garage's rider stand, which is active
// while the garage screen is shown. The rider on display (iCurRiderCount) and the ownership
// copy (bOwned) are this behaviour's; the chosen rider is CakeFactory::iSelectedRider; money
// and ownership live in the saved progress store (PlayerPrefsData).
//
// Every wired reference may be missing (a test scene); what it would show is then skipped.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "progress/SafeInt.h"

namespace engine {
class Animation;
class Label;
class Material;
class SceneObject;
class Sprite;
class Texture;
}  // namespace engine

namespace game {

class LevelData;
class PlayerPrefsData;
class SoundControl;

class PlayerSelection : public engine::Behaviour {
 public:
  ENGINE_CLONEABLE(PlayerSelection)

  static constexpr int kRiderCount = 3;
  // Prefix of every money and price text of the garage: three spaces.
  static constexpr const char* currency = "   ";
  // Money paid for a watched video.
  static constexpr int32_t kVideoReward = 200;
  static constexpr const char* kRewardText = "YOU HAVE GOT '{0}'$.";
  // The stand drops in from this height to its resting height when a rider is shown.
  static constexpr float kDropFromY = 1002.0f;
  static constexpr float kRestY = 999.5f;
  static constexpr float kDropSeconds = 0.4f;
  // The purchase celebration: thumbs up for this long, then back to standing.
  static constexpr float kCelebrationSeconds = 1.4f;

  // Prices of the riders (class-wide; refilled at the garage's start).
  static inline std::array<int32_t, kRiderCount> iBikePrice{0, 4000, 14000};

  // --- the garage's controls ---
  void NextRider();
  void PrevRider();
  // Chooses the rider on display if it is owned.
  void SelectRider();
  void Buy();
  // Makes the rider on display the chosen one without any check (and without a sound).
  void ResetRider();
  // Asks for a rewarded video; a video watched to the end pays kVideoReward.
  void WatchVideo();
  // Shows iCurRiderCount: drop-in, looks, panel, marks and arrows.
  void SwitchRider();
  // Shows the stats panel of rider index only.
  void SwitchSpecs(int index);
  // The purchase celebration: fireworks, thumbs up, back to standing, fireworks off.
  engine::Routine BoughtFireworks();

  // The video's answer (also for tests): watched to the end pays and saves.
  void OnVideoFinished(bool watched);
  // The garage's start step; runs once, before the garage is first shown.
  void StartGarage();
  // The garage shown: runs each time the stand is enabled.
  void ShowGarage();

  // "   4000"
  static std::string MoneyText(int32_t amount);
  // "YOU HAVE GOT '200'$."
  static std::string RewardText(int32_t amount);

  // --- wired by the scene ---
  PlayerPrefsData* playerPrefsData = nullptr;  // found by tag "Cake" when not wired
  SoundControl* soundControl = nullptr;        // found by tag "Sound" when not wired
  LevelData* levelData = nullptr;              // found by tag "Cake" when not wired
  std::shared_ptr<engine::Material> Bike;
  std::shared_ptr<engine::Material> RiderBody;
  std::array<std::shared_ptr<engine::Texture>, kRiderCount> texBike{};
  std::array<std::shared_ptr<engine::Texture>, kRiderCount> texRiderBody{};
  engine::Sprite* riderLeft = nullptr;
  engine::Sprite* riderRight = nullptr;
  engine::SceneObject* bikePriceTxt = nullptr;
  std::array<engine::SceneObject*, kRiderCount> bikeSpecs{};
  engine::Label* totalMoney = nullptr;
  engine::Label* bikePrice = nullptr;
  engine::SceneObject* buyButton = nullptr;
  engine::SceneObject* selectedImg = nullptr;
  engine::SceneObject* ownedImg = nullptr;
  engine::SceneObject* playButton = nullptr;
  engine::SceneObject* lockImg = nullptr;
  engine::SceneObject* noMoney = nullptr;
  engine::SceneObject* fireworksL = nullptr;
  engine::SceneObject* fireworksR = nullptr;
  engine::SceneObject* charJacket = nullptr;
  engine::Animation* charAnim = nullptr;
  // Called with the rider whose look is put on (after the material swap): the scene recolours
  // its rider model with it.
  std::function<void(int rider)> onLook;

  // --- state ---
  std::array<bool, kRiderCount> bOwned{};
  int iCharCount = kRiderCount;
  int iCurRiderCount = 0;
  SafeInt m_SafeInt;
  // True from the start step on.
  bool started() const { return started_; }

 protected:
  void awake() override;
  void onEnable() override;

 private:
  void findShared();
  void setMoneyLabel();
  void setPriceLabel();
  void setLooks(int rider);
  void setRiderSpeed(int rider);
  bool owned(int rider) const;

  bool started_ = false;
  engine::RoutineId celebration_ = 0;
};

}  // namespace game
