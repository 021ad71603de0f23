#pragma once
// Every screen of the game scene, built under one canvas "Canvas" and wired to the menu state
// machine (TouchZone), the level selection (LevelLoader), the sound (SoundControl) and the
// run's labels (CakeFactory). Each screen is a root shown by activating it; all but the main
// menu start hidden. Paths of the main controls ("Canvas/MainMenu/Play", ...) are listed in
// docs/screens/README.md for scripts and tests.
//
// Other parts of the game fill in their own pieces through the pointers returned here: the
// garage its controls inside the garage frame, the level assembly its two sliders (placed by
// placeLevelSliders), the cameras the fly-through controls, the stars their rating display.
#include <array>

namespace engine {
class Label;
class ProgressBar;
class SceneObject;
class World;
}  // namespace engine

namespace game {
class CakeFactory;
class LevelLoader;
class SoundControl;
class TouchZone;
}  // namespace game

namespace replay {
class BestTimeBoard;
}  // namespace replay

namespace content {

struct GameScreens {
  engine::SceneObject* canvas = nullptr;
  // --- screen roots ---
  engine::SceneObject* mainMenu = nullptr;
  engine::SceneObject* instructions = nullptr;
  engine::SceneObject* playerSelection = nullptr;  // the garage frame
  engine::SceneObject* levelSelection = nullptr;
  engine::SceneObject* board = nullptr;  // the TOP 10 screen, inside the level selection
  engine::SceneObject* inGame = nullptr;
  engine::SceneObject* pause = nullptr;
  engine::SceneObject* settings = nullptr;
  engine::SceneObject* levelFail = nullptr;
  engine::SceneObject* levelComplete = nullptr;
  engine::SceneObject* gameComplete = nullptr;
  engine::SceneObject* exitMenu = nullptr;
  engine::SceneObject* crashed = nullptr;
  engine::SceneObject* doorL = nullptr;
  engine::SceneObject* doorR = nullptr;
  // --- places for the other parts ---
  engine::SceneObject* garageArea = nullptr;       // inside the garage frame, for its controls
  engine::SceneObject* levelFailGarage = nullptr;  // garage buttons of the end screens
  engine::SceneObject* levelCompleteGarage = nullptr;
  engine::SceneObject* flyThrough = nullptr;  // riding screen: start the level's fly-over
  engine::SceneObject* camSkip = nullptr;     // shown during the fly-over
  engine::SceneObject* camScroll = nullptr;   // shown after it; first child carries the bar
  engine::SceneObject* slowBoard = nullptr;   // "slow down" sign of two levels
  engine::SceneObject* sliderArea = nullptr;  // riding screen: where the level sliders go
  std::array<engine::SceneObject*, 3> completeStars{};  // level complete: the rating stars
  // --- the clock against the best (wired to the best-time board) ---
  engine::SceneObject* ridingBestBox = nullptr;  // riding: under the timer
  engine::Label* ridingBest = nullptr;
  engine::SceneObject* ridingRaceBox = nullptr;  // riding: whose ghost is raced
  engine::Label* ridingRaceLabel = nullptr;
  engine::SceneObject* splitBox = nullptr;  // riding: the checkpoint gap
  engine::Label* splitText = nullptr;
  engine::Label* splitCaption = nullptr;
  engine::Label* completeTime = nullptr;  // level complete: this run and the best
  engine::Label* completeBest = nullptr;
  engine::SceneObject* completeNewBest = nullptr;
};

// bannerStrip: UI units kept free along the top of the menus that may show the banner (0 when
// the game shows no ads).
GameScreens buildGameScreens(engine::World& world, game::TouchZone& touchZone,
                             game::LevelLoader& levelLoader, game::SoundControl& sound,
                             game::CakeFactory& cake, float bannerStrip = 0.0f);

// Gives the best-time board its labels on the riding and level-complete screens.
void wireBestTimes(const GameScreens& screens, replay::BestTimeBoard& board);

// Moves the level assembly's progress and checkpoint sliders into the riding screen's bar.
void placeLevelSliders(GameScreens& screens, engine::ProgressBar* progress,
                       engine::ProgressBar* checkpoint);

}  // namespace content
