// The screens of the ride itself: the heads-up display with the driving buttons, the crash
// overlay and the pause screen.
#include <array>

#include "camera/CameraLust.h"
#include "content/screens/ScreenKit.h"
#include "content/screens/ScreenParts.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/PositionTween.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/ScaleTween.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiRect.h"
#include "game/CakeFactory.h"
#include "menus/Catalogue.h"
#include "menus/Popup.h"
#include "menus/ShowSlow.h"
#include "menus/TouchZone.h"
#include "replay/BestTimeBoard.h"

namespace content::parts {
namespace {

using engine::SceneObject;
using namespace content::kit;

// A driving button: held from press to release, several at once (each finger is its own).
SceneObject& driveButton(engine::World& world, const char* name, SceneObject& parent, glm::vec2 pos,
                         float diameter, const std::string& glyph, const std::string& caption,
                         glm::vec4 color, glm::vec2 anchor, std::function<void()> press,
                         std::function<void()> release) {
  // No click handler is passed, so roundButton adds no tap sound. That matters because the tap
  // sits in onPress, and the assignment below replaces whatever onPress holds.
  SceneObject& b = roundButton(world, name, parent, pos, diameter, glyph, color, {}, anchor);
  auto* button = b.getComponent<engine::Button>();
  button->onPress = std::move(press);
  button->onRelease = std::move(release);
  button->pressedTint = {0.7f, 0.7f, 0.7f, 1.0f};
  b.getComponent<engine::Sprite>()->color.a = 0.88f;
  // The pivot is the caption's top edge, 4 units under the disc. With a disc of 150 standing 70
  // above the screen's bottom, the caption runs from 66 down to 36.
  SceneObject& c = widget(world, "Caption", b, {0, -diameter * 0.5f - 4}, {diameter + 40, 30},
                          {0.5f, 0.5f}, {0.5f, 1.0f});
  text(c, caption, 20, kWhite, true);
  return b;
}

SceneObject& hudLabel(engine::World& world, const char* name, SceneObject& parent, glm::vec2 pos,
                      glm::vec2 size, const std::string& value, float fontSize, glm::vec4 color,
                      engine::TextAlign align, glm::vec2 anchor = {0.5f, 0.5f}) {
  SceneObject& o = widget(world, name, parent, pos, size, anchor);
  text(o, value, fontSize, color, true).align = align;
  return o;
}

}  // namespace

void buildCrashOverlay(Wiring& w) {
  engine::World& world = w.world;
  SceneObject& root = screenRoot(world, "Crashed", w.canvas);
  w.screens.crashed = &root;
  // A red wash over the play field and a big word; pointers go through to the riding screen.
  root.addComponent<engine::Sprite>(glm::vec4(0.75f, 0.05f, 0.02f, 0.22f));
  SceneObject& word = widget(world, "Word", root, {0, 90}, {900, 150});
  text(word, "CRASH!", 120, {1.0f, 0.35f, 0.25f, 1.0f});
  root.setActive(false);
  w.touchZone.crashed = &root;
}

void buildRidingScreen(Wiring& w) {
  engine::World& world = w.world;
  game::TouchZone& tz = w.touchZone;
  game::CakeFactory& cake = w.cake;
  SceneObject& root = screenRoot(world, "InGame", w.canvas);
  w.screens.inGame = &root;

  // --- top left: pause and the level number ---
  roundButton(world, "Pause", root, {22, -22}, 84, "❚❚", kSteel, [&tz] { tz.Pause(); },
              {0.0f, 1.0f});
  SceneObject& levelBox = widget(world, "Level", root, {120, -24}, {170, 80}, {0.0f, 1.0f});
  roundedPanel(levelBox.addComponent<engine::Sprite>(kGlass), {170, 80}, 22, false);
  hudLabel(world, "Caption", levelBox, {0, 20}, {160, 30}, "LEVEL", 22, kPale,
           engine::TextAlign::Center);
  SceneObject& number = hudLabel(world, "Number", levelBox, {0, -12}, {160, 46}, "01", 40, kGold,
                                 engine::TextAlign::Center);
  cake.currentLevelDisplay = number.getComponent<engine::Label>();

  // --- top centre: the timer, and the level's progress bar below it ---
  SceneObject& timer = widget(world, "Timer", root, {0, -22}, {300, 70}, {0.5f, 1.0f});
  roundedPanel(timer.addComponent<engine::Sprite>(kGlass), {300, 70}, 22, false);
  cake.timerMin =
      hudLabel(world, "Min", timer, {-80, 0}, {70, 60}, "00", 44, kWhite, engine::TextAlign::Right)
          .getComponent<engine::Label>();
  hudLabel(world, "Colon", timer, {-32, 2}, {20, 60}, ":", 44, kWhite, engine::TextAlign::Center);
  cake.timerSec =
      hudLabel(world, "Sec", timer, {16, 0}, {70, 60}, "00", 44, kWhite, engine::TextAlign::Center)
          .getComponent<engine::Label>();
  hudLabel(world, "Dot", timer, {58, 0}, {14, 60}, ".", 34, kPale, engine::TextAlign::Center);
  cake.timerMilliSec = hudLabel(world, "MilliSec", timer, {98, -2}, {60, 60}, "00", 32, kPale,
                                engine::TextAlign::Left)
                           .getComponent<engine::Label>();
  // The level's best time, under the timer (shown once there is one).
  SceneObject& best = widget(world, "BestTime", root, {0, -96}, {240, 32}, {0.5f, 1.0f});
  roundedPanel(best.addComponent<engine::Sprite>(kGlass), {240, 32}, 14, false);
  w.screens.ridingBest = hudLabel(world, "Value", best, {0, 0}, {230, 30},
                                  game::Catalogue::format("BEST {1}", {"--:--.--"}), 22, kGold,
                                  engine::TextAlign::Center)
                             .getComponent<engine::Label>();
  w.screens.ridingBestBox = &best;
  best.setActive(false);
  // Whose run the ghost rides, when the player races one chosen on the boards.
  // As wide as the progress bar: the longest name the boards take still fits.
  SceneObject& raced = widget(world, "RaceGhost", root, {0, -172}, {440, 30}, {0.5f, 1.0f});
  roundedPanel(raced.addComponent<engine::Sprite>(kGlass), {440, 30}, 13, false);
  w.screens.ridingRaceLabel =
      hudLabel(world, "Value", raced, {0, 0}, {430, 28}, "", 20, glm::vec4(0.78f, 0.9f, 1.0f, 1.0f),
               engine::TextAlign::Center)
          .getComponent<engine::Label>();
  w.screens.ridingRaceBox = &raced;
  raced.setActive(false);
  SceneObject& bar = widget(world, "Progress", root, {0, -140}, {440, 26}, {0.5f, 1.0f});
  w.screens.sliderArea = &bar;
  // The track the level's sliders are laid on, with the finish flag at its end.
  SceneObject& track = widget(world, "Track", bar, {0, 0}, {452, 34});
  roundedPanel(track.addComponent<engine::Sprite>(kGlass), {452, 34}, 16, false);
  SceneObject& flag = widget(world, "Flag", bar, {30, 2}, {40, 40}, {1.0f, 0.5f});
  text(flag, "⚑", 34, kGold);

  // --- top right: money, restart and the fly-over ---
  SceneObject& moneyBox = widget(world, "Money", root, {-22, -24}, {220, 80}, {1.0f, 1.0f});
  roundedPanel(moneyBox.addComponent<engine::Sprite>(kGlass), {220, 80}, 22, false);
  cake.currentMoneyDisplay =
      hudLabel(world, "Amount", moneyBox, {0, 0}, {200, 60}, game::CakeFactory::moneyText(0), 40,
               kGold, engine::TextAlign::Center)
          .getComponent<engine::Label>();
  roundButton(world, "Restart", root, {-22, -118}, 76, "↻", kOrange, [&tz] { tz.ResetLevel(); },
              {1.0f, 1.0f});
  SceneObject& fly =
      button(world, "FlyThrough", root, {-112, -124}, {130, 64}, "VIEW", kBlue, {}, {1.0f, 1.0f});
  w.screens.flyThrough = &fly;

  // The fly-over's own controls, shown by the fly-through camera while it runs / after it.
  SceneObject& skip =
      button(world, "CamSkip", root, {0, 150}, {220, 72}, "SKIP ▶▶", kOrange, {}, {0.5f, 0.0f});
  skip.setActive(false);
  w.screens.camSkip = &skip;
  // Low between the driving buttons: the bike stands in the middle of the view once it ends.
  SceneObject& scroll = widget(world, "CamScroll", root, {0, 40}, {440, 60}, {0.5f, 0.0f});
  SceneObject& scrollBar = widget(world, "Bar", scroll, {0, 0}, {440, 30});
  auto& scrollSlider = scrollBar.addComponent<engine::Slider>();
  scrollSlider.fillColor = kBlue;
  scrollSlider.thumbSize = {50, 60};
  scrollSlider.thumbTexture = disc();
  scroll.setActive(false);
  w.screens.camScroll = &scroll;

  // --- the gap to the best at the checkpoint, for a few seconds after it ---
  SceneObject& split = widget(world, "Split", root, {0, -184}, {390, 64}, {0.5f, 1.0f});
  roundedPanel(split.addComponent<engine::Sprite>(kGlass), {390, 64}, 20, false);
  w.screens.splitCaption = hudLabel(world, "Caption", split, {-90, 0}, {190, 40}, "CHECKPOINT", 22,
                                    kPale, engine::TextAlign::Center)
                               .getComponent<engine::Label>();
  w.screens.splitText = hudLabel(world, "Gap", split, {98, 0}, {170, 54}, "+00.00", 38, kWhite,
                                 engine::TextAlign::Center)
                            .getComponent<engine::Label>();
  w.screens.splitBox = &split;
  split.setActive(false);

  // --- the "slow down" sign of two levels ---
  SceneObject& slow = widget(world, "SlowBoard", root, {0, -256}, {300, 64}, {0.5f, 1.0f});
  roundedPanel(slow.addComponent<engine::Sprite>(kOrange), {300, 64}, 20);
  caption(world, slow, "SLOW DOWN!", 34, kWhite);
  slow.setActive(false);
  w.screens.slowBoard = &slow;
  root.addComponent<game::ShowSlow>().slowBoard = &slow;

  // --- stunt popups: a word that pops up over the bike, rises and hides itself ---
  static constexpr std::array<const char*, 7> kPopupWords = {
      "BACK FLIP!", "FRONT FLIP!",      "CHRIST AIR!", "SUPERMAN!",
      "SIDEKICK!",  "PERFECT LANDING!", "BONUS STOP!"};
  SceneObject& popups = screenRoot(world, "Popups", root);
  for (std::size_t i = 0; i < kPopupWords.size(); ++i) {
    SceneObject& p = widget(world, kPopupWords[i], popups, {0, 110}, {700, 90});
    text(p, kPopupWords[i], 64, i == 5 ? kGreen : kGold);
    auto& popup = p.addComponent<game::Popup>();
    p.addComponent<engine::ScaleTween>(glm::vec3(0.3f, 0.3f, 1.0f), glm::vec3(1.0f), 0.35f, 0.0f,
                                       engine::Ease::OutBack);
    auto& rise = p.addComponent<engine::PositionTween>(glm::vec3(0, 110, 0), glm::vec3(0, 170, 0),
                                                       1.2f, 0.0f, engine::Ease::OutQuad);
    rise.onFinished = [&popup] { popup.DisableGameObject(); };
    p.setActive(false);
    cake.popups[i] = &p;
  }

  // --- the four driving buttons: lean on the left thumb, brake and throttle on the right ---
  driveButton(
      world, "LeanBack", root, {40, 70}, 150, "↺", "LEAN BACK", kBlue, {0.0f, 0.0f},
      [&tz] { tz.PressFlipBack(); }, [&tz] { tz.ReleaseFlipBack(); });
  driveButton(
      world, "LeanFront", root, {250, 70}, 150, "↻", "LEAN FORWARD", kBlue, {0.0f, 0.0f},
      [&tz] { tz.PressFlipFront(); }, [&tz] { tz.ReleaseFlipFront(); });
  driveButton(
      world, "Brake", root, {-250, 70}, 150, "■", "BRAKE", kRed, {1.0f, 0.0f},
      [&tz] { tz.PressBrake(); }, [&tz] { tz.ReleaseBrake(); });
  driveButton(
      world, "Throttle", root, {-40, 70}, 170, "▲", "THROTTLE", kGreen, {1.0f, 0.0f},
      [&tz] { tz.PressAccelerate(); }, [&tz] { tz.ReleaseAccelerate(); });
  root.setActive(false);
}

// Settings has a handler of its own here, different from the main menu's ClickSettings, while
// Restart uses the same ResetLevel as the button on the riding screen.
void buildPause(Wiring& w) {
  engine::World& world = w.world;
  game::TouchZone& tz = w.touchZone;
  SceneObject& root = screenRoot(world, "Pause", w.canvas);
  w.screens.pause = &root;
  fill(world, "Dim", root, kDim, true);
  SceneObject& box = panel(world, "Panel", root, {0, 0}, {520, 560});
  SceneObject& head = widget(world, "Heading", box, {0, 210}, {480, 80});
  text(head, "PAUSED", 64, kGold);
  button(world, "Resume", box, {0, 100}, {400, 96}, "RESUME", kGreen, [&tz] { tz.Resume(); });
  button(world, "Restart", box, {0, -6}, {400, 80}, "RESTART", kOrange, [&tz] { tz.ResetLevel(); });
  button(world, "Settings", box, {0, -102}, {400, 80}, "SETTINGS", kSteel,
         [&tz] { tz.ClickSettingsFromPause(); });
  button(world, "Home", box, {0, -198}, {400, 80}, "MAIN MENU", kBlue, [&tz] { tz.ClickHome(); });
  root.setActive(false);
}

}  // namespace content::parts

namespace content {

void wireBestTimes(const GameScreens& screens, replay::BestTimeBoard& board) {
  board.ridingBestBox = screens.ridingBestBox;
  board.ridingBest = screens.ridingBest;
  board.splitBox = screens.splitBox;
  board.splitText = screens.splitText;
  board.splitCaption = screens.splitCaption;
  board.completeTime = screens.completeTime;
  board.completeBest = screens.completeBest;
  board.newBest = screens.completeNewBest;
}

void placeLevelSliders(GameScreens& screens, engine::ProgressBar* progress,
                       engine::ProgressBar* checkpoint) {
  using namespace content::kit;
  // buildRidingScreen fills sliderArea, so it has to run first. Either bar may be null: place
  // skips it, and the colours below are guarded as well.
  if (!screens.sliderArea) return;
  auto place = [&](engine::ProgressBar* bar, glm::vec2 size, float y) {
    if (!bar) return;
    engine::SceneObject& o = bar->gameObject();
    // The bar moves under the riding screen's area; anchor, pivot, size and position are written
    // afterwards because they are relative to the new parent.
    o.transform().setParent(&screens.sliderArea->transform(), false);
    auto* rect = o.getComponent<engine::UiRect>();
    if (!rect) rect = &o.addComponent<engine::UiRect>();
    rect->anchor = {0.5f, 0.5f};
    rect->pivot = {0.5f, 0.5f};
    rect->size = size;
    // A bar that stretched in its old place would not keep the size just given.
    rect->stretchWidth = false;
    rect->stretchHeight = false;
    rect->setPosition({0, y});
  };
  // The checkpoint bar lies under the progress bar as a thin mark of where the checkpoint is.
  place(checkpoint, {440, 8}, -20);
  // Progress covers y -11 to 11 and the checkpoint bar -24 to -16, so 5 units stay free between
  // them.
  place(progress, {440, 22}, 0);
  if (progress) {
    progress->fillColor = kGreen;
    progress->backgroundColor = {0.05f, 0.07f, 0.11f, 0.8f};
  }
  if (checkpoint) {
    checkpoint->fillColor = kGold;
    checkpoint->backgroundColor = {0.05f, 0.07f, 0.11f, 0.6f};
  }
}

}  // namespace content
