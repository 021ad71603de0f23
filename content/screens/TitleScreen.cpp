/*
 * Builds the title screen under a new canvas: heading and tagline at the top, a panel with two
 * level sliders at the lower right, a quit button at the lower left. widget() places the
 * rectangles, and label() or levelSlider() then fills them. A slider's change runs through its
 * onChange into SoundControl, which also holds pointers to both sliders. Quitting first saves the
 * player's progress, when the object that holds it can be found.
 */
#include "content/screens/TitleScreen.h"

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiRoot.h"
#include "progress/PlayerPrefsData.h"
#include "sound/SoundControl.h"

namespace content {
namespace {

using engine::SceneObject;

// pos is measured from the anchor, a fraction of the parent with y pointing up: the title's anchor
// {0.5, 1.0} and y of -110 put it 110 units below the top edge.
SceneObject& widget(engine::World& world, const char* name, SceneObject& parent, glm::vec2 pos,
                    glm::vec2 size, glm::vec2 anchor = {0.5f, 0.5f}) {
  SceneObject& o = world.createObject(name, &parent);
  auto& rect = o.addComponent<engine::UiRect>(size);
  rect.anchor = anchor;
  rect.setPosition(pos);
  return o;
}

engine::Label& label(SceneObject& o, const char* text, float size, bool bold) {
  auto& l = o.addComponent<engine::Label>(text, size);
  l.bold = bold;
  l.outline = bold ? 3.0f : 1.5f;
  l.outlineColor = {0.08f, 0.06f, 0.05f, 1};
  return l;
}

// The slider comes back without a handler; the caller must set onChange.
engine::Slider& levelSlider(engine::World& world, SceneObject& panel, const char* name,
                            const char* text, float y) {
  SceneObject& caption =
      widget(world, (std::string(name) + "Label").c_str(), panel, {-130, y}, {130, 40});
  label(caption, text, 28, false).align = engine::TextAlign::Left;
  SceneObject& o = widget(world, name, panel, {45, y}, {270, 26});
  auto& slider = o.addComponent<engine::Slider>();
  slider.fillColor = {0.95f, 0.62f, 0.16f, 1};
  slider.thumbSize = {30, 44};
  return slider;
}

}  // namespace

void buildTitleScreen(engine::World& world, game::SoundControl& sound) {
  SceneObject& canvas = world.createObject("Canvas");
  canvas.addComponent<engine::UiRoot>();
  SceneObject& screen = world.createObject("TitleScreen", &canvas);
  screen.addComponent<engine::UiRect>().stretchWidth = true;
  screen.getComponent<engine::UiRect>()->stretchHeight = true;
  screen.getComponent<engine::UiRect>()->size = {0, 0};

  SceneObject& title = widget(world, "Title", screen, {0, -110}, {900, 120}, {0.5f, 1.0f});
  auto& name = label(title, "THROTTLE YARD", 96, true);
  name.color = {1.0f, 0.78f, 0.22f, 1};
  SceneObject& tagline = widget(world, "Tagline", screen, {0, -185}, {900, 40}, {0.5f, 1.0f});
  label(tagline, "Ride the yard from left to right. Keep the rider off the ground.", 28, false);

  SceneObject& panel = widget(world, "Settings", screen, {-360, 120}, {420, 170}, {1.0f, 0.0f});
  panel.addComponent<engine::Sprite>(glm::vec4(0.05f, 0.06f, 0.09f, 0.72f));
  engine::Slider& soundSlider = levelSlider(world, panel, "SoundSlider", "Sound", 35);
  engine::Slider& musicSlider = levelSlider(world, panel, "MusicSlider", "Music", -35);
  sound.soundSlider = &soundSlider;
  sound.musicSlider = &musicSlider;
  // The lambdas hold sound by reference, so it must outlive the sliders. They drop the value they
  // are given and only signal which slider moved.
  soundSlider.onChange = [&sound](float) { sound.SoundSliderChange(); };
  musicSlider.onChange = [&sound](float) { sound.MusicSliderChange(); };

  SceneObject& quit = widget(world, "Quit", screen, {120, 80}, {200, 72}, {0.0f, 0.0f});
  quit.addComponent<engine::Sprite>(glm::vec4(0.72f, 0.2f, 0.16f, 0.92f));
  auto& button = quit.addComponent<engine::Button>();
  // The Cake object is looked up at click time, so it may be created after this screen; without it
  // or its PlayerPrefsData the game quits unsaved.
  button.onClick = [&world] {
    // The levels the player set are kept when the game closes.
    if (SceneObject* cake = world.findWithTag("Cake"))
      if (auto* prefs = cake->getComponent<game::PlayerPrefsData>()) prefs->Save();
    world.requestQuit();
  };
  SceneObject& quitText = widget(world, "Text", quit, {0, 0}, {200, 72});
  label(quitText, "Quit", 36, true);
}

}  // namespace content
