#include "game/CakeFactory.h"

#include <cmath>
#include <limits>

#include <glm/gtc/quaternion.hpp>

#include "bike/MotorcycleController.h"
#include "bike/RiderTrigger.h"
#include "engine/core/CloneMap.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/Label.h"
#include "props/StarAnim.h"
#include "shared/ProgressStore.h"
#include "shared/RunEvents.h"
#include "shared/SaturatingMath.h"
#include "shared/Tags.h"

namespace game {
namespace {

void setText(engine::Label* label, std::string text) {
  if (label) label->setText(std::move(text));
}

[[maybe_unused]] const bool kResetRegistered = ClassWideState::registerReset([] {
  CakeFactory::iCurrentLevel = -1;
  CakeFactory::iPreviousLevel = -1;
  CakeFactory::fDefaultTimeScale = 1.0f;
  CakeFactory::bLevelFail = false;
  CakeFactory::bLevelComplete = false;
  CakeFactory::iSelectedRider = -1;
});

// The menus report the end of a run; the level state keeps it for the bike and the replay.
[[maybe_unused]] const bool kListensInEveryWorld = RunEvents::forEveryWorld([](RunEvents& events) {
  events.levelFailed.listen(Listener::ClassWide, [] { CakeFactory::bLevelFail = true; });
  events.levelCompleted.listen(Listener::ClassWide, [] { CakeFactory::bLevelComplete = true; });
});

}  // namespace

CakeFactory::CakeFactory(const CakeFactory& other)
    : Behaviour(other),
      StarParticle(other.StarParticle),
      iMaxCoinsPerLevel(other.iMaxCoinsPerLevel),
      txtLevelMoney(other.txtLevelMoney),
      txtTotalMoney(other.txtTotalMoney),
      txtCompleteMoney(other.txtCompleteMoney),
      txtTotalMoneyGarage(other.txtTotalMoneyGarage),
      currentMoneyDisplay(other.currentMoneyDisplay),
      currentLevelDisplay(other.currentLevelDisplay),
      timerMin(other.timerMin),
      timerSec(other.timerSec),
      timerMilliSec(other.timerMilliSec),
      popups(other.popups) {}

void CakeFactory::remapReferences(const engine::CloneMap& map) {
  if (auto* store = dynamic_cast<engine::Component*>(playerPrefsData)) {
    map.remap(store);
    playerPrefsData = dynamic_cast<ProgressStore*>(store);
  }
  map.remap(StarParticle);
  map.remap(txtLevelMoney);
  map.remap(txtTotalMoney);
  map.remap(txtCompleteMoney);
  map.remap(txtTotalMoneyGarage);
  map.remap(currentMoneyDisplay);
  map.remap(currentLevelDisplay);
  map.remap(timerMin);
  map.remap(timerSec);
  map.remap(timerMilliSec);
  map.remap(popups);
}

std::string CakeFactory::moneyText(int32_t amount) {
  return "$ " + std::to_string(amount);
}

std::string CakeFactory::twoDigits(int value) {
  std::string digits = std::to_string(value);
  if (value <= 9) digits.insert(digits.begin(), '0');
  return digits;
}

ProgressStore* CakeFactory::prefs() {
  if (!playerPrefsData)
    if (engine::SceneObject* cake = world().findWithTag(Tags::cake))
      playerPrefsData = cake->getComponent<ProgressStore>();
  return playerPrefsData;
}

void CakeFactory::awake() {
  RunEvents& events = RunEvents::of(world());
  events.finishReached.listen(*this, Listener::LevelState, [this] { SetFinishStatus(true); });
  events.starCollected.listen(*this, Listener::LevelState, [this](glm::vec3 at) {
    IncrementCurrentMoney(iCurrentLevel * 10 + 10);
    InstantiateStarBlast(at);
  });
  events.levelEnded.listen(*this, Listener::LevelState, [this] { CheckStarConditions(); });
}

void CakeFactory::start() {
  if (engine::SceneObject* cake = world().findWithTag(Tags::cake))
    if (auto* found = cake->getComponent<ProgressStore>()) playerPrefsData = found;
  fMin = 0.0f;
  fSec = 0.0f;
  fMilliSec = 0.0f;
}

void CakeFactory::ResetStarsAndStuff() {
  iStarCount = 0;
  iCurrentMoney = 0;
  bFinish = false;
  setText(currentMoneyDisplay, moneyText(0));
  RiderTrigger::bFinishBarrel = false;
  bLevelComplete = false;
  bLevelFail = false;
  fMin = 0.0f;
  fSec = 0.0f;
  fMilliSec = 0.0f;
  setText(timerMilliSec, "00");
  setText(timerSec, "00");
  setText(timerMin, "00");
}

void CakeFactory::IncrementCurrentMoney(int32_t value) {
  iCurrentMoney = saturatingAdd(iCurrentMoney, value);
  setText(currentMoneyDisplay, moneyText(iCurrentMoney));
}

void CakeFactory::InstantiateStarBlast(glm::vec3 starPos) {
  iStarCount = saturatingAdd(iStarCount, 1);
  if (StarParticle) world().instantiate(*StarParticle, starPos, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

void CakeFactory::update() {
  // The timer only runs while the player drives: not before the first accelerate of a run or
  // respawn, not after a crash or the finish.
  if (!MotorcycleController::isControllable) return;
  fMilliSec += world().time().deltaTime();
  if (fMilliSec >= 1.0f) {
    fSec += 1.0f;
    fMilliSec -= 1.0f;
    if (fSec >= 60.0f) {
      fMin += 1.0f;
      fSec -= 60.0f;
    }
  }
  showClock();
}

void CakeFactory::showClock() {
  // The labels read the whole clock, not the three fields one by one: sixty frames of 1/60 s add
  // up to a hair under one second in float, which must read as a whole second ("01.00"), not as
  // "00.99" for a frame. A tenth of a millisecond covers that rounding and shows nothing early.
  // A frame longer than a second (a time scale above 1) may leave more than a second in
  // fMilliSec for a moment; the labels still show the true time.
  constexpr double kRounding = 1e-4;
  const double clock = std::max(0.0, static_cast<double>(fMin) * 60.0 + static_cast<double>(fSec) +
                                         static_cast<double>(fMilliSec) + kRounding);
  const double wholeSeconds = std::floor(clock);
  const auto total = static_cast<int64_t>(std::min(wholeSeconds, 99.0 * 60.0 + 59.0));
  const int hundredths =
      std::clamp(static_cast<int>(std::floor((clock - wholeSeconds) * 100.0)), 0, 99);
  setText(timerMin, twoDigits(static_cast<int>(total / 60)));
  setText(timerSec, twoDigits(static_cast<int>(total % 60)));
  setText(timerMilliSec, twoDigits(hundredths));
}

void CakeFactory::CheckStarConditions() {
  const int level = iCurrentLevel;
  // A request without a level being played (index -1, or outside the levels) would read past
  // the per-level tables: ignore it, like any other invalid request.
  if (level < 0 || level >= iMaxLevel) return;
  ProgressStore* store = prefs();
  if (!store) return;

  store->IncrementTotalMoney(iCurrentMoney);
  const int32_t total = store->GetTotalMoney();
  setText(txtLevelMoney, moneyText(iCurrentMoney));
  setText(txtCompleteMoney, moneyText(total));
  setText(txtTotalMoney, moneyText(total));
  setText(txtTotalMoneyGarage, std::to_string(total));

  // A third of what all the level's stars are worth buys one star. 64-bit, since the coin
  // count is a scene value.
  const size_t index = static_cast<size_t>(level);
  const int64_t coins = index < iMaxCoinsPerLevel.size() ? iMaxCoinsPerLevel[index] : 0;
  const int64_t step = (static_cast<int64_t>(level) * 10 + 10) * coins / 3;
  int32_t r = step > 0 ? static_cast<int32_t>(iCurrentMoney / step) : 0;

  iStarCount = r;
  StarAnim::iStars = r;

  if (store->GetLevelStarCount(level) < r) {
    if (r >= 4) {
      r = 3;
      iStarCount = 3;
    }
    store->SetLevelStarCount(level, r);
  }

  // The last level unlocks nothing; the rating plays no part in unlocking.
  if (level <= iMaxLevel - 2 && level >= store->GetUnlockedLevelCount())
    store->SetUnlockedLevelCount(level + 1);

  bFinish = false;
  store->Save();
  shared::TouchZone::bBreakCoroutine = true;
}

void CakeFactory::ActivatePopup(int popup) {
  if (!isValidIndex<Popups>(popup)) return;
  if (engine::SceneObject* p = popups[static_cast<size_t>(popup)]) p->setActive(true);
}

}  // namespace game
