#pragma once
// Builds each level from pools of obstacle copies and drives the riding screen's progress
// sliders. One instance sits on the game-state object (tag "Cake"); it owns its pools and the
// level content table. For now it only carries its copy of the level count.
#include "game/CakeFactory.h"

#include "engine/core/Behaviour.h"

namespace game {

class LevelData : public engine::Behaviour {
 public:
  ENGINE_CLONEABLE(LevelData)

  // Number of levels, kept beside CakeFactory's constant.
  int iMaxLevel = CakeFactory::iMaxLevel;
};

}  // namespace game
