// Pieces a level places behind the course are hazed there and show their own colours again
// when a level puts them back on the course; copies share one hazed material per original.
#include <gtest/gtest.h>

#include <memory>

#include "PropsScene.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMeshes.h"
#include "props/BackdropDim.h"

namespace props_test {
namespace {

TEST_F(PropsScene, APiecePlacedBehindTheCourseIsHazedAndOnTheCourseIsNot) {
  auto red = Material::create({0.8f, 0.1f, 0.1f, 1.0f}, "WagonRed");
  SceneObject& wagon = world.createTemplate("OilTankTrain_Red");
  SceneObject& model = world.createTemplate("Model", &wagon);
  model.addComponent<MeshRenderer>(PrimitiveMeshes::box(), red);
  wagon.addComponent<BackdropDim>();
  SceneObject& behind = world.instantiate(wagon, {50, 0.2f, 12}, glm::quat(1, 0, 0, 0));
  SceneObject& onCourse = world.instantiate(wagon, {80, 0.2f, 0}, glm::quat(1, 0, 0, 0));
  SceneObject& alsoBehind = world.instantiate(wagon, {90, 0.2f, 9}, glm::quat(1, 0, 0, 0));
  frames(2);
  auto shown = [](SceneObject& o) {
    return o.transform().child(0)->gameObject().getComponent<MeshRenderer>()->material;
  };
  EXPECT_EQ(shown(onCourse), red);
  ASSERT_NE(shown(behind), red);
  EXPECT_EQ(shown(behind), shown(alsoBehind)) << "one hazed material for every copy";
  EXPECT_GT(shown(behind)->color.g, red->color.g);  // towards the grey-blue haze
  EXPECT_LT(shown(behind)->color.r, red->color.r);
  EXPECT_EQ(red->color, glm::vec4(0.8f, 0.1f, 0.1f, 1.0f)) << "the original is untouched";

  // A level that places the copy on the course shows its own colours again.
  behind.transform().setPosition({50, 0.2f, 0});
  frames(1);
  EXPECT_EQ(shown(behind), red);
}

}  // namespace
}  // namespace props_test
