// The drawing quality chosen on the real settings screen reaches the real renderer in the same
// session: its buffers, shadow map and filter change from the next frame, and pictures go on.
#include <gtest/gtest.h>

#include "content/GameSetup.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Image.h"
#include "engine/store/DataPaths.h"
#include "engine/ui/Button.h"
#include "menus/TouchZone.h"
#include "render/GlFixture.h"
#include "shared/ClassWideState.h"
#include "shared/Tags.h"
#include "store/TempFolder.h"

namespace {

using engine::RenderQuality;

struct QualityLive : testgl::GlTest {
  TempFolder data;

  void SetUp() override {
    pauseLeakChecks = true;
    GlTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    engine::setDataDirectoryOverride(data.path());
    content::registerGame(*world);
    world->loadScene(1);
    renderer->followQualitySetting(true);
    frames(10);
  }
  void TearDown() override {
    GlTest::TearDown();
    engine::setDataDirectoryOverride({});
    game::ClassWideState::resetToStartValues();
  }
  engine::Image frames(int n) {
    for (int i = 0; i < n; ++i) world->runFrame(0.1f);
    return renderer->readPixels();
  }
  // Clicks the quality button until the renderer is asked for `wanted` (at most a round).
  void chooseQuality(RenderQuality wanted) {
    for (int i = 0; i < 4 && renderer->requestedQuality() != wanted; ++i) {
      click("Canvas/Settings/Panel/QualityToggle");
      frames(1);
    }
    ASSERT_EQ(renderer->requestedQuality(), wanted) << engine::qualityName(wanted);
  }
  void click(const std::string& path) {
    engine::SceneObject* o = world->find(path);
    ASSERT_NE(o, nullptr) << path;
    o->getComponent<engine::Button>()->onClick();
  }
};

TEST_F(QualityLive, TheSettingsScreenChangesTheRenderersQualityAtOnce) {
  world->findWithTag(game::Tags::gameController)->getComponent<game::TouchZone>()->ClickSettings();
  frames(10);
  click("Canvas/Settings/Panel/TabDisplay");
  const RenderQuality steps[] = {RenderQuality::Low, RenderQuality::Medium, RenderQuality::High,
                                 RenderQuality::Low};
  for (RenderQuality wanted : steps) {
    chooseQuality(wanted);
    const engine::Image picture = frames(2);
    EXPECT_EQ(renderer->options().quality, wanted) << engine::qualityName(wanted);
    const engine::RendererOptions expected = engine::optionsForQuality(wanted);
    EXPECT_EQ(renderer->options().resolutionScale, expected.resolutionScale);
    EXPECT_EQ(renderer->options().shadowMapSize, expected.shadowMapSize);
    EXPECT_EQ(renderer->options().shadowTaps, expected.shadowTaps);
    ASSERT_EQ(picture.width(), width) << "still drawing";
    EXPECT_TRUE(renderer->frameDrawn() || renderer->stats().skipped);
  }
  // Auto: the renderer picks a level itself and draws on.
  chooseQuality(RenderQuality::Auto);
  EXPECT_NE(renderer->options().quality, RenderQuality::Auto);
  EXPECT_EQ(frames(2).width(), width);
}

}  // namespace
