#pragma once
// The ghost of the level's best run: a pale, see-through copy of the bike and rider that rides
// the best run again in step with the level clock, so the player races their own best. Made of
// meshes only (no bodies, colliders, triggers, sounds or bike behaviours), so it never touches
// the live bike, the stars or the triggers. Hidden until the first throttle and after the end of
// its track; with "iGhost" set to 0 in the saved settings it stays hidden. Sits on the
// game-state object (tag "Cake"); owns the copy and the track of the level being ridden.
//
// A run chosen on the boards can be raced instead (raceNext): the next start of its level shows
// that run's ghost in place of the player's own, and so does every restart of the level, until
// the player goes back to the menus. A chosen race shows its ghost whatever "iGhost" says: the
// setting is about the player's own ghost, and choosing a run to race asks for that one.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "progress/SaveKeys.h"
#include "replay/GhostTrack.h"

namespace engine {
class Label;
class SceneObject;
class Transform;
}  // namespace engine

namespace game {
class CakeFactory;
class LevelData;
class TouchZone;
}  // namespace game

namespace replay {

class RunRecorder;

class GhostRider : public engine::Behaviour {
 public:
  ENGINE_CLONEABLE(GhostRider)

  // The saved setting: 1 shows the ghost (the default), 0 hides it.
  static constexpr std::string_view kSettingKey = game::SaveKeys::iGhost;
  static bool enabledIn(engine::World& world);
  static void setEnabledIn(engine::World& world, bool on);

  // On the riding screen, shown while a chosen run is raced: "GHOST: Eve 00:21.43".
  engine::SceneObject* raceBox = nullptr;
  engine::Label* raceLabel = nullptr;

  GhostRider() = default;
  // A copy starts with no track and no copy of the bike of its own.
  GhostRider(const GhostRider& other)
      : engine::Behaviour(other), raceBox(other.raceBox), raceLabel(other.raceLabel) {}

  // The track of the level being ridden, if it has one.
  const std::optional<GhostTrack>& track() const { return track_; }
  // Races `track` (a run of someone's, its level 0 to 19) from the next start of its level on;
  // `rider` names whose run it is.
  void raceNext(GhostTrack track, std::string rider);
  // The chosen run's ghost is the one shown (or waits for its level to start).
  bool racing() const { return chosen_.has_value(); }
  const std::string& racedRider() const { return chosenRider_; }
  // The pale copy of the bike ("GhostBike"), once one was made.
  engine::SceneObject* ghostBike() const { return root_.get(); }
  bool shown() const;

 protected:
  void start() override;
  void lateUpdate() override;

 private:
  void levelStarted();
  void dropRaceInMenus();
  void showRaced(bool racing);
  bool buildCopy();
  void hide();

  game::LevelData* levelData_ = nullptr;
  game::CakeFactory* cakeFactory_ = nullptr;
  RunRecorder* recorder_ = nullptr;
  game::TouchZone* touchZone_ = nullptr;
  int seenLevelStarts_ = 0;
  bool started_ = false;  // the level clock has run since the level start
  std::optional<GhostTrack> track_;
  std::optional<GhostTrack> chosen_;
  std::string chosenRider_;
  bool chosenStarted_ = false;  // its level has been ridden: the menus end the race
  engine::Ref<engine::SceneObject> root_;
  // The copy's part for each part of the track (null where the copy has none).
  std::vector<engine::Transform*> parts_;
  std::vector<GhostPose> poses_;
};

}  // namespace replay
