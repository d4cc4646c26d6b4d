/*
 * Checks the turf code at three levels: which palette sodFor picks, what depth and tuft sodColumns
 * gives a column, and which pixels paintSod leaves in a buffer. Painted results are read back with
 * pixelAt, where soil lies at negative rows and tufts and flowers stand at row 0 and above. Two of
 * the painting tests also call sodColumns with the same width, seed and samples they gave
 * paintSod, so the expected soil depth follows the painted one. Seeds are fixed, and several
 * expected values hold for their seed alone.
 */
#include "core/scene/sod_strip.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <vector>

#include "core/scene/terrain_noise.h"
#include "core/testing/pixel_probe.h"

namespace brisvale::TerrainArt {
namespace {

// Serves as growth or as health samples. The number of samples is independent of the strip width:
// these four are used for 20 columns and for 120, and a single sample also works.
const std::vector<double> full{1.0, 1.0, 1.0, 1.0};

// A ledge or ground tile buffer W pixels wide, as the landscape makes it.
PixelBuffer tileBuffer(int32_t width, bool ground) { return {width, ground ? 21 : 29, 8}; }

TEST(SodPaletteTest, ChosenByHealthThenGrowth) {
  struct Case {
    double health, growth;
    const Sod* expected;
  };
  // Each health limit belongs to the richer palette: 0.11 is still withered, 0.12 is dry. Growth
  // decides only at the top, where health 0.8 gives green at growth 0.34 and lush at 0.35.
  const std::vector<Case> cases{
      {0.0, 1.0, &witheredSod}, {0.11, 1.0, &witheredSod}, {0.12, 1.0, &drySod},
      {0.31, 1.0, &drySod},     {0.32, 0.0, &strawSod},    {0.54, 1.0, &strawSod},
      {0.55, 1.0, &greenSod},   {0.79, 1.0, &greenSod},    {0.8, 0.34, &greenSod},
      {0.8, 0.35, &lushSod},    {1.0, 1.0, &lushSod},
  };
  // Compares addresses, so sodFor has to return the shared palette object itself, not an equal
  // copy.
  for (const Case& c : cases)
    EXPECT_EQ(&sodFor(c.health, c.growth), c.expected) << c.health << ", " << c.growth;
}

TEST(SodColumnsTest, LedgeSoilDeepensFromItsEnds) {
  const std::vector<Column> columns = sodColumns(20, artSeed(4), false, full, full);
  ASSERT_EQ(columns.size(), 20u);
  const std::vector<int32_t> ends{5, 7, 9, 10, 11};
  // The profile is mirrored: columns 0 and 19 are both 5 deep, columns 1 and 18 both 7, and so on
  // inwards.
  for (size_t m = 0; m < ends.size(); ++m) {
    EXPECT_EQ(columns[m].depth, ends[m]) << m;
    EXPECT_EQ(columns[19 - m].depth, ends[m]) << m;
  }
  for (const Column& column : columns) {
    EXPECT_GE(column.depth, 5);
    EXPECT_LE(column.depth, 16);
    EXPECT_GE(column.tuft, 4);  // full grass adds two rows
    EXPECT_LE(column.tuft, 6);
    EXPECT_EQ(column.sod, &lushSod);
  }
}

TEST(SodColumnsTest, GroundIsTwelveRowsEverywhereAndBareGrassIsShort) {
  const std::vector<double> bare{0.0};
  for (const Column& column : sodColumns(50, 0, true, bare, full)) {
    EXPECT_EQ(column.depth, 12);
    EXPECT_GE(column.tuft, 2);
    EXPECT_LE(column.tuft, 4);
    EXPECT_EQ(column.growth, 0);
  }
}

TEST(PaintSodTest, LedgeEndsAreFiveRowsDeepAndEndInRim) {
  // With 29 rows and baseline 8 the ledge buffer spans rows 8 down to -20; a ground buffer has 21
  // rows and stops at -12, the bottom of its soil.
  PixelBuffer buffer = tileBuffer(30, false);
  paintSod(buffer, artSeed(5), false, full, full, 0);
  for (int32_t x : {0, 29}) {
    EXPECT_TRUE(pixelAt(buffer, x, -1) == lushSod.light || pixelAt(buffer, x, -1) == lushSod.sun)
        << x;
    for (int32_t y = -2; y >= -4; --y) EXPECT_EQ(pixelAt(buffer, x, y), lushSod.edge) << x << y;
    EXPECT_EQ(pixelAt(buffer, x, -5), lushSod.rim) << x;
    EXPECT_EQ(pixelAt(buffer, x, -6), std::nullopt) << x;
  }
}

// Below the turf only earth colours may appear: no ledge sides, no vines.
TEST(PaintSodTest, GroundHasNoSidesAndNoVines) {
  const int32_t width = 120;
  PixelBuffer buffer = tileBuffer(width, true);
  paintSod(buffer, 0, true, full, full, 0);
  const std::vector<Column> columns = sodColumns(width, 0, true, full, full);
  const std::set<uint32_t> earth{lushSod.clay, lushSod.soil, lushSod.loam, lushSod.peat};
  for (int32_t x = 0; x < width; ++x) {
    // A tuft also hangs down over the soil, but not past its last row but one. With depth 12 and
    // tuft 5 the turf ends at row -5, and the check below covers rows -8 to -12, leaving out the
    // two rows just under the turf.
    const int32_t turf = std::min(columns[x].depth - 1, columns[x].tuft);
    for (int32_t j = turf + 3; j <= 12; ++j) {
      const std::optional<uint32_t> colour = pixelAt(buffer, x, -j);
      // Has to be an ASSERT: the next check dereferences the optional, which is undefined when it
      // is empty.
      ASSERT_TRUE(colour.has_value()) << x << ", " << -j;
      EXPECT_TRUE(earth.contains(*colour)) << x << ", " << -j;
    }
  }
  // At its end columns a ledge would show the edge colour in row -2; ground must show ordinary
  // turf there.
  const std::set<uint32_t> turf{lushSod.deep, lushSod.green, lushSod.sun};
  EXPECT_TRUE(turf.contains(pixelAt(buffer, 0, -2).value_or(0)));
  EXPECT_TRUE(turf.contains(pixelAt(buffer, width - 1, -2).value_or(0)));
}

TEST(PaintSodTest, HealthyLedgesGrowVinesBelowTheirSoil) {
  const int32_t width = 120;
  // Counts painted pixels from the first row below each column's soil down to -20, the lowest row
  // of a ledge buffer.
  const auto hanging = [&](const std::vector<double>& health) {
    PixelBuffer buffer = tileBuffer(width, false);
    paintSod(buffer, artSeed(9), false, full, health, 0);
    const std::vector<Column> columns = sodColumns(width, artSeed(9), false, full, health);
    int32_t count = 0;
    for (int32_t x = 0; x < width; ++x)
      for (int32_t y = -columns[x].depth - 1; y >= -20; --y) count += pixelAt(buffer, x, y) ? 1 : 0;
    return count;
  };
  EXPECT_GT(hanging(full), 0);
  // Health 0.55 still selects the green palette, so the soil stays healthy and only the vines go.
  EXPECT_EQ(hanging({0.55}), 0);  // a vine needs health above 0.55
}

// Ledge 191 at 80 pixels: a violet flower at column 26 (height 6) with a small
// yellow one at 32, and a pink one at 43 (height 4); none of them leans at 0.
TEST(PaintSodTest, FlowersStandWhereTheNoisePutsThem) {
  PixelBuffer buffer = tileBuffer(80, false);
  paintSod(buffer, artSeed(191), false, full, full, 0);
  struct Spot {
    int32_t x, y;
    std::optional<uint32_t> colour;
  };
  const std::vector<Spot> spots{
      {26, 0, 0x297A51},
      {26, 3, 0x297A51},
      {26, 4, 0x397853},
      {26, 5, 0x9273DF},
      {25, 5, 0x9273DF},
      {27, 5, 0x9273DF},
      {26, 6, 0xFFAD2C},
      {25, 6, 0xD4C5FF},
      {27, 6, 0xD4C5FF},
      {26, 7, 0xD4C5FF},
      {26, 8, std::nullopt},
      // the small flower: no lower petals, no dot
      {32, 0, 0x297A51},
      {32, 1, 0xFFAB28},
      {32, 2, 0xE26B2F},
      {32, 3, 0xFFF095},
      {31, 2, 0xFFF095},
      {33, 2, 0xFFF095},
      {32, 4, std::nullopt},
      {43, 1, 0x297A51},
      {43, 2, 0x397853},
      {43, 3, 0xF15468},
      {42, 3, 0xF15468},
      {43, 4, 0xFFAD2C},
      {43, 5, 0xFFA4A0},
      {43, 6, std::nullopt},
  };
  for (const Spot& spot : spots)
    EXPECT_EQ(pixelAt(buffer, spot.x, spot.y), spot.colour) << spot.x << ", " << spot.y;
}

TEST(PaintSodTest, ShortGrassHasNoFlowers) {
  PixelBuffer buffer = tileBuffer(80, false);
  paintSod(buffer, artSeed(191), false, std::vector<double>{0.62}, full, 0);
  // Raw pixels carry alpha in their top byte while pixelAt returns the bare colour, so the stem
  // colour 0x297A51 is searched for as 0xFF297A51.
  EXPECT_EQ(std::count(buffer.pixels.begin(), buffer.pixels.end(), 0xFF297A51u), 0);
  EXPECT_EQ(pixelAt(buffer, 26, 7), std::nullopt);
}

// Away from the ends the rim colour lies only at the bottom of the soil, so
// rim pixels a few rows down are cracks.
TEST(PaintSodTest, WitheredGrassCracksInsteadOfTufts) {
  const auto paint = [](double health) {
    PixelBuffer buffer = tileBuffer(120, false);
    paintSod(buffer, artSeed(2), false, full, std::vector<double>{health}, 0);
    return buffer;
  };
  const auto cracks = [](const PixelBuffer& buffer, uint32_t rim) {
    int32_t count = 0;
    // Skips three columns at each end. With ledge depths of 5 and 7 in the outer two, their bottom
    // rims lie in rows -5 and -7 and would be counted as cracks.
    for (int32_t x = 3; x < 117; ++x)
      for (int32_t y = -5; y >= -7; --y) count += pixelAt(buffer, x, y) == rim ? 1 : 0;
    return count;
  };
  const PixelBuffer dead = paint(0);
  EXPECT_GT(cracks(dead, witheredSod.rim), 0);
  for (int32_t x = 0; x < 120; ++x) EXPECT_EQ(pixelAt(dead, x, 0), std::nullopt) << x;
  const PixelBuffer healthy = paint(1);
  EXPECT_EQ(cracks(healthy, lushSod.rim), 0);
  int32_t tufts = 0;
  for (int32_t x = 0; x < 120; ++x) tufts += pixelAt(healthy, x, 0) ? 1 : 0;
  EXPECT_GT(tufts, 0);
}

TEST(PaintSodTest, EmptyStripPaintsNothing) {
  // The width is zero while growth and health still hold samples.
  PixelBuffer buffer(0, 29, 8);
  paintSod(buffer, 1, false, full, full, 0);
  EXPECT_TRUE(buffer.pixels.empty());
}

}  // namespace
}  // namespace brisvale::TerrainArt
