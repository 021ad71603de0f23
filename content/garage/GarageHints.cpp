/*
 * Hangs hidden widgets on the end-of-level screens and hands them to the behaviours that use them.
 * Both public functions build children under the object they are given, deactivate what must not
 * show yet, then add a behaviour to that same object and store the widget pointers in its fields.
 * Call each once per screen, as a second call would add another set.
 */
#include "content/garage/GarageHints.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiRect.h"
#include "progress/GarageBlink.h"
#include "progress/UnlockStunt.h"

namespace content {
namespace {

using engine::SceneObject;

SceneObject& widget(engine::World& world, const std::string& name, SceneObject& parent,
                    glm::vec2 pos, glm::vec2 size) {
  SceneObject& o = world.createObject(name, &parent);
  o.addComponent<engine::UiRect>(size).setPosition(pos);
  return o;
}

// Fills the parent's rectangle.
SceneObject& cover(engine::World& world, const std::string& name, SceneObject& parent) {
  SceneObject& o = world.createObject(name, &parent);
  auto& r = o.addComponent<engine::UiRect>(glm::vec2(0.0f));
  // Both axes follow the parent, so the zero size passed to UiRect is only a placeholder.
  r.stretchWidth = r.stretchHeight = true;
  return o;
}

engine::Label& text(SceneObject& o, const std::string& s, float size, glm::vec4 color) {
  auto& l = o.addComponent<engine::Label>(s, size);
  l.color = color;
  l.bold = true;
  l.outline = 2.0f;
  l.outlineColor = {0.05f, 0.04f, 0.03f, 1};
  return l;
}

}  // namespace

game::GarageBlink& addGarageHint(engine::World& world, SceneObject& garageButton, bool levelFail) {
  // The normal look is the button as the menus drew it; the highlighted one lies over it.
  SceneObject& normal = cover(world, "Normal", garageButton);
  SceneObject& lit = cover(world, "Blink", garageButton);
  auto& glow = lit.addComponent<engine::Sprite>(glm::vec4(1.0f, 0.84f, 0.30f, 1.0f));
  // The same shape as the button's own face.
  if (auto* face = garageButton.getComponent<engine::Sprite>()) {
    // Copied once at build time: a later change to the button's sprite does not reach the glow. A
    // button without a sprite gets a plain coloured rectangle.
    glow.texture = face->texture;
    glow.uvMin = face->uvMin;
    glow.uvMax = face->uvMax;
    glow.sliceBorder = face->sliceBorder;
    glow.unitsPerPixel = face->unitsPerPixel;
  }
  text(cover(world, "Text", lit), "GARAGE", 34, glm::vec4(1.0f));
  lit.setActive(false);

  // Stays null on the level-fail screen, and so does hint.bikeReady; code that uses that field
  // must allow for it.
  SceneObject* notice = nullptr;
  if (!levelFail) {
    // A badge on the button's top right corner, clear of the screen's other buttons.
    notice = &widget(world, "BikeReady", garageButton, {75, 40}, {170, 40});
    notice->addComponent<engine::Sprite>(glm::vec4(0.16f, 0.56f, 0.22f, 1.0f));
    text(cover(world, "Text", *notice), "NEW RIDER!", 24, glm::vec4(1.0f));
    notice->getComponent<engine::UiRect>()->depth = 5;
    notice->setActive(false);
  }

  auto& hint = garageButton.addComponent<game::GarageBlink>();
  // This object has a rectangle but no sprite, so the button's own face is what shows while the
  // highlight is off.
  hint.normal = &normal;
  hint.blink = &lit;
  hint.bikeReady = notice;
  hint.levelFail = levelFail;
  return hint;
}

game::UnlockStunt& addStuntNotice(engine::World& world, SceneObject& screen) {
  // A ribbon below the screen's panel.
  SceneObject& notice = widget(world, "NewStunt", screen, {0, -334}, {520, 46});
  notice.addComponent<engine::Sprite>(glm::vec4(0.55f, 0.16f, 0.62f, 0.95f));
  text(cover(world, "Text", notice), "NEW STUNT UNLOCKED!", 30, glm::vec4(1.0f));
  notice.getComponent<engine::UiRect>()->depth = 5;
  notice.setActive(false);
  // The behaviour sits on the screen and not on the ribbon, which starts inactive.
  auto& stunt = screen.addComponent<game::UnlockStunt>();
  stunt.newStunt = &notice;
  return stunt;
}

}  // namespace content
