/*
 * Checks the canvas at two levels: which cells a stamp fills, and which pixels those cells become.
 * Cell tests use canvas points or raw indices, while pixel tests use image columns and rows
 * counted from the top left. Point (x, y) is therefore column x + 20 and row 29 - y in the pixel
 * tests.
 */
#include "core/art/sprite_canvas.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

namespace brisvale {
namespace {

using Pixel = std::array<uint8_t, 4>;

std::vector<uint8_t> render(const SpriteCanvas& canvas) {
  std::vector<uint8_t> bytes(SpriteCanvas::byteCount, 0);
  canvas.renderRGBA(bytes);
  return bytes;
}

// Row 0 is the top of the image, so a stamp at height 15 is looked up in row 14.
Pixel pixelAt(const std::vector<uint8_t>& bytes, int32_t column, int32_t row) {
  const size_t i = static_cast<size_t>(row * SpriteCanvas::width + column) * 4;
  return {bytes[i], bytes[i + 1], bytes[i + 2], bytes[i + 3]};
}

int32_t paintedCount(const SpriteCanvas& canvas) {
  int32_t count = 0;
  for (uint8_t cell : canvas.cells) count += cell != 0 ? 1 : 0;
  return count;
}

constexpr Pixel clear{0, 0, 0, 0};
constexpr Pixel outline{0x43, 0x30, 0x3D, 255};

// Tests that compare outline colours need this palette; in a blank one k is 0 and the outline
// would be black.
SpriteCanvas baseCanvas() {
  SpriteCanvas canvas;
  canvas.palette = FaunaArt::basePalette();
  return canvas;
}

TEST(SpriteCanvasTest, StampPlacesTheLastRowAtThePoint) {
  SpriteCanvas canvas;
  canvas.stamp(0, 0, {"ab", "c"});
  // (0, 0) is column 20 of the bottom row; earlier rows go up.
  EXPECT_EQ(canvas.cells[29 * 40 + 20], 'c');
  EXPECT_EQ(canvas.cells[28 * 40 + 20], 'a');
  EXPECT_EQ(canvas.cells[28 * 40 + 21], 'b');
  EXPECT_EQ(canvas.at(0, 1), 'a');
  EXPECT_EQ(paintedCount(canvas), 3);
}

TEST(SpriteCanvasTest, StampClipsAtTheEdges) {
  SpriteCanvas below;
  below.stamp(0, -1, {"a", "b"});
  // The last row falls below the grid, yet the row above it still lands on height 0.
  EXPECT_EQ(below.at(0, 0), 'a');
  EXPECT_EQ(paintedCount(below), 1);

  SpriteCanvas right;
  right.stamp(18, 5, {"abcd"});
  EXPECT_EQ(right.at(18, 5), 'a');
  EXPECT_EQ(right.at(19, 5), 'b');
  EXPECT_EQ(paintedCount(right), 2);

  SpriteCanvas corners;
  // The rows land at heights 30, 29 and 28 and start at x = -22. The first row and the first two
  // letters of the others are cut off, which leaves g, h, k and l: the 4 cells counted below.
  corners.stamp(-22, 28, {"abcd", "efgh", "ijkl"});
  corners.stamp(-20, -50, {"x"});
  corners.stamp(2000000000, 0, {"x"});
  EXPECT_EQ(corners.at(-20, 29), 'g');
  EXPECT_EQ(corners.at(-19, 28), 'l');
  EXPECT_EQ(paintedCount(corners), 4);
}

TEST(SpriteCanvasTest, DotKeepsTheCellAndLettersOverwrite) {
  SpriteCanvas canvas;
  canvas.stamp(0, 3, {"mmm"});
  // The dot lets the middle m show through, which is how painters layer shapes with holes or
  // ragged edges.
  canvas.stamp(0, 3, {"h.d"});
  EXPECT_EQ(canvas.at(0, 3), 'h');
  EXPECT_EQ(canvas.at(1, 3), 'm');
  EXPECT_EQ(canvas.at(2, 3), 'd');
}

TEST(SpriteCanvasTest, SingleCellGetsAPlusShapedOutline) {
  SpriteCanvas canvas = baseCanvas();
  canvas.stamp(0, 15, {"p"});  // column 20, row 14
  const auto bytes = render(canvas);
  EXPECT_EQ(pixelAt(bytes, 20, 14), (Pixel{0xF9, 0x8F, 0x91, 255}));
  EXPECT_EQ(pixelAt(bytes, 19, 14), outline);
  EXPECT_EQ(pixelAt(bytes, 21, 14), outline);
  EXPECT_EQ(pixelAt(bytes, 20, 13), outline);
  EXPECT_EQ(pixelAt(bytes, 20, 15), outline);
  int32_t opaque = 0;
  // Alpha is the fourth byte of each pixel. The total of 5 is the painted cell and its four direct
  // neighbours; diagonal neighbours stay clear.
  for (size_t i = 3; i < bytes.size(); i += 4) opaque += bytes[i] == 255 ? 1 : 0;
  EXPECT_EQ(opaque, 5);
  EXPECT_EQ(pixelAt(bytes, 19, 13), clear);
  EXPECT_EQ(pixelAt(bytes, 21, 15), clear);
}

// Each stamp sits on an edge where an unchecked neighbour index would reach a cell on another row.
// For the bottom row it would run past the end of the grid.
TEST(SpriteCanvasTest, OutlineDoesNotWrapAcrossRows) {
  SpriteCanvas canvas = baseCanvas();
  canvas.stamp(19, 20, {"p"});   // column 39, row 9
  canvas.stamp(-20, 10, {"p"});  // column 0, row 19
  canvas.stamp(0, 0, {"p"});     // bottom row
  const auto bytes = render(canvas);
  EXPECT_EQ(pixelAt(bytes, 38, 9), outline);
  EXPECT_EQ(pixelAt(bytes, 0, 10), clear);   // the next cell in memory after column 39
  EXPECT_EQ(pixelAt(bytes, 39, 18), clear);  // the cell in memory before column 0
  EXPECT_EQ(pixelAt(bytes, 1, 19), outline);
  EXPECT_EQ(pixelAt(bytes, 20, 28), outline);
  EXPECT_EQ(pixelAt(bytes, 0, 0), clear);
}

TEST(SpriteCanvasTest, GapOfOneCellBetweenAreasBecomesOutline) {
  SpriteCanvas canvas = baseCanvas();
  canvas.stamp(0, 5, {"h.h"});
  const auto bytes = render(canvas);
  // The gap is at column 21, between painted columns 20 and 22. The letter h has no colour in this
  // palette but still counts as painted.
  EXPECT_EQ(pixelAt(bytes, 21, 24), outline);
}

TEST(SpriteCanvasTest, OutlineUsesTheCurrentKAndUnsetLettersAreBlack) {
  SpriteCanvas canvas = baseCanvas();
  canvas.setColour('k', 0x123456);
  // The letter z has no palette entry. It must still be opaque, or a missing colour would look
  // like a hole.
  canvas.stamp(0, 5, {"z"});
  const auto bytes = render(canvas);
  EXPECT_EQ(pixelAt(bytes, 20, 24), (Pixel{0, 0, 0, 255}));
  EXPECT_EQ(pixelAt(bytes, 21, 24), (Pixel{0x12, 0x34, 0x56, 255}));
}

TEST(SpriteCanvasTest, ImageIsFortyByThirtyRgba) {
  SpriteCanvas canvas = baseCanvas();
  canvas.stamp(0, 5, {"g"});
  const CGImage image = canvas.image();
  EXPECT_EQ(image.width, 40);
  EXPECT_EQ(image.height, 30);
  EXPECT_TRUE(image.rgba);
  EXPECT_EQ(std::vector<uint8_t>(image.data().begin(), image.data().end()), render(canvas));
}

TEST(SpriteCanvasTest, BasePaletteSetsTwelveLetters) {
  const SpritePalette palette = FaunaArt::basePalette();
  EXPECT_EQ(palette['k'], 0x43303Du);
  EXPECT_EQ(palette['e'], 0x281F2Du);
  EXPECT_EQ(palette['y'], 0xFFD276u);
  EXPECT_EQ(palette['g'], 0x74AC43u);
  int32_t set = 0;
  for (uint32_t colour : palette) set += colour != 0 ? 1 : 0;
  EXPECT_EQ(set, 12);
  // A base value for h would hide a painter that forgot to set its shades.
  EXPECT_EQ(palette['h'], 0u);
}

TEST(SpriteCanvasDeathTest, BadLettersAndBuffersAreFatal) {
  SpriteCanvas canvas;
  // 0x80 is 128, the first byte past the palette's last index.
  EXPECT_DEATH(canvas.setColour('\x80', 1), "letter");
  EXPECT_DEATH(canvas.stamp(0, 0, {"a\xC3"}), "letter");
  std::vector<uint8_t> small(100);
  EXPECT_DEATH(canvas.renderRGBA(small), "40 x 30");
}

}  // namespace
}  // namespace brisvale
