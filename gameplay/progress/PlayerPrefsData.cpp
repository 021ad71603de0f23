/*
 * Loading copies the saved state into fields, replacing some damaged values on the way, and from
 * then on the setters keep fields and store in step. Until a store is bound, setters change memory
 * only; once loading is done, a further Load does nothing. Setters leave flushing to Save, so a
 * caller that needs a change on disk calls Save after its last setter.
 */
#include "progress/PlayerPrefsData.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/store/KeyValueStore.h"
#include "progress/SaveKeys.h"
#include "shared/DebugKeys.h"
#include "shared/SaturatingMath.h"
#include "sound/SoundControl.h"

namespace game {
namespace {

// A volume level from 0 to 1, or its default: a hand-edited or damaged "nan" or 7 would
// otherwise mute the game or drive the sliders off their ends.
float readLevel(const engine::KeyValueStore& store, std::string_view key, float fallback) {
  const float value = store.getFloat(key, fallback);
  // Comparisons with NaN are false, so NaN fails this test and takes the fallback. Testing for
  // "below 0 or above 1" instead would let it through.
  return value >= 0.0f && value <= 1.0f ? value : fallback;
}

}  // namespace

PlayerPrefsData& PlayerPrefsData::createOn(engine::SceneObject& cakeObject) {
  PlayerPrefsData& prefs = cakeObject.addComponent<PlayerPrefsData>();
  // awake calls Load as well; whichever call comes second finds loaded_ set and returns, so it
  // cannot overwrite values changed in between.
  prefs.Load();
  return prefs;
}

void PlayerPrefsData::Load() {
  if (loaded_) return;
  Load(world().system<engine::KeyValueStore>());
}

void PlayerPrefsData::Load(engine::KeyValueStore& store) {
  if (loaded_) return;
  store_ = &store;
  iLevelStarCount.fill(0);
  bRiderOwned.fill(false);
  GetPlayerPrefs();
  loaded_ = true;
}

void PlayerPrefsData::awake() {
  Load();
}

void PlayerPrefsData::GetPlayerPrefs() {
  if (!store_) return;
  const engine::KeyValueStore& s = *store_;
  bSound = readFlag(SaveKeys::bSound, 1);
  // The highest level open, by index: a damaged value out of range reads as the nearest valid
  // one, as the volume levels do, so that a level can always be started.
  iUnlockedLevels = std::clamp<int32_t>(s.getInt(SaveKeys::iUnlockedLevels, 0), 0, kLevelCount - 1);
  for (int n = 0; n < kLevelCount; ++n)
    iLevelStarCount[static_cast<size_t>(n)] = s.getInt(SaveKeys::levelStarCount(n), 0);
  iTotalMoney = s.getInt(SaveKeys::iTotalMoney, 0);
  // The first rider is the one every player starts with: a save that says otherwise is damaged,
  // and leaving the player with no rider would leave him nothing to ride.
  bRiderOwned[0] = true;
  bRiderOwned[1] = readFlag(SaveKeys::riderOwned(1), 0);
  bRiderOwned[2] = readFlag(SaveKeys::riderOwned(2), 0);
  fSoundLevel = readLevel(s, SaveKeys::fSoundLevel, 1.0f);
  // SoundControl has class-wide levels of its own, filled here in the same pass. SetSoundLevel and
  // SetMusicLevel change only this object's field and key.
  SoundControl::fSoundLevel = fSoundLevel;
  fMusicLevel = readLevel(s, SaveKeys::fMusicLevel, 1.0f);
  SoundControl::fMusicLevel = fMusicLevel;
  bGameCompleted = readFlag(SaveKeys::bGameCompleted, 0);
  bikeReady1 = readFlag(SaveKeys::bikeReady1, 0);
  bikeReady2 = readFlag(SaveKeys::bikeReady2, 0);
}

void PlayerPrefsData::Save() {
  if (store_) store_->flush();
}

void PlayerPrefsData::EraseAllSaved() {
  if (!store_) return;
  // Because the fields survive, a setter called later in the same run puts its key back, with a
  // value based on the old copy.
  store_->deleteAll();
  store_->flush();
}

void PlayerPrefsData::update() {
  if (DebugKeys::enabled && world().input().keyUp(engine::Key::Delete)) EraseAllSaved();
}

int32_t PlayerPrefsData::GetLevelStarCount(int level) const {
  if (level < 0 || level >= kLevelCount) return 0;
  return iLevelStarCount[static_cast<size_t>(level)];
}

bool PlayerPrefsData::GetRiderOwnedStatus(int rider) const {
  if (rider < 0 || rider >= kRiderCount) return false;
  return bRiderOwned[static_cast<size_t>(rider)];
}

void PlayerPrefsData::SetSoundStatus(bool value) {
  bSound = value;
  writeFlag(SaveKeys::bSound, value);
}

void PlayerPrefsData::SetUnlockedLevelCount(int32_t value) {
  // Finishing an early level again must not close later ones: with 5 held, a call with 3 returns
  // before touching the field or the key.
  if (value <= iUnlockedLevels) return;
  iUnlockedLevels = value;
  writeInt(SaveKeys::iUnlockedLevels, value);
}

void PlayerPrefsData::IncrementTotalMoney(int32_t amount) {
  // Purchases arrive as negative amounts: 5000 with -4000 gives 1000. The key is written from the
  // updated field, so both agree even when the sum stops at a limit.
  iTotalMoney = saturatingAdd(iTotalMoney, amount);
  writeInt(SaveKeys::iTotalMoney, iTotalMoney);
}

void PlayerPrefsData::SetTotalMoney(int32_t value) {
  iTotalMoney = value;
  writeInt(SaveKeys::iTotalMoney, value);
}

void PlayerPrefsData::SetRiderOwnedStatus(int rider, bool value) {
  if (rider < 0 || rider >= kRiderCount) return;
  bRiderOwned[static_cast<size_t>(rider)] = value;
  writeFlag(SaveKeys::riderOwned(rider), value);
}

void PlayerPrefsData::SetLevelStarCount(int level, int32_t value) {
  if (level < 0 || level >= kLevelCount) return;
  iLevelStarCount[static_cast<size_t>(level)] = value;
  writeInt(SaveKeys::levelStarCount(level), value);
}

void PlayerPrefsData::SetSoundLevel(float value) {
  fSoundLevel = value;
  writeFloat(SaveKeys::fSoundLevel, value);
}

void PlayerPrefsData::SetMusicLevel(float value) {
  fMusicLevel = value;
  writeFloat(SaveKeys::fMusicLevel, value);
}

void PlayerPrefsData::SetGameCompleteStatus(bool value) {
  bGameCompleted = value;
  writeFlag(SaveKeys::bGameCompleted, value);
}

void PlayerPrefsData::SetBikeReadyStatus_1(bool value) {
  bikeReady1 = value;
  writeFlag(SaveKeys::bikeReady1, value);
}

void PlayerPrefsData::SetBikeReadyStatus_2(bool value) {
  bikeReady2 = value;
  writeFlag(SaveKeys::bikeReady2, value);
}

bool PlayerPrefsData::readFlag(std::string_view key, int32_t fallback) const {
  // Only a stored 1 counts as true; 0, 2 or -1 read as false. store_ is not tested here, so a
  // caller must have a bound store, which GetPlayerPrefs checks on entry.
  return store_->getInt(key, fallback) == 1;
}

void PlayerPrefsData::writeInt(std::string_view key, int32_t value) {
  if (store_) store_->setInt(key, value);
}

void PlayerPrefsData::writeFloat(std::string_view key, float value) {
  if (store_) store_->setFloat(key, value);
}

}  // namespace game
