// What the renderer puts on screen, checked by sampling pixels of small offscreen frames.
#include <gtest/gtest.h>

#include <cstdio>

#include "GlFixture.h"
#include "engine/core/SceneObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Draw2D.h"
#include "engine/render/Glow.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/render/RenderSettings.h"

namespace {

using namespace engine;
using Pixels = testgl::GlTest;

// Small scenes are built in the fixture's World with the helpers below, rendered with frames(),
// and judged by the average colour of a patch or by the renderer's counters. A scene change shows
// in the next frames() call, so the tests change, render and sample in that order, and read
// counters before rendering again. Where an object's place on screen matters, the camera's
// worldToScreenPoint() turns its world position into the pixel to sample. The patch at (155, 85),
// 10 pixels square, is the middle of the frame.
Camera& addCamera(World& w, glm::vec3 pos, glm::vec3 lookAt = {0, 0, 0}) {
  SceneObject& cam = w.createObject("Camera");
  cam.transform().setPosition(pos);
  cam.transform().lookAt(lookAt);
  return cam.addComponent<Camera>();
}

// The object stays at the origin, so looking at the point dir makes the light shine in the
// direction dir. Its length does not matter.
Light& addSun(World& w, glm::vec3 dir) {
  SceneObject& sun = w.createObject("Sun");
  sun.transform().lookAt(dir);
  return sun.addComponent<Light>();
}

// The World owns the new object and the caller gets a reference for later changes, valid while
// that object exists. Mesh and material are shared, so several objects may be given the same ones.
MeshRenderer& addMesh(World& w, std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> mat,
                      glm::vec3 pos, glm::vec3 scale = glm::vec3(1.0f)) {
  SceneObject& o = w.createObject("Mesh");
  o.transform().setPosition(pos);
  o.transform().setLocalScale(scale);
  return o.addComponent<MeshRenderer>(std::move(mesh), std::move(mat));
}

// Channels run from 0 to 255. This compares blue with red alone, so a blue object would pass for
// sky too; use it where whatever could cover the spot is not blue.
bool isSky(glm::vec4 c) {
  return c.b > c.r + 15;
}
// Red must lead both other channels by more than 50, so white or grey fails however bright it is,
// while a somewhat darkened red still passes.
bool isRed(glm::vec4 c) {
  return c.r > 90 && c.r > c.g + 50 && c.r > c.b + 50;
}

TEST_F(Pixels, EveryBuiltInShapeShowsItsOutsideToTheCamera) {
  // A shape wound the wrong way would be culled from outside and show the sky through it.
  addSun(*world, {0.3f, -1, 0.5f});
  const std::pair<const char*, std::shared_ptr<Mesh>> shapes[] = {
      {"box", PrimitiveMeshes::box()},
      {"wedge", PrimitiveMeshes::wedge()},
      {"cylinder", PrimitiveMeshes::cylinder()},
      {"capsule", PrimitiveMeshes::capsule()},
      {"sphere", PrimitiveMeshes::sphere()},
      {"faceted sphere", PrimitiveMeshes::sphere(8, false)},
      {"quad", PrimitiveMeshes::quad()},
      {"torus", PrimitiveMeshes::torus(0.2f)}};
  auto red = Material::create({0.9f, 0.1f, 0.1f, 1});
  // Unlit keeps the colour the same on faces turned away from the sun, so a patch that is not red
  // means a missing face and not a dark one.
  red->unlit = true;
  Camera& cam = addCamera(*world, {0, 0, -3});
  for (const auto& [name, mesh] : shapes) {
    SceneObject& o = world->createObject(name);
    o.addComponent<MeshRenderer>(mesh, red);
    // The torus is seen through its hole from the front: look at its rim instead.
    const glm::vec3 target = std::string(name) == "torus" ? glm::vec3(0, 0.4f, 0) : glm::vec3(0.0f);
    for (glm::vec3 from :
         {glm::vec3(0, 0, -3), glm::vec3(2.2f, 1.2f, -1.5f), glm::vec3(-2.5f, 0.8f, 1.0f)}) {
      // The quad's front faces -z. The third viewpoint has z = 1 and would see its back, which is
      // culled.
      if (std::string(name) == "quad" && from.z > 0)
        continue;  // one-sided: seen from the front only
      cam.transform().setPosition(target + from);
      cam.transform().lookAt(target);
      const Image img = frames(1);
      EXPECT_TRUE(isRed(img.average(155, 85, 10, 10)))
          << name << " from " << from.x << "," << from.y << "," << from.z;
    }
    // The old shape must be gone before the next one is drawn in the same place, or it could fill
    // holes in it. The extra frame lets the removal take effect.
    world->destroy(o);
    world->runFrame(1.0f / 60.0f);
  }
}

TEST_F(Pixels, OneSidedQuadIsHiddenFromBehindUnlessDoubleSided) {
  addCamera(*world, {0, 0, -3});
  auto mat = Material::create({0.9f, 0.1f, 0.1f, 1});
  mat->unlit = true;
  MeshRenderer& quad = addMesh(*world, PrimitiveMeshes::quad(), mat, {0, 0, 0}, glm::vec3(2.0f));
  EXPECT_TRUE(isRed(frames(1).average(155, 85, 10, 10)));
  // Half a turn about y points the quad's front away from the camera. The position stays the same,
  // so culling alone explains the sky showing.
  quad.transform().setEulerAngles({0, 180, 0});
  EXPECT_TRUE(isSky(frames(1).average(155, 85, 10, 10)));
  // The flag is changed on the material already in use and has to take effect in the next frame,
  // without the renderer being given a new material.
  mat->doubleSided = true;
  EXPECT_TRUE(isRed(frames(1).average(155, 85, 10, 10)));
}

TEST_F(Pixels, CourseRunsToTheRightOfAForwardLookingCamera) {
  // Camera looking along +z: +x must land on the right half and +y on the upper half.
  addCamera(*world, {0, 0, -10});
  auto red = Material::create({1, 0, 0, 1});
  red->unlit = true;
  addMesh(*world, PrimitiveMeshes::box(), red, {3, 2, 0});
  const Image img = frames(1);
  // Summing the coordinates of the red pixels and dividing by their number gives the centre of the
  // box on screen.
  int reds = 0;
  long sx = 0, sy = 0;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x)
      if (isRed(glm::vec4(img.at(x, y)))) {
        ++reds;
        sx += x;
        sy += y;
      }
  // This has to stop the test when too few pixels are red, because the averages below divide by
  // the count.
  ASSERT_GT(reds, 20);
  EXPECT_GT(sx / reds, width / 2);
  // Image rows count from the top, so the upper half has the smaller y.
  EXPECT_LT(sy / reds, height / 2);
}

TEST_F(Pixels, ObjectCastsSoftShadowOnTheGroundOnlyWhenShadowsAreOn) {
  addCamera(*world, {0, 6, -8});
  // The light points almost straight down. The small z keeps it off the exact vertical, where
  // looking along the up axis leaves the rotation undefined.
  Light& sun = addSun(*world, {0, -1, 0.001f});
  sun.shadowStrength = 1.0f;
  // The ground is 0.2 thick with its centre at -0.1, so its top lies at y = 0, the height of the
  // points sampled below.
  addMesh(*world, PrimitiveMeshes::box(), Material::create({0.6f, 0.6f, 0.6f, 1}), {0, -0.1f, 0},
          {20, 0.2f, 20});
  addMesh(*world, PrimitiveMeshes::box(), Material::create({0.2f, 0.3f, 0.9f, 1}), {0, 1.5f, 2},
          {1.5f, 0.2f, 1.5f});
  Camera& cam = *world->findComponent<Camera>();
  // Ground straight below the slab and ground well away from it, as the camera sees them.
  const glm::vec2 screen(width, height);
  // The slab floats above this point but does not hide it: the line from the camera at (0, 6, -8)
  // to (0, 0, 2) passes height 1.5 at z = -0.5, and the slab begins at z = 1.25.
  const glm::vec3 under = cam.worldToScreenPoint({0, 0, 2}, screen);
  const glm::vec3 away = cam.worldToScreenPoint({4, 0, 2}, screen);
  Image img = frames(2);
  const glm::vec4 shade =
      img.average(static_cast<int>(under.x) - 2, static_cast<int>(under.y) - 2, 5, 5);
  const glm::vec4 open =
      img.average(static_cast<int>(away.x) - 2, static_cast<int>(away.y) - 2, 5, 5);
  // Both patches show the same material under the same light, so a drop of more than 30 percent
  // can be put down to the shadow.
  EXPECT_LT(shade.g, open.g * 0.7f) << shade.g << " vs " << open.g;
  // Switching shadows off leaves the slab where it is. The same patch must then match the open
  // ground, which shows that the slab's shadow had darkened it.
  sun.shadows = false;
  img = frames(1);
  const glm::vec4 unshaded =
      img.average(static_cast<int>(under.x) - 2, static_cast<int>(under.y) - 2, 5, 5);
  EXPECT_NEAR(unshaded.g, open.g, 6.0f);
}

TEST_F(Pixels, ShadowLeavesWithTheLastObjectCastingIt) {
  addCamera(*world, {0, 6, -8});
  Light& sun = addSun(*world, {0, -1, 0.001f});
  sun.shadowStrength = 1.0f;
  MeshRenderer& ground =
      addMesh(*world, PrimitiveMeshes::box(), Material::create({0.6f, 0.6f, 0.6f, 1}),
              {0, -0.1f, 0}, {20, 0.2f, 20});
  // The ground must not cast, or one caster would remain after the slab is gone and the case of no
  // casters at all would never be reached.
  ground.castShadows = false;
  MeshRenderer& slab =
      addMesh(*world, PrimitiveMeshes::box(), Material::create({0.2f, 0.3f, 0.9f, 1}), {0, 1.5f, 2},
              {1.5f, 0.2f, 1.5f});
  Camera& cam = *world->findComponent<Camera>();
  const glm::vec2 screen(width, height);
  const glm::vec3 under = cam.worldToScreenPoint({0, 0, 2}, screen);
  const glm::vec3 away = cam.worldToScreenPoint({4, 0, 2}, screen);
  // Samples 5 by 5 pixels centred on the projected point, from 2 before it to 2 after it.
  auto at = [](const Image& img, glm::vec3 p) {
    return img.average(static_cast<int>(p.x) - 2, static_cast<int>(p.y) - 2, 5, 5);
  };
  Image img = frames(2);
  // The shadow has to be there first; otherwise its absence after the slab leaves would prove
  // nothing.
  ASSERT_LT(at(img, under).g, at(img, away).g * 0.7f);
  // The only caster goes: no shadow may stay painted on the ground from the frame before.
  slab.gameObject().setActive(false);
  img = frames(1);
  EXPECT_NEAR(at(img, under).g, at(img, away).g, 6.0f);
}

TEST_F(Pixels, CopiesOfAMeshAndOfATextureDrawAsThemselves) {
  // A shape or picture made by copying a built-in one and editing the copy.
  addCamera(*world, {0, 0, -8});
  auto box = PrimitiveMeshes::box();
  // box() hands out the mesh shared by its users, so the vertices are moved in a copy. The
  // renderer must tell this copy from its original, although both started with the same data.
  auto raised = std::make_shared<Mesh>(*box);
  for (Vertex& v : raised->vertices()) v.position.y += 2.0f;
  raised->markChanged();
  auto redPicture = Texture::create(Image(4, 4, {220, 30, 30, 255}));
  auto greenPicture = std::make_shared<Texture>(*redPicture);
  // editImage() gives access to the copy's own pixels, and markChanged() tells the renderer that
  // they differ. The original picture must stay red.
  greenPicture->editImage().fill({30, 220, 30, 255});
  greenPicture->markChanged();
  auto red = Material::create({1, 1, 1, 1});
  red->unlit = true;
  red->texture = redPicture;
  auto green = Material::create({1, 1, 1, 1});
  green->unlit = true;
  green->texture = greenPicture;
  addMesh(*world, box, red, {-2, 0, 0});
  addMesh(*world, raised, green, {2, 0, 0});
  Camera& cam = *world->findComponent<Camera>();
  const glm::vec2 screen(width, height);
  const glm::vec3 original = cam.worldToScreenPoint({-2, 0, -0.5f}, screen);
  const glm::vec3 copy = cam.worldToScreenPoint({2, 2, -0.5f}, screen);
  // The copy's geometry is 2 units higher than its object. Were it drawn with the original box's
  // vertices, it would appear here instead of sky.
  const glm::vec3 belowCopy = cam.worldToScreenPoint({2, 0, -0.5f}, screen);
  // The first pass uploads the meshes and pictures; the second draws what is already on the GPU,
  // so a mix-up of stored copies would show there.
  for (int pass = 0; pass < 2; ++pass) {
    const Image img = frames(1);
    auto at = [&](glm::vec3 p) {
      return img.average(static_cast<int>(p.x) - 2, static_cast<int>(p.y) - 2, 5, 5);
    };
    EXPECT_TRUE(isRed(at(original))) << "pass " << pass;
    const glm::vec4 c = at(copy);
    EXPECT_TRUE(c.g > 150 && c.r < 80) << "pass " << pass << ": " << c.r << " " << c.g;
    EXPECT_TRUE(isSky(at(belowCopy))) << "pass " << pass;
  }
}

TEST_F(Pixels, OrthographicSizeIsHalfTheViewHeight) {
  Camera& cam = addCamera(*world, {0, 0, -10});
  cam.projection = Projection::Orthographic;
  cam.orthographicSize = 2.0f;
  auto red = Material::create({1, 0, 0, 1});
  red->unlit = true;
  // A box 2 units tall fills half of the 4-unit view: 90 of 180 rows.
  addMesh(*world, PrimitiveMeshes::box(), red, {0, 0, 0}, {1, 2, 1});
  const Image img = frames(1);
  int rows = 0;
  for (int y = 0; y < img.height(); ++y)
    if (isRed(glm::vec4(img.at(width / 2, y)))) ++rows;
  EXPECT_NEAR(rows, 90, 2);
  // The view is now 8 units high, so 180 rows give 22.5 per unit and the 2-unit box covers 45. The
  // tolerance of 2 allows for rows at its edges.
  cam.orthographicSize = 4.0f;
  const Image wider = frames(1);
  rows = 0;
  for (int y = 0; y < wider.height(); ++y)
    if (isRed(glm::vec4(wider.at(width / 2, y)))) ++rows;
  EXPECT_NEAR(rows, 45, 2);
}

TEST_F(Pixels, SwappingASharedMaterialsTextureChangesEveryRendererUsingIt) {
  addCamera(*world, {0, 0, -6});
  auto shared = Material::create({1, 1, 1, 1});
  shared->unlit = true;
  shared->texture = Texture::create(Image(4, 4, {220, 30, 30, 255}));
  addMesh(*world, PrimitiveMeshes::box(), shared, {-1.5f, 0, 0});
  addMesh(*world, PrimitiveMeshes::box(), shared, {1.5f, 0, 0});
  Camera& cam = *world->findComponent<Camera>();
  const glm::vec3 left = cam.worldToScreenPoint({-1.5f, 0, -0.5f}, glm::vec2(width, height));
  const glm::vec3 right = cam.worldToScreenPoint({1.5f, 0, -0.5f}, glm::vec2(width, height));
  Image img = frames(1);
  EXPECT_TRUE(isRed(img.average(static_cast<int>(left.x) - 2, static_cast<int>(left.y) - 2, 5, 5)));
  EXPECT_TRUE(
      isRed(img.average(static_cast<int>(right.x) - 2, static_cast<int>(right.y) - 2, 5, 5)));
  // The picture is replaced on the material, and neither renderer is touched. Both boxes must turn
  // green, so nothing may hold on to the earlier texture.
  shared->texture = Texture::create(Image(4, 4, {30, 200, 40, 255}));
  img = frames(1);
  for (glm::vec3 p : {left, right}) {
    const glm::vec4 c = img.average(static_cast<int>(p.x) - 2, static_cast<int>(p.y) - 2, 5, 5);
    EXPECT_GT(c.g, c.r + 100) << c.r << "," << c.g;
  }
  // An unchanged texture is uploaded once, not again every few seconds.
  for (int i = 0; i < 150; ++i) {
    world->runFrame(1.0f / 60.0f);
    ASSERT_EQ(renderer->stats().textureUploads, 0) << "frame " << i;
  }
  // Editing the picture in place shows after markChanged().
  shared->texture->editImage().fill({20, 20, 230, 255});
  shared->texture->markChanged();
  img = frames(1);
  const glm::vec4 c = img.average(static_cast<int>(left.x) - 2, static_cast<int>(left.y) - 2, 5, 5);
  EXPECT_GT(c.b, c.g + 100);
}

TEST_F(Pixels, HaloGlowsOnlyWhileSwitchedOn) {
  Camera& cam = addCamera(*world, {0, 0, -4});
  // A dark, even background keeps the sky's own brightness out of the comparison.
  cam.clearMode = ClearMode::SolidColor;
  cam.clearColor = {0.05f, 0.05f, 0.1f, 1};
  SceneObject& lamp = world->createObject("TailLight");
  Glow& glow = lamp.addComponent<Glow>();
  glow.size = 1.0f;
  glow.color = {1, 0.1f, 0.05f};
  EXPECT_TRUE(glow.name.empty());  // the game names its glows, the runtime does not
  const glm::vec4 on = frames(1).average(155, 85, 10, 10);
  glow.setOn(false);
  const glm::vec4 off = frames(1).average(155, 85, 10, 10);
  EXPECT_GT(on.r, off.r + 80) << on.r << " vs " << off.r;
  // The counters belong to the frame just drawn with the glow off, so they are read before another
  // frame replaces them.
  EXPECT_EQ(renderer->stats().glowsDrawn, 0);
  // The glow is switched on again before its object is made inactive, so the darkness that follows
  // comes from the object alone.
  glow.setOn(true);
  lamp.setActive(false);
  EXPECT_NEAR(frames(1).average(155, 85, 10, 10).r, off.r, 2.0f);
}

TEST_F(Pixels, DrawCallsFollowDistinctMeshesAndTexturesNotObjectCount) {
  addCamera(*world, {0, 8, -30}, {0, 0, 0});
  std::vector<std::shared_ptr<Material>> colours;
  // The materials differ in colour alone, which must not split a batch: six colours still have to
  // share the draws of their mesh.
  for (int i = 0; i < 6; ++i) colours.push_back(Material::create({0.1f * i, 0.5f, 0.3f, 1}));
  auto build = [&](int n) {
    for (int i = 0; i < n; ++i)
      addMesh(*world, i % 2 ? PrimitiveMeshes::box() : PrimitiveMeshes::cylinder(),
              colours[i % colours.size()], {(i % 20) - 10.0f, 0, (i / 20) * 1.5f}, glm::vec3(0.6f));
  };
  // Twenty objects already use both meshes and all six colours, so adding more brings nothing new
  // that would need a draw call.
  build(20);
  frames(1);
  const int few = renderer->stats().drawCalls;
  build(380);
  frames(1);
  EXPECT_EQ(renderer->stats().drawCalls, few);
  // 20 and 380 make 400, and the camera is far enough back that none may be culled. Otherwise a
  // steady number of draw calls could come from objects left out.
  EXPECT_EQ(renderer->stats().meshesDrawn, 400);
  // Two meshes, untextured: two draws for the view, two for the shadow pass, one sky.
  EXPECT_LE(renderer->stats().drawCalls, 5);
}

TEST_F(Pixels, CamerasDrawInDepthOrderIntoTheirViewports) {
  addCamera(*world, {0, 0, -5});
  Camera& inset = addCamera(*world, {0, 0, -5});
  inset.depth = 1;
  inset.clearMode = ClearMode::SolidColor;
  inset.clearColor = {0, 1, 0, 1};
  // The viewport is given in fractions of the screen as x, y, width and height, here the right
  // half. The green clear must stay inside it, so the patch at x 20 to 59 is still sky.
  inset.viewport = {0.5f, 0.0f, 0.5f, 1.0f};
  const Image img = frames(1);
  EXPECT_TRUE(isSky(img.average(20, 20, 40, 40)));
  const glm::vec4 right = img.average(260, 20, 40, 40);
  EXPECT_GT(right.g, 240);
  EXPECT_LT(right.r, 10);
  inset.depth = -1;  // now drawn first, then covered by the full-screen camera
  EXPECT_TRUE(isSky(frames(1).average(260, 20, 40, 40)));
}

TEST_F(Pixels, MeshBuiltInCodeShowsEvenBeforeItsBoundsAreKnown) {
  addCamera(*world, {0, 0, -5});
  auto mesh = std::make_shared<Mesh>("Sign");
  // Facing -z, no markChanged(); its geometry sits well to the right of its origin, which is out
  // of view, so culling by a zero-sized bound at the origin would drop it.
  mesh->addQuad({5, -3, 0}, {5, 3, 0}, {11, 3, 0}, {11, -3, 0});
  auto red = Material::create({1, 0, 0, 1});
  red->unlit = true;
  // Local x from 5 to 11 moved by -8 covers -3 to 3, the middle of the view. The mesh origin at x
  // = -8 is outside, since the view reaches only about 5.1 units to each side at distance 5.
  addMesh(*world, mesh, red, {-8, 0, 0});
  EXPECT_TRUE(isRed(frames(1).average(150, 80, 20, 20)));
}

TEST_F(Pixels, ParticlesDrawWhereTheyAreAndLocalOnesFollowTheirEmitter) {
  Camera& cam = addCamera(*world, {0, 0, -5});
  cam.clearMode = ClearMode::SolidColor;
  cam.clearColor = {0, 0, 0, 1};
  ParticleSettings s;
  s.looping = false;
  // These settings give exactly one particle, released at time 0, that does not move and lives for
  // 100 seconds. It stays where it was born, so its place on screen can be foretold.
  s.rate = 0;
  s.bursts = {{0, 1}};
  s.lifetime = {100, 100};
  s.speed = {0, 0};
  s.size = {1.5f, 1.5f};
  s.startColor = {0.2f, 1, 0.2f, 1};
  SceneObject& worldFx = world->createObject("Smoke");
  worldFx.transform().setPosition({-2, 0, 0});
  worldFx.addComponent<ParticleSystem>(s);
  // The second system differs in space and colour alone. The first leaves the space unset and so
  // shows that world space is the default.
  s.space = SimulationSpace::Local;
  s.startColor = {1, 0.2f, 0.2f, 1};
  SceneObject& localFx = world->createObject("Sparkle");
  localFx.transform().setPosition({2, 0, 0});
  localFx.addComponent<ParticleSystem>(s);
  const glm::vec2 screen(width, height);
  auto at = [&](const Image& img, glm::vec3 p) {
    const glm::vec3 q = cam.worldToScreenPoint(p, screen);
    return img.average(static_cast<int>(q.x) - 2, static_cast<int>(q.y) - 2, 5, 5);
  };
  Image img = frames(2);
  EXPECT_GT(at(img, {-2, 0, 0}).g, 150);
  EXPECT_GT(at(img, {2, 0, 0}).r, 150);
  // Both emitters move up: the world-space particle stays, the local one goes along.
  worldFx.transform().setPosition({-2, 1.5f, 0});
  localFx.transform().setPosition({2, 1.5f, 0});
  // Old and new places are both sampled for each emitter, so a particle drawn twice, or in the
  // wrong space, fails one of the four checks.
  img = frames(1);
  EXPECT_GT(at(img, {-2, 0, 0}).g, 150);
  EXPECT_LT(at(img, {-2, 1.5f, 0}).g, 60);
  EXPECT_LT(at(img, {2, 0, 0}).r, 60);
  EXPECT_GT(at(img, {2, 1.5f, 0}).r, 150);
  // Still two: moving an emitter neither releases new particles nor loses the old ones.
  EXPECT_EQ(renderer->stats().particlesDrawn, 2);
}

TEST_F(Pixels, FogBlendsFarObjectsIntoTheFogColour) {
  addCamera(*world, {0, 0, -5});
  // This material is lit, unlike in most tests here, so the sun shines along +z onto the face the
  // camera sees.
  addSun(*world, {0, 0, 1});
  RenderSettings& air = world->createObject("Air").addComponent<RenderSettings>();
  air.fogColor = {0, 0, 1};
  // Fog begins 10 units from the camera and is complete at 20. The first box is about 5 away and
  // keeps its red.
  air.fogStart = 10;
  air.fogEnd = 20;
  auto red = Material::create({1, 0, 0, 1});
  MeshRenderer& box = addMesh(*world, PrimitiveMeshes::box(), red, {0, 0, 0});
  EXPECT_TRUE(isRed(frames(1).average(157, 87, 6, 6)));
  box.transform().setPosition({0, 0, 40});
  // Ten times the size makes up for the distance: the front face is now 40 units from the camera
  // and still covers the patch. That is well past 20, so nothing but fog colour may remain.
  box.transform().setLocalScale(glm::vec3(10.0f));
  const glm::vec4 far = frames(1).average(157, 87, 6, 6);
  EXPECT_GT(far.b, 240);
  EXPECT_LT(far.r, 15);
}

}  // namespace
