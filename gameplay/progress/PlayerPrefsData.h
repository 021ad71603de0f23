#pragma once
// The saved progress: open levels, stars per level, money, owned riders, the two volume levels
// and a few one-time flags. One instance sits on the game-state object (tag "Cake"); it owns an
// in-memory copy of every value, loaded once from the key-value store (engine::KeyValueStore).
// Reads come from the copy; every change updates the copy and writes its key at once, and only
// Save() (or the debug reset) flushes the store to disk. Keys and formats: SaveKeys.h.
//
// Load order: the sound controller and the garage read these values (and the class-wide volume
// levels of SoundControl) in their start handlers, so the store must be loaded before any other
// behaviour starts. That is guaranteed by construction: the scene builder adds the store with
// createOn(), which loads it on the spot, before any other behaviour of the scene has even
// awoken. A PlayerPrefsData added any other way loads in its awake handler, which still runs
// before the first start of the scene. The store is never reloaded after that.
#include <array>
#include <cstdint>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "shared/LevelCount.h"
#include "shared/ProgressStore.h"

namespace engine {
class KeyValueStore;
class SceneObject;
}  // namespace engine

namespace game {

class PlayerPrefsData : public engine::Behaviour, public ProgressStore {
 public:
  ENGINE_CLONEABLE(PlayerPrefsData)

  static constexpr int kLevelCount = game::kLevelCount;
  static constexpr int kRiderCount = 3;

  PlayerPrefsData() = default;
  // Copies no saved values and no store binding: a copy loads for itself.
  PlayerPrefsData(const PlayerPrefsData& other) : Behaviour(other), ProgressStore() {}

  // Adds the store to the game-state object and loads it at once from the world's store.
  static PlayerPrefsData& createOn(engine::SceneObject& cakeObject);

  // Binds the world's key-value store (or the given one) and loads every value; does nothing
  // when already loaded.
  void Load();
  void Load(engine::KeyValueStore& store);
  bool isLoaded() const { return loaded_; }

  // Reads every field from the bound store; missing keys give their defaults.
  void GetPlayerPrefs();
  // Flushes the key-value store to permanent storage.
  void Save() override;
  // The debug reset: erases every key of the store and flushes it. The in-memory copy is left
  // as it is, so the running game goes on with its values; the defaults appear at the next
  // start.
  void EraseAllSaved();

  bool GetSoundStatus() const { return bSound; }
  int32_t GetUnlockedLevelCount() const override { return iUnlockedLevels; }
  int32_t GetTotalMoney() const override { return iTotalMoney; }
  // 0 for an index outside 0 to 19.
  int32_t GetLevelStarCount(int level) const override;
  // False for a rider outside 0 to 2.
  bool GetRiderOwnedStatus(int rider) const;
  float GetSoundLevel() const { return fSoundLevel; }
  float GetMusicLevel() const { return fMusicLevel; }
  bool GetGameCompleteStatus() const { return bGameCompleted; }
  bool GetBikeReadyStatus_1() const { return bikeReady1; }
  bool GetBikeReadyStatus_2() const { return bikeReady2; }

  // Each writer updates its field and writes its key, without a flush.
  void SetSoundStatus(bool value);
  // Raise only: a value not above the current one changes and writes nothing.
  void SetUnlockedLevelCount(int32_t value) override;
  // Adds a possibly negative amount; the total stops at the 32-bit limits instead of wrapping.
  void IncrementTotalMoney(int32_t amount) override;
  void SetTotalMoney(int32_t value);
  // An index outside the arrays is ignored.
  void SetRiderOwnedStatus(int rider, bool value);
  void SetLevelStarCount(int level, int32_t value) override;
  void SetSoundLevel(float value);
  void SetMusicLevel(float value);
  void SetGameCompleteStatus(bool value);
  void SetBikeReadyStatus_1(bool value);
  void SetBikeReadyStatus_2(bool value);

  // The in-memory copy; some callers read iTotalMoney and iUnlockedLevels directly.
  std::array<int32_t, kLevelCount> iLevelStarCount{};
  bool bSound = false;
  int32_t iUnlockedLevels = 0;
  int32_t iTotalMoney = 0;
  std::array<bool, kRiderCount> bRiderOwned{};
  float fSoundLevel = 0.0f;
  float fMusicLevel = 0.0f;
  bool bGameCompleted = false;
  bool bikeReady1 = false;
  bool bikeReady2 = false;

 protected:
  void awake() override;
  // Watches for the debug reset key (Delete, released), when debug keys are on.
  void update() override;

 private:
  bool readFlag(std::string_view key, int32_t fallback) const;
  void writeInt(std::string_view key, int32_t value);
  void writeFloat(std::string_view key, float value);
  void writeFlag(std::string_view key, bool value) { writeInt(key, value ? 1 : 0); }

  engine::KeyValueStore* store_ = nullptr;
  bool loaded_ = false;
};

}  // namespace game
