// The layer table: built-in names, user names, masks and the collision matrix.
#include <gtest/gtest.h>

#include "engine/physics/Layers.h"

using namespace engine;

// The steps share one table and build on each other, so their order matters: the duplicate-name
// check needs layer 8 named first.
TEST(Layers, NamesMasksAndTheCollisionMatrix) {
  Layers layers;
  EXPECT_EQ(layers.nameToLayer("Default"), 0);
  EXPECT_EQ(layers.nameToLayer("Ignore Raycast"), 2);
  EXPECT_EQ(layers.nameToLayer("UI"), 5);
  EXPECT_EQ(layers.nameToLayer("Motorcycle"), -1);

  EXPECT_TRUE(layers.setLayerName(8, "Motorcycle"));
  EXPECT_TRUE(layers.setLayerName(9, "Ragdoll"));
  EXPECT_FALSE(layers.setLayerName(2, "Mine"));         // built-in names stay
  EXPECT_FALSE(layers.setLayerName(32, "Beyond"));      // no such layer
  EXPECT_FALSE(layers.setLayerName(10, "Motorcycle"));  // names stay unique
  EXPECT_EQ(layers.nameToLayer("Motorcycle"), 8);
  EXPECT_EQ(layers.layerToName(9), "Ragdoll");
  EXPECT_EQ(layers.layerToName(40), "");
  // "Nothing" names no layer and adds no bit, leaving 256 + 512 = 768.
  EXPECT_EQ(layers.getMask({"Motorcycle", "Ragdoll", "Nothing"}), (1u << 8) | (1u << 9));
  // nameToLayer gives -1 for an unknown name, so that value must yield an empty mask, not a
  // negative shift.
  EXPECT_EQ(Layers::mask(-1), 0u);
  EXPECT_EQ(Layers::mask(31), 1u << 31);

  EXPECT_FALSE(layers.getIgnoreLayerCollision(8, 9));
  // Read after the naming calls, so only the matrix changes can account for the rise.
  const uint64_t before = layers.revision();
  layers.ignoreLayerCollision(8, 9);
  layers.ignoreLayerCollision(8, 8);
  EXPECT_TRUE(layers.getIgnoreLayerCollision(9, 8));  // symmetric
  EXPECT_TRUE(layers.getIgnoreLayerCollision(8, 8));
  EXPECT_FALSE(layers.collides(8, 9));
  EXPECT_TRUE(layers.collides(8, 0));
  EXPECT_GT(layers.revision(), before);
  // Cleared as (8, 9) but queried as (9, 8), so both halves must be reset.
  layers.ignoreLayerCollision(8, 9, false);
  EXPECT_TRUE(layers.collides(9, 8));
  layers.ignoreLayerCollision(99, 8);   // ignored, no out-of-range write
  // Had the call above been applied to layer 0 instead, this pair would no longer collide.
  EXPECT_TRUE(layers.collides(99, 8));  // treated as Default
}
