/*
 * Builds a small level by hand, runs attachLevelProps on it and checks which behaviours and
 * settings land on which objects. LevelData's obstacle slots lead to the templates, its
 * finishBarrel to the stack of copies, and the fireworks parent hangs under the finish point.
 * Attaching happens twice before the build ends, so the component counts below also show that
 * repeating it is harmless to the result. A second test calls it in a world with no level at all.
 */
#include <gtest/gtest.h>

#include "PropsScene.h"
#include "content/effects/LevelProps.h"
#include "game/LevelData.h"
#include "shared/Tags.h"
#include "props/Barrel_Finish.h"
#include "props/FireworksStarter.h"
#include "props/PingPongAxis.h"
#include "props/RotateSpeed.h"
#include "props/SmoothPingPong.h"
#include "props/StarMotion.h"

namespace props_test {
namespace {

// The level assembly's wiring, in miniature: templates with their moving parts named as the
// templates name them, a finish stack of barrel copies, the finish line's fireworks parent.
TEST_F(PropsScene, TheLevelObjectsGetTheirBehavioursOnce) {
  world.beginBuild();
  SceneObject& cake = world.createObject("GameState");
  cake.setTag(std::string(Tags::cake));
  auto& level = cake.addComponent<LevelData>();
  // Returns a reference to the slot's pointer, so the same helper fills the table here and reads
  // it in the checks.
  auto slot = [&](Obstacles k) -> SceneObject*& {
    return level.obstacles[static_cast<std::size_t>(k)];
  };
  SceneObject& blast = world.createTemplate("BlastBarrel");
  for (const char* part : {"Fragment1", "Fragment2", "Explosion", "Barrel"}) {
    SceneObject& p = world.createTemplate(part, &blast);
    // Starts at 3 so that the mass of 1 expected below can only come from the attaching step.
    if (std::string_view(part).starts_with("Fragment")) p.addComponent<RigidBody>().setMass(3);
  }
  slot(Obstacles::BlastBarrel) = &blast;
  slot(Obstacles::Star) = &world.createTemplate("Star");
  const char* parts[] = {"MovingBlock", "RotatingBar", "MidPlatform", "LiftBlock", "Crusher"};
  // Pairs part i with AnimGroup1 + i, so MovingBlock goes to the first group and Crusher to the
  // fifth. The Deck in between makes each part a grandchild, which a search of direct children
  // would miss.
  for (int i = 0; i < 5; ++i) {
    SceneObject& g = world.createTemplate("AnimGroup" + std::to_string(i + 1));
    SceneObject& holder = world.createTemplate("Deck", &g);
    world.createTemplate(parts[i], &holder);
    slot(static_cast<Obstacles>(static_cast<int>(Obstacles::AnimGroup1) + i)) = &g;
  }
  SceneObject& finish = world.createObject("FinishPoint");
  world.createObject("FireworksParent", &finish).transform().setLocalPosition({0, 6, 0});
  SceneObject& stack = world.createObject("FinishBarrels", &finish);
  // Copied before the template gets its BarrelBlast, so the copies cannot inherit one and must be
  // given their own.
  for (int i = 0; i < 3; ++i) world.instantiate(blast, &stack);
  level.finishBarrel = &stack;
  content::attachLevelProps(world);
  content::attachLevelProps(world);  // a second call adds nothing
  world.endBuild();

  EXPECT_EQ(blast.getComponents<BarrelBlast>().size(), 1u);
  // The template must stay an ordinary barrel, while the copies in the stack are marked as finish
  // barrels further down.
  EXPECT_FALSE(blast.getComponent<BarrelBlast>()->finishBarrel);
  EXPECT_EQ(blast.transform().child(0)->gameObject().getComponent<RigidBody>()->mass(), 1.0f);
  EXPECT_NE(slot(Obstacles::Star)->getComponent<StarMotion>(), nullptr);
  // Walks the same path as the build above: group, Deck, moving part.
  auto part = [&](int i) -> SceneObject& {
    return slot(static_cast<Obstacles>(static_cast<int>(Obstacles::AnimGroup1) + i))
        ->transform()
        .child(0)
        ->child(0)
        ->gameObject();
  };
  // Some parts share a behaviour type, so the settings tell them apart: MovingBlock and LiftBlock
  // both use PingPongAxis, MidPlatform and Crusher both use SmoothPingPong.
  EXPECT_EQ(part(0).getComponent<PingPongAxis>()->pingPongLength, 2.2f);
  EXPECT_EQ(part(1).getComponent<RotateSpeed>()->speed, 60.0f);
  EXPECT_EQ(part(2).getComponent<SmoothPingPong>()->end, 3.0f);
  EXPECT_EQ(part(3).getComponent<PingPongAxis>()->direction, -1);
  EXPECT_FALSE(part(4).getComponent<SmoothPingPong>()->bXAxis);
  EXPECT_NE(stack.getComponent<Barrel_Finish>(), nullptr);
  for (Transform* b : stack.transform().children())
    EXPECT_TRUE(b->gameObject().getComponent<BarrelBlast>()->finishBarrel);
  auto* fireworks = world.find("FinishPoint/FireworksParent")->getComponent<FireworksStarter>();
  ASSERT_NE(fireworks, nullptr);
  EXPECT_EQ(fireworks->leftFireworks.size(), 4u);
  EXPECT_EQ(fireworks->rightFireworks.size(), 4u);
  EXPECT_EQ(world.find("FinishPoint/FireworksParent")->getComponents<FireworksStarter>().size(),
            1u);
}

// Only the fixture's hook exists here, so there is no LevelData to work from; returning and
// surviving a frame is the whole check.
TEST_F(PropsScene, NothingToAttachWithoutTheLevelAssembly) {
  content::attachLevelProps(world);
  frames(1);
  SUCCEED();
}

}  // namespace
}  // namespace props_test
