/*
 * The arrows move iCurRiderCount and call SwitchRider, which redraws the stand for that rider;
 * SelectRider then turns the rider on display into the chosen one. Buying goes through the same
 * SelectRider, so ownership has to be recorded before it is called. StartGarage runs once and
 * ShowGarage on every enabling, where the flags left by GarageBlink can override which rider is
 * displayed. Money and ownership changes go to PlayerPrefsData and are flushed here, while bOwned
 * is a copy refreshed on each showing.
 */
#include "progress/PlayerSelection.h"

#include "ads/AdRequests.h"
#include "engine/anim/Animation.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/CakeFactory.h"
#include "game/LevelData.h"
#include "progress/GarageBlink.h"
#include "progress/PlayerPrefsData.h"
#include "shared/MenuSounds.h"
#include "shared/RiderAnimations.h"
#include "shared/Tags.h"
#include "sound/SoundControl.h"

namespace game {
namespace {

void show(engine::SceneObject* o, bool on) {
  if (o) o->setActive(on);
}

void show(engine::Label* l, bool on) {
  if (l) l->setEnabled(on);
}

void enableArrow(engine::Sprite* arrow, bool on) {
  if (arrow) arrow->setEnabled(on);
}

template <class T>
T* onTagged(engine::World& world, std::string_view tag) {
  engine::SceneObject* o = world.findWithTag(tag);
  return o ? o->getComponent<T>() : nullptr;
}

}  // namespace

std::string PlayerSelection::MoneyText(int32_t amount) {
  return std::string(currency) + std::to_string(amount);
}

std::string PlayerSelection::RewardText(int32_t amount) {
  std::string text = kRewardText;
  const std::string slot = "{0}";
  // Only the first slot is replaced, and a text without one is returned unchanged.
  if (auto at = text.find(slot); at != std::string::npos)
    text.replace(at, slot.size(), std::to_string(amount));
  return text;
}

void PlayerSelection::awake() {
  if (!started_) StartGarage();
}

void PlayerSelection::onEnable() {
  // started_ makes StartGarage run once, whichever of awake and onEnable gets here first;
  // ShowGarage needs the references and reward it sets up.
  if (!started_) StartGarage();
  ShowGarage();
}

void PlayerSelection::findShared() {
  engine::World& w = world();
  // A store found by tag replaces even a wired one, and a failed lookup keeps the present pointer.
  // The two lookups below run only while their pointer is null.
  if (auto* p = onTagged<PlayerPrefsData>(w, Tags::cake)) playerPrefsData = p;
  if (!levelData) levelData = onTagged<LevelData>(w, Tags::cake);
  if (!soundControl) soundControl = onTagged<SoundControl>(w, Tags::sound);
}

bool PlayerSelection::owned(int rider) const {
  return rider >= 0 && rider < kRiderCount && bOwned[static_cast<size_t>(rider)];
}

void PlayerSelection::setMoneyLabel() {
  if (totalMoney && playerPrefsData) totalMoney->text = MoneyText(playerPrefsData->iTotalMoney);
}

void PlayerSelection::setPriceLabel() {
  if (iCurRiderCount < 0 || iCurRiderCount >= kRiderCount) return;
  if (bikePrice) bikePrice->text = MoneyText(iBikePrice[static_cast<size_t>(iCurRiderCount)]);
}

void PlayerSelection::setLooks(int rider) {
  if (rider < 0 || rider >= kRiderCount) return;
  const auto i = static_cast<size_t>(rider);
  if (Bike) Bike->texture = texBike[i];
  if (RiderBody) RiderBody->texture = texRiderBody[i];
  if (onLook) onLook(rider);
}

void PlayerSelection::setRiderSpeed(int rider) {
  if (levelData) levelData->SetRevezeSpeed(rider);
}

void PlayerSelection::StartGarage() {
  started_ = true;
  findShared();
  setMoneyLabel();
  // These prices are class-wide and GarageBlink compares the saved money with the same array, so a
  // price changed here also moves the point at which its notice appears.
  iBikePrice = {0, 4000, 14000};
  // Without a progress store every rider counts as not owned, the first one included.
  for (int i = 0; i < kRiderCount; ++i)
    bOwned[static_cast<size_t>(i)] = playerPrefsData && playerPrefsData->GetRiderOwnedStatus(i);
  show(buyButton, false);
  show(selectedImg, true);
  show(ownedImg, true);
  show(playButton, true);
  show(lockImg, false);
  show(charJacket, false);
  m_SafeInt = SafeInt(kVideoReward);
}

void PlayerSelection::ShowGarage() {
  show(playButton, true);
  findShared();
  setMoneyLabel();
  for (int i = 0; i < kRiderCount; ++i)
    bOwned[static_cast<size_t>(i)] = playerPrefsData && playerPrefsData->GetRiderOwnedStatus(i);

  // Rider 2 wins when both flags are set. Starting one below the target lets NextRider do the
  // whole display: 1 becomes 2 here, 0 becomes 1 in the next branch. Clearing iSelectedRider first
  // keeps SwitchRider from treating the target as already chosen, so it shows as owned or for
  // sale.
  if (GarageBlink::bGarage2) {
    CakeFactory::iSelectedRider = -1;
    iCurRiderCount = 1;
    NextRider();
  } else if (GarageBlink::bGarage1) {
    CakeFactory::iSelectedRider = -1;
    iCurRiderCount = 0;
    NextRider();
  } else {
    show(buyButton, false);
    show(selectedImg, true);
    show(ownedImg, false);
    show(playButton, true);
    show(lockImg, false);
    if (CakeFactory::iSelectedRider == -1) {
      // First opening of the run: the free rider, shown as owned, nobody chosen yet.
      iCurRiderCount = 1;
      PrevRider();
      // Set again after PrevRider because without a progress store owned(0) is false, and
      // SwitchRider would have left the buy button up and the play button hidden.
      show(buyButton, false);
      show(selectedImg, true);
      show(ownedImg, true);
      show(playButton, true);
      show(lockImg, false);
    } else {
      // Chooses the rider left on display, not the one chosen before, and only if it is owned;
      // otherwise iSelectedRider stays as it was.
      SelectRider();
    }
    // SelectRider does not touch the arrows, so they are set here from the position.
    enableArrow(riderLeft, iCurRiderCount != 0);
    enableArrow(riderRight, iCurRiderCount != kRiderCount - 1);
  }
  // Cleared once used; otherwise each later opening would jump to the suggested rider again and
  // drop the player's choice.
  GarageBlink::bGarage1 = false;
  GarageBlink::bGarage2 = false;
  if (charAnim) charAnim->play(RiderAnimations::standIdle);
}

void PlayerSelection::NextRider() {
  if (iCurRiderCount < iCharCount - 1) {
    ++iCurRiderCount;
    SwitchRider();
    enableArrow(riderLeft, true);
    if (iCurRiderCount == iCharCount - 1) enableArrow(riderRight, false);
  }
  // Outside the bounds check, so the price text is refreshed even when the last rider is already
  // on display and nothing moved.
  setPriceLabel();
}

void PlayerSelection::PrevRider() {
  if (iCurRiderCount > 0) {
    --iCurRiderCount;
    SwitchRider();
    enableArrow(riderRight, true);
    if (iCurRiderCount == 0) enableArrow(riderLeft, false);
  }
  setPriceLabel();
}

void PlayerSelection::SwitchRider() {
  show(fireworksL, false);
  show(fireworksR, false);
  // A purchase celebration still going ends with the rider it was for.
  if (celebration_) {
    // A stopped routine never reaches its own last lines, so its cleanup is done here: the
    // fireworks are hidden above, the id is cleared and the idle pose restored.
    stopRoutine(celebration_);
    celebration_ = 0;
    if (charAnim) charAnim->play(RiderAnimations::standIdle);
  }

  // The rider drops onto the stand.
  engine::Transform& t = transform();
  // Only the height is animated: the stand is put at 1002 and eases down to 999.5, with x and z
  // kept.
  glm::vec3 p = t.position();
  p.y = kDropFromY;
  t.setPosition(p);
  engine::TweenSettings drop;
  drop.ease = engine::Ease::OutQuart;
  drop.space = engine::Space::World;
  world().system<engine::TweenSystem>().moveTo(gameObject(), {p.x, kRestY, p.z}, kDropSeconds,
                                               drop);

  setLooks(iCurRiderCount);
  SwitchSpecs(iCurRiderCount);

  // The marks start as for a locked rider, and exactly one of the three cases below corrects them.
  // The chosen rider is tested before ownership, so it gets no owned mark even though it is
  // usually owned too.
  show(noMoney, false);
  show(bikePrice, true);
  show(buyButton, false);
  show(bikePriceTxt, true);
  show(ownedImg, false);
  show(selectedImg, false);
  show(lockImg, true);

  if (iCurRiderCount == CakeFactory::iSelectedRider) {
    show(selectedImg, true);
    show(playButton, true);
    show(bikePrice, false);
    show(bikePriceTxt, false);
    show(lockImg, false);
  } else if (owned(iCurRiderCount)) {
    show(ownedImg, true);
    show(selectedImg, true);
    show(playButton, true);
    show(bikePrice, false);
    show(bikePriceTxt, false);  // owned: no price, and no caption standing over nothing
    show(lockImg, false);
  } else {
    show(buyButton, true);
    show(playButton, false);
    show(selectedImg, false);
  }

  enableArrow(riderLeft, iCurRiderCount != 0);
  enableArrow(riderRight, iCurRiderCount != kRiderCount - 1);
  show(charJacket, iCurRiderCount == 2);
}

void PlayerSelection::SwitchSpecs(int index) {
  for (engine::SceneObject* panel : bikeSpecs) show(panel, false);
  if (index >= 0 && index < kRiderCount) show(bikeSpecs[static_cast<size_t>(index)], true);
}

void PlayerSelection::SelectRider() {
  // For a rider not owned nothing changes, not even the sound plays. Buy relies on this test
  // passing, so it sets bOwned before calling.
  if (!owned(iCurRiderCount)) return;
  show(playButton, true);
  show(selectedImg, true);
  show(buyButton, false);
  show(ownedImg, false);
  show(bikePriceTxt, false);
  CakeFactory::iSelectedRider = iCurRiderCount;
  setRiderSpeed(iCurRiderCount);
  if (soundControl) soundControl->Play_MenuSound(static_cast<int>(MenuSounds::Select));
}

void PlayerSelection::ResetRider() {
  if (iCurRiderCount < 0 || iCurRiderCount >= kRiderCount) return;
  CakeFactory::iSelectedRider = iCurRiderCount;
  setLooks(iCurRiderCount);
  setRiderSpeed(iCurRiderCount);
}

void PlayerSelection::Buy() {
  if (!playerPrefsData) return;
  // A rider already owned is never paid for twice.
  if (iCurRiderCount < 0 || iCurRiderCount >= kRiderCount || owned(iCurRiderCount)) return;
  const int32_t price = iBikePrice[static_cast<size_t>(iCurRiderCount)];
  // Having exactly the price is enough: 4000 buys rider 1 and leaves 0, while 3999 brings up the
  // notice and changes nothing.
  if (price > playerPrefsData->iTotalMoney) {
    // Shown afresh on every try: it scales in again with its sound and hides itself later.
    show(noMoney, false);
    show(noMoney, true);
    return;
  }
  show(lockImg, false);
  playerPrefsData->IncrementTotalMoney(-price);
  bOwned[static_cast<size_t>(iCurRiderCount)] = true;
  show(buyButton, false);
  show(ownedImg, true);
  // Also hides the owned mark shown just above, so a bought rider ends up marked as selected, not
  // merely owned.
  SelectRider();
  setMoneyLabel();
  playerPrefsData->SetRiderOwnedStatus(iCurRiderCount, true);
  // One flush after both the payment and the ownership are written, so that the disk gets the two
  // together.
  playerPrefsData->Save();
  // The new rider celebrates on the stand.
  if (celebration_) stopRoutine(celebration_);
  celebration_ = startRoutine(BoughtFireworks());
}

void PlayerSelection::WatchVideo() {
  // The callback may outlive this object, so it captures a Ref and tests it instead of holding a
  // bare this pointer.
  engine::Ref<PlayerSelection> self(this);
  // The garage stays usable meanwhile; the answer may come after it was closed or freed.
  AdRequests::ShowRewardedVideo([self](bool watched) {
    if (PlayerSelection* garage = self.get()) garage->OnVideoFinished(watched);
  });
}

void PlayerSelection::OnVideoFinished(bool watched) {
  if (!watched) return;
  // The store may not have been found when the garage opened, so it is looked up once more; if
  // there is still none, nothing is paid and no message appears.
  if (!playerPrefsData) findShared();
  if (!playerPrefsData) return;
  // m_SafeInt holds 0 until StartGarage fills it, so an answer handled before that step would pay
  // 0. Afterwards GetValue takes the offset off again and gives 200.
  const int32_t reward = m_SafeInt.GetValue();
  playerPrefsData->IncrementTotalMoney(reward);
  setMoneyLabel();
  playerPrefsData->Save();
  AdRequests::ShowMessage(RewardText(reward));
}

engine::Routine PlayerSelection::BoughtFireworks() {
  show(fireworksL, true);
  show(fireworksR, true);
  if (charAnim) charAnim->play(RiderAnimations::thumbsUp);
  co_await engine::waitSeconds(kCelebrationSeconds);
  if (charAnim) charAnim->play(RiderAnimations::standIdle);
  show(fireworksL, false);
  show(fireworksR, false);
  // Marks the routine as finished, so that the next SwitchRider or Buy does not try to stop one
  // that has already ended.
  celebration_ = 0;
}

}  // namespace game
