// A name on the TOP 10 board keeps to its column and is drawn as large as the column allows: a
// long ordinary name was drawn at about half the row's size with room to spare.
#include <gtest/gtest.h>

#include <string>

#include "engine/render/TextRasterizer.h"
#include "engine/ui/Label.h"
#include "online/TopTenBoard.h"

namespace {

TEST(BoardNames, ANameKeepsToItsColumnAtTheLargestSizeThatFits) {
  engine::TextRasterizer rasterizer;
  const online::TopTenBoard board;
  const float rowSize = 24.0f;  // units, drawn here at one pixel a unit
  struct Case {
    std::string name;
    float leastShare;  // of the row's size, as drawn
  };
  const Case cases[] = {
      {"Ann", 1.0f},
      {"MaximilianLongnameXY", 0.9f},
      {std::string(20, 'W'), 0.4f},
      {std::string(20, 'M'), 0.4f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const float size = online::TopTenBoard::nameFontSize(c.name, board.nameWidth, rowSize);
    // As the label draws it: a line too wide is drawn smaller, down to 60 %.
    engine::TextStyle style;
    style.pixelSize = static_cast<int>(size);
    style.pixelSize = engine::Label::fittedPixelSize(
        style.pixelSize, rasterizer.measure(c.name, style).x, board.nameWidth);
    EXPECT_LE(static_cast<float>(rasterizer.measure(c.name, style).x), board.nameWidth);
    EXPECT_GE(static_cast<float>(style.pixelSize), c.leastShare * rowSize - 1.0f);
  }
}

}  // namespace
