/*
 * Paints a strip of rock as a row of blocks, then scatters small details over it. paintRockStrip
 * goes column by column, starts a new block where the last one ends and asks rockColor for each
 * pixel down to the column's depth. All variation comes from noise seeded with seed and taken at a
 * column. The details come last because they cover pixels of the finished blocks.
 */
#include "core/scene/rock_strip.h"

#include <algorithm>

#include "core/scene/terrain_noise.h"

namespace brisvale::TerrainArt {
namespace {

using namespace RockColors;

struct Block {
  int32_t start = 0;
  int32_t end = 0;  // exclusive
  // The row where the block's lower band begins, counted down from the surface.
  int32_t seam = 0;
  // 0 puts a glint on the lower band, 1 a shaded spot near its right edge; others leave it plain.
  int32_t variant = 0;
  // Added to the block's depth; it has nothing to do with the colour named shade.
  int32_t shade = 0;
};

// The colour of row j (0 at the surface) of a column of `rows` rows.
uint32_t rockColor(const Block& block, int32_t x, int32_t j, int32_t rows, int32_t d) {
  // k is 0 in the block's first column and r is 1 in its last. The tests below run from the
  // strongest rule to the weakest, so their order decides pixels that meet several: the surface
  // row stays bright even at the strip's ends, where the rest is outline.
  const int32_t k = x - block.start;
  const int32_t r = block.end - x;
  const int32_t seam = block.seam;
  if (j == 0) return r == 1 ? light : highlight;
  if (d == 0 || j == rows - 1) return outline;
  if (j == 1) return r == 1 ? mid : light;
  if (j >= rows - 3) return j == rows - 2 && k == 2 ? shade : dark;
  if (j == seam - 1) return dark;
  if (j >= seam) {
    // Slants the dark line at t == 3 to the left going down: it is in column 3 at the seam, column
    // 2 in the next two rows and column 1 after that.
    const int32_t t = k + (j - seam + 1) / 2;
    if (block.variant == 1 && r <= 3 && j == seam + 2) return shade;
    // The glint climbs to the right, one row every two columns: k = 2 is at seam + 2, k = 4 at
    // seam + 1, and k = 6 ends it in pale at the seam.
    if (block.variant == 0 && k >= 2 && k <= 6 && j == seam - k / 2 + 3)
      return k == 6 ? pale : glint;
    if (t == 3) return dark;
    if (j == seam) return mid;
    return t < 6 ? shade : dark;
  }
  // Rows 2 to seam - 2: a diagonal shadow from the block's right edge.
  if (r == (j - 2) / 2 + 1) return shade;
  // A pale corner at the upper left: five columns wide in row 2 and one column less in each row
  // below.
  return k + 1 + j < 8 ? pale : mid;
}

void paintDetail(PixelBuffer& buffer, int32_t kind, int32_t x0) {
  switch (kind) {
    case 0:  // a pebble on top
      buffer.fillRun(x0 - 1, 0, 4, mid);
      buffer.fillRun(x0, 1, 2, light);
      buffer.setPixel(pale, x0 - 1, 0);
      buffer.setPixel(shade, x0 + 3, 0);
      break;
    case 1:  // a round stone on top
      buffer.fillRun(x0 - 1, 0, 3, shade);
      buffer.fillRun(x0 - 1, 1, 2, pale);
      buffer.setPixel(highlight, x0, 2);
      buffer.setPixel(light, x0, 1);
      buffer.setPixel(mid, x0 + 2, 0);
      break;
    case 2:  // a crack
      buffer.fillRun(x0, -1, 2, mid);
      buffer.setPixel(shade, x0 + 1, -2);
      buffer.setPixel(shade, x0 + 2, -3);
      buffer.setPixel(light, x0 + 3, -3);
      break;
    default:  // a scratch
      buffer.fillRun(x0, -3, 2, pale);
      buffer.setPixel(light, x0 + 2, -4);
      break;
  }
}

}  // namespace

void paintRockStrip(PixelBuffer& buffer, uint64_t seed, bool ground) {
  const int32_t width = buffer.width;
  const SeededNoise noise{seed};
  Block block;
  for (int32_t x = 0; x < width; ++x) {
    if (x == 0 || x == block.end) {
      // The noise is taken once, at the block's first column, so all its columns share one seam,
      // variant and depth.
      block.start = x;
      block.end = x + 7 + noise(x, 50, 9);
      block.seam = 4 + noise(x, 51, 4);
      block.variant = noise(x, 55, 5);
      block.shade = noise(x, 52, 5);
    }
    const int32_t k = x - block.start;
    const int32_t r = block.end - x;
    // e is the distance to the nearer edge of the block and d to the nearer end of the strip; both
    // are 0 in the outermost column.
    const int32_t e = std::min(r - 1, k);
    const int32_t d = std::min(width - 1 - x, x);
    // Rounded bottom corners: a block's two outer columns are shallower.
    const int32_t blockDepth = e > 1 ? block.shade + 12 : block.shade + 10 + e;
    // The ground is a flat 12 rows, just what its tile has below the surface. Other ledges taper
    // at the ends: 6 rows in the outermost column, 7 in the next, until the block's own depth is
    // less.
    const int32_t rows = ground ? 12 : std::min(d + 6, blockDepth);
    for (int32_t j = 0; j < rows; ++j)
      buffer.setPixel(rockColor(block, x, j, rows, d), x, -(j + 1));
  }
  if (width <= 4) return;
  for (int32_t c = 4; c < width; c += 16) {
    const int32_t x0 = c + noise(c, 53, 6);
    // x0 + 3 is the furthest column a detail reaches, so one that would be cut off at the right
    // end is not painted.
    if (x0 + 3 >= width) break;
    paintDetail(buffer, noise(c, 54, 6), x0);
  }
}

}  // namespace brisvale::TerrainArt
