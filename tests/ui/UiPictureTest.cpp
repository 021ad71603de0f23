// The UI drawn by the real renderer into an offscreen frame: a sample settings screen with the
// banner and a message bubble. The picture is written next to the test binary (ui-sample.png)
// and its pixels are checked where the widgets are.
#include <string>

#include <gtest/gtest.h>

#include "ads/AdConfig.h"
#include "engine/ads/AdService.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiRoot.h"
#include "engine/ui/UiSystem.h"
#include "render/GlFixture.h"

using namespace engine;

namespace {

struct UiPicture : testgl::GlTest {
  void SetUp() override {
    pauseLeakChecks = true;  // the GL driver's own allocations outlive it
    width = 1280;
    height = 720;
    GlTest::SetUp();
  }
  SceneObject& widget(const char* name, SceneObject& parent, glm::vec2 pos, glm::vec2 size) {
    SceneObject& o = world->createObject(name, &parent);
    o.addComponent<UiRect>(size).setPosition(pos);
    return o;
  }
  Label& label(SceneObject& o, const char* text, float size, bool bold = true) {
    Label& l = o.addComponent<Label>(text, size);
    l.bold = bold;
    l.outline = bold ? 2.0f : 0.0f;
    return l;
  }
};

std::shared_ptr<Texture> dusk() {
  // A generated picture: an evening sky over the yard.
  Image img(4, 64);
  for (int y = 0; y < 64; ++y) {
    const float t = y / 63.0f;
    const glm::u8vec4 c(static_cast<uint8_t>(40 + 170 * t), static_cast<uint8_t>(50 + 70 * t),
                        static_cast<uint8_t>(110 - 60 * t), 255);
    for (int x = 0; x < 4; ++x) img.set(x, y, c);
  }
  auto t = Texture::create(std::move(img), "dusk");
  t->wrap = TextureWrap::Clamp;  // no bleed of the top row into the bottom edge
  return t;
}

TEST_F(UiPicture, SampleSettingsScreenDrawsItsWidgetsWhereTheyAre) {
  SceneObject& canvas = world->createObject("Canvas");
  canvas.addComponent<UiRoot>();
  SceneObject& bg = widget("Background", canvas, {0, 0}, {0, 0});
  bg.getComponent<UiRect>()->stretchWidth = true;
  bg.getComponent<UiRect>()->stretchHeight = true;
  bg.addComponent<Sprite>().texture = dusk();

  SceneObject& panel = widget("Panel", canvas, {0, -30}, {760, 470});
  panel.addComponent<Sprite>(glm::vec4(0.06f, 0.07f, 0.1f, 0.85f));
  label(widget("Title", panel, {0, 180}, {700, 80}), "SETTINGS", 64);

  const char* names[] = {"SOUND", "MUSIC"};
  const float values[] = {0.8f, 0.35f};
  for (int i = 0; i < 2; ++i) {
    const float y = 80 - 90.0f * i;
    Label& l = label(widget("Caption", panel, {-250, y}, {200, 50}), names[i], 34);
    l.align = TextAlign::Left;
    SceneObject& s = widget("Slider", panel, {90, y}, {380, 22});
    Slider& slider = s.addComponent<Slider>();
    slider.fillColor = {0.86f, 0.42f, 0.12f, 1};
    slider.thumbSize = {34, 46};
    slider.setValue(values[i]);
  }
  label(widget("ProgressCaption", panel, {0, -90}, {600, 40}), "Yard 07  -  progress", 28, false);
  SceneObject& progress = widget("Progress", panel, {0, -125}, {600, 16});
  progress.addComponent<ProgressBar>().setValue(0.62f);

  SceneObject& back = widget("Back", panel, {0, -190}, {260, 76});
  back.addComponent<Sprite>(glm::vec4(0.3f, 0.75f, 0.3f, 1));
  back.addComponent<Button>();
  label(widget("Text", back, {0, 0}, {260, 76}), "BACK", 40);

  AdService& ads = AdService::create(*world, game::AdConfig::Settings(true));  // the game's banner
  ads.showBanner();
  ads.showMessageBubble("YOU HAVE GOT '200'$.");

  const Image pixels = frames(30);
  ASSERT_FALSE(pixels.empty());
  const std::string path = std::string(TY_TEST_BINARY_DIR) + "/ui-sample.png";
  EXPECT_TRUE(pixels.savePng(path));

  UiSystem& ui = world->system<UiSystem>();
  auto at = [&](const SceneObject& o) {
    auto c = ui.screenCenterOf(o);
    EXPECT_TRUE(c);
    return c ? glm::ivec2(*c) : glm::ivec2(0);
  };
  // The button's green at its corner (its label sits in the middle).
  const auto rect = ui.screenRectOf(back);
  ASSERT_TRUE(rect);
  const glm::vec4 green = pixels.average(int(rect->min.x) + 4, int(rect->min.y) + 4, 8, 8);
  EXPECT_GT(green.g, 150);
  EXPECT_LT(green.r, 110);
  // The banner's rust along the top edge.
  const glm::vec4 banner = pixels.average(20, 4, 40, 10);
  EXPECT_GT(banner.r, 180);
  EXPECT_LT(banner.b, 70);
  // Text inside the title's rectangle: some near-white pixels.
  const glm::ivec2 title = at(*panel.find("Title"));
  int bright = 0;
  for (int y = title.y - 30; y < title.y + 30; ++y)
    for (int x = title.x - 160; x < title.x + 160; ++x)
      if (pixels.at(x, y).r > 220 && pixels.at(x, y).g > 220) ++bright;
  EXPECT_GT(bright, 300);
}

}  // namespace
