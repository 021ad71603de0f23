// Pictures the Renderer may drop from the CPU once uploaded: they draw the same, come back for
// anyone who reads them, and are made again for a new GL context.
#include <gtest/gtest.h>

#include "GlFixture.h"
#include "engine/render/Draw2D.h"
#include "engine/render/Texture.h"

namespace {

using namespace engine;

class PictureOverlay : public Overlay {
 public:
  explicit PictureOverlay(std::shared_ptr<Texture> t) : texture(std::move(t)) {}
  void drawOverlay(Draw2D& d) override {
    d.quad({{20, 20},
            {20.0f + texture->width(), 20.0f + texture->height()},
            glm::vec4(1.0f),
            texture});
  }
  std::shared_ptr<Texture> texture;
};

// Stripes of four colours: any mix-up of rows or columns shows.
Image stripes(int w, int h) {
  Image img(w, h);
  const glm::u8vec4 colours[] = {
      {250, 40, 40, 255}, {40, 250, 40, 255}, {40, 40, 250, 255}, {250, 250, 40, 255}};
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) img.set(x, y, colours[(x / 8 + y / 5) % 4]);
  return img;
}

class ReleasedPictures : public testgl::GlTest {};

}  // namespace

TEST_F(ReleasedPictures, DrawTheSameAndComeBackWhenRead) {
  // One small enough for the atlas, one drawn as a texture of its own.
  for (glm::ivec2 size : {glm::ivec2(60, 40), glm::ivec2(600, 30)}) {
    SCOPED_TRACE(size.x);
    auto kept = Texture::create(stripes(size.x, size.y), "kept");
    PictureOverlay overlay(kept);
    renderer->addOverlay(&overlay);
    const Image reference = frames();

    int remade = 0;
    auto released = Texture::create(stripes(size.x, size.y), "released");
    released->releaseAfterUpload([&remade, size] {
      ++remade;
      return stripes(size.x, size.y);
    });
    overlay.texture = released;
    const Image drawn = frames();
    EXPECT_FALSE(released->holdsPixels()) << "dropped once uploaded";
    EXPECT_EQ(released->width(), size.x) << "its size stays for layout";
    EXPECT_EQ(released->height(), size.y);
    EXPECT_TRUE(drawn.pixels() == reference.pixels());
    EXPECT_EQ(remade, 0);

    EXPECT_TRUE(released->image().pixels() == kept->image().pixels()) << "a reader gets it back";
    EXPECT_EQ(remade, 1);
    EXPECT_TRUE(released->holdsPixels());
    renderer->removeOverlay(&overlay);
  }
}

TEST_F(ReleasedPictures, ANewContextMakesThePictureAgain) {
  int remade = 0;
  auto released = Texture::create(stripes(64, 64), "released");
  released->releaseAfterUpload([&remade] {
    ++remade;
    return stripes(64, 64);
  });
  PictureOverlay overlay(released);
  renderer->addOverlay(&overlay);
  const Image first = frames();
  ASSERT_FALSE(released->holdsPixels());

  // Another world and renderer: nothing of the first one's GPU copies carries over.
  renderer->removeOverlay(&overlay);
  std::string error;
  freshWorld({}, error);
  ASSERT_TRUE(renderer) << error;
  renderer->addOverlay(&overlay);
  const Image second = frames();
  EXPECT_EQ(remade, 1);
  EXPECT_FALSE(released->holdsPixels());
  EXPECT_TRUE(first.pixels() == second.pixels());
  renderer->removeOverlay(&overlay);
}
