// The obstacle kinds' drawn meshes are held by the GPU alone: built once for their bounds, their
// arrays freed at once (drawn or not, headless too) and made again from their pieces for each
// upload. What is made again must be exactly the shape the bounds were taken from.
#include <gtest/gtest.h>

#include <set>

#include "content/obstacles/ObstacleTemplates.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

namespace {

TEST(ObstacleMeshes, EveryKindsMeshesAreFreedAfterBuildingAndMadeAgainToTheirBounds) {
  engine::World world;
  const auto templates = content::buildObstacleTemplates(world);
  std::set<const engine::Mesh*> seen;
  for (std::size_t k = 0; k < templates.size(); ++k) {
    ASSERT_NE(templates[k], nullptr) << k;
    for (engine::MeshRenderer* r :
         templates[k]->getComponentsInChildren<engine::MeshRenderer>(true)) {
      engine::Mesh& mesh = *r->mesh;
      if (!mesh.releasesAfterUpload() || !seen.insert(&mesh).second) continue;
      SCOPED_TRACE(templates[k]->name() + " / " + r->gameObject().name());
      EXPECT_TRUE(mesh.released());
      EXPECT_EQ(mesh.vertices().capacity(), 0u);
      const std::size_t vertices = mesh.vertexCount(), indices = mesh.indexCount();
      ASSERT_GT(vertices, 0u);
      const glm::vec3 lo = mesh.boundsMin(), hi = mesh.boundsMax();
      const uint64_t version = mesh.version();

      mesh.restore();
      ASSERT_EQ(mesh.vertices().size(), vertices);
      ASSERT_EQ(mesh.indices().size(), indices);
      glm::vec3 madeLo = mesh.vertices()[0].position, madeHi = madeLo;
      for (const engine::Vertex& v : mesh.vertices()) {
        madeLo = glm::min(madeLo, v.position);
        madeHi = glm::max(madeHi, v.position);
      }
      EXPECT_EQ(madeLo, lo);
      EXPECT_EQ(madeHi, hi);
      for (uint32_t i : mesh.indices()) ASSERT_LT(i, vertices);
      EXPECT_EQ(mesh.version(), version);
      mesh.release();
      EXPECT_TRUE(mesh.released());
    }
  }
  // Merged models are what most kinds draw: the check above must have met many of them.
  EXPECT_GT(seen.size(), 100u);
}

}  // namespace
