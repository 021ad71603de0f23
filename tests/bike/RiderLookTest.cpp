// The riders' looks: each copy of the bike is dressed for the chosen rider without recolouring
// any other copy, and rider 2's jacket shows for him alone.
#include <gtest/gtest.h>

#include "bike/RiderLook.h"
#include "content/bike/RiderLooks.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/CakeFactory.h"
#include "tests/bike/BikeCourse.h"

using namespace bike_test;

namespace {

glm::vec4 colourOf(engine::SceneObject& bike, const std::string& material) {
  for (auto* r : bike.getComponentsInChildren<engine::MeshRenderer>(true))
    if (r->material && r->material->name == material) return r->material->color;
  return glm::vec4(-1.0f);
}

}  // namespace

TEST(RiderLooks, EachCopyIsDressedForItsRiderAlone) {
  for (int rider = 0; rider < 3; ++rider) {
    BikeCourse c(rider);
    EXPECT_EQ(c.bike->getComponent<game::RiderLook>()->appliedRider(), rider);
    EXPECT_EQ(c.controller().charJacket->activeSelf(), rider == 2) << rider;
    const glm::vec4 jacket = colourOf(*c.bike, "RiderJacket");
    // A second copy dressed differently leaves the first as it was, and the template too.
    engine::SceneObject& other = c.world.instantiate(*c.bikeTemplate);
    content::applyRiderLook(other, (rider + 1) % 3);
    EXPECT_EQ(colourOf(*c.bike, "RiderJacket"), jacket) << rider;
    EXPECT_NE(colourOf(other, "RiderJacket"), jacket) << rider;
    EXPECT_EQ(colourOf(*c.bikeTemplate, "RiderJacket"),
              c.bike->getComponent<game::RiderLook>()->looks[0][0].second)
        << rider;
    content::applyRiderLook(other, 7);  // no such rider: ignored
    EXPECT_NE(colourOf(other, "RiderJacket"), jacket) << rider;
  }
}
