// Shader programs kept between runs: a second renderer loads every program from the cache and
// draws the same picture; damaged or refused entries fall back to compiling and are written again.
#include "engine/render/ShaderCache.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "GlFixture.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/GlShader.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/render/RendererShaders.h"

namespace {

namespace fs = std::filesystem;

// The process id keeps test processes running side by side out of each other's folders. The folder
// is removed but not created, so the cache has to create it when it stores something.
fs::path freshFolder(const std::string& name) {
  fs::path dir =
      fs::temp_directory_path() / ("ty-shader-cache-" + name + "-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  return dir;
}

std::string readFile(const fs::path& p) {
  // Binary mode keeps the bytes as they are on platforms that translate line ends.
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

void writeFile(const fs::path& p, const std::string& bytes) {
  // The temporary stream closes at the end of the statement, so the bytes are written out before
  // the caller goes on to load the file.
  std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes;
}

}  // namespace

TEST(ShaderCacheFile, DamagedOrForeignEntriesAreNotLoaded) {
  const fs::path dir = freshFolder("file");
  const engine::ShaderCache cache(dir);
  // The length is given because of the zero byte inside: 13 characters, the zero and 9 more make
  // 23. Built from the literal alone, the string would stop after 13.
  const engine::ShaderCache::Program program{0x1234, std::string("driver bytes \0 and more", 23)};
  ASSERT_TRUE(cache.store("mesh", "key A", program));
  const auto loaded = cache.load("mesh", "key A");
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->format, program.format);
  EXPECT_EQ(loaded->bytes, program.bytes);
  EXPECT_FALSE(cache.load("mesh", "key B")) << "another driver or source";
  EXPECT_FALSE(cache.load("sky", "key A")) << "another program";

  // The cache chooses the file name, so the test asks for it before damaging the entry in place.
  const fs::path file = cache.fileFor("mesh", "key A");
  const std::string good = readFile(file);
  struct Damage {
    const char* what;
    std::string bytes;
  };
  std::string flipped = good;
  // The size and the header stay right, so it takes a check of the content itself to notice this
  // one.
  flipped.back() ^= 0x40;
  std::string otherMagic = good;
  otherMagic[0] = 'X';
  const Damage damages[] = {
      {"empty", ""},
      {"cut in the header", good.substr(0, 12)},
      {"cut in the program", good.substr(0, good.size() - 3)},
      {"a flipped bit in the program", flipped},
      {"another magic", otherMagic},
      {"longer than it says", good + "x"},
  };
  for (const Damage& d : damages) {
    SCOPED_TRACE(d.what);
    // Every case replaces the whole file with a variant of the good bytes, so damage does not add
    // up from one case to the next.
    writeFile(file, d.bytes);
    EXPECT_FALSE(cache.load("mesh", "key A"));
  }
  EXPECT_FALSE(engine::ShaderCache({}).store("mesh", "key A", program)) << "no folder, no cache";
  fs::remove_all(dir);
}

// Builds several renderers one after another on one window and one cache folder, which stands for
// starting the program again with the same driver.
class ShaderCacheGl : public testgl::GlTest {
 protected:
  void SetUp() override {}  // each test builds its own renderers
  void TearDown() override {
    // The world goes while the window still exists, because what it holds on the graphics side
    // needs the window's context to be released.
    world.reset();
    window.reset();
    fs::remove_all(folder);
  }

  // A fresh world and renderer on the same window, with the cache folder.
  void makeRenderer() {
    std::string error;
    if (!window) {
      // A failed ASSERT leaves just this helper, not the test that called it.
      ASSERT_TRUE(openWindow(error)) << error;
    }
    engine::RendererOptions ro;
    ro.samples = 1;
    ro.shadowMapSize = 512;
    ro.shaderCacheFolder = folder;
    freshWorld(ro, error);
    ASSERT_TRUE(renderer) << error;
    engine::SceneObject& cam = world->createObject("Main Camera");
    cam.transform().setPosition({0, 1.5f, -5});
    cam.addComponent<engine::Camera>();
    engine::SceneObject& sun = world->createObject("Sun");
    sun.transform().lookAt(glm::vec3(0.4f, -1.0f, 0.5f));
    sun.addComponent<engine::Light>();
    engine::SceneObject& box = world->createObject("Box");
    box.transform().setPosition({0, 0.5f, 0});
    box.addComponent<engine::MeshRenderer>(engine::PrimitiveMeshes::box(),
                                           engine::Material::create({0.9f, 0.4f, 0.1f, 1}, "B"));
  }

  // The fixture is constructed anew for each test, so a test starts with an empty cache.
  fs::path folder = freshFolder("gl");
};

TEST_F(ShaderCacheGl, ASecondRendererLoadsEveryProgramAndDrawsTheSamePicture) {
  makeRenderer();
  EXPECT_EQ(renderer->programsFromCache(), 0);
  const engine::Image first = frames();
  int files = 0;
  // The comparison adds one for a matching file and nothing for others.
  for (const auto& e : fs::directory_iterator(folder)) files += e.path().extension() == ".program";
  if (files == 0) GTEST_SKIP() << "this driver offers no program binaries";
  EXPECT_EQ(files, 5);

  makeRenderer();
  // The five files written by the first renderer must all be accepted by the second; a lower count
  // means that some program was compiled again.
  EXPECT_EQ(renderer->programsFromCache(), 5);
  const engine::Image second = frames();
  ASSERT_EQ(first.pixels().size(), second.pixels().size());
  // Compared inside EXPECT_TRUE so that a mismatch does not print two whole pixel arrays.
  EXPECT_TRUE(first.pixels() == second.pixels()) << "a cached program draws what it compiled to";
}

TEST_F(ShaderCacheGl, ARefusedProgramIsCompiledAgainAndReplaced) {
  makeRenderer();  // a context to build in
  const engine::ShaderCache cache(folder);
  // Made from the same sources and flag as the build below, so that build finds the planted entry
  // under its own key.
  const std::string key =
      engine::GlShader::cacheKey(engine::shaders::kSkyVertex, engine::shaders::kSkyFragment, false);
  // Intact on disk, but nothing a driver can load.
  ASSERT_TRUE(cache.store("probe", key, {0x1, "not a program at all"}));
  engine::GlShader shader;
  std::string error;
  ASSERT_TRUE(shader.build("probe", engine::shaders::kSkyVertex, engine::shaders::kSkyFragment,
                           error, false, &cache))
      << error;
  // The build succeeded, yet not from the cache: the driver turned the planted bytes down and the
  // sources were compiled.
  EXPECT_FALSE(shader.loadedFromCache());
  EXPECT_NE(shader.id(), 0u);
  const auto replaced = cache.load("probe", key);
  if (!replaced) GTEST_SKIP() << "this driver offers no program binaries";
  EXPECT_NE(replaced->bytes, "not a program at all");

  engine::GlShader again;
  ASSERT_TRUE(again.build("probe", engine::shaders::kSkyVertex, engine::shaders::kSkyFragment,
                          error, false, &cache))
      << error;
  // Loading now works, so the entry written after the refusal is one the driver accepts.
  EXPECT_TRUE(again.loadedFromCache());
}
