#pragma once
// The leaderboard screen reached from the level selection: one level's ten best riders (place,
// time, stars, rider, name, date) and where the player's own name stands, with arrows to go
// through the levels. It asks the shared leaderboard client for the board when it is shown or
// the level changes, and fills the rows as the answer comes in, polled once a frame, so the
// screen never waits. With no server it says so in one line and shows no rows. Sits on the
// screen's root; the screen's builder hands it its labels.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "online/LeaderboardClient.h"

namespace engine {
class Label;
class SceneObject;
}  // namespace engine

namespace online {

class NameField;
class RaceTopRun;

// While shown it takes the keys from the menus (R would start a level under it): Escape closes
// it (or gives up a name being typed), Left and Right change the level.
class TopTenBoard : public engine::Behaviour {
 public:
  ENGINE_CLONEABLE(TopTenBoard)
  static constexpr int kRows = 10;
  // Asked for more than ten, so that a player below the tenth place still sees theirs.
  static constexpr int kPlacesLooked = 100;

  struct RowLabels {
    engine::SceneObject* row = nullptr;
    engine::Label* place = nullptr;
    engine::Label* time = nullptr;
    engine::Label* stars = nullptr;
    engine::Label* rider = nullptr;
    engine::Label* name = nullptr;
    engine::Label* date = nullptr;
  };
  std::array<RowLabels, kRows> rows{};
  // The name column's width: a long name is drawn smaller so that it keeps to it.
  float nameWidth = 280.0f;
  engine::Label* heading = nullptr;
  engine::Label* ownPlace = nullptr;
  engine::Label* status = nullptr;  // "loading", "no server reachable at ...", "no times yet"
  NameField* nameField = nullptr;
  // RACE on each row; a race being prepared is given up when the level shown changes.
  RaceTopRun* race = nullptr;
  // Hides the screen.
  std::function<void()> close;

  // "01:23.45" (minutes, seconds, hundredths).
  static std::string timeText(float seconds);
  // "2027-01-02" from the server's "2027-01-02T13:01:12Z".
  static std::string dateText(const std::string& stamp);
  static std::string riderName(int rider);
  // The size a name's label is given in a column `width` units wide, at most `size`: small
  // enough that its label, which draws a line too wide for it smaller down to 60 %, keeps even
  // a name of 20 of the widest letters inside the column.
  static float nameFontSize(const std::string& name, float width, float size);
  // The client's status line in the player's language.
  static std::string playerLine(const std::string& clientLine);

  // The level shown, 1 to 20.
  int level() const { return level_; }
  void showLevel(int level);
  void nextLevel() { showLevel(level_ % 20 + 1); }
  void previousLevel() { showLevel((level_ + 18) % 20 + 1); }
  // Writes the labels again (the player's own place after the name changed).
  void fill();
  // The rows of the board now shown (empty until it came).
  const std::vector<BoardRow>& board() const { return board_; }
  bool loaded() const { return loaded_; }
  // The id of the run on row `index` (0: none).
  int64_t runIdOfRow(int index) const;
  // Races the run on row `index` as the ghost (RACE on the row).
  void raceRow(int index);

 protected:
  void onEnable() override;
  void onDisable() override;
  void update() override;

 private:
  void request();
  void readKeys();
  void holdMenuKeys(bool hold);
  std::string statusText() const;

  float rowFontSize_ = 0.0f;  // the name labels' size as built
  int level_ = 1;
  bool loaded_ = false;
  bool failed_ = false;
  std::vector<BoardRow> board_;
  std::shared_ptr<LeaderboardClient> client_;
};

}  // namespace online
