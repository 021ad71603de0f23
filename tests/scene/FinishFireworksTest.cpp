// The finish line of the game as built: four pairs of fountains either side of the line, lit a
// pair every half second, each with the fountain's sound.
#include <gtest/gtest.h>

#include "content/GameSetup.h"
#include "engine/app/HeadlessDriver.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/store/DataPaths.h"
#include "props/FireworksStarter.h"
#include "shared/ClassWideState.h"
#include "store/TempFolder.h"

using namespace engine;

TEST(FinishFireworks, TheGamesFinishLightsFourPairsWithTheirSound) {
  game::ClassWideState::resetToStartValues();
  TempFolder data;
  setDataDirectoryOverride(data.path());
  {
    World world;
    world.screen() = {1280, 720};
    content::registerGame(world);
    HeadlessDriver driver(world);
    world.loadScene(0);
    ASSERT_TRUE(driver.stepUntil([&] { return world.activeSceneName() == "Game"; }, 10));
    SceneObject* parent = world.find("FinishPoint/FireworksParent");
    ASSERT_NE(parent, nullptr);
    ASSERT_EQ(parent->getComponents<game::FireworksStarter>().size(), 1u);
    auto& fireworks = *parent->getComponent<game::FireworksStarter>();
    EXPECT_EQ(fireworks.leftFireworks.size(), 4u);
    EXPECT_EQ(fireworks.rightFireworks.size(), 4u);
    ASSERT_NE(fireworks.sound.get(), nullptr) << "the fountains are heard";
    fireworks.StartFireworks();
    driver.step(1);
    EXPECT_TRUE(fireworks.sound->isPlaying());
  }
  setDataDirectoryOverride({});
}
