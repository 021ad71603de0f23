// The renderer's parts that work without GL: what a camera gathers before anything is drawn
// (which renderers, in which batches and order, which ones cast the light's shadows) and the
// compact vertex meshes are uploaded in.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraGatherer.h"
#include "engine/render/CompactVertex.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/RenderStats.h"

namespace {

using namespace engine;

// A camera at (0, 1, -10) looking along +z at a 1280x720 view, and a sun straight above.
class CameraGather : public ::testing::Test {
 protected:
  CameraGather() {
    SceneObject& c = world.createObject("Camera");
    c.transform().setPosition({0, 1, -10});
    cam = &c.addComponent<Camera>();
    SceneObject& s = world.createObject("Sun");
    s.transform().setPosition({0, 50, 10});
    s.transform().lookAt({0.5f, 0, 10.5f});
    sun = &s.addComponent<Light>();
  }

  MeshRenderer& add(const std::string& name, std::shared_ptr<Mesh> mesh,
                    std::shared_ptr<Material> material, glm::vec3 at) {
    SceneObject& o = world.createObject(name);
    o.transform().setPosition(at);
    return o.addComponent<MeshRenderer>(std::move(mesh), std::move(material));
  }

  void gather() {
    gatherer.gather(world, world.system<RenderRegistry>(), *cam, {1280, 720}, 2048, pass);
  }

  // The objects of a list of ranges, range by range ("a b | c").
  std::string names(const std::vector<DrawRange>& ranges) {
    std::string out;
    for (const DrawRange& r : ranges) {
      if (!out.empty()) out += " | ";
      for (std::size_t i = 0; i < r.count; ++i) {
        const MeshInstance& inst = pass.instanceData[r.first + i];
        if (i) out += ' ';
        out += nameAt(inst.model);
      }
    }
    return out;
  }

  std::string nameAt(const glm::mat4& model) {
    for (MeshRenderer* mr : world.system<RenderRegistry>().meshRenderers)
      if (mr->transform().localToWorldMatrix() == model) return mr->gameObject().name();
    return "?";
  }

  World world;
  RenderStats stats;
  CameraGatherer gatherer{stats};
  CameraPass pass;
  Camera* cam = nullptr;
  Light* sun = nullptr;
};

TEST_F(CameraGather, OpaqueRenderersBatchByMeshAndTextureThenSeeThroughOnesFarToNear) {
  auto plain = Material::create({1, 0, 0, 1});
  auto striped = Material::create({1, 1, 1, 1});
  striped->texture = Texture::create(Image(4, 4, {255, 255, 255, 255}));
  auto glass = Material::create({0.5f, 0.8f, 1, 0.4f});
  // Scene order mixes the batches; the boxes nearer the camera come first inside theirs.
  add("farBox", PrimitiveMeshes::box(), plain, {-2, 0, 6});
  add("nearGlass", PrimitiveMeshes::box(), glass, {0, 0, 1});
  add("ball", PrimitiveMeshes::sphere(), plain, {0, 0, 2});
  add("stripedBox", PrimitiveMeshes::box(), striped, {1, 0, 2});
  add("farGlass", PrimitiveMeshes::box(), glass, {0, 0, 8});
  add("nearBox", PrimitiveMeshes::box(), plain, {2, 0, 0});
  gather();

  ASSERT_EQ(pass.drawRanges.size(), 5u) << names(pass.drawRanges);
  EXPECT_EQ(stats.meshesDrawn, 6);
  // The opaque batches in any order, then the see-through boxes one by one, far first.
  std::vector<std::string> opaque;
  for (std::size_t i = 0; i < 3; ++i) opaque.push_back(names({pass.drawRanges[i]}));
  std::sort(opaque.begin(), opaque.end());
  EXPECT_EQ(opaque, (std::vector<std::string>{"ball", "nearBox farBox", "stripedBox"}));
  EXPECT_EQ(names({pass.drawRanges[3], pass.drawRanges[4]}), "farGlass | nearGlass");
}

TEST_F(CameraGather, RenderersOutOfViewStillCastShadowsButSeeThroughAndUnlitOnesNever) {
  auto plain = Material::create({1, 0, 0, 1});
  auto glass = Material::create({1, 1, 1, 1});
  glass->transparent = true;
  auto marker = Material::create({1, 1, 0, 1});
  marker->unlit = true;
  add("overhead", PrimitiveMeshes::box(), plain, {0, 14, 7});  // above the view, under the sun
  add("box", PrimitiveMeshes::box(), plain, {0, 0, 5});
  add("glass", PrimitiveMeshes::box(), glass, {1, 0, 5});
  add("marker", PrimitiveMeshes::sphere(), marker, {-1, 0, 5});
  add("noShadow", PrimitiveMeshes::sphere(), plain, {-2, 0, 5}).castShadows = false;
  SceneObject& hiddenLayer =
      add("otherLayer", PrimitiveMeshes::box(), plain, {2, 0, 5}).gameObject();
  hiddenLayer.setLayer(5);
  cam->cullingMask = ~(1u << 5);
  gather();

  ASSERT_TRUE(pass.shadows);
  EXPECT_EQ(names(pass.shadowRanges), "box overhead");
  std::string drawn = names(pass.drawRanges);
  EXPECT_EQ(drawn.find("overhead"), std::string::npos) << drawn;
  EXPECT_EQ(drawn.find("otherLayer"), std::string::npos) << drawn;
  EXPECT_EQ(stats.meshesDrawn, 4) << drawn;

  // A sun that darkens nothing needs no shadow pass at all.
  sun->shadowStrength = 0;
  gather();
  EXPECT_FALSE(pass.shadows);
  EXPECT_TRUE(pass.shadowRanges.empty());
}

TEST(CompactVertex, TheUvsTakeTheSmallestFormatThatHoldsThem) {
  struct Case {
    std::vector<float> uvs;
    UvFormat format;
  } cases[] = {
      {{0.0f, 0.25f, 1.0f}, UvFormat::Unorm16},
      {{0.0f, 1.5f}, UvFormat::Half},  // tiled: past 1, still fine in halves
      {{-2.0f, 0.5f}, UvFormat::Half},
      {{0.5f, 100.3f}, UvFormat::Float},  // a half holds 100.3 to an 16th only
      {{0.5f, NAN}, UvFormat::Float},
  };
  for (const Case& c : cases) {
    std::vector<Vertex> vertices;
    for (float u : c.uvs) vertices.push_back({{0, 0, 0}, {0, 1, 0}, {u, 0.5f}});
    EXPECT_EQ(uvFormatFor(vertices), c.format) << c.uvs.back();
  }
}

TEST(CompactVertex, PacksPositionNormalAndUvIntoTwentyBytes) {
  const std::vector<Vertex> vertices = {{{1, 2, 3}, {0, 0, -1}, {0, 1}},
                                        {{-4, 5, 6}, {1, 0, 0}, {1, 0.5f}}};
  std::vector<unsigned char> bytes;
  ASSERT_EQ(packVertices(vertices, UvFormat::Unorm16, bytes), 20);
  ASSERT_EQ(bytes.size(), 40u);
  float position[3];
  uint32_t normal;
  uint16_t uv[2];
  std::memcpy(position, bytes.data() + 20, 12);
  std::memcpy(&normal, bytes.data() + 32, 4);
  std::memcpy(uv, bytes.data() + 36, 4);
  EXPECT_EQ(glm::vec3(position[0], position[1], position[2]), glm::vec3(-4, 5, 6));
  EXPECT_EQ(normal, 511u);  // +x full, y and z zero
  EXPECT_EQ(uv[0], 65535);
  EXPECT_EQ(uv[1], 32768);
  // -1 in ten bits is 0x201 (two's complement of 511).
  EXPECT_EQ(packNormal({0, 0, -1}), 0x201u << 20);
  EXPECT_EQ(packVertices(vertices, UvFormat::Float, bytes), 24);
}

}  // namespace
