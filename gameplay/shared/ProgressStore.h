#pragma once
// What the scoring and the sound settings ask of the saved progress: the total money, the best
// rating per level, the highest unlocked level, the volume levels and a flush. The saved progress
// store (on the object tagged "Cake")
// implements it, so the game state finds it there without knowing the store's class. No state.
#include <cstdint>

namespace game {

class ProgressStore {
 public:
  virtual ~ProgressStore() = default;

  virtual int32_t GetTotalMoney() const = 0;
  virtual void IncrementTotalMoney(int32_t amount) = 0;
  // Best rating of a level index, 0 to 3; 0 for an index outside the levels.
  virtual int32_t GetLevelStarCount(int level) const = 0;
  virtual void SetLevelStarCount(int level, int32_t value) = 0;
  virtual int32_t GetUnlockedLevelCount() const = 0;
  virtual void SetUnlockedLevelCount(int32_t value) = 0;
  // Writes the store to permanent storage.
  virtual void Save() = 0;
  // The volume levels of the sound settings, 0 to 1.
  virtual void SetSoundLevel(float value) = 0;
  virtual void SetMusicLevel(float value) = 0;

 protected:
  ProgressStore() = default;
  ProgressStore(const ProgressStore&) = default;
  ProgressStore& operator=(const ProgressStore&) = default;
};

}  // namespace game
