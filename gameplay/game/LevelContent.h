#pragma once
// Fixed facts of the level content: how many entries each level has, where its finish line and
// its bike start are, and how many copies of each obstacle kind the largest level needs. The
// placements themselves are written by one function per level (game/levels/). Constants only.
#include <array>

#include <glm/vec3.hpp>

#include "shared/EnumIndex.h"
#include "shared/Obstacles.h"

namespace game {

class LevelData;

struct LevelContent {
  static constexpr int kLevels = 20;
  static constexpr int kKinds = static_cast<int>(enumCount<Obstacles>());
  static constexpr int kTotalEntries = 1245;

  // Length of each level's list.
  static constexpr std::array<int, kLevels> kEntriesPerLevel = {
      40, 50, 63, 51, 50, 30, 44, 42, 41, 54, 54, 44, 54, 65, 87, 82, 97, 98, 98, 101};
  // Star entries of each level (the last run of the list, before a checkpoint).
  static constexpr std::array<int, kLevels> kStarsPerLevel = {
      12, 12, 14, 15, 15, 15, 16, 16, 16, 20, 18, 17, 18, 21, 18, 19, 23, 23, 26, 28};

  // Finish line of each level.
  static constexpr std::array<glm::vec3, kLevels> kFinishLine = {{
      {218, 0, 0}, {257, 0, 0}, {300, 0, 0}, {290, 0, 0}, {290, 0, 0}, {310, 0, 0}, {315, 2, 0},
      {315, 2, 0}, {360, 0, 0}, {360, 2, 0}, {375, 0, 0}, {380, 0, 0}, {390, 0, 0}, {400, 0, 0},
      {410, 0, 0}, {410, 0, 0}, {420, 0, 0}, {430, 0, 0}, {440, 2, 0}, {450, 0, 0},
  }};
  // Height above the origin at which the bike starts (x = 0, z = 0).
  static constexpr std::array<float, kLevels> kBikeStartHeight = {
      0.7f, 0.7f, 0.7f, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};

  // Copies of each kind that the largest level needs: the pool sizes.
  static constexpr std::array<int, kKinds> kMinimumPoolSize = {
      28, 5, 1, 4, 1, 2, 1, 3, 2, 2, 4, 1, 1, 1, 1, 3,  // Star .. TrainTrack
      29, 2, 5, 6, 1, 1, 1, 1, 1, 2, 2, 2, 2, 3, 2,     // BlastBarrel .. OilBarrel_Yellow
      0,  0, 0, 2, 2, 1, 5, 6, 5, 0, 1, 3,              // OilTank_Blue .. URodPillar
      1,  1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,     // Group1 .. Group15
      2,  1, 1, 6, 1,                                   // AnimGroup1 .. AnimGroup5
      1};                                               // Checkpoint

  // Writes the entries of level `level` (0 to 19) through LevelData::SetObstacle, in list order.
  static void writeLevel(int level, LevelData& data);
};

}  // namespace game
