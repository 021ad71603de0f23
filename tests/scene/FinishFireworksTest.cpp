// The finish line of the game as built: four pairs of fountains either side of the line, lit a
// pair every half second, each with the fountain's sound.
#include <gtest/gtest.h>

#include "LiveGame.h"
#include "engine/audio/AudioSource.h"
#include "props/FireworksStarter.h"

TEST(FinishFireworks, TheGamesFinishLightsFourPairsWithTheirSound) {
  LiveGame game;
  engine::SceneObject* parent = game.world->find("FinishPoint/FireworksParent");
  ASSERT_NE(parent, nullptr);
  ASSERT_EQ(parent->getComponents<game::FireworksStarter>().size(), 1u);
  auto& fireworks = *parent->getComponent<game::FireworksStarter>();
  EXPECT_EQ(fireworks.leftFireworks.size(), 4u);
  EXPECT_EQ(fireworks.rightFireworks.size(), 4u);
  ASSERT_NE(fireworks.sound.get(), nullptr) << "the fountains are heard";
  fireworks.StartFireworks();
  game.driver->step(1);
  EXPECT_TRUE(fireworks.sound->isPlaying());
}
