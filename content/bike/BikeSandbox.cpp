/*
 * Maps a sandbox name to a scene builder and registers it with the world as scene 0. The builder
 * resets the class-wide state, lays the test course, then takes one of three branches: the second
 * rig, a row of posed bikes, or the live bike, which the demo also gives a scripted pilot. The
 * course has to come before the branches because it creates the camera that two of them look up
 * and aim.
 */
#include "content/bike/BikeSandbox.h"

#include <string>

#include "bike/BikeSandboxCamera.h"
#include "bike/MotorcycleController.h"
#include "bike/Motorcycle_Controller.h"
#include "bike/RiderLook.h"
#include "bike/SandboxPilot.h"
#include "bike/WeightBlock.h"
#include "content/bike/BikeTemplate.h"
#include "content/bike/BikeTestCourse.h"
#include "content/bike/SecondRigTemplate.h"
#include "engine/anim/Animation.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMeshes.h"
#include "shared/ClassWideState.h"

namespace content {

bool isBikeSandbox(std::string_view name) {
  return name == "bike" || name == "bike-demo" || name == "second-rig" || name == "bike-poses";
}

bool registerBikeSandbox(engine::World& world, std::string_view name) {
  if (!isBikeSandbox(name)) return false;
  // The builder keeps its own copy of the name; a captured string_view could point at storage that
  // is gone by the time it runs.
  const std::string which(name);
  world.registerScene(0, "Sandbox " + which, [which](engine::World& w) {
    game::ClassWideState::resetToStartValues();
    buildBikeTestCourse(w);
    if (which == "second-rig") {
      engine::SceneObject& rig = w.instantiate(buildSecondRigTemplate(w));
      game::Motorcycle_Controller::isReady = true;
      // The course aims the crashed camera at TheBike(Clone); this rig's objects have other names,
      // so both paths are replaced.
      if (auto* cam = w.findComponent<game::BikeSandboxCamera>()) {
        cam->targetPath = "Reveze(Clone)/Bike_Body";
        cam->crashedTargetPath = "Reveze(Clone)/GrimRider/Hips";
      }
      // A weight block over the course: ride under it and it knocks the rig down.
      engine::SceneObject& block = w.createObject("WeightBlock");
      block.transform().setPosition({60.0f, 1.6f, 0.0f});
      block.addComponent<engine::BoxCollider>(glm::vec3(1.0f)).setTrigger(true);
      block.addComponent<game::WeightBlock>();
      block.addComponent<engine::MeshRenderer>(engine::PrimitiveMeshes::box(),
                                               engine::Material::create({0.3f, 0.3f, 0.35f, 1}));
      block.transform().setLocalScale({1.2f, 0.6f, 2.0f});
      (void)rig;
      return;
    }
    if (which == "bike-poses") {
      // The rider's clips side by side, each in one of the riders' looks.
      engine::SceneObject& bikeTemplate = buildBikeTemplate(w);
      const char* clips[] = {"Idle", "LeanBack_In", "LeanFront_In", "StandIdle", "ThumbsUp"};
      // The bikes stand 3.2 m apart from x = 0 to 12.8, which puts PoseBike2, the camera's target,
      // in the middle at 6.4.
      for (int i = 0; i < 5; ++i) {
        engine::SceneObject& b = w.instantiate(
            bikeTemplate, {3.2f * static_cast<float>(i), 0.7f, 0.0f}, glm::quat(1, 0, 0, 0));
        b.setName("PoseBike" + std::to_string(i));
        b.getComponent<game::MotorcycleController>()->setEnabled(false);
        // Overwrites slot 0 of this copy, so along the row it holds looks 0, 1, 2, 0, 1; only bike
        // 2 passes the jacket test below.
        b.getComponent<game::RiderLook>()->looks[0] =
            b.getComponent<game::RiderLook>()->looks[i % 3];
        if (i % 3 == 2)
          if (engine::SceneObject* jacket = b.find("Body/GrimRider/Hips/Spine/CharJacket"))
            jacket->setActive(true);
        auto* anim = b.find("Body/GrimRider")->getComponent<engine::Animation>();
        anim->playOnEnable = clips[i];
      }
      if (auto* cam = w.findComponent<game::BikeSandboxCamera>()) {
        cam->targetPath = "PoseBike2/Body";
        cam->offset = {0.0f, 1.2f, -11.0f};
        cam->lookOffset = {0.0f, 0.4f, 0.0f};
      }
      return;
    }
    engine::SceneObject& bike = spawnTestBike(w, buildBikeTemplate(w));
    if (which == "bike-demo") {
      auto& pilot = bike.addComponent<game::SandboxPilot>();
      pilot.steps = {
          {0.0f, 1.0f, 0.0f}, {5.6f, 1.0f, -1.0f}, {6.4f, 1.0f, 0.0f}, {9.0f, -1.0f, 0.0f}};
    }
  });
  return true;
}

}  // namespace content
