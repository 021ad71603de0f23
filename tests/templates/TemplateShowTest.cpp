// The developer's picture of one template: the copy alone in the scene, wholly in the camera's
// view and filling a good part of it, whatever its size.
#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "content/obstacles/TemplateShow.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "shared/Obstacles.h"

// Projects the corners of every mesh box of the copy to the screen and checks the rectangle they
// span: inside the picture on all sides, yet not too small in it.
TEST(TemplateShow, FramesEachTemplateWhollyInView) {
  for (const char* name : {"Star", "Box_Grey", "Ramp4", "Container2_GreenRed", "Factory_Large",
                           "Group13", "Checkpoint", "Pillar"}) {
    engine::World world;
    // Set before the scene loads, and the same size is used for the projection below, so the
    // limits are in these pixels.
    world.screen() = {320, 200};
    content::registerTemplateShow(world, name);
    world.loadScene(0);
    engine::SceneObject* copy = world.find(std::string(name) + "(Clone)");
    ASSERT_NE(copy, nullptr) << name;
    auto* camera = world.findComponent<engine::Camera>();
    ASSERT_NE(camera, nullptr);
    // Inverted extremes, so the first corner replaces both.
    glm::vec2 lo(1e9f), hi(-1e9f);
    for (auto* r : copy->getComponentsInChildren<engine::MeshRenderer>()) {
      const glm::mat4 m = r->gameObject().transform().localToWorldMatrix();
      for (int i = 0; i < 8; ++i) {
        const glm::vec3 a = r->mesh->boundsMin(), b = r->mesh->boundsMax();
        // The bits of i pick the near or far side per axis: i = 5 (binary 101) gives b.x, a.y,
        // b.z.
        const glm::vec3 c((i & 1) ? b.x : a.x, (i & 2) ? b.y : a.y, (i & 4) ? b.z : a.z);
        const glm::vec3 s = camera->worldToScreenPoint(glm::vec3(m * glm::vec4(c, 1)), {320, 200});
        EXPECT_GT(s.z, 0) << name;  // in front of the camera
        lo = glm::min(lo, glm::vec2(s));
        hi = glm::max(hi, glm::vec2(s));
      }
    }
    EXPECT_GE(lo.x, 0) << name;
    EXPECT_GE(lo.y, 0) << name;
    EXPECT_LE(hi.x, 320) << name;
    EXPECT_LE(hi.y, 200) << name;
    // The larger share counts, so a tall thin shape may pass by height alone: over 128 pixels wide
    // or over 80 high is enough. A copy without meshes fails here, as its extremes are still
    // inverted.
    EXPECT_GT(std::max((hi.x - lo.x) / 320, (hi.y - lo.y) / 200), 0.4f) << name;
  }
  EXPECT_TRUE(content::isObstacleTemplateName("AnimGroup5"));
  EXPECT_FALSE(content::isObstacleTemplateName("ramp4"));  // names are exact
  EXPECT_FALSE(content::isObstacleTemplateName("EnumLength"));
  EXPECT_FALSE(content::isObstacleTemplateName(""));
}
