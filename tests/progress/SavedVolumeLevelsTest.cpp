// Saved volume levels that are not numbers from 0 to 1 load as their defaults instead of muting
// the game or pushing the sliders off their ends.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/store/KeyValueStore.h"
#include "progress/PlayerPrefsData.h"
#include "progress/SaveKeys.h"
#include "sound/SoundControl.h"
#include "store/TempFolder.h"

namespace game {

TEST(SavedVolumeLevels, OnlyLevelsFromZeroToOneAreTakenAsSaved) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  struct Case {
    const char* what;
    float saved, loaded;
  };
  const Case cases[] = {
      {"not a number", nan, 1.0f},
      {"infinite", inf, 1.0f},
      {"above the range", 7.0f, 1.0f},
      {"below the range", -0.5f, 1.0f},
      {"muted on purpose", 0.0f, 0.0f},
      {"in range", 0.3f, 0.3f},
      {"full", 1.0f, 1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempFolder folder;
    engine::KeyValueStore store;
    store.open(folder / "progress.store");
    store.setFloat(SaveKeys::fSoundLevel, c.saved);
    store.setFloat(SaveKeys::fMusicLevel, c.saved);
    PlayerPrefsData prefs;
    prefs.Load(store);
    EXPECT_EQ(prefs.GetSoundLevel(), c.loaded);
    EXPECT_EQ(prefs.GetMusicLevel(), c.loaded);
    EXPECT_EQ(SoundControl::fSoundLevel, c.loaded);
    EXPECT_EQ(SoundControl::fMusicLevel, c.loaded);
  }
  // An integer where a level belongs reads as the default too.
  TempFolder folder;
  engine::KeyValueStore store;
  store.open(folder / "progress.store");
  store.setInt(SaveKeys::fSoundLevel, 0);
  PlayerPrefsData prefs;
  prefs.Load(store);
  EXPECT_EQ(prefs.GetSoundLevel(), 1.0f);
}

}  // namespace game
