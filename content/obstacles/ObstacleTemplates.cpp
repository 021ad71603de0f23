/*
 * Maps each obstacle kind to the builder that makes its template, and fills a table indexed by
 * kind. The numbered groups are picked by range and arithmetic, the other kinds by a switch that
 * also supplies the variant's name and colours. Builders return references to objects the World
 * owns, and their addresses are passed on, with null standing for a kind that has no template.
 */
#include "content/obstacles/ObstacleTemplates.h"

#include <string>

#include "content/obstacles/ObstacleKit.h"
#include "engine/core/World.h"

namespace content {

engine::SceneObject* buildObstacleTemplate(engine::World& w, game::Obstacles kind) {
  using namespace obstacles;
  using O = game::Obstacles;
  const auto value = static_cast<int>(kind);
  const std::string name(game::obstacleName(kind));
  // Tested before any builder runs, so a value without a name leaves nothing behind in the World.
  if (name.empty()) return nullptr;
  // The groups have no case in the switch, so they must be caught before it. The subtraction
  // relies on Group1 to Group15 being consecutive in the enum: Group3 lies 2 above Group1 and
  // gives index 3.
  if (kind >= O::Group1 && kind <= O::Group15)
    return &buildGroup(w, value - static_cast<int>(O::Group1) + 1);
  if (kind >= O::AnimGroup1 && kind <= O::AnimGroup5)
    return &buildAnimGroup(w, value - static_cast<int>(O::AnimGroup1) + 1);
  // The null parent makes each result a template root; the group builders can pass a parent to
  // reuse the same parts.
  switch (kind) {
    case O::Star:
      return &buildStar(w, nullptr);
    case O::Ramp1:
      return &buildRamp1(w, nullptr);
    case O::Ramp2:
      return &buildRamp2(w, nullptr);
    case O::Ramp4:
      return &buildRamp4(w, nullptr);
    case O::Ramp5:
      return &buildRamp5(w, nullptr);
    case O::Ramp6:
      return &buildRamp6(w, nullptr);
    case O::Ramp7:
      return &buildRamp7(w, nullptr);
    case O::Ramp10:
      return &buildRamp10(w, nullptr);
    case O::BoardA:
      return &buildBoardA(w, nullptr);
    case O::BoardB:
      return &buildBoardB(w, nullptr);
    case O::BoardDown:
      return &buildBoardDown(w, nullptr);
    case O::Factory_Large:
      return &buildFactoryLarge(w, nullptr);
    case O::Ground1:
      return &buildGround1(w, nullptr);
    case O::Ground_Flat:
      return &buildGroundFlat(w, nullptr);
    case O::Shed_Small:
      return &buildShedSmall(w, nullptr);
    case O::TrainTrack:
      return &buildTrainTrack(w, nullptr);
    case O::BlastBarrel:
      return &buildBlastBarrel(w, nullptr);
    case O::Barrel:
      return &buildBarrel(w, nullptr);
    case O::Box_Grey:
      // Builders that serve several kinds are given the kind's name, since they can't know which
      // variant they are making. Those for a single kind take no name.
      return &buildBox(w, nullptr, name, false);
    case O::Box_Orange:
      return &buildBox(w, nullptr, name, true);
    case O::Container2_GreenRed:
      // Colour names must be spelled as in Palette::paint, which turns an unknown one into grey
      // without an error.
      return &buildContainer2(w, nullptr, name, "Green", "Red");
    case O::Container2_GreyBlue:
      return &buildContainer2(w, nullptr, name, "Grey", "Blue");
    case O::Container2_GreyGreen:
      return &buildContainer2(w, nullptr, name, "Grey", "Green");
    case O::Container2_GreyTeal:
      return &buildContainer2(w, nullptr, name, "Grey", "Teal");
    case O::Container2_RedOrange:
      return &buildContainer2(w, nullptr, name, "Red", "Orange");
    case O::Container_Blue:
      return &buildContainer(w, nullptr, name, "Blue");
    case O::Container_Red:
      return &buildContainer(w, nullptr, name, "Red");
    case O::OilBarrel_DarkBlue:
      return &buildOilBarrel(w, nullptr, name, "DarkBlue");
    case O::OilBarrel_LightBlue:
      return &buildOilBarrel(w, nullptr, name, "LightBlue");
    case O::OilBarrel_Red:
      return &buildOilBarrel(w, nullptr, name, "Red");
    case O::OilBarrel_Yellow:
      return &buildOilBarrel(w, nullptr, name, "Yellow");
    case O::OilTank_Blue:
      return &buildOilTank(w, nullptr, name, "Blue");
    case O::OilTank_Red:
      return &buildOilTank(w, nullptr, name, "Red");
    case O::OilTank_Yellow:
      return &buildOilTank(w, nullptr, name, "Yellow");
    case O::OilTankTrain_Blue:
      return &buildOilTankTrain(w, nullptr, name, "Blue");
    case O::OilTankTrain_Red:
      return &buildOilTankTrain(w, nullptr, name, "Red");
    case O::OilTankTrain_Yellow:
      return &buildOilTankTrain(w, nullptr, name, "Yellow");
    case O::Pillar:
      return &buildPillar(w, nullptr);
    case O::Pipe:
      return &buildPipe(w, nullptr);
    case O::Train:
      return &buildTrain(w, nullptr);
    case O::TrafficCone:
      return &buildTrafficCone(w, nullptr);
    case O::SPRamp:
      return &buildSPRamp(w, nullptr);
    case O::URodPillar:
      return &buildURodPillar(w, nullptr);
    case O::Checkpoint:
      return &buildCheckpointTemplate(w);
    // A kind that has a name but no case ends here, so a new enum entry yields null until it is
    // given a case.
    default:
      return nullptr;
  }
}

// Each call builds a whole new set in the World, so call it once per World and keep the result.
std::array<engine::SceneObject*, kObstacleKindCount> buildObstacleTemplates(engine::World& world) {
  // The index is the enum value itself, so slots can be looked up by kind. A slot is null where
  // the kind has no template.
  std::array<engine::SceneObject*, kObstacleKindCount> out{};
  for (std::size_t i = 0; i < out.size(); ++i)
    out[i] = buildObstacleTemplate(world, static_cast<game::Obstacles>(i));
  return out;
}

}  // namespace content
