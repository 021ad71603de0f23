// The banner has a strip of its own along the top edge: on every menu that may show it, no
// button lies under it, at every screen shape from 4:3 to 21:9.
#include <gtest/gtest.h>

#include <string>

#include "scene/LiveGame.h"

#include "ads/AdConfig.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiRoot.h"
#include "engine/ui/UiSystem.h"

namespace {

void buttonsOf(engine::SceneObject& o, std::vector<engine::SceneObject*>& out) {
  if (o.getComponent<engine::Button>()) out.push_back(&o);
  for (engine::Transform* c : o.transform().children()) buttonsOf(c->gameObject(), out);
}

TEST(BannerStrip, NoMenuButtonLiesUnderTheBannerAtAnyShape) {
  const float banner = game::AdConfig::Settings(true).bannerHeight;
  for (const engine::ScreenSize shape :
       {engine::ScreenSize{1024, 768}, engine::ScreenSize{1280, 720},
        engine::ScreenSize{2520, 1080}}) {
    SCOPED_TRACE(std::to_string(shape.width) + "x" + std::to_string(shape.height));
    LiveGame live(shape);
    engine::World& world = *live.world;
    live.driver->step(30);
    const float pixelsPerUnit = static_cast<float>(shape.height) / engine::UiRoot::kVirtualHeight;
    for (const char* menu : {"MainMenu", "ExitMenu", "Instructions", "Settings", "LevelSelection",
                             "Pause", "LevelFail", "LevelComplete", "GameComplete"}) {
      engine::SceneObject* root = world.find(std::string("Canvas/") + menu);
      ASSERT_NE(root, nullptr) << menu;
      const bool was = root->activeSelf();
      root->setActive(true);
      live.driver->step(1);
      std::vector<engine::SceneObject*> buttons;
      buttonsOf(*root, buttons);
      for (engine::SceneObject* b : buttons) {
        if (!b->activeInHierarchy()) continue;
        const auto r = world.system<engine::UiSystem>().screenRectOf(*b);
        ASSERT_TRUE(r.has_value()) << menu << "/" << b->name();
        EXPECT_GE(r->min.y, banner * pixelsPerUnit - 0.5f)
            << menu << "/" << b->name() << " lies under the banner";
      }
      root->setActive(was);
    }
  }
}

}  // namespace
