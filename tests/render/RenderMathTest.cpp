// The renderer's plain parts that need no GL: built-in meshes, camera projection, images, text,
// the UI atlas packer and view culling.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/AtlasPacker.h"
#include "engine/render/Camera.h"
#include "engine/render/ClosedSurface.h"
#include "engine/render/Image.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/TextRasterizer.h"
#include "engine/render/ViewVolume.h"

namespace {

using namespace engine;

// One row of the shape table below: the mesh, the bounds it must fill, and a name that labels
// failures and also singles out the torus in the convex check.
struct Shape {
  const char* name;
  std::shared_ptr<Mesh> mesh;
  glm::vec3 min, max;
  // The origin serves for shapes centred on it, but the wedge's ramp plane passes through the
  // origin. Measured from there the ramp's dot product would be 0 and fail the strict check, so
  // the wedge gives a point below the ramp instead.
  glm::vec3 inside{0.0f};  // a point inside the solid
};

TEST(PrimitiveMeshesTest, EveryTriangleFacesOutwardAndFitsItsBounds) {
  const Shape shapes[] = {
      {"box", PrimitiveMeshes::box(), glm::vec3(-0.5f), glm::vec3(0.5f)},
      {"wedge", PrimitiveMeshes::wedge(), glm::vec3(-0.5f), glm::vec3(0.5f), {0.2f, -0.2f, 0}},
      {"cylinder", PrimitiveMeshes::cylinder(), glm::vec3(-0.5f), glm::vec3(0.5f)},
      {"capsule", PrimitiveMeshes::capsule(), {-0.5f, -1, -0.5f}, {0.5f, 1, 0.5f}},
      {"sphere", PrimitiveMeshes::sphere(), glm::vec3(-0.5f), glm::vec3(0.5f)},
      {"faceted sphere", PrimitiveMeshes::sphere(8, false), glm::vec3(-0.5f), glm::vec3(0.5f)},
      {"torus", PrimitiveMeshes::torus(0.15f, 24, 12), {-0.5f, -0.5f, -0.15f}, {0.5f, 0.5f, 0.15f}},
  };
  for (const Shape& s : shapes) {
    const Mesh& m = *s.mesh;
    ASSERT_FALSE(m.indices().empty()) << s.name;
    ASSERT_EQ(m.indices().size() % 3, 0u) << s.name;
    for (std::size_t i = 0; i < m.indices().size(); i += 3) {
      const Vertex& a = m.vertices()[m.indices()[i]];
      const Vertex& b = m.vertices()[m.indices()[i + 1]];
      const Vertex& c = m.vertices()[m.indices()[i + 2]];
      // The cross product points to the side from which a, b, c run counter-clockwise. A triangle
      // with no area gives a zero vector, so the strict comparisons below reject it too.
      const glm::vec3 face = glm::cross(b.position - a.position, c.position - a.position);
      // Winding agrees with the stored normals: the renderer culls by winding, lights by normal.
      EXPECT_GT(glm::dot(face, a.normal + b.normal + c.normal), 0)
          << s.name << " triangle " << i / 3;
      // The torus is left out because the faces around its hole point towards the middle. The
      // std::string makes this a comparison of text, not of pointers.
      if (std::string(s.name) != "torus") {
        // Convex shapes: every face points away from the middle.
        const glm::vec3 centroid = (a.position + b.position + c.position) / 3.0f;
        EXPECT_GT(glm::dot(face, centroid - s.inside), 0) << s.name << " triangle " << i / 3;
      }
    }
    // Both ends are checked on each axis, so a mesh that stops short of its nominal size fails as
    // well as one that sticks out. The tolerance allows for rounding.
    for (int k = 0; k < 3; ++k) {
      EXPECT_NEAR(m.boundsMin()[k], s.min[k], 1e-4f) << s.name;
      EXPECT_NEAR(m.boundsMax()[k], s.max[k], 1e-4f) << s.name;
    }
  }
}

TEST(ClosedSurfaceTest, SolidsAreClosedAndSheetsOrHolesAreNot) {
  using engine::PrimitiveMeshes;
  auto closed = [](const std::shared_ptr<engine::Mesh>& m) {
    return engine::isClosedSurface(m->vertices(), m->indices());
  };
  // Split vertices at hard edges still weld into one surface.
  for (const auto& [name, mesh] :
       std::vector<std::pair<const char*, std::shared_ptr<engine::Mesh>>>{
           {"box", PrimitiveMeshes::box()},
           {"wedge", PrimitiveMeshes::wedge()},
           {"sphere", PrimitiveMeshes::sphere()},
           {"faceted sphere", PrimitiveMeshes::sphere(8, false)}})
    EXPECT_TRUE(closed(mesh)) << name;
  EXPECT_FALSE(closed(PrimitiveMeshes::quad())) << "a sheet";
  // Work on a copy: box() hands out one shared mesh, and cutting that one would spoil it for the
  // other tests in the process.
  auto open = std::make_shared<engine::Mesh>(*PrimitiveMeshes::box());
  // Six indices are two triangles, which make up one square side.
  open->indices().resize(open->indices().size() - 6);  // one side left out
  EXPECT_FALSE(closed(open));
  auto flipped = std::make_shared<engine::Mesh>(*PrimitiveMeshes::box());
  // Swapping two corners reverses one triangle, so it runs along its shared edges in the same
  // direction as its neighbours. No hole appears; only the winding is inconsistent.
  std::swap(flipped->indices()[0], flipped->indices()[1]);  // one face wound the other way
  EXPECT_FALSE(closed(flipped));
  // An empty mesh has no open edge, yet it must not count as a solid.
  EXPECT_FALSE(engine::isClosedSurface({}, {}));
  EXPECT_FALSE(engine::isClosedSurface(PrimitiveMeshes::box()->vertices(), {0, 1, 99}))
      << "an index past the vertices";
}

// These compare shared_ptrs, so they test for the same object and not for equal contents. The
// parameters are part of what selects a mesh: 16 and 8 segments must not share one.
TEST(PrimitiveMeshesTest, SameShapeIsOneSharedMeshSoItBatches) {
  EXPECT_EQ(PrimitiveMeshes::box(), PrimitiveMeshes::box());
  EXPECT_EQ(PrimitiveMeshes::cylinder(16), PrimitiveMeshes::cylinder(16));
  EXPECT_NE(PrimitiveMeshes::cylinder(16), PrimitiveMeshes::cylinder(8));
  EXPECT_NE(PrimitiveMeshes::sphere(8, true), PrimitiveMeshes::sphere(8, false));
}

// Looks only at vertices near the top, y above 0.49, and wants each at x = 0.5. The bounds check
// in the first test shows that the wedge does reach y = 0.5.
TEST(PrimitiveMeshesTest, WedgeRampRisesTowardsPlusX) {
  const auto wedge = PrimitiveMeshes::wedge();
  for (const Vertex& v : wedge->vertices())
    if (v.position.y > 0.49f) {
      EXPECT_NEAR(v.position.x, 0.5f, 1e-5f);  // the high edge is at +x
    }
}

// A scale of -1 on one axis turns the winding round while the transformed normals still point
// outward. The append therefore has to reverse the index order as well, or the dot product below
// goes negative.
TEST(MeshTest, AppendingAMirroredCopyKeepsItsFacesOutward) {
  Mesh m;
  m.append(*PrimitiveMeshes::box(), glm::scale(glm::mat4(1.0f), glm::vec3(-1, 1, 1)));
  for (std::size_t i = 0; i < m.indices().size(); i += 3) {
    const Vertex& a = m.vertices()[m.indices()[i]];
    const Vertex& b = m.vertices()[m.indices()[i + 1]];
    const Vertex& c = m.vertices()[m.indices()[i + 2]];
    const glm::vec3 face = glm::cross(b.position - a.position, c.position - a.position);
    EXPECT_GT(glm::dot(face, a.normal), 0);
  }
}

TEST(MeshTest, AppendingAMeshToItselfDoublesIt) {
  // Mirroring one half of a shape onto itself: the mesh read from is the one growing.
  Mesh m;
  // Wound so that the face looks towards -z: (0,1,0) x (1,0,0) = (0,0,-1).
  m.addTriangle({0, 0, 0}, {0, 1, 0}, {1, 0, 0});
  m.markChanged();
  // Source and target are the same object, so growing its arrays can move the elements being read,
  // and a loop bounded by the live size would never reach its end.
  m.append(m, glm::scale(glm::mat4(1.0f), glm::vec3(-1, 1, 1)));
  ASSERT_EQ(m.vertices().size(), 6u);
  ASSERT_EQ(m.indices().size(), 6u);
  // Vertex 5 is the copy of vertex 2, (1,0,0) mirrored to (-1,0,0). Copied vertices keep their
  // order, so the winding has to be put right in the indices.
  EXPECT_EQ(m.vertices()[5].position, glm::vec3(-1, 0, 0));
  // The bounds must take in the appended half: the original triangle alone starts at x = 0.
  EXPECT_EQ(m.boundsMin(), glm::vec3(-1, 0, 0));
  for (std::size_t i = 0; i < m.indices().size(); i += 3) {
    const Vertex& a = m.vertices()[m.indices()[i]];
    const Vertex& b = m.vertices()[m.indices()[i + 1]];
    const Vertex& c = m.vertices()[m.indices()[i + 2]];
    EXPECT_GT(glm::dot(glm::cross(b.position - a.position, c.position - a.position), a.normal), 0);
  }
}

// Each test gets its own World, which owns the cameras made here; the references from camera() are
// good only while that world keeps the object.
class CameraTest : public ::testing::Test {
 protected:
  World world;
  Camera& camera(glm::vec3 pos) {
    SceneObject& o = world.createObject("Camera");
    o.transform().setPosition(pos);
    return o.addComponent<Camera>();
  }
  const glm::vec2 screen{1280, 720};
};

TEST_F(CameraTest, ProjectsTheCourseRightAndUpWithTheOriginTopLeft) {
  Camera& cam = camera({0, 0, -10});
  const glm::vec3 centre = cam.worldToScreenPoint({0, 0, 0}, screen);
  EXPECT_NEAR(centre.x, 640, 1e-3);
  EXPECT_NEAR(centre.y, 360, 1e-3);
  // The z of a screen point is the distance in front of the camera in world units, here from -10
  // to 0, not a depth buffer value.
  EXPECT_NEAR(centre.z, 10, 1e-4);
  const glm::vec3 right = cam.worldToScreenPoint({1, 0, 0}, screen);
  const glm::vec3 up = cam.worldToScreenPoint({0, 1, 0}, screen);
  EXPECT_GT(right.x, centre.x);
  // Screen y grows downwards, so a higher point has the smaller y.
  EXPECT_LT(up.y, centre.y);
  // 60 degrees vertical: a point tan(30) * 10 above the axis is at the top edge.
  const glm::vec3 top = cam.worldToScreenPoint({0, std::tan(glm::radians(30.0f)) * 10, 0}, screen);
  EXPECT_NEAR(top.y, 0, 0.05);
}

// The depth in the z of the screen point is what lets screenToWorldPoint recover one position from
// a whole ray. The camera is tilted so that a mix-up of axes would show.
TEST_F(CameraTest, ScreenPointsRoundTripForBothProjections) {
  Camera& cam = camera({2, 3, -8});
  cam.transform().lookAt({0, 1, 0});
  for (Projection p : {Projection::Perspective, Projection::Orthographic}) {
    cam.projection = p;
    for (glm::vec3 w : {glm::vec3(0.0f), glm::vec3(1.5f, -0.5f, 2.0f), glm::vec3(-3, 2, 4)}) {
      const glm::vec3 s = cam.worldToScreenPoint(w, screen);
      const glm::vec3 back = cam.screenToWorldPoint(s, screen);
      EXPECT_NEAR(glm::distance(back, w), 0, 1e-3) << "projection " << static_cast<int>(p);
    }
  }
}

// With size 1.3 the top edge is at y = 1.3 and, at 16:9, the right edge at x = 1.3 * 1280 / 720,
// about 2.31. Distance from the camera plays no part.
TEST_F(CameraTest, OrthographicSizeIsHalfTheHeightInWorldUnits) {
  Camera& cam = camera({0, 0, -10});
  cam.projection = Projection::Orthographic;
  cam.orthographicSize = 1.3f;
  EXPECT_NEAR(cam.worldToScreenPoint({0, 1.3f, 0}, screen).y, 0, 1e-3);
  EXPECT_NEAR(cam.worldToScreenPoint({1.3f * 1280 / 720, 0, 0}, screen).x, 1280, 1e-2);
}

// Takes the camera out of the registry in three ways: component disabled, object inactive, object
// destroyed. It is put back between the steps so that each one is what empties the list.
TEST_F(CameraTest, ComponentsRegisterWhileEnabledOnly) {
  Camera& cam = camera({0, 0, 0});
  auto& reg = world.system<RenderRegistry>();
  ASSERT_EQ(reg.cameras.size(), 1u);
  cam.setEnabled(false);
  EXPECT_TRUE(reg.cameras.empty());
  cam.setEnabled(true);
  cam.gameObject().setActive(false);
  EXPECT_TRUE(reg.cameras.empty());
  cam.gameObject().setActive(true);
  EXPECT_EQ(reg.cameras.size(), 1u);
  world.destroy(cam.gameObject());
  // The list is checked only after the flush, so this test says nothing about the moment between
  // destroy and flushDestroyed.
  world.flushDestroyed();
  EXPECT_TRUE(reg.cameras.empty());
}

TEST(MeshRendererTest, CopiesFromATemplateShareMeshAndMaterial) {
  World world;
  SceneObject& tpl = world.createTemplate("Barrel");
  auto mat = Material::create({1, 0, 0, 1});
  tpl.addComponent<MeshRenderer>(PrimitiveMeshes::cylinder(), mat);
  SceneObject& a = world.instantiate(tpl);
  SceneObject& b = world.instantiate(tpl);
  auto* ra = a.getComponent<MeshRenderer>();
  auto* rb = b.getComponent<MeshRenderer>();
  // Stops here if either copy lacks its renderer, since the next lines dereference both pointers.
  ASSERT_TRUE(ra && rb);
  EXPECT_EQ(ra->material, mat);
  EXPECT_EQ(rb->mesh, PrimitiveMeshes::cylinder());
  // Only the scene copies are drawn, never the template.
  EXPECT_EQ(world.system<RenderRegistry>().meshRenderers.size(), 2u);
}

TEST(ViewVolumeTest, KeepsSpheresInsideOrTouchingTheView) {
  World world;
  SceneObject& o = world.createObject("Camera");
  o.transform().setPosition({0, 0, -10});
  Camera& cam = o.addComponent<Camera>();
  // Projection times view takes world space to clip space, so the spheres below are given in world
  // coordinates.
  const ViewVolume v(cam.projectionMatrix(16.0f / 9) * cam.viewMatrix());
  EXPECT_TRUE(v.intersectsSphere({0, 0, 0}, 0.5f));
  EXPECT_FALSE(v.intersectsSphere({0, 0, -20}, 1.0f));   // behind the camera
  EXPECT_FALSE(v.intersectsSphere({100, 0, 0}, 1.0f));   // far to the right
  // At 10 units away the view is about 10.3 wide to each side. A radius of 95 around x = 100
  // reaches back to x = 5, which is inside.
  EXPECT_TRUE(v.intersectsSphere({100, 0, 0}, 95.0f));   // big enough to reach in
  EXPECT_FALSE(v.intersectsSphere({0, 0, 2000}, 1.0f));  // past the far plane
}

TEST(ImageTest, ReadsAndWritesClipAtTheEdges) {
  Image img(4, 3, {1, 2, 3, 4});
  EXPECT_EQ(img.at(3, 2), glm::u8vec4(1, 2, 3, 4));
  // Reading outside the picture gives transparent black, not the fill colour or the nearest edge
  // pixel.
  EXPECT_EQ(img.at(4, 0), glm::u8vec4(0));
  EXPECT_EQ(img.at(-1, 0), glm::u8vec4(0));
  img.set(10, 10, {9, 9, 9, 9});  // ignored
  Image stamp(3, 3, {200, 0, 0, 255});
  // The stamp covers x 2 to 4 and y -1 to 1; in a 4x3 picture that leaves x 2 to 3 and y 0 to 1.
  // The checks below probe two opposite corners of that patch and a neighbour on either side.
  img.blit(stamp, 2, -1);  // only the overlapping 2x2 lands
  EXPECT_EQ(img.at(2, 0), glm::u8vec4(200, 0, 0, 255));
  EXPECT_EQ(img.at(3, 1), glm::u8vec4(200, 0, 0, 255));
  EXPECT_EQ(img.at(3, 2), glm::u8vec4(1, 2, 3, 4));
  EXPECT_EQ(img.at(1, 0), glm::u8vec4(1, 2, 3, 4));
  img.flipVertical();
  // With three rows, the flip moves row 0 to row 2.
  EXPECT_EQ(img.at(2, 2), glm::u8vec4(200, 0, 0, 255));
}

// Every pixel gets its own colour and the sides differ, so swapped axes, a flipped row order or a
// lost channel would show in the comparison.
TEST(ImageTest, PngRoundTripsAndFailuresAreReported) {
  Image img(5, 2);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 5; ++x)
      img.set(x, y, {static_cast<uint8_t>(x * 50), static_cast<uint8_t>(y * 90), 7, 255});
  const std::string path = std::string(TY_TEST_BINARY_DIR) + "/image_roundtrip.png";
  ASSERT_TRUE(img.savePng(path));
  const Image back = Image::load(path);
  ASSERT_EQ(back.width(), 5);
  ASSERT_EQ(back.height(), 2);
  EXPECT_EQ(back.pixels(), img.pixels());
  std::remove(path.c_str());
  std::string error;
  EXPECT_TRUE(Image::load("/nonexistent/picture.png", &error).empty());
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(img.savePng("/nonexistent/dir/out.png"));
  // An empty picture is refused even in a directory that can be written to.
  EXPECT_FALSE(Image().savePng(std::string(TY_TEST_BINARY_DIR) + "/empty.png"));
}

TEST(TextureTest, MissingFileGivesAVisiblePlaceholder) {
  auto t = Texture::load("/nonexistent/bike.png");
  ASSERT_TRUE(t);
  EXPECT_FALSE(t->image().empty());
  const uint64_t v = t->version();
  t->setImage(Image(2, 2));
  EXPECT_GT(t->version(), v);
  // Both temporary textures live until the end of the statement, so two coexisting textures with
  // equal contents are compared, and their ids must still differ.
  EXPECT_NE(Texture::create(Image(1, 1))->id(), Texture::create(Image(1, 1))->id());
}

TEST(TextRasterizerTest, DrawsTextInTheStyleColourAndGrowsWithLength) {
  TextRasterizer text;
  TextStyle style;
  style.pixelSize = 24;
  style.color = {255, 200, 0, 255};
  // Without the font, render draws blocks instead, and the checks below would tell nothing about
  // real glyphs.
  ASSERT_TRUE(text.fontAvailable(style));
  const Image a = text.render("$ 40", style);
  const Image b = text.render("$ 4000", style);
  EXPECT_GT(b.width(), a.width());
  // Height comes from the line and not from the characters in it, so labels do not jump as their
  // text changes.
  EXPECT_EQ(a.height(), b.height());
  // Only nearly opaque pixels are compared, and they must have the exact style colour. The count
  // makes sure that the loop really checked some.
  int solid = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if (a.at(x, y).a > 200) {
        ++solid;
        EXPECT_EQ(glm::ivec3(a.at(x, y)), glm::ivec3(255, 200, 0));
      }
  EXPECT_GT(solid, 30);
  // Two lines are taller than one; empty text is a transparent strip of line height.
  EXPECT_GT(text.render("LEVEL\n01", style).height(), a.height());
  const Image empty = text.render("", style);
  EXPECT_GE(empty.height(), 20);
  EXPECT_EQ(empty.at(0, 0).a, 0);
  // measure must agree with render to the pixel, so that a layout can rely on it.
  EXPECT_EQ(text.measure("$ 40", style), glm::ivec2(a.width(), a.height()));
}

TEST(TextRasterizerTest, OutlineSurroundsTheGlyphs) {
  TextRasterizer text;
  TextStyle style;
  style.pixelSize = 30;
  style.outline = 2;
  const Image plain = text.render("A", TextStyle{30});
  const Image outlined = text.render("A", style);
  EXPECT_GT(outlined.width(), plain.width());
  // No colours are set here, so this looks for the defaults: solid white inside and solid black
  // around it.
  bool black = false, white = false;
  for (int y = 0; y < outlined.height(); ++y)
    for (int x = 0; x < outlined.width(); ++x) {
      const auto p = outlined.at(x, y);
      if (p.a > 200 && p.r < 40) black = true;
      if (p.a > 200 && p.r > 220) white = true;
    }
  EXPECT_TRUE(black);
  EXPECT_TRUE(white);
}

TEST(TextRasterizerTest, MissingFontFallsBackToBlocksWithoutCrashing) {
  TextRasterizer text;
  TextStyle style;
  style.fontFile = "/nonexistent/font.ttf";
  style.pixelSize = 20;
  EXPECT_FALSE(text.fontAvailable(style));
  const Image img = text.render("AB C", style);
  EXPECT_EQ(img.height(), 20);
  // Each character, the space included, takes a cell 12 wide at size 20, so four make 48. The
  // average alpha below shows that something was drawn in them.
  EXPECT_EQ(img.width(), 4 * 12);
  EXPECT_GT(img.average(0, 0, img.width(), img.height()).a, 30);
}

TEST(AtlasPackerTest, PlacesRectanglesWithoutOverlapUntilThePageIsFull) {
  AtlasPacker packer(256);
  std::vector<glm::ivec4> placed;
  for (int i = 0; i < 200; ++i) {
    // Widths run from 10 to 59 and heights from 8 to 37, averaging about 780 pixels. Two hundred
    // of those far exceed the 65536 of the page, so the loop ends at a refused insert.
    const int w = 10 + (i * 7) % 50, h = 8 + (i * 13) % 30;
    auto at = packer.insert(w, h);
    if (!at) break;
    const glm::ivec4 r(at->x, at->y, w, h);
    EXPECT_GE(r.x, 0);
    EXPECT_GE(r.y, 0);
    EXPECT_LE(r.x + w, 256);
    EXPECT_LE(r.y + h, 256);
    for (const glm::ivec4& o : placed) {
      // In these vectors z is the width and w the height. Two rectangles are apart if one ends at
      // or before the start of the other on either axis, so touching edges are allowed.
      const bool apart =
          r.x + r.z <= o.x || o.x + o.z <= r.x || r.y + r.w <= o.y || o.y + o.w <= r.y;
      EXPECT_TRUE(apart) << i;
    }
    placed.push_back(r);
  }
  EXPECT_GT(placed.size(), 30u);
  EXPECT_FALSE(packer.insert(257, 10));
  EXPECT_FALSE(packer.insert(0, 10));
  packer.reset();
  // A rectangle of the full page size fits only if reset forgot every earlier placement and the
  // packer keeps no margin. After it not even one pixel is left.
  EXPECT_EQ(packer.insert(256, 256), glm::ivec2(0, 0));
  EXPECT_FALSE(packer.insert(1, 1));
}

}  // namespace
