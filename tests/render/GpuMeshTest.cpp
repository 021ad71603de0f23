// Meshes held by the GPU alone (their arrays freed after upload and made again for a new GL
// context) and the compact vertex the Renderer uploads: neither may change what is drawn.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include <glm/gtc/matrix_transform.hpp>

#include "GlFixture.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/render/Texture.h"

namespace {

using namespace engine;

// A compound shape built the way the obstacle kit builds its models: unit shapes appended.
void buildCompound(Mesh& m) {
  m.append(*PrimitiveMeshes::sphere(12, false), glm::translate(glm::mat4(1.0f), {3, 0.5f, 0}));
  m.append(*PrimitiveMeshes::box(),
           glm::rotate(glm::scale(glm::translate(glm::mat4(1.0f), {4, 0, 0.5f}), {1, 2, 0.5f}),
                       0.4f, glm::vec3(0, 0, 1)));
  m.append(*PrimitiveMeshes::cylinder(10), glm::translate(glm::mat4(1.0f), {2, -0.5f, 0}));
}

void expectSameGeometry(const Mesh& a, const Mesh& b) {
  ASSERT_EQ(a.vertices().size(), b.vertices().size());
  ASSERT_EQ(a.indices(), b.indices());
  for (std::size_t i = 0; i < a.vertices().size(); ++i) {
    EXPECT_EQ(a.vertices()[i].position, b.vertices()[i].position) << i;
    EXPECT_EQ(a.vertices()[i].normal, b.vertices()[i].normal) << i;
    EXPECT_EQ(a.vertices()[i].uv, b.vertices()[i].uv) << i;
  }
}

TEST(GpuOnlyMesh, ReleaseFreesTheArraysKeepsBoundsAndRestoreMakesThemAgainExactly) {
  Mesh reference("Compound");
  buildCompound(reference);
  reference.markChanged();

  Mesh m("Compound");
  buildCompound(m);
  m.markChanged();
  int rebuilds = 0;
  m.releaseAfterUpload([&](Mesh& into) {
    ++rebuilds;
    buildCompound(into);
  });
  const uint64_t id = m.id(), version = m.version();
  m.release();
  ASSERT_TRUE(m.released());
  EXPECT_EQ(m.vertices().capacity(), 0u);  // really freed, not just emptied
  EXPECT_EQ(m.indices().capacity(), 0u);
  EXPECT_EQ(m.vertexCount(), reference.vertices().size());
  EXPECT_EQ(m.indexCount(), reference.indices().size());
  EXPECT_EQ(m.boundsMin(), reference.boundsMin());
  EXPECT_EQ(m.boundsMax(), reference.boundsMax());
  EXPECT_EQ(m.id(), id);
  EXPECT_EQ(m.version(), version);
  EXPECT_EQ(rebuilds, 0);

  // Made again for an upload: the same geometry, and the GPU copies it was made from stay valid.
  m.restore();
  EXPECT_EQ(rebuilds, 1);
  EXPECT_FALSE(m.released());
  EXPECT_TRUE(m.releasesAfterUpload());
  EXPECT_EQ(m.version(), version);
  EXPECT_EQ(m.id(), id);
  expectSameGeometry(m, reference);
  m.restore();  // nothing freed: nothing to do
  EXPECT_EQ(rebuilds, 1);

  // Whoever copies or appends a freed mesh reads its whole geometry.
  m.release();
  const Mesh copy = m;
  EXPECT_FALSE(copy.releasesAfterUpload());
  EXPECT_NE(copy.id(), m.id());
  expectSameGeometry(copy, reference);
  Mesh appended("Appended"), appendedReference("Appended");
  appended.append(m, glm::mat4(1.0f));
  appendedReference.append(reference, glm::mat4(1.0f));
  expectSameGeometry(appended, appendedReference);
  EXPECT_TRUE(m.released());

  // Unmarking brings the arrays back for good.
  m.releaseAfterUpload(nullptr);
  EXPECT_FALSE(m.released());
  m.release();
  EXPECT_FALSE(m.released());
  expectSameGeometry(m, reference);
}

TEST(GpuOnlyMesh, AnEditedMeshKeepsItsArrays) {
  // Edited geometry is no longer what the rebuild would make: the edit ends the marking.
  auto m = std::make_shared<Mesh>("Edited");
  buildCompound(*m);
  m->markChanged();
  m->releaseAfterUpload(buildCompound);
  for (Vertex& v : m->vertices()) v.position.y += 1.0f;
  m->markChanged();
  EXPECT_FALSE(m->releasesAfterUpload());
  m->release();
  EXPECT_FALSE(m->released());
  EXPECT_FALSE(m->vertices().empty());
}

// Pictures drawn through fresh Renderers (new GPU caches) on one context.
class GpuMeshPictures : public testgl::GlTest {
 public:
  using GlTest::frames;
  using GlTest::height;
  using GlTest::width;
  void newRenderer(bool compact) {
    RendererOptions ro;
    ro.samples = samples;
    ro.shadowMapSize = 1024;
    ro.compactVertices = compact;
    std::string error;
    freshWorld(ro, error);
    ASSERT_TRUE(renderer) << error;
  }
  void addCamera(glm::vec3 pos, glm::vec3 lookAt) {
    SceneObject& cam = world->createObject("Camera");
    cam.transform().setPosition(pos);
    cam.transform().lookAt(lookAt);
    cam.addComponent<Camera>();
    SceneObject& sun = world->createObject("Sun");
    sun.transform().lookAt({0.4f, -1, 0.6f});
    sun.addComponent<Light>();
  }
  MeshRenderer& add(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> mat, glm::vec3 pos,
                    glm::vec3 scale = glm::vec3(1.0f)) {
    SceneObject& o = world->createObject(mesh->name());
    o.transform().setPosition(pos);
    o.transform().setLocalScale(scale);
    return o.addComponent<MeshRenderer>(std::move(mesh), std::move(mat));
  }
};

struct Difference {
  int largest = 0;
  int over2 = 0;
  double mean = 0;
};

Difference compare(const Image& a, const Image& b) {
  Difference d;
  long total = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      const glm::ivec4 p(a.at(x, y)), q(b.at(x, y));
      const int e = std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)});
      d.largest = std::max(d.largest, e);
      d.over2 += e > 2 ? 1 : 0;
      total += e;
    }
  d.mean = static_cast<double>(total) / (a.width() * a.height());
  return d;
}

TEST_F(GpuMeshPictures, AMeshHeldByTheGpuAloneDrawsAsBeforeAndAgainInANewContext) {
  auto plain = std::make_shared<Mesh>("Plain");
  buildCompound(*plain);
  plain->markChanged();
  int rebuilds = 0;
  auto marked = std::make_shared<Mesh>("Marked");
  buildCompound(*marked);
  marked->markChanged();
  marked->releaseAfterUpload([&](Mesh& into) {
    ++rebuilds;
    buildCompound(into);
  });
  auto red = Material::create({0.85f, 0.15f, 0.1f, 1});
  auto scene = [&](std::shared_ptr<Mesh> mesh) {
    addCamera({3, 1, -7}, {3, 0, 0});
    add(PrimitiveMeshes::box(), Material::create({0.5f, 0.5f, 0.45f, 1}), {3, -1.5f, 0},
        {12, 1, 6});
    add(std::move(mesh), red, {0, 0, 0});
  };

  scene(plain);
  const Image expected = frames(2);
  EXPECT_FALSE(plain->released());

  newRenderer(true);
  scene(marked);
  const Image first = frames(2);
  EXPECT_TRUE(marked->released());
  EXPECT_EQ(marked->vertices().capacity(), 0u);
  EXPECT_EQ(marked->boundsMin(), plain->boundsMin());
  EXPECT_EQ(marked->boundsMax(), plain->boundsMax());
  EXPECT_EQ(rebuilds, 0);  // built once, uploaded, freed
  EXPECT_EQ(compare(first, expected).largest, 0);

  // A new context has no copy of it: the arrays are made again, uploaded and freed again.
  newRenderer(true);
  scene(marked);
  const Image again = frames(2);
  EXPECT_EQ(rebuilds, 1);
  EXPECT_TRUE(marked->released());
  EXPECT_EQ(compare(again, expected).largest, 0);
}

// A lit, shadowed scene of every kind of vertex data: faceted and smooth normals, uvs in 0..1,
// tiling uvs (half floats), uvs too large for half floats, and a mesh too big for 16-bit indices.
void buildVertexScene(GpuMeshPictures& t, std::vector<std::shared_ptr<Mesh>>& keep) {
  Image checker(8, 8);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x)
      checker.set(x, y,
                  (x + y) % 2 ? glm::u8vec4(230, 220, 200, 255) : glm::u8vec4(60, 70, 90, 255));
  auto checkered = [&](glm::vec2 uvScale) {
    auto m = Material::create({1, 1, 1, 1});
    m->texture = Texture::create(checker);
    m->uvScale = uvScale;
    return m;
  };
  // A strip whose uvs run from base to base + 3 along x.
  auto strip = [&](const char* name, float base) {
    auto m = std::make_shared<Mesh>(name);
    m->vertices() = {{{-1, -0.5f, 0}, {0, 0, -1}, {base, base}},
                     {{-1, 0.5f, 0}, {0, 0, -1}, {base, base + 1}},
                     {{1, 0.5f, 0}, {0, 0, -1}, {base + 3, base + 1}},
                     {{1, -0.5f, 0}, {0, 0, -1}, {base + 3, base}}};
    m->indices() = {0, 1, 2, 0, 2, 3};
    m->markChanged();
    keep.push_back(m);
    return m;
  };
  // A wavy sheet of 260 x 260 vertices.
  auto big = std::make_shared<Mesh>("Sheet");
  const int n = 260;
  for (int j = 0; j < n; ++j)
    for (int i = 0; i < n; ++i) {
      const float u = static_cast<float>(i) / (n - 1), v = static_cast<float>(j) / (n - 1);
      const float h = 0.08f * std::sin(u * 25.0f) * std::cos(v * 19.0f);
      const glm::vec3 normal =
          glm::normalize(glm::vec3(-0.08f * 25.0f * std::cos(u * 25.0f) * std::cos(v * 19.0f), 1.0f,
                                   0.08f * 19.0f * std::sin(u * 25.0f) * std::sin(v * 19.0f)));
      big->vertices().push_back({{u - 0.5f, h, v - 0.5f}, normal, {u, v}});
    }
  for (int j = 0; j + 1 < n; ++j)
    for (int i = 0; i + 1 < n; ++i) {
      const auto a = static_cast<uint32_t>(j * n + i);
      big->indices().insert(big->indices().end(), {a, a + n, a + 1, a + 1, a + n, a + n + 1});
    }
  big->markChanged();
  keep.push_back(big);

  t.addCamera({0, 3, -8}, {0, 0, 0});
  t.add(big, checkered({6, 6}), {0, -1, 1}, {12, 1, 6});
  t.add(PrimitiveMeshes::box(), checkered({2, 2}), {-2.6f, 0, 0}, glm::vec3(1.2f));
  t.add(PrimitiveMeshes::sphere(), Material::create({0.2f, 0.5f, 0.9f, 1}), {-0.8f, 0.2f, 0},
        glm::vec3(1.3f));
  t.add(PrimitiveMeshes::torus(0.2f), Material::create({0.9f, 0.6f, 0.1f, 1}), {1.0f, 0.3f, 0},
        glm::vec3(1.2f));
  t.add(strip("Tiled", 0.0f), checkered({1, 1}), {2.6f, 1.0f, -0.5f});
  t.add(strip("FarUvs", 3000.0f), checkered({1, 1}), {2.6f, -0.2f, -0.5f});
}

// The vertex scene drawn with the full vertex and with the compact one.
void expectCompactDrawsTheFullPicture(GpuMeshPictures& t) {
  std::vector<std::shared_ptr<Mesh>> meshes;
  t.newRenderer(false);
  buildVertexScene(t, meshes);
  const Image full = t.frames(2);
  t.newRenderer(true);
  buildVertexScene(t, meshes);
  const Image compact = t.frames(2);
  const Difference d = compare(full, compact);
  EXPECT_LE(d.largest, 6);
  EXPECT_LT(d.over2, t.width * t.height / 500);
  EXPECT_LT(d.mean, 0.2);
  // The scene is really there (not two empty skies).
  EXPECT_GT(compare(full, Image(t.width, t.height, {0, 0, 0, 255})).mean, 20.0);
}

TEST_F(GpuMeshPictures, TheCompactVertexDrawsThePictureOfTheFullOne) {
  expectCompactDrawsTheFullPicture(*this);
}

// The same through an OpenGL ES 3.0 context (the mobile path).
class GpuMeshPicturesEs : public GpuMeshPictures {
 protected:
  void SetUp() override {
    gles = true;
    GpuMeshPictures::SetUp();
  }
};

TEST_F(GpuMeshPicturesEs, TheCompactVertexDrawsThePictureOfTheFullOne) {
  ASSERT_NE(renderer->contextDescription().find("OpenGL ES"), std::string::npos);
  expectCompactDrawsTheFullPicture(*this);
}

}  // namespace
