#pragma once
// A headless world with one canvas on a 1280x720 screen, and helpers to build widgets and to
// inject pointer events the way the window would.
#include <string>

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiRoot.h"
#include "engine/ui/UiSystem.h"

struct UiTestScene : ::testing::Test {
  engine::World world;
  engine::SceneObject* canvas = nullptr;

  void SetUp() override {
    world.setHeadless(true);
    world.screen() = {1280, 720};
    canvas = &world.createObject("Canvas");
    canvas->addComponent<engine::UiRoot>();
  }

  engine::UiSystem& ui() { return world.system<engine::UiSystem>(); }

  engine::SceneObject& widget(const std::string& name, glm::vec2 position, glm::vec2 size,
                              engine::SceneObject* parent = nullptr) {
    engine::SceneObject& o = world.createObject(name, parent ? parent : canvas);
    o.addComponent<engine::UiRect>(size).setPosition(position);
    return o;
  }

  // Window pixels of a point given in canvas units (1 unit = 1 pixel on a 720-high screen).
  glm::vec2 px(glm::vec2 units) const { return {640 + units.x, 360 - units.y}; }

  void pointer(int id, engine::PointerPhase phase, glm::vec2 pixel) {
    world.input().queuePointer({id, phase, pixel});
  }
  void frame(float dt = 1.0f / 60.0f) { world.runFrame(dt); }
  // Down or up in one frame at a widget's centre.
  void tap(int id, engine::PointerPhase phase, const engine::SceneObject& target) {
    auto c = ui().screenCenterOf(target);
    ASSERT_TRUE(c.has_value()) << target.name();
    pointer(id, phase, *c);
    frame();
  }
};

// Counts what a button reports.
struct ButtonLog {
  int press = 0, release = 0, click = 0, hoverIn = 0, hoverOut = 0;
  void bind(engine::Button& b) {
    b.onPress = [this] { ++press; };
    b.onRelease = [this] { ++release; };
    b.onClick = [this] { ++click; };
    b.onHoverIn = [this] { ++hoverIn; };
    b.onHoverOut = [this] { ++hoverOut; };
  }
};
