/*
 * Lays out the loading picture on a canvas, then creates a separate object whose ATTScript gets a
 * pointer to the bar. The saved language is applied and the labels attached at the end, when the
 * whole picture exists.
 */
#include "content/scenes/StartupScene.h"

#include "content/screens/ScreenKit.h"
#include "engine/core/World.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiRoot.h"
#include "menus/ATTScript.h"
#include "menus/Catalogue.h"
#include "menus/TranslatedLabel.h"

namespace content {

void buildStartupScene(engine::World& world) {
  using namespace content::kit;
  // A short loading picture: the name over the evening yard's colours and a bar that fills while
  // the game scene is being built.
  engine::SceneObject& canvas = world.createObject("Canvas");
  canvas.addComponent<engine::UiRoot>();
  engine::SceneObject& root = screenRoot(world, "Loading", canvas);
  root.addComponent<engine::Sprite>(glm::vec4(0.09f, 0.11f, 0.17f, 1.0f));
  // Anchored to the middle of the bottom edge. The width of 0 is only a placeholder, since
  // stretchWidth on the next line takes it from the parent; the 420 units of height stay fixed.
  engine::SceneObject& glow = widget(world, "Glow", root, {0, 0}, {0, 420}, {0.5f, 0.0f});
  glow.getComponent<engine::UiRect>()->stretchWidth = true;
  auto& fade = glow.addComponent<engine::Sprite>(glm::vec4(0.95f, 0.5f, 0.15f, 0.35f));
  fade.texture = verticalFade();
  engine::SceneObject& name = widget(world, "Name", root, {0, 60}, {940, 130});
  text(name, "THROTTLE YARD", 96, kGold);
  engine::SceneObject& line = widget(world, "Line", root, {0, -30}, {900, 40});
  text(line, "Trials through the container yard", 30, kWhite, false);
  engine::SceneObject& barObject = widget(world, "Bar", root, {0, -140}, {420, 18});
  auto& bar = barObject.addComponent<engine::ProgressBar>();
  bar.fillColor = kOrange;
  bar.backgroundColor = {0.03f, 0.04f, 0.07f, 0.9f};
  engine::SceneObject& loading = widget(world, "Text", root, {0, -180}, {400, 40});
  text(loading, "LOADING", 28, kPale, true);

  engine::SceneObject& loader = world.createObject("StartUp");
  // The loader sits outside the canvas and reaches the bar through this pointer, so the bar has to
  // be made first and must stay alive while the loader uses it.
  loader.addComponent<game::ATTScript>().loadingBar = &bar;
  // In the player's language from the first picture on.
  game::Catalogue::applySaved(world);
  // Comes after the three text calls, so that the name, the line under it and LOADING are all on
  // the canvas by then.
  game::TranslatedLabel::attachAll(canvas);
}

}  // namespace content
