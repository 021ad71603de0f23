// The banner has a strip of its own along the top edge: on every menu that may show it, no
// button lies under it and every panel fits below it, at every screen shape from 4:3 to 21:9.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "scene/LiveGame.h"

#include "ads/AdConfig.h"
#include "engine/ads/AdService.h"
#include "engine/render/TextRasterizer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiRoot.h"
#include "engine/ui/UiSystem.h"

namespace {

void buttonsOf(engine::SceneObject& o, std::vector<engine::SceneObject*>& out) {
  if (o.getComponent<engine::Button>()) out.push_back(&o);
  for (engine::Transform* c : o.transform().children()) buttonsOf(c->gameObject(), out);
}

TEST(BannerStrip, NoMenuButtonLiesUnderTheBannerAndEveryPanelFitsBelowItAtAnyShape) {
  const float banner = game::AdConfig::Settings(true).bannerHeight;
  for (const engine::ScreenSize shape : kScreenShapes) {
    SCOPED_TRACE(shapeName(shape));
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
      // A menu's panel lies whole between the strip and the window's bottom edge (at 4:3 the
      // settings panel ran past the bottom, its lower corners cut off).
      if (engine::SceneObject* panel = world.find(std::string("Canvas/") + menu + "/Panel")) {
        const auto r = world.system<engine::UiSystem>().screenRectOf(*panel);
        ASSERT_TRUE(r.has_value()) << menu;
        EXPECT_GE(r->min.y, banner * pixelsPerUnit - 0.5f) << menu << "'s panel";
        EXPECT_LE(r->max.y, static_cast<float>(shape.height) + 0.5f) << menu << "'s panel";
      }
      root->setActive(was);
    }
  }
}

// The banner's copy reads on one line, centred, with a margin at each end of the strip, at every
// shape: at 4:3 it was wrapped onto two lines, the second flush with the left edge, and both
// ran from edge to edge.
TEST(BannerStrip, TheBannersCopyReadsOnOneLineInsideTheStripAtAnyShape) {
  engine::TextRasterizer rasterizer;
  for (const engine::ScreenSize shape : kScreenShapes) {
    SCOPED_TRACE(shapeName(shape));
    LiveGame live(shape);
    engine::World& world = *live.world;
    engine::AdService* ads = engine::AdService::instance();
    ASSERT_NE(ads, nullptr);
    ads->showBanner();
    live.driver->step(1);
    engine::SceneObject* banner = world.find("AdService/AdCanvas/Banner");
    engine::SceneObject* line = world.find("AdService/AdCanvas/Banner/Text");
    ASSERT_TRUE(banner && line);
    const auto& ui = world.system<engine::UiSystem>();
    const auto strip = ui.screenRectOf(*banner);
    const auto box = ui.screenRectOf(*line);
    const auto* label = line->getComponent<engine::Label>();
    ASSERT_TRUE(strip && box && label && !label->text.empty());
    const float pixelsPerUnit = static_cast<float>(shape.height) / engine::UiRoot::kVirtualHeight;
    EXPECT_GE(box->min.x - strip->min.x, 12.0f * pixelsPerUnit) << "a margin on the left";
    EXPECT_GE(strip->max.x - box->max.x, 12.0f * pixelsPerUnit) << "and on the right";
    // Measured as the UI draws it: a line too wide for its box is drawn smaller.
    engine::TextStyle style;
    style.pixelSize = static_cast<int>(std::lround(label->fontSize * pixelsPerUnit));
    style.bold = label->bold;
    if (label->wrap) style.wrapWidth = static_cast<int>(box->size().x);
    if (label->shrinkToFit && !label->wrap)
      style.pixelSize = engine::Label::fittedPixelSize(
          style.pixelSize, rasterizer.measure(label->text, style).x, box->size().x);
    const glm::ivec2 size = rasterizer.measure(label->text, style);
    EXPECT_LE(static_cast<float>(size.x), box->size().x + 1.0f) << "inside its box";
    EXPECT_LT(static_cast<float>(size.y), 1.8f * static_cast<float>(style.pixelSize))
        << "on one line";
    ads->hideBanner();
  }
}

}  // namespace
