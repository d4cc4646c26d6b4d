/*
 * Checks the size, place and pixels of ledge tiles, and above all when a tile is reused, repainted
 * or wiped. Reuse is seen by comparing the address of the image bytes, and painting by comparing
 * the bytes with a strip painted directly by TerrainArt. Drawing goes to a RecordingHost whose
 * calls are then read back. Each test starts with an empty Landscape, as stored tiles change what
 * later calls return.
 */
#include "core/scene/landscape.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "core/scene/rock_strip.h"
#include "core/scene/sod_strip.h"
#include "core/scene/terrain_noise.h"
#include "core/testing/recording_host.h"

namespace brisvale {
namespace {

// The bytes behind an image, to tell a reused tile from a repainted one.
const uint8_t* identity(const std::optional<CGImage>& image) {
  // Relies on copies of one image pointing at the same bytes. A missing image gives null, so two
  // missing images would compare equal.
  return image ? image->data().data() : nullptr;
}

// Sends the expected pixels through the same fromPixels as the tile, so that both sides are in the
// image's byte layout.
std::vector<uint8_t> bytesOf(const PixelBuffer& buffer) {
  const CGImage image = CGImage::fromPixels(buffer.width, buffer.height, buffer.pixels);
  return {image.data().begin(), image.data().end()};
}

TEST(LandscapeTest, TileGeometryOfTheGroundAndARaisedLedge) {
  struct Case {
    Ledge ledge;
    int32_t width, height;
    CGRect rect;
  };
  // For the raised ledges the span is 261 - 100 = 161, so the width is 80.5 rounded up to 81, and
  // the rectangle starts at 180 - 40 = 140 with height 40 + 18 = 58. The ground starts at 24 - 24
  // = 0 with height 42.
  const std::vector<Case> cases{
      {Ledge::init(0, 0, 600, 24, false), 300, 21, {0, 0, 600, 42}},
      {Ledge::init(5, 100, 261, 180, false), 81, 29, {100, 140, 161, 58}},
      {Ledge::init(6, 100, 261, 180, true), 81, 29, {100, 140, 161, 58}},
  };
  for (const Case& c : cases) {
    RecordingHost host;
    CGContext context(host, 600, 340);
    Landscape landscape;
    landscape.drawLedge(context, c.ledge, 1.5);
    // The three calls are the state save, the image and the state restore, in that order. It is an
    // ASSERT because the lines below index the calls.
    ASSERT_EQ(host.calls.size(), 3u) << c.ledge.id;
    EXPECT_EQ(host.calls[0].code, 0);
    EXPECT_EQ(host.calls[1].name, "image");
    EXPECT_EQ(host.calls[1].args, (std::vector<double>{double(c.width), double(c.height), c.rect.x,
                                                       c.rect.y, c.rect.width, c.rect.height}));
    EXPECT_EQ(host.calls[2].code, 1);
    EXPECT_TRUE(context.saved().empty());
  }
}

TEST(LandscapeTest, TilesArePaintedWithTheLedgeSeedAndQuarterClock) {
  Landscape landscape;
  Ledge ledge = Ledge::init(9, 10, 250, 150, false);
  ledge.health = {1, 0.7, 0.3, 0.05, 1, 1};
  const std::optional<CGImage> tile = landscape.tile(ledge, 7.6);
  ASSERT_TRUE(tile);
  // Span 240 gives 120 columns; 29 rows and baseline 8 are what tile uses for a ledge other than
  // the ground.
  PixelBuffer expected(120, 29, 8);
  // The clock of 7.6 reaches the painter as 7.5, the quarter second below it.
  TerrainArt::paintSod(expected, TerrainArt::artSeed(9), false, ledge.growth, ledge.health, 7.5);
  EXPECT_EQ(std::vector<uint8_t>(tile->data().begin(), tile->data().end()), bytesOf(expected));

  const Ledge ground = Ledge::init(0, 0, 601, 24, true);
  const std::optional<CGImage> rock = landscape.tile(ground, 0);
  ASSERT_TRUE(rock);
  PixelBuffer strip(301, 21, 8);
  // The seed is written as a plain 0, so this also holds artSeed to giving 0 for ledge 0.
  TerrainArt::paintRockStrip(strip, 0, true);
  EXPECT_EQ(std::vector<uint8_t>(rock->data().begin(), rock->data().end()), bytesOf(strip));
}

TEST(LandscapeTest, RockIsNeverRepaintedForTimeAlone) {
  Landscape landscape;
  const Ledge rock = Ledge::init(3, 50, 170, 120, true);
  const uint8_t* first = identity(landscape.tile(rock, 0));
  ASSERT_NE(first, nullptr);
  // Times both within the first third of a second and far beyond it, all of which must give the
  // first image.
  for (double now : {0.4, 1.0, 99.9, 12345.6})
    EXPECT_EQ(identity(landscape.tile(rock, now)), first);
}

TEST(LandscapeTest, GrassRepaintsWithTheClockThirdAndCellTenths) {
  Landscape landscape;
  Ledge grass = Ledge::init(4, 0, 200, 100, false);
  const uint8_t* first = identity(landscape.tile(grass, 1.0));
  EXPECT_EQ(identity(landscape.tile(grass, 1.3)), first);  // 3.9 and 3 share the integer part
  const uint8_t* second = identity(landscape.tile(grass, 1.34));
  EXPECT_NE(second, first);

  grass.health[2] = 0.95;  // ten tenths down to nine
  const uint8_t* third = identity(landscape.tile(grass, 1.34));
  EXPECT_NE(third, second);
  // 0.95 and 0.91 both come to nine tenths, so the tile is kept; the growth of 0.89 below comes to
  // eight.
  grass.health[2] = 0.91;
  EXPECT_EQ(identity(landscape.tile(grass, 1.34)), third);
  grass.growth[0] = 0.89;
  EXPECT_NE(identity(landscape.tile(grass, 1.34)), third);
  // The repaints all replaced the entry of ledge 4 instead of adding new ones.
  EXPECT_EQ(landscape.tiles().size(), 1u);
}

TEST(LandscapeTest, ChangedSizeOrKindRepaints) {
  Landscape landscape;
  Ledge ledge = Ledge::init(4, 0, 200, 100, true);
  const uint8_t* rock = identity(landscape.tile(ledge, 0));
  // The span grows from 200 to 201, and half of that, 100.5, rounds up to 101 columns.
  ledge.end = 201;
  const std::optional<CGImage> wider = landscape.tile(ledge, 0);
  EXPECT_NE(identity(wider), rock);
  EXPECT_EQ(wider->width, 101);
  ledge.rock = false;
  EXPECT_NE(identity(landscape.tile(ledge, 0)), identity(wider));
}

TEST(LandscapeTest, MoreThanSixtyFourTilesAreWipedBeforeTheNextRepaint) {
  Landscape landscape;
  // With 64 tiles stored the limit is not yet exceeded, so the 65th is added without a wipe.
  for (int32_t id = 1; id <= 65; ++id) landscape.tile(Ledge::init(id, 0, 40, 100, true), 0);
  EXPECT_EQ(landscape.tiles().size(), 65u);
  // A reused tile paints nothing and wipes nothing.
  landscape.tile(Ledge::init(65, 0, 40, 100, true), 5);
  EXPECT_EQ(landscape.tiles().size(), 65u);
  // The 66th tile is a miss that finds 65 stored, so all of them go and only the new one remains.
  const Ledge next = Ledge::init(66, 0, 40, 100, true);
  EXPECT_TRUE(landscape.tile(next, 0));
  EXPECT_EQ(landscape.tiles().size(), 1u);
  EXPECT_TRUE(landscape.tiles().contains(66));
}

TEST(LandscapeTest, LedgeWithoutAPositiveSpanGetsNoTile) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double infinity = std::numeric_limits<double>::infinity();
  // With x at 10 the spans are 0, -5, NaN and infinity, one for each way to fail the finite and
  // positive test.
  for (double end : {10.0, 5.0, nan, infinity}) {
    RecordingHost host;
    CGContext context(host, 600, 340);
    Landscape landscape;
    Ledge ledge = Ledge::init(2, 10, 20, 100, true);
    ledge.end = end;
    landscape.drawLedge(context, ledge, 0);
    EXPECT_TRUE(host.calls.empty()) << end;
    EXPECT_TRUE(landscape.tiles().empty()) << end;
  }
}

TEST(LandscapeTest, InvalidSpanKeepsTheStoredTileUnlessWiped) {
  Landscape landscape;
  Ledge ledge = Ledge::init(2, 10, 90, 100, true);
  const uint8_t* stored = identity(landscape.tile(ledge, 0));
  // The span of 0 no longer matches the stored 80, yet there is nothing to paint, so the old tile
  // is returned.
  ledge.end = ledge.x;
  EXPECT_EQ(identity(landscape.tile(ledge, 0)), stored);

  // Ids 3 to 66 add 64 tiles to that of ledge 2, making 65. The next miss therefore wipes them
  // before it looks for a fallback, and ledge 2 ends up with no tile.
  for (int32_t id = 3; id <= 66; ++id) landscape.tile(Ledge::init(id, 0, 40, 100, true), 0);
  ASSERT_EQ(landscape.tiles().size(), 65u);
  EXPECT_FALSE(landscape.tile(ledge, 0));
  EXPECT_TRUE(landscape.tiles().empty());
}

TEST(LandscapeDeathTest, ClockBeyondTheIntegerRangeIsFatal) {
  Landscape landscape;
  // It has to be grass, since the clock is not read for rock. 3 * 1e12 is far above the int32
  // limit of 2147483647.
  const Ledge grass = Ledge::init(1, 0, 100, 100, false);
  EXPECT_DEATH(landscape.tile(grass, 1e12), "int32");
}

// FNV-1a over the bytes of an image.
uint64_t fingerprint(const CGImage& image) {
  uint64_t hash = 0xCBF29CE484222325ull;
  // The product wraps modulo 2^64, which is defined for unsigned integers and part of the hash.
  for (uint8_t byte : image.data()) hash = (hash ^ byte) * 0x100000001B3ull;
  return hash;
}

// Tiles frozen after they were looked at on the terrain art sheet: the grass
// ledge whose cells run through every palette, and the 140-point rock ledge.
TEST(LandscapeTest, FrozenReferenceTiles) {
  Landscape landscape;
  Ledge grass = Ledge::init(11, 12, 432, 440, false);
  // The two lists below hold 11 values each, one per cell, so the cell count is settled before
  // they are assigned.
  ASSERT_EQ(grass.cells(), 11);
  grass.growth = {1, 1, 0.8, 0.5, 0.2, 0, 0.4, 0.9, 1, 1, 1};
  grass.health = {1, 1, 1, 0.6, 0.3, 0.1, 0.4, 0.7, 0.9, 1, 1};
  const std::optional<CGImage> grassTile = landscape.tile(grass, 0);
  ASSERT_TRUE(grassTile);
  // One changed byte changes the number, but the number does not tell which pixel moved. After a
  // deliberate change to the art, look at the tile again before replacing it.
  EXPECT_EQ(fingerprint(*grassTile), 12264418908525390650u);
  const std::optional<CGImage> rockTile = landscape.tile(Ledge::init(13, 466, 606, 440, true), 0);
  ASSERT_TRUE(rockTile);
  EXPECT_EQ(fingerprint(*rockTile), 15214173146260960926u);
}

}  // namespace
}  // namespace brisvale
