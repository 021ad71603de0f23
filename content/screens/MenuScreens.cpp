// The screens around the ride: main menu, quit dialogue, instructions, settings, the garage
// frame and the door panels.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "content/screens/ScreenKit.h"
#include "content/screens/ScreenParts.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/PositionTween.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiRoot.h"
#include "menus/BoundKeysLabel.h"
#include "menus/Catalogue.h"
#include "menus/ControlBindings.h"
#include "menus/DisplayChoices.h"
#include "menus/DoorFrame.h"
#include "menus/FrameRateReadout.h"
#include "menus/InstructionsScript.h"
#include "menus/PadFeedback.h"
#include "menus/SettingsPager.h"
#include "menus/TouchZone.h"
#include "replay/GhostRider.h"
#include "sound/SoundControl.h"

namespace content::parts {
namespace {

using engine::SceneObject;
using namespace content::kit;

// The gamepad's column of the controls page: steel with a little more blue than the keys'.
constexpr glm::vec4 kPadSteel{0.27f, 0.36f, 0.52f, 1.0f};

// A main-menu item slides in from the left; TouchZone sets where it ends (where it stands now),
// its duration and its delay.
void slideIn(SceneObject& item, game::TouchZone& tz, float fromX) {
  // The end point is read here, so an item must be at its final place before this call. The sign
  // of fromX picks the side: -1400 starts it to the left, and the quit button's 600 starts it to
  // the right.
  const glm::vec3 at = item.transform().localPosition();
  auto& tween = item.addComponent<engine::PositionTween>(at + glm::vec3(fromX, 0.0f, 0.0f), at,
                                                         0.2f, 0.0f, engine::Ease::OutBack);
  // Left disabled so that the slide does not run by itself; the TouchZone finds the item in
  // menuObjects, which keeps the order of these calls.
  tween.setEnabled(false);
  tz.menuObjects.push_back(&item);
}

// One row of the instructions: a symbol in a coloured disc and a line of text, and under it the
// keys the player has bound to the row's action, if it has one.
void helpRow(engine::World& world, SceneObject& page, const char* name, float x, float y,
             const std::string& glyph, glm::vec4 color, const std::string& line,
             std::shared_ptr<engine::Texture> picture = nullptr,
             std::optional<game::RideAction> action = std::nullopt) {
  SceneObject& row = widget(world, name, page, {x, y}, {360, 96});
  // The disc is a round button with an empty action, used purely as a picture.
  SceneObject& icon = roundButton(world, "Icon", row, {0, 0}, 86, glyph, color, {}, {0.0f, 0.5f},
                                  std::move(picture));
  // With the pivot on its left edge, the 86 wide disc starts at the row's left edge instead of
  // being centred on it. The text from 98 on then has a gap of 12 and ends at the row's full
  // width, 98 + 262 = 360.
  icon.getComponent<engine::UiRect>()->pivot = {0.0f, 0.5f};
  SceneObject& t = widget(world, "Line", row, {98, 0}, {262, 96}, {0.0f, 0.5f});
  auto& l = text(t, line, 26, kPale, false);
  l.align = engine::TextAlign::Left;
  l.wrap = true;
  l.outline = 0.0f;  // wrapped lines read cleanly without one on the dark panel
  // Without an action the line keeps the full 96 height, centred beside the disc. With one, it
  // shrinks to 64 and moves up 12, covering y -20 to 44, and the keys take -48 to -20 right under
  // it.
  if (!action) return;
  t.getComponent<engine::UiRect>()->setPosition({98, 12});
  t.getComponent<engine::UiRect>()->size = {262, 64};
  SceneObject& k = widget(world, "Keys", row, {98, -34}, {262, 28}, {0.0f, 0.5f});
  auto& keys = text(k, "", 22, kGold, true);
  keys.align = engine::TextAlign::Left;
  keys.outline = 0.0f;
  // The text is empty until this component fills it from the action; both fields have to be set
  // for that.
  auto& bound = k.addComponent<game::BoundKeysLabel>();
  bound.action = *action;
  bound.label = &keys;
}

// The texture is drawn on the first call and kept in a function-local static, so both doors share
// one copy and it lives until the program ends.
std::shared_ptr<engine::Texture> rollerDoor() {
  static auto t = [] {
    engine::Image img(8, 96);
    for (int y = 0; y < 96; ++y) {
      // Slats of a roller door: a light ridge, a flat face and a dark groove.
      const int s = y % 12;
      // Each slat is 12 pixel rows, so 96 rows hold eight whole slats and the picture tiles
      // without a seam. Row 0 is 0.55, row 1 is 0.95, rows 2 to 8 fall from 0.79 to 0.70, and rows
      // 9 to 11 are 0.6. Every level is under 1, so the cast to a byte cannot overflow: 0.95
      // becomes 242.
      const float level = s == 0 ? 0.55f : s == 1 ? 0.95f : s < 9 ? 0.82f - 0.015f * s : 0.6f;
      const auto c = static_cast<uint8_t>(level * 255.0f);
      for (int x = 0; x < 8; ++x) img.set(x, y, {c, c, c, 255});
    }
    auto tex = engine::Texture::create(std::move(img), "rollerDoor");
    // Needed because the doors read the texture past 1.0, up to 3.0 vertically; a clamped texture
    // would smear its last row over the rest.
    tex->wrap = engine::TextureWrap::Repeat;
    return tex;
  }();
  return t;
}

}  // namespace

// Unlike the dialogues and pages built below, this screen is not switched off at the end. Its
// items go to slideIn() one by one, after they have been placed, and children such as the logo's
// two lines travel with their parent.
void buildMainMenu(Wiring& w) {
  engine::World& world = w.world;
  game::TouchZone& tz = w.touchZone;
  SceneObject& root = screenRoot(world, "MainMenu", w.canvas);
  w.screens.mainMenu = &root;

  // A soft dark band at the bottom keeps the buttons readable over the yard.
  SceneObject& shade = widget(world, "Shade", root, {0, 0}, {0, 360}, {0.5f, 0.0f});
  // The width of 0 given above is replaced by the parent's width; only the height of 360 counts.
  shade.getComponent<engine::UiRect>()->stretchWidth = true;
  shade.addComponent<engine::Sprite>(glm::vec4(0.0f, 0.0f, 0.0f, 0.45f)).texture = verticalFade();

  // Close under the top edge, which sits below the banner's strip when the game shows ads.
  SceneObject& logo = widget(world, "Logo", root, {0, -40}, {940, 190}, {0.5f, 1.0f});
  SceneObject& name = widget(world, "Name", logo, {0, 28}, {940, 120});
  text(name, "THROTTLE YARD", 92, kGold);
  SceneObject& tag = widget(world, "Tagline", logo, {0, -58}, {900, 40});
  text(tag, "Trials through the container yard", 30, kWhite, false);
  slideIn(logo, tz, -1400.0f);

  SceneObject& play = button(world, "Play", root, {0, 10}, {400, 104}, "PLAY", kGreen,
                             [&tz] { tz.ClickPlayFromMenu(); });
  play.getComponent<engine::Label>();
  slideIn(play, tz, -1400.0f);
  SceneObject& help = button(world, "Instructions", root, {0, -112}, {340, 80}, "HOW TO RIDE",
                             kBlue, [&tz] { tz.ClickInstructions(); });
  slideIn(help, tz, -1400.0f);
  SceneObject& settings = button(world, "Settings", root, {0, -212}, {340, 80}, "SETTINGS", kSteel,
                                 [&tz] { tz.ClickSettings(); });
  slideIn(settings, tz, -1400.0f);

  // A holder for the two round buttons, so that they slide in as one item. The second starts at
  // 118, 22 after the first one's 96, and ends at 214 inside the holder's 220.
  SceneObject& corner = widget(world, "Corner", root, {28, 28}, {220, 96}, {0.0f, 0.0f});
  roundButton(world, "Rate", corner, {0, 0}, 96, "★", kOrange, [&tz] { tz.ClickRate(); },
              {0.0f, 0.5f})
      .getComponent<engine::UiRect>()
      ->pivot = {0.0f, 0.5f};
  roundButton(world, "MoreGames", corner, {118, 0}, 96, "+", kBlue, [&tz] { tz.ClickMoreGames(); },
              {0.0f, 0.5f})
      .getComponent<engine::UiRect>()
      ->pivot = {0.0f, 0.5f};
  slideIn(corner, tz, -900.0f);

  // Anchored to the bottom right corner, hence the positive start offset below: it comes in from
  // the right edge, not across the whole screen.
  SceneObject& quit = roundButton(world, "Quit", root, {-28, 28}, 96, "✕", kRed,
                                  [&tz] { tz.DisplayExitMenu(); }, {1.0f, 0.0f});
  slideIn(quit, tz, 600.0f);
}

void buildExitDialog(Wiring& w) {
  engine::World& world = w.world;
  game::TouchZone& tz = w.touchZone;
  SceneObject& root = screenRoot(world, "ExitMenu", w.canvas);
  w.screens.exitMenu = &root;
  fill(world, "Dim", root, kDim, true);
  SceneObject& box = panel(world, "Panel", root, {0, 0}, {640, 330});
  SceneObject& q = widget(world, "Question", box, {0, 90}, {600, 70});
  text(q, "LEAVE THE YARD?", 54, kGold);
  SceneObject& note = widget(world, "Note", box, {0, 30}, {600, 40});
  text(note, "Your progress is saved.", 28, kPale, false);
  button(world, "Stay", box, {-140, -90}, {240, 90}, "STAY", kGreen, [&tz] { tz.CloseExitMenu(); });
  button(world, "Quit", box, {140, -90}, {240, 90}, "QUIT", kRed, [&tz] { tz.QuitGame(); });
  root.setActive(false);
}

// Both pages are built inside one panel and given to an InstructionsScript, which turns them. The
// TouchZone gets the two bottom buttons and decides which of them shows.
void buildInstructions(Wiring& w) {
  engine::World& world = w.world;
  game::TouchZone& tz = w.touchZone;
  SceneObject& root = screenRoot(world, "Instructions", w.canvas);
  w.screens.instructions = &root;
  fill(world, "Dim", root, kDim, true);
  SceneObject& box = panel(world, "Panel", root, {0, 0}, {880, 580});
  SceneObject& head = widget(world, "Heading", box, {0, 232}, {800, 70});
  text(head, "HOW TO RIDE", 56, kGold);

  SceneObject& page1 = screenRoot(world, "Page1", box);
  // The rows are 360 wide at x = -185 and 185, so the columns are 10 apart. A row with an action
  // has to pass the picture too, here as nullptr, because the action comes after it in the
  // argument list.
  helpRow(world, page1, "LeanBack", -185, 125, "↺", kBlue, "Lean back: front wheel up", nullptr,
          game::RideAction::LeanBack);
  helpRow(world, page1, "LeanFront", 185, 125, "↻", kBlue, "Lean forward: nose down", nullptr,
          game::RideAction::LeanForward);
  helpRow(world, page1, "Brake", -185, 10, "■", kRed, "Brake: slow down before drops", nullptr,
          game::RideAction::Brake);
  helpRow(world, page1, "Throttle", 185, 10, "▲", kGreen, "Throttle: hold to ride on", nullptr,
          game::RideAction::Throttle);
  SceneObject& tip1 = widget(world, "Tip", page1, {0, -95}, {780, 40});
  text(tip1, "Hold several buttons at once. Land on both wheels!", 28, kWhite, false);

  SceneObject& page2 = screenRoot(world, "Page2", box);
  // The glyph is empty because the star picture takes its place. The rows of this page name no
  // action, so they get no line of bound keys.
  helpRow(world, page2, "Stars", -185, 125, "", kOrange, "Stars pay money: more in later levels",
          star());
  helpRow(world, page2, "Finish", 185, 125, "⚑", kGreen, "Cross the finish line to win");
  helpRow(world, page2, "Crash", -185, 10, "!", kRed, "The rider must never touch the ground");
  helpRow(world, page2, "Checkpoint", 185, 10, "✔", kSteel,
          "Riders from the garage go on from checkpoints");
  SceneObject& tip2 = widget(world, "Tip", page2, {0, -95}, {780, 40});
  text(tip2, "Money buys faster riders in the garage.", 28, kWhite, false);

  // The arrows are centred 8 inside the panel's side edges at 440, so they stick out over them.
  // Their actions stay empty until the pager exists further down.
  SceneObject& left =
      roundButton(world, "Left", box, {-432, 0}, 84, "", kOrange, {}, {0.5f, 0.5f}, chevron(false));
  SceneObject& right =
      roundButton(world, "Right", box, {432, 0}, 84, "", kOrange, {}, {0.5f, 0.5f}, chevron(true));

  // Only one of the two shows: the way home from the menu, or on into the first level.
  SceneObject& home = button(world, "Home", box, {0, -200}, {300, 90}, "MENU", kSteel,
                             [&tz] { tz.CloseInstructions(); });
  // It has the same place and size as the button above, so both must never be active together.
  SceneObject& ride = button(world, "Play", box, {0, -200}, {300, 90}, "RIDE!", kGreen,
                             [&tz] { tz.PlayInstructions(); });
  tz.instructionsHome = &home;
  tz.instructionsPlay = &ride;

  auto& pager = root.addComponent<game::InstructionsScript>();
  pager.left = &left;
  pager.right = &right;
  pager.instructions1 = &page1;
  pager.instructions2 = &page2;
  // The callbacks replace the empty actions once the pager has its four pointers, so a click never
  // meets a half-filled pager.
  left.getComponent<engine::Button>()->onClick = [&pager] { pager.Left(); };
  right.getComponent<engine::Button>()->onClick = [&pager] { pager.Right(); };
  root.setActive(false);
}

// Builds one panel with three tabbed pages. A page is not a parent object but a list of widgets in
// the pager, all of them children of the panel. A new control must therefore be pushed into its
// page's list; one left out, like DONE, belongs to no page. Each label that shows a setting also
// leaves a function in refreshers, run whenever the pager shows a page.
void buildSettings(Wiring& w) {
  engine::World& world = w.world;
  game::TouchZone& tz = w.touchZone;
  game::SoundControl& sound = w.sound;
  SceneObject& root = screenRoot(world, "Settings", w.canvas);
  w.screens.settings = &root;
  fill(world, "Dim", root, kDim, true);
  // 616 high: inside what a 4:3 screen keeps below the banner's strip (636), with a margin.
  SceneObject& box = panel(world, "Panel", root, {0, 0}, {760, 616});
  SceneObject& head = widget(world, "Heading", box, {0, 262}, {700, 70});
  text(head, "SETTINGS", 56, kGold);
  auto& pager = root.addComponent<game::SettingsPager>();
  pager.tabColor = kSteel;
  pager.shownTabColor = kOrange;
  std::vector<std::function<void()>> refreshers;

  // The tabs, one per page, in a row under the heading (room is left for more on the right).
  auto page = [&](const char* name, const char* caption, int index) -> game::SettingsPager::Page& {
    // Tabs 170 wide on a pitch of 180 start at x = -270, so the three stand at -270, -90 and 90
    // and a fourth would fit at 270.
    SceneObject& tab =
        button(world, std::string("Tab") + name, box,
               {-270.0f + 180.0f * static_cast<float>(index), 186}, {170, 56}, caption, kSteel, {});
    // The index is captured by value, since the parameter is gone by the time of the click; the
    // pager is a component and stays.
    tab.getComponent<engine::Button>()->onClick = [&pager, index] { pager.Show(index); };
    // The caller gets a reference into the list, and adding another page may move the elements. So
    // a page's rows are all added before the next page is made, and an earlier page's reference is
    // not used after that.
    pager.pages.push_back({&tab, {}});
    return pager.pages.back();
  };
  // A row of a page: a symbol and a caption on the left; the control on the right is added by
  // the caller. A page with more rows makes them lower.
  float rowHeight = 70;
  // The row height is captured by reference, so assigning it between pages changes the icons and
  // buttons of the rows made afterwards.
  auto row = [&](game::SettingsPager::Page& on, const std::string& name, const char* caption,
                 const char* glyph, float y, float captionY) {
    SceneObject& r = widget(world, name + "Row", box, {0, y}, {680, 90});
    roundButton(world, "Icon", r, {-300, 0}, rowHeight + 4, glyph, kBlue, {});
    SceneObject& c =
        widget(world, "Caption", r, {-240, captionY}, {250, 40}, {0.5f, 0.5f}, {0.0f, 0.5f});
    text(c, caption, 30, kWhite, true).align = engine::TextAlign::Left;
    on.controls.push_back(&r);
  };
  auto slider = [&](game::SettingsPager::Page& on, const char* name, const char* caption,
                    const char* glyph, float y) {
    // The caption is raised by 22 and the bar lowered by 16, because they overlap sideways: around
    // y = 0 the caption covers 2 to 42 and the bar -31 to -1.
    row(on, name, caption, glyph, y, 22);
    SceneObject& s = widget(world, name, box, {60, y - 16}, {460, 30});
    auto& bar = s.addComponent<engine::Slider>();
    bar.fillColor = kOrange;
    bar.backgroundColor = {0.16f, 0.18f, 0.22f, 1.0f};
    bar.thumbSize = {46, 58};
    bar.thumbTexture = disc();
    // The bar hangs from the panel, not from the row, so it needs its own entry in the page's
    // list. The same goes for the button of a choice.
    on.controls.push_back(&s);
    return &bar;
  };
  // A button showing the current choice; a click changes it (the caller's `change`).
  auto choice = [&](game::SettingsPager::Page& on, const char* name, const char* caption,
                    const char* glyph, float y, std::function<std::string()> current,
                    std::function<void()> change) {
    row(on, name, caption, glyph, y, 0);
    SceneObject& toggle =
        button(world, std::string(name) + "Toggle", box, {180, y}, {240, rowHeight}, "", kBlue, {});
    on.controls.push_back(&toggle);
    engine::Label* label = toggle.getComponentInChildren<engine::Label>();
    // The label pointer and the function are captured by value, because the button's click and the
    // refreshers use this after the parameters are gone. A button without a label simply shows no
    // text.
    auto show = [label, current] {
      if (label) label->text = current();
    };
    // Run now so the button is never blank, and kept in refreshers because the setting may have
    // changed by the time the page is next shown.
    show();
    refreshers.push_back(show);
    // The change comes first, so that the text is read back from the new state. The button stores
    // no state itself, and a change that is refused would show as the old text.
    toggle.getComponent<engine::Button>()->onClick = [change, show] {
      change();
      show();
    };
  };
  auto onOff = [](bool on, const char* onText, const char* offText) {
    return std::string(on ? onText : offText);
  };

  // --- page 1: sound, music and the ghost ---
  game::SettingsPager::Page& audio = page("Audio", "AUDIO", 0);
  engine::Slider* soundSlider = slider(audio, "SoundSlider", "Sound", "♪", 100);
  engine::Slider* musicSlider = slider(audio, "MusicSlider", "Music", "♫", 0);
  // The sliders' new value is ignored in the callbacks below, so the SoundControl needs these
  // pointers to read it; they are set before any callback can run.
  sound.soundSlider = soundSlider;
  sound.musicSlider = musicSlider;
  soundSlider->onChange = [&sound](float) { sound.SoundSliderChange(); };
  musicSlider->onChange = [&sound](float) { sound.MusicSliderChange(); };
  // The ghost of the best run, saved as "iGhost".
  choice(
      audio, "Ghost", "Ghost rider", "◐", -100,
      [&world, onOff] {
        // The state is read from the world each time and not remembered here, so the toggle flips
        // whatever holds at the moment of the click.
        return onOff(replay::GhostRider::enabledIn(world), "GHOST ON", "GHOST OFF");
      },
      [&world] { replay::GhostRider::setEnabledIn(world, !replay::GhostRider::enabledIn(world)); });

  // --- page 2: the display (five rows) ---
  game::SettingsPager::Page& display = page("Display", "DISPLAY", 1);
  // Five rows on a pitch of 68, from 124 down to -148, need lower controls: 60 high buttons leave
  // 8 between rows and the 64 high icons leave 4, where the first page's 70 would overlap.
  rowHeight = 60;
  choice(
      display, "Fullscreen", "Fullscreen", "▣", 124,
      [&world, onOff] { return onOff(game::DisplayChoices::fullscreen(world), "ON", "OFF"); },
      [&world] {
        game::DisplayChoices::setFullscreen(world, !game::DisplayChoices::fullscreen(world));
      });
  choice(
      display, "FrameCap", "Frame cap", "≋", 56,
      [&world] {
        return game::DisplayChoices::frameCapText(game::DisplayChoices::frameCap(world));
      },
      [&world] { game::DisplayChoices::nextFrameCap(world); });
  // The drawing quality, saved as "iQuality": the renderer changes at once.
  choice(
      display, "Quality", "Quality", "◈", -12,
      [&world] { return game::DisplayChoices::qualityText(game::DisplayChoices::quality(world)); },
      [&world] { game::DisplayChoices::nextQuality(world); });
  // The frame-rate readout in the top left corner, saved as "iFrameReadout".
  choice(
      display, "Readout", "Frame rate", "◷", -80,
      [&world, onOff] {
        return onOff(game::FrameRateReadout::enabledIn(world), "SHOWN", "HIDDEN");
      },
      [&world] {
        game::FrameRateReadout::setEnabledIn(world, !game::FrameRateReadout::enabledIn(world));
      });
  // The language: the system's, or one chosen, saved as "iLanguage". Every label follows at once.
  choice(
      display, "Language", "Language", "A", -148,
      [&world] { return game::Catalogue::choiceName(game::Catalogue::savedChoice(world)); },
      [&world] {
        // The choice runs from -1, the system's language, through 0 to kLanguages - 1 and back to
        // -1. From -1 the next is 0; from the last one, next equals kLanguages and becomes -1. A
        // saved number that is too high also ends at -1.
        const int next = game::Catalogue::savedChoice(world) + 1;
        game::Catalogue::choose(world, next >= game::Catalogue::kLanguages ? -1 : next);
      });

  rowHeight = 70;

  // --- page 3: the player's own keys and gamepad inputs ---
  game::SettingsPager::Page& controls = page("Controls", "CONTROLS", 2);
  // Without bindings the tab still exists, but its page stays empty and nothing is added to
  // refreshers for it.
  if (game::ControlBindings* bindings = game::ControlBindings::of(world)) {
    std::vector<std::function<void()>> keyLabels;
    // Two key columns, then the pad's, a little apart; a heading over each kind.
    auto columnX = [](int slot) {
      // Key slots 0 and 1 give x = 0 and 144, and the pad's column is at 296. Buttons 132 wide
      // then leave 12 between the key columns and 20 before the pad's.
      return slot < game::ControlBindings::kSlots ? 0.0f + 144.0f * slot : 296.0f;
    };
    auto heading = [&](const char* name, const char* caption, float x, float width) {
      SceneObject& h = widget(world, name, box, {x, 140}, {width, 26});
      auto& l = text(h, caption, 20, kPale, true);
      l.outline = 0.0f;
      controls.controls.push_back(&h);
    };
    // Adding 72 centres the heading over both key columns, and 276 is their joint width: 144 +
    // 132.
    heading("KeysHeading", "KEYS", columnX(0) + 72.0f, 276.0f);
    heading("PadHeading", "GAMEPAD", columnX(game::ControlBindings::kPadSlot), 132.0f);
    for (int a = 0; a < game::ControlBindings::kActions; ++a) {
      // The cast needs the enum's values to run without gaps from 0 to kActions - 1.
      const auto action = static_cast<game::RideAction>(a);
      const std::string name(game::ControlBindings::actionName(action));
      // Rows are 46 apart and 42 high, starting at 112. Six fit above the notice, whose top is at
      // -170: the sixth ends at -139, while a seventh would reach down to -185.
      const float y = 112.0f - 46.0f * static_cast<float>(a);
      SceneObject& r = widget(world, name + "Keys", box, {0, y}, {680, 42});
      SceneObject& c =
          widget(world, "Caption", r, {-320, 0}, {244, 40}, {0.5f, 0.5f}, {0.0f, 0.5f});
      text(c, std::string(game::ControlBindings::actionTitle(action)), 28, kWhite, true).align =
          engine::TextAlign::Left;
      controls.controls.push_back(&r);
      // The loop includes the pad's slot as the last one. Every lower slot is used as an index
      // into the action's keys, so the pad's number has to follow directly after the key slots.
      for (int slot = 0; slot <= game::ControlBindings::kPadSlot; ++slot) {
        const bool padSlot = slot == game::ControlBindings::kPadSlot;
        const glm::vec4 idle = padSlot ? kPadSteel : kSteel;
        SceneObject& key =
            button(world, (padSlot ? "Pad" + name : "Key" + name + std::to_string(slot)), box,
                   {columnX(slot), y}, {132, 40}, "", idle,
                   [bindings, action, slot] { bindings->listen(action, slot); });
        controls.controls.push_back(&key);
        engine::Label* label = key.getComponentInChildren<engine::Label>();
        auto* face = key.getComponent<engine::Sprite>();
        // Captured by value, because the loop's variables are gone when this runs. It only reads
        // the bindings and redraws one button.
        keyLabels.push_back([bindings, action, slot, padSlot, label, face, idle] {
          const auto waiting = bindings->listeningTo();
          // The test for a pending request comes first, since there is nothing to look into when
          // no button is waiting. While slot 1 of an action waits, just that button turns orange
          // and shows the dots; the next refresh gives it back its text and its own idle colour.
          const bool mine = waiting && waiting->first == action && waiting->second == slot;
          if (label)
            label->text = mine      ? "…"
                          : padSlot ? bindings->padBoundText(action)
                                    : game::ControlBindings::keyText(
                                          bindings->keys(action)[static_cast<size_t>(slot)]);
          if (face) face->color = mine ? kOrange : idle;
        });
      }
    }
    SceneObject& note = widget(world, "KeysNotice", box, {0, -188}, {700, 36});
    auto& noteText = text(note, "", 24, kGold, false);
    noteText.outline = 0.0f;
    controls.controls.push_back(&note);
    // Neither this click nor the one on a key button redraws anything itself; that is left to
    // refreshKeys, hung on the bindings' onChange below. The three buttons at the bottom share one
    // line: this one ends at -172, DONE covers -140 to 140 and the rumble starts at 172.
    SceneObject& reset = button(world, "KeysDefaults", box, {-262, -250}, {180, 64}, "DEFAULTS",
                                kBlue, [bindings] { bindings->resetToDefaults(); });
    controls.controls.push_back(&reset);
    // The gamepad's rumble on a crash and a barrel blast, saved as "iRumble".
    SceneObject& rumble = button(world, "RumbleToggle", box, {262, -250}, {180, 64}, "", kBlue, {});
    controls.controls.push_back(&rumble);
    engine::Label* rumbleText = rumble.getComponentInChildren<engine::Label>();
    // The same pattern as a choice: show once now, again on each refresh, and after each click. It
    // is written out here because this button has no row, icon or caption.
    auto showRumble = [&world, rumbleText] {
      if (rumbleText)
        rumbleText->text = game::PadFeedback::enabledIn(world) ? "RUMBLE ON" : "RUMBLE OFF";
    };
    showRumble();
    refreshers.push_back(showRumble);
    rumble.getComponent<engine::Button>()->onClick = [&world, showRumble] {
      game::PadFeedback::setEnabledIn(world, !game::PadFeedback::enabledIn(world));
      showRumble();
    };
    // The list of key functions is copied, so this must come after the loop has filled it. The
    // notice label is captured by reference, which binds to the component and not to the local
    // name.
    auto refreshKeys = [keyLabels, bindings, &noteText] {
      for (const auto& refresh : keyLabels) refresh();
      noteText.text = bindings->notice();
    };
    // Both routes are needed: onChange redraws while the page is open, for instance when a key has
    // been taken, and refreshers brings it up to date when a page is shown.
    bindings->onChange = refreshKeys;
    refreshers.push_back(refreshKeys);
  }

  // This copies the list as it stands, so a function pushed after this line would never run.
  pager.onShow = [refreshers] {
    for (const auto& refresh : refreshers) refresh();
  };
  // Called last, when every page has its controls and onShow is set, so that the opening state and
  // the texts come from the same path as a click on a tab.
  pager.Show(0);
  button(world, "Back", box, {0, -250}, {280, 84}, "DONE", kGreen, [&tz] { tz.ExitSettings(); });
  root.setActive(false);
}

// The readout has its own canvas with order 90, against 100 for the doors, and does not depend on
// which screen is active.
void buildFrameReadout(Wiring& w) {
  engine::World& world = w.world;
  // A canvas of its own over every screen (under the doors), so the readout is always seen.
  SceneObject& canvas = world.createObject("ReadoutCanvas");
  canvas.addComponent<engine::UiRoot>(90);
  SceneObject& frame = screenRoot(world, "Readout", canvas);
  SceneObject& box = widget(world, "Panel", frame, {4, -2}, {190, 24}, {0.0f, 1.0f});
  box.addComponent<engine::Sprite>(glm::vec4(0.0f, 0.0f, 0.0f, 0.6f));
  SceneObject& line = widget(world, "Text", box, {6, 0}, {180, 24}, {0.0f, 0.5f});
  auto& label = text(line, "-- FPS  -- ms", 18, kWhite, true);
  label.align = engine::TextAlign::Left;
  label.outline = 0.0f;
  // The component sits on the frame, which stays active, and not on the box it controls; on the
  // box, it would be switched off together with the panel.
  auto& readout = frame.addComponent<game::FrameRateReadout>();
  readout.panel = &box;
  readout.label = &label;
  // Sets the box to the saved choice at once, so that a hidden readout does not start out visible.
  box.setActive(game::FrameRateReadout::enabledIn(world));
}

void buildGarageFrame(Wiring& w) {
  engine::World& world = w.world;
  game::TouchZone& tz = w.touchZone;
  SceneObject& root = screenRoot(world, "PlayerSelection", w.canvas);
  w.screens.playerSelection = &root;
  // The frame: title and the way home; the garage puts its own controls in GarageArea.
  SceneObject& top = widget(world, "TopBar", root, {0, 0}, {0, 120}, {0.5f, 1.0f});
  // As with the menu's shade, the width of 0 is replaced by the parent's and the fade fills a 120
  // high strip along the top.
  top.getComponent<engine::UiRect>()->stretchWidth = true;
  top.addComponent<engine::Sprite>(glm::vec4(0.0f, 0.0f, 0.0f, 0.5f)).texture = verticalFade();
  title(world, root, "GARAGE", -60, 66);
  roundButton(world, "Home", root, {24, -24}, 84, "⌂", kSteel, [&tz] { tz.ClickHome(); },
              {0.0f, 1.0f});
  // An empty container, made after the title and the Home button; its address is kept so that the
  // garage can put its controls inside this screen and be hidden along with it.
  w.screens.garageArea = &screenRoot(world, "GarageArea", root);
  root.setActive(false);
}

// Builds two doors that wait beyond the middle, each hidden, and gives them to the TouchZone's
// doorWipe, which moves them.
void buildDoors(Wiring& w) {
  engine::World& world = w.world;
  // A canvas of its own above every screen (and the banner), so the doors cover everything.
  SceneObject& canvas = world.createObject("DoorCanvas");
  canvas.addComponent<engine::UiRoot>(100);
  SceneObject& frame = screenRoot(world, "Doors", canvas);
  frame.addComponent<game::DoorFrame>();
  // The return type is spelled out because a lambda would otherwise return the object by value,
  // and the addresses taken below must be those of the objects in the scene.
  auto door = [&](const char* name, bool left) -> SceneObject& {
    // Each door is as wide as the limit and is held by its inner edge, through the pivot below.
    // With a limit of L, the left door waits at -L covering -2L to -L; moved to x = 0 it covers -L
    // to 0, and the right one 0 to L, so they meet exactly in the middle.
    const float x = left ? -game::DoorWipe::transDoorLimit : game::DoorWipe::transDoorLimit;
    SceneObject& d = widget(world, name, frame, {x, 0}, {game::DoorWipe::transDoorLimit, 0},
                            {0.5f, 0.5f}, {left ? 1.0f : 0.0f, 0.5f});
    d.getComponent<engine::UiRect>()->stretchHeight = true;
    // Makes the door take the pointer, so that a click on it does not reach the screen behind.
    d.getComponent<engine::UiRect>()->blocksPointer = true;
    auto& face = d.addComponent<engine::Sprite>(glm::vec4(0.42f, 0.47f, 0.55f, 1.0f));
    face.texture = rollerDoor();
    // Repeats the eight slats of the texture three times, giving 24 over the door's height however
    // tall the screen is.
    face.uvMax = {1.0f, 3.0f};
    // Hazard stripes along the edge where the doors meet, and a rubber seal.
    SceneObject& edge = widget(world, "Stripes", d, {0, 0}, {36, 0}, {left ? 1.0f : 0.0f, 0.5f});
    // The stripes and the seal use the same side as the door's pivot, so they stay on the edge
    // where the doors meet. The 8 wide seal lies on the 36 wide stripes.
    edge.getComponent<engine::UiRect>()->stretchHeight = true;
    auto& stripes = edge.addComponent<engine::Sprite>();
    stripes.texture = hazardStripes();
    stripes.uvMax = {0.6f, 12.0f};
    SceneObject& seal = widget(world, "Seal", d, {0, 0}, {8, 0}, {left ? 1.0f : 0.0f, 0.5f});
    seal.getComponent<engine::UiRect>()->stretchHeight = true;
    seal.addComponent<engine::Sprite>(kInk);
    // The widget was placed in x and y only; this adds the depth and has to repeat x, or the door
    // would lose its open position.
    d.transform().setLocalPosition({x, 0.0f, game::DoorWipe::kDoorZ});
    d.setActive(false);
    return d;
  };
  // The doors are reachable by two routes, w.screens and doorWipe, and both must point to the same
  // two objects.
  w.screens.doorL = &door("DoorL", true);
  w.screens.doorR = &door("DoorR", false);
  w.touchZone.doorWipe.transDoorL = w.screens.doorL;
  w.touchZone.doorWipe.transDoorR = w.screens.doorR;
}

}  // namespace content::parts
