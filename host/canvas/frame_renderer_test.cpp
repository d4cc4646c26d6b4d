/*
 * Draws small scenes into heap surfaces and checks the pixels, the hero mask and the returned
 * values. Most tests go through Drawing, which owns the surface, the mask and the renderer and
 * issues operations by number. The renderer has to be destroyed before pixels are read, because
 * that ends the render and closes open layers; after the first such read a test looks at the
 * surface directly. The earlier tests pin one rule each with worked positions, while the last ones
 * draw a scene with and without a cache and require equal pixels.
 */
#include "host/canvas/frame_renderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <vector>

#include "host/canvas/group_replay_cache.h"
#include "host/canvas/heap_surface.h"
#include "host/canvas/hit_masks.h"
#include "host/canvas/scaled_image_cache.h"

namespace brisvale {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Pixels are 0xAARRGGBB words with colours premultiplied by alpha, so half-opaque white is about
// 0x80808080.
uint32_t alphaOf(uint32_t pixel) { return pixel >> 24; }
uint32_t redOf(uint32_t pixel) { return (pixel >> 16) & 0xFF; }
uint32_t blueOf(uint32_t pixel) { return pixel & 0xFF; }

// One render into a fresh transparent surface, with a hero mask target.
struct Drawing {
  HeapSurface surface;
  HeapSurface hero;
  // Optional so that a test can end the render early. Declared after the surfaces, so it is also
  // destroyed before them if a test does not.
  std::optional<FrameRenderer> renderer;

  Drawing(int32_t width, int32_t height, double scale = 1) : surface(width, height) {
    // Set beforehand so that a test can see the renderer clear it at the start of a render.
    hero.valid = true;
    renderer.emplace(surface, scale, &hero);
  }
  FrameRenderer& r() { return *renderer; }
  // Codes as the tests use them: 0 save, 1 restore, 2 translate, 3 rotate, 4 scale, 5 opacity, 6
  // line width, 9 dash, 11 move, 12 line, 14 curve, 16 rectangle, 17 ellipse, 18 rounded
  // rectangle, 19 fill, 20 stroke, 21 fill keeping the path, 22 clip, 23 begin layer, 24 end
  // layer. Unused operands are 0.
  void op(int32_t code, double a = 0, double b = 0, double c = 0, double d = 0, double e = 0,
          double f = 0) {
    renderer->drawOp(code, a, b, c, d, e, f);
  }
  void rect(double x, double y, double w, double h) { op(16, x, y, w, h); }
  // Fills in red, so an opaque result reads 0xFFFF0000.
  void fillRect(double x, double y, double w, double h, double alpha = 1) {
    rect(x, y, w, h);
    op(19, 1, 0, 0, alpha);
  }
  // Ends the render (closing open layers) and gives the pixel at column x, row y.
  uint32_t at(int32_t x, int32_t y) {
    // Resetting an empty optional does nothing, so this may be called repeatedly, but no operation
    // may follow it because the renderer is gone.
    renderer.reset();
    return surface.at(x, y);
  }
  // The pixel under the user point (u, v) at scale 1.
  uint32_t atUser(double u, double v) {
    // Rows count from the top. On a surface 8 high, v = 2 gives row 6, which covers user heights 1
    // to 2, so a whole v reads the row just below it.
    return at(static_cast<int32_t>(std::floor(u)),
              static_cast<int32_t>(std::floor(surface.height() - v)));
  }
};

TEST(FrameRenderer, UserSpaceIsYUpAtTheGivenScale) {
  // The 16 device pixels are 8 units each way. User y 1 to 3 becomes device 16 - 6 = 10 to 16 - 2
  // = 14, with the end excluded.
  Drawing d(16, 16, 2);
  d.fillRect(1, 1, 2, 2);  // device columns 2..5, rows 10..13
  EXPECT_EQ(d.at(2, 13), 0xFFFF0000u);
  EXPECT_EQ(d.surface.at(5, 10), 0xFFFF0000u);
  EXPECT_EQ(d.surface.at(6, 10), 0u);
  EXPECT_EQ(d.surface.at(2, 14), 0u);
  EXPECT_EQ(d.surface.at(2, 9), 0u);
}

TEST(FrameRenderer, OpacitySetsRatherThanMultipliesAndAlphaIsClamped) {
  struct Case {
    std::vector<double> opacities;
    double fillAlpha;
    uint32_t expected;
  };
  // The fill's alpha is clamped before opacity multiplies it: alpha 2 at opacity 0.5 gives 1 *
  // 0.5, about 128, where clamping the product would give 255. Opacity is clamped to 0 to 1 as
  // well, and NaN counts as 0.
  const Case cases[] = {
      {{0.5, 0.5}, 1, 128},  // a second 0.5 does not make a quarter
      {{1.5}, 1, 255},      {{-0.2}, 1, 0}, {{kNaN}, 1, 0},
      {{}, 2, 255},         {{}, -1, 0},    {{0.5}, 2, 128},
  };
  for (const Case& c : cases) {
    Drawing d(8, 8);
    for (double o : c.opacities) d.op(5, o);
    d.fillRect(0, 0, 8, 8, c.fillAlpha);
    EXPECT_NEAR(alphaOf(d.at(4, 4)), c.expected, 1) << c.opacities.size() << " " << c.fillAlpha;
  }
}

TEST(FrameRenderer, OpacityIsRestoredWithTheState) {
  Drawing d(8, 8);
  d.op(0);
  d.op(5, 0.25);
  d.op(1);
  d.fillRect(0, 0, 8, 8);
  // An opacity of 0.25 that outlived the restore would give about 64.
  EXPECT_EQ(alphaOf(d.at(4, 4)), 255u);
}

TEST(FrameRenderer, DashPatternOnAndOff) {
  struct Case {
    // The operands of operation 9, in this order.
    double offset, on, off;
    const char* row;  // '#' painted, '.' clear, for columns 0 to 15
  };
  // An offset starts the line inside the pattern. With offset 2, 4 on and 2 off, two painted
  // pixels remain of the first dash, then 2 clear, then 4 painted.
  const Case cases[] = {
      {0, 0, 7, "################"},   // b = 0: solid whatever c is
      {0, -3, 7, "################"},  // negative b: solid
      {0, 4, 2, "####..####..####"},  {2, 4, 2, "##..####..####.."},
      {0, 4, -2, "################"},  // a negative gap is no gap
      {1e30, 4, 2, nullptr},           // a huge offset must not hang the stroke
  };
  for (const Case& c : cases) {
    Drawing d(16, 8);
    d.op(6, 2);
    d.op(9, c.offset, c.on, c.off);
    // At width 2 the line at user y 4 covers user 3 to 5, which is device rows 3 and 4. Row 3 is
    // the one read below.
    d.op(11, 0, 4);
    d.op(12, 16, 4);
    d.op(20, 0, 0, 1, 1);
    d.renderer.reset();
    // For the huge offset it is enough that the stroke returned; its pixels are left unspecified.
    if (c.row == nullptr) continue;
    std::string row;
    for (int32_t x = 0; x < 16; ++x) row += alphaOf(d.surface.at(x, 3)) > 127 ? '#' : '.';
    EXPECT_EQ(row, c.row) << c.offset << " " << c.on << " " << c.off;
  }
}

TEST(FrameRenderer, StrokeWidthFollowsTheTransformUniformly) {
  Drawing d(32, 32);
  d.op(4, 2, 2);
  d.op(6, 2);  // 4 device pixels
  d.op(11, 0, 8);
  d.op(12, 16, 8);  // device row 16
  d.op(20, 0, 0, 0, 1);
  d.renderer.reset();
  // The line's centre is device y 32 - 16 = 16, and 4 pixels of width cover rows 14 to 17. Rows 13
  // and 18 are the first ones outside.
  EXPECT_EQ(alphaOf(d.surface.at(10, 14)), 255u);
  EXPECT_EQ(alphaOf(d.surface.at(10, 17)), 255u);
  EXPECT_EQ(alphaOf(d.surface.at(10, 13)), 0u);
  EXPECT_EQ(alphaOf(d.surface.at(10, 18)), 0u);
}

TEST(FrameRenderer, EllipseIsInscribedInItsRectangle) {
  Drawing d(64, 64);
  d.op(17, 10, 20, 40, 20);  // centre (30, 30), radii 20 and 10
  d.op(19, 0, 0, 1, 1);
  d.renderer.reset();
  // Truncation equals floor for these positive values. A whole v reads the row just below it: v =
  // 21 gives row 43, covering user 20 to 21, the lowest row the ellipse reaches.
  auto inked = [&](double u, double v) {
    return alphaOf(d.surface.at(static_cast<int32_t>(u), static_cast<int32_t>(64 - v))) > 127;
  };
  EXPECT_TRUE(inked(30, 30));
  EXPECT_TRUE(inked(11, 30));
  EXPECT_TRUE(inked(48, 30));
  EXPECT_TRUE(inked(30, 21));
  EXPECT_TRUE(inked(30, 38.5));
  EXPECT_FALSE(inked(9, 30));
  EXPECT_FALSE(inked(50.5, 30));
  EXPECT_FALSE(inked(30, 41));
  EXPECT_FALSE(inked(30, 19));
  EXPECT_FALSE(inked(12, 22));  // the rectangle's corner stays empty
}

TEST(FrameRenderer, RoundedRectangleRoundsItsCorners) {
  Drawing d(32, 32);
  d.op(18, 0, 0, 32, 32, 8, 8);
  d.op(19, 0, 0, 1, 1);
  // The corner's arc is centred at (8, 8) with radius 8. Even the inner corner of this pixel, at
  // (1, 1), is about 9.9 away, so the pixel has no partial coverage.
  EXPECT_EQ(alphaOf(d.at(0, 0)), 0u);
  EXPECT_EQ(alphaOf(d.surface.at(16, 0)), 255u);
  EXPECT_EQ(alphaOf(d.surface.at(0, 16)), 255u);
  EXPECT_EQ(alphaOf(d.surface.at(16, 16)), 255u);
}

TEST(FrameRenderer, PathIsMappedThroughTheTransformAtFillTime) {
  Drawing d(32, 8);
  d.op(0);
  d.op(2, 20, 0);
  d.rect(0, 0, 4, 4);  // built while translated
  d.op(1);
  d.op(19, 1, 0, 0, 1);  // filled after the restore: lands at x 0 to 4
  EXPECT_EQ(alphaOf(d.atUser(2, 2)), 255u);
  // If points were mapped as they were added, the rectangle would cover x 20 to 24 and this pixel
  // would be painted.
  EXPECT_EQ(alphaOf(d.surface.at(22, 6)), 0u);
}

TEST(FrameRenderer, FillPreserveKeepsThePathAndClipIntersects) {
  Drawing d(16, 16);
  d.rect(0, 0, 8, 16);
  d.op(22);  // clip to the left half
  d.rect(4, 4, 8, 8);
  d.op(21, 0, 0, 1, 0.5);
  d.op(19, 0, 0, 1, 0.5);  // the kept path is filled a second time
  // Two half-opaque fills give 0.5 + 0.5 * 0.5 = 0.75, and 0.75 * 255 is about 191. A path dropped
  // by the first fill would leave 128.
  EXPECT_NEAR(alphaOf(d.atUser(5, 6)), 191, 1);
  // Column 10 is inside the second rectangle, x 4 to 12, but outside the clip, x 0 to 8.
  EXPECT_EQ(alphaOf(d.surface.at(10, 10)), 0u);  // clipped away
}

TEST(FrameRenderer, RestoreBringsTheClipBack) {
  Drawing d(16, 16);
  d.op(0);
  d.rect(0, 0, 4, 4);
  d.op(22);
  d.op(1);
  d.op(1);  // unmatched: ignored
  d.fillRect(0, 0, 16, 16);
  // This pixel lies outside the 4 by 4 clip, so it is painted only if the restore removed that
  // clip.
  EXPECT_EQ(alphaOf(d.at(12, 2)), 255u);
}

// Each case runs after a red-to-be rectangle is pending in the path; the fill
// afterwards shows whether the path survived.
TEST(FrameRenderer, WhichOperationsEmptyThePath) {
  // Each stop is five numbers: place, red, green, blue, alpha. Both stops are fully transparent,
  // so a gradient that covers the canvas leaves nothing on the pixel read at the end.
  const double clearStops[10] = {0, 1, 1, 1, 0, 1, 1, 1, 1, 0};
  const uint32_t clearPixel = 0;
  struct Case {
    const char* name;
    std::function<void(Drawing&)> step;
    bool keeps;
  };
  // A radial gradient replaces the path, while a linear one paints the clip and leaves the path
  // alone. Nine stops are refused, and a refused gradient must not disturb the path either.
  const Case cases[] = {
      {"image",
       [&](Drawing& d) {
         d.r().drawImage({reinterpret_cast<const uint8_t*>(&clearPixel), 4}, 1, 1, false, 20, 20, 2,
                         2);
       },
       false},
      {"radial gradient", [&](Drawing& d) { d.r().fillGradient(clearStops, 2, 20, 20, 20, 20, 2); },
       false},
      {"text",
       [&](Drawing& d) { EXPECT_GT(d.r().drawText("abc", 20, 20, 12, 0, false, 27, 0), 0.0); },
       false},
      {"text measured only",
       [&](Drawing& d) { EXPECT_GT(d.r().drawText("abc", 20, 20, 12, 0, false, 25, 0), 0.0); },
       false},
      {"layer end",
       [&](Drawing& d) {
         // Placed away from the pending rectangle. The composite at the end of the layer needs a
         // path of its own, which is what empties the parent's.
         d.op(23, 20, 20, 4, 4, 0);
         d.op(24);
       },
       false},
      {"linear gradient", [&](Drawing& d) { d.r().fillGradient(clearStops, 2, 0, 0, 1, 0, 0); },
       true},
      {"fill preserve", [&](Drawing& d) { d.op(21, 0, 0, 1, 0); }, true},
      {"gradient of 9 stops",
       [&](Drawing& d) { d.r().fillGradient(clearStops, 9, 20, 20, 20, 20, 2); }, true},
      {"state save",
       [&](Drawing& d) {
         // The path is not part of the saved state, so neither the save nor the restore may drop
         // it, and the translation between them must not move it.
         d.op(0);
         d.op(2, 5, 5);
         d.op(1);
       },
       true},
  };
  for (const Case& c : cases) {
    Drawing d(32, 32);
    d.rect(0, 0, 8, 8);
    c.step(d);
    d.op(19, 1, 0, 0, 1);
    EXPECT_EQ(alphaOf(d.atUser(4, 4)), c.keeps ? 255u : 0u) << c.name;
  }
}

TEST(FrameRenderer, GradientStopCountRule) {
  // 45 numbers make nine stops of five, so the refused count of 9 is not short of data.
  const std::vector<double> stops(45, 1.0);
  Drawing d(8, 8);
  // A refused count answers with the count minus 9: 1 gives -8, 0 gives -9, and 9 gives 0, the
  // same answer an accepted gradient returns. A result of 0 therefore does not prove that anything
  // was drawn.
  EXPECT_EQ(d.r().fillGradient(std::span(stops).first(5), 1, 0, 0, 8, 0, 0), -8);
  EXPECT_EQ(d.r().fillGradient(stops, 9, 0, 0, 8, 0, 0), 0);
  EXPECT_EQ(d.r().fillGradient({}, 0, 0, 0, 8, 0, 0), -9);
  // The answer for the lowest count does not overflow.
  constexpr int32_t lowest = std::numeric_limits<int32_t>::min();
  // The subtraction has to be done in double, since the lowest int32_t minus 9 does not fit its
  // type.
  EXPECT_EQ(d.r().fillGradient({}, lowest, 0, 0, 8, 0, 0), lowest - 9.0);
  EXPECT_EQ(d.at(4, 4), 0u);  // none of them drew
}

TEST(FrameRenderer, LinearGradientPaintsTheClipPaddedBeyondItsEnds) {
  // red at x 4 to blue at x 12, alpha clamped from 3 to 1
  const double stops[10] = {0, 1, 0, 0, 3, 1, 0, 0, 1, 1};
  Drawing d(16, 4);
  d.rect(0, 0, 14, 4);
  d.op(22);
  // The last argument is the radius, and 0 selects the linear gradient from the first point to the
  // second.
  EXPECT_EQ(d.r().fillGradient(stops, 2, 4, 0, 12, 0, 0), 0);
  // Column 1 lies before the start at x 4 and column 13 beyond the end at x 12. Both take the
  // colour of the nearest stop.
  EXPECT_EQ(d.at(1, 1), 0xFFFF0000u);
  EXPECT_EQ(d.surface.at(13, 1), 0xFF0000FFu);
  EXPECT_EQ(d.surface.at(15, 1), 0u);  // outside the clip
  // The centre of column 8 is x 8.5, which is 4.5 / 8 = 0.5625 of the way: about 143 blue and 112
  // red, within the 16 allowed around 128.
  const uint32_t middle = d.surface.at(8, 1);
  EXPECT_NEAR(redOf(middle), 128, 16);
  EXPECT_NEAR(blueOf(middle), 128, 16);
}

TEST(FrameRenderer, RadialGradientPaintsOnlyTheSquareAroundItsCircle) {
  const double stops[10] = {0, 1, 0, 0, 1, 1, 0, 0, 1, 1};
  Drawing d(32, 32);
  EXPECT_EQ(d.r().fillGradient(stops, 2, 16, 16, 16, 16, 8), 0);
  EXPECT_GT(redOf(d.atUser(16, 16)), 220u);    // red at the centre
  // The square runs from 8 to 24 each way. This pixel's centre is about 9.2 from the circle's
  // centre, beyond the radius of 8, so it shows the last stop's colour.
  EXPECT_EQ(d.surface.at(9, 9), 0xFF0000FFu);  // the square's corner: padded blue
  // Column 6 is left of the square, so the padding must stop at column 8.
  EXPECT_EQ(d.surface.at(6, 16), 0u);          // outside the square
}

TEST(FrameRenderer, ImageChannelOrdersAndTopRowAtTheTop) {
  // Two rows: top (255, 0, 0, 255), bottom (0, 0, 255, 255) as bytes.
  const uint8_t bytes[8] = {255, 0, 0, 255, 0, 0, 255, 255};
  // The same bytes are read in both channel orders. As B, G, R, A the top row's 255, 0, 0, 255 is
  // blue, so the two expected colours swap.
  for (bool rgba : {true, false}) {
    Drawing d(4, 4);
    d.r().drawImage(bytes, 1, 2, rgba, 0, 0, 4, 4);
    EXPECT_EQ(d.at(1, 0), rgba ? 0xFFFF0000u : 0xFF0000FFu) << rgba;  // top row
    EXPECT_EQ(d.surface.at(1, 3), rgba ? 0xFF0000FFu : 0xFFFF0000u) << rgba;
  }
}

TEST(FrameRenderer, ImagesAreSampledNearestNeighbour) {
  const uint32_t pixels[4] = {0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu, 0xFFFFFFFFu};
  Drawing d(8, 8);
  d.r().drawImage({reinterpret_cast<const uint8_t*>(pixels), 16}, 2, 2, false, 0, 0, 8, 8);
  d.renderer.reset();
  // Each image pixel becomes a block of 4 by 4, for example device (5, 2) shows pixels[1]. The
  // exact comparison leaves no room for blended colours at the block edges.
  for (int32_t y = 0; y < 8; ++y)
    for (int32_t x = 0; x < 8; ++x)
      ASSERT_EQ(d.surface.at(x, y), pixels[(y / 4) * 2 + x / 4]) << x << "," << y;
}

TEST(FrameRenderer, ImageSideLimits) {
  // 32,768 pixels wide is drawn (beyond Cairo's own limit), 32,769 is not.
  std::vector<uint32_t> wide(32768, 0xFFFF0000u);
  // The colour changes at column 16384, where drawing in tiles starts its second tile, so a
  // missing or misplaced tile shows.
  std::fill(wide.begin() + 16384, wide.end(), 0xFF0000FFu);
  Drawing d(8, 2);
  d.r().drawImage({reinterpret_cast<const uint8_t*>(wide.data()), wide.size() * 4}, 32768, 1, false,
                  0, 0, 8, 2);
  d.renderer.reset();
  // One device pixel spans 4096 image columns, which puts the change at device column 4.
  for (int32_t x = 0; x < 8; ++x) EXPECT_EQ(d.surface.at(x, 1), x < 4 ? 0xFFFF0000u : 0xFF0000FFu);

  Drawing refused(8, 2);
  const uint32_t one = 0xFFFFFFFFu;
  const std::span<const uint8_t> tiny(reinterpret_cast<const uint8_t*>(&one), 4);
  // The span holds a single pixel. The side limits must be checked before the span's length, or
  // this call would fail the length requirement instead of being ignored.
  refused.r().drawImage(tiny, 32769, 1, false, 0, 0, 8, 2);
  refused.r().drawImage(tiny, 1, 32769, false, 0, 0, 8, 2);
  refused.r().drawImage(tiny, 0, 1, false, 0, 0, 8, 2);
  refused.r().drawImage(tiny, 1, 1, false, 0, 0, 0, 2);
  // The NaN height is refused with the zero width above it, as neither is greater than 0.
  refused.r().drawImage(tiny, 1, 1, false, 0, 0, 8, kNaN);
  EXPECT_EQ(refused.at(4, 1), 0u);
}

TEST(FrameRenderer, ImageFollowsOpacity) {
  const uint32_t white = 0xFFFFFFFFu;
  Drawing d(4, 4);
  d.op(5, 0.5);
  d.r().drawImage({reinterpret_cast<const uint8_t*>(&white), 4}, 1, 1, false, 0, 0, 4, 4);
  EXPECT_NEAR(alphaOf(d.at(2, 2)), 128, 1);
}

// The hero mask target records each layer's clamped device bounds.
TEST(FrameRenderer, LayerBoundsAreClampedToTheSurface) {
  struct Case {
    double x, y, w, h;
    int32_t left, top, width, height;
  };
  // Each row gives a user rectangle and then the device bounds expected for it. For {-50, 10, 10,
  // 10} the right edge is at -40, so the width is raised to 1 at column 0, and the top is 32 - 20
  // = 12.
  const Case cases[] = {
      {4, 4, 8, 8, 4, 20, 8, 8},               // a plain layer (y up: rows 20 to 27)
      {-50, 10, 10, 10, 0, 12, 1, 10},         // entirely left: one column at 0
      {-100, -100, 1000, 1000, 0, 0, 32, 32},  // larger than the surface
      {40, 40, 5, 5, 31, 0, 1, 1},             // beyond the top right corner
      {kNaN, 0, 10, 10, 0, 0, 1, 1},           // not a number counts as 0
      {0, 0, 1e30, 1e30, 0, 0, 32, 32},
      {-kInf, -kInf, 1e30, 1e30, 0, 0, 1, 1},  // 0 x infinity is not a number
  };
  for (const Case& c : cases) {
    Drawing d(32, 32);
    // Kind 1 makes the end of the layer write the mask, whose offset and size show the bounds that
    // were chosen.
    d.op(23, c.x, c.y, c.w, c.h, 1);
    d.op(4, 0.001, 0.001);
    // Scaled by 0.001 this spans -1000 to 1000 units, well past the 32-pixel surface from
    // whichever place the layer has.
    d.fillRect(-1e6, -1e6, 2e6, 2e6);  // covers the whole layer
    d.op(24);
    EXPECT_TRUE(d.hero.valid) << c.x << "," << c.y;
    EXPECT_EQ(d.hero.offsetX, c.left) << c.x << "," << c.y;
    EXPECT_EQ(d.hero.offsetY, c.top) << c.x << "," << c.y;
    EXPECT_EQ(d.hero.width(), c.width) << c.x << "," << c.y;
    EXPECT_EQ(d.hero.height(), c.height) << c.x << "," << c.y;
    d.renderer.reset();
    // The layer reached the surface exactly over its bounds.
    int64_t painted = 0;
    for (int32_t y = 0; y < 32; ++y)
      for (int32_t x = 0; x < 32; ++x) painted += alphaOf(d.surface.at(x, y)) == 255;
    // Compares the painted area with the layer's area. A fill that spilled past the layer or fell
    // short of it would change the count.
    EXPECT_EQ(painted, int64_t{c.width} * c.height) << c.x << "," << c.y;
  }
}

TEST(FrameRenderer, NestedLayersCompositeInwardOutAtTheParentsOpacity) {
  Drawing d(32, 32);
  d.op(5, 0.5);               // applies when the outer layer is composited
  d.op(23, 0, 0, 32, 32, 0);  // outer: starts fully opaque
  d.op(23, 8, 8, 16, 16, 0);  // inner
  d.fillRect(10, 10, 4, 4);   // user coordinates keep their meaning
  d.op(24);
  d.op(24);
  d.op(24);                   // no layer open: nothing
  d.fillRect(0, 0, 2, 2, 1);  // the root canvas still draws at its opacity
  // The 0.5 must count once. The inner layer is composited onto an outer one at opacity 1, and
  // only the outer one goes down at 0.5, giving 128; applying it at both composites would give 64.
  EXPECT_NEAR(alphaOf(d.atUser(12, 12)), 128, 1);
  // Inside the inner layer, which starts at 8, but outside the filled square, which starts at 10,
  // so the layer's empty part must stay transparent.
  EXPECT_EQ(alphaOf(d.surface.at(9, 32 - 9)), 0u);
  EXPECT_NEAR(alphaOf(d.surface.at(1, 31)), 128, 1);
}

TEST(FrameRenderer, LayerStartsUnclippedAndUndashedButKeepsLineStyle) {
  Drawing d(16, 16);
  d.rect(0, 0, 8, 16);
  d.op(22);  // the parent's clip applies at the composite...
  d.op(6, 4);
  d.op(9, 0, 1, 1);  // ...but the dash stays outside
  d.op(23, 0, 0, 16, 16, 0);
  d.op(11, 0, 8);
  d.op(12, 16, 8);
  d.op(20, 0, 0, 0, 1);
  d.op(24);
  d.renderer.reset();
  // The dash has 1 on and 1 off, so if it had been carried into the layer, some of these columns
  // would be clear.
  for (int32_t x = 0; x < 8; ++x) EXPECT_EQ(alphaOf(d.surface.at(x, 7)), 255u) << x;
  // At width 4 the line at device y 8 covers rows 6 to 9. At width 2 it would cover just rows 7
  // and 8.
  EXPECT_EQ(alphaOf(d.surface.at(5, 9)), 255u);  // line width 4 carried in
  EXPECT_EQ(alphaOf(d.surface.at(12, 7)), 0u);   // clipped at the composite
}

TEST(FrameRenderer, HeroMaskThreshold) {
  // One pixel of alpha 115 and, optionally, one of 116 inside a hero layer.
  for (bool with116 : {false, true}) {
    Drawing d(32, 32);
    d.op(23, 8, 8, 16, 16, 1);  // device (8, 8) to (24, 24)
    // Premultiplied greys with all four bytes equal: 0x73 is alpha 115 and 0x74 is alpha 116, the
    // lowest value that the mask counts.
    const uint32_t faint = 0x73737373u, enough = 0x74747474u;
    d.r().drawImage({reinterpret_cast<const uint8_t*>(&faint), 4}, 1, 1, false, 10, 20, 1, 1);
    if (with116)
      d.r().drawImage({reinterpret_cast<const uint8_t*>(&enough), 4}, 1, 1, false, 12, 20, 1, 1);
    d.op(24);
    // Without a counted pixel the mask still gets the layer's size and offset, as checked below,
    // but is not marked valid.
    EXPECT_EQ(d.hero.valid, with116);
    ASSERT_EQ(d.hero.width(), 16);
    ASSERT_EQ(d.hero.height(), 16);
    EXPECT_EQ(d.hero.offsetX, 8);
    EXPECT_EQ(d.hero.offsetY, 8);
    // User (12, 20) is device column 12, row 11: layer pixel (4, 3).
    int32_t set = 0;
    for (int32_t y = 0; y < 16; ++y)
      for (int32_t x = 0; x < 16; ++x) set += d.hero.at(x, y) == kMaskPixel;
    EXPECT_EQ(set, with116 ? 1 : 0);
    if (with116) {
      EXPECT_EQ(d.hero.at(4, 3), kMaskPixel);
    }
  }
}

TEST(FrameRenderer, LayerLeftOpenIsCompositedAndYieldsTheMask) {
  Drawing d(16, 16);
  d.op(23, 0, 0, 16, 16, 1);
  d.op(23, 0, 0, 8, 8, 0);  // two layers left open
  // Drawn in the inner layer. It can reach the hero's mask only if the inner layer is closed first
  // and composited into the outer one before the mask is taken.
  d.fillRect(2, 2, 2, 2);
  // The renderer cleared the flag that Drawing had set, and no hero layer has ended yet.
  EXPECT_FALSE(d.hero.valid);
  EXPECT_EQ(alphaOf(d.atUser(3, 3)), 255u);  // at() ends the render
  EXPECT_TRUE(d.hero.valid);
  EXPECT_EQ(d.hero.at(3, 16 - 3), kMaskPixel);
}

TEST(FrameRenderer, NestedHeroMaskIsPlacedOnTheScene) {
  Drawing d(32, 32);
  d.op(23, 16, 0, 16, 32, 0);  // outer at device column 16
  d.op(23, 20, 4, 4, 4, 1);    // hero at device (20, 24)
  d.fillRect(20, 4, 4, 4);
  d.op(24);
  d.op(24);
  // The inner layer's own offset is column 4, relative to the outer layer. The outer layer's 16
  // has to be added; its row is 0, so 24 stands as it is.
  EXPECT_EQ(d.hero.offsetX, 20);
  EXPECT_EQ(d.hero.offsetY, 24);
}

TEST(FrameRenderer, HeroMaskTargetTooSmallForTheLayerStaysInvalid) {
  // A target that refuses each resize, standing for one that cannot hold the layer's mask.
  struct TinyTarget final : PixelSurface {
    bool resize(int32_t, int32_t) override { return false; }
  } target;
  target.valid = true;
  HeapSurface surface(8, 8);
  {
    // The inner scope ends the render before the flag and the surface are checked.
    FrameRenderer r(surface, 1, &target);
    EXPECT_FALSE(target.valid);
    r.drawOp(23, 0, 0, 8, 8, 1, 0);
    r.drawOp(16, 0, 0, 8, 8, 0, 0);
    r.drawOp(19, 1, 1, 1, 1, 0, 0);
    r.drawOp(24, 0, 0, 0, 0, 0, 0);
  }
  EXPECT_FALSE(target.valid);
  EXPECT_EQ(surface.at(4, 4), 0xFFFFFFFFu);  // the composite still happened
}

// Operands that would put Cairo into a lasting error state are absorbed: the
// drawing after them still appears.
TEST(FrameRenderer, HostileOperandsDoNotPoisonTheFrame) {
  const double stops[10] = {0, 1, 0, 0, 1, 1, 0, 0, 1, 1};
  const uint32_t white = 0xFFFFFFFFu;
  const std::span<const uint8_t> image(reinterpret_cast<const uint8_t*>(&white), 4);
  Drawing d(16, 16);
  d.op(1);  // restore with nothing saved
  d.op(0);
  // A scale of 0 has no inverse, so pattern matrices cannot be derived from it. Everything up to
  // the matching restore is drawn under it.
  d.op(4, 0, 0);  // singular transform
  d.rect(0, 0, 4, 4);
  d.op(19, 1, 0, 0, 1);
  d.op(9, 0, 2, 2);
  d.op(11, 0, 0);
  d.op(12, 5, 5);
  d.op(20, 1, 0, 0, 1);
  d.r().drawImage(image, 1, 1, false, 0, 0, 4, 4);
  d.r().fillGradient(stops, 2, 0, 0, 4, 4, 0);
  d.r().fillGradient(stops, 2, 0, 0, 4, 4, 3);
  // All four corners map to one point, so the layer shrinks to the smallest size, a single pixel,
  // and can still be opened and closed.
  d.op(23, 0, 0, 4, 4, 0);
  d.fillRect(0, 0, 4, 4);
  d.op(24);
  d.op(1);
  // Confines the non-finite translation to one save and restore. From the restore onwards the
  // transform is usable again.
  d.op(0);
  d.op(2, kNaN, kInf);  // non-finite transform
  d.fillRect(0, 0, 4, 4);
  d.r().drawImage(image, 1, 1, false, 0, 0, 4, 4);
  d.r().fillGradient(stops, 2, 0, 0, 4, 4, 0);
  d.op(1);
  // From here on the transform is sound and the operands themselves are the trouble: negative
  // dashes, NaN or huge widths, points and gradient circles.
  d.op(9, -1, 1, -5);  // negative dash parts
  d.op(6, kNaN);
  d.op(11, kNaN, 0);
  d.op(12, 1e300, -1e300);
  d.op(20, kNaN, 0, 0, 1);
  d.op(6, 1e30);
  d.op(11, 0, 0);
  d.op(12, 1, 1);
  d.op(20, 0, 0, 0, 0.01);
  d.r().fillGradient(stops, 2, kNaN, 0, kInf, 0, kInf);
  d.r().drawImage(image, 1, 1, false, 1e300, 0, 1e300, 1e-300);
  d.op(23, kNaN, kNaN, kNaN, kNaN, kNaN);
  d.op(24);
  // Codes that stand for no operation are ignored.
  d.op(99);
  d.op(-1);
  // Puts width and dash back to ordinary values, so that the last fill depends only on whether
  // Cairo itself is still working.
  d.op(6, 1);
  d.op(9, 0, 0, 0);
  d.rect(8, 8, 4, 4);
  d.op(0);
  d.op(22);  // clip, then drop it again
  d.op(1);
  // Outside the operand tests' reach in user space, at 8 to 12 each way. A lasting Cairo error or
  // a leftover clip or transform would leave the pixel read below without opaque red.
  d.fillRect(8, 8, 4, 4);
  EXPECT_EQ(d.atUser(10, 10), 0xFFFF0000u);
}

TEST(FrameRenderer, EmptySurfaceDrawsNothingAndHarmsNothing) {
  HeapSurface empty;
  HeapSurface hero;
  hero.valid = true;
  FrameRenderer r(empty, 1, &hero);
  // The flag is cleared when the render starts, even if there is nothing to draw on.
  EXPECT_FALSE(hero.valid);
  r.drawOp(23, 0, 0, 4, 4, 1, 0);
  r.drawOp(16, 0, 0, 4, 4, 0, 0);
  r.drawOp(19, 1, 1, 1, 1, 0, 0);
  const double stops[10] = {};
  // The answer follows from the stop count alone, so it is the same without a usable surface: 2 is
  // accepted and 1 gives 1 - 9 = -8.
  EXPECT_EQ(r.fillGradient(stops, 2, 0, 0, 1, 1, 0), 0);
  EXPECT_EQ(r.fillGradient(stops, 1, 0, 0, 1, 1, 0), -8);
}

// 64-bit FNV-1a over the pixels, row by row, mixing in each byte before multiplying. Bytes are
// taken by shifting, lowest first, so the result does not depend on the machine's byte order. The
// size is not hashed, so compare only surfaces of equal size.
uint64_t fnv1a(const HeapSurface& surface) {
  uint64_t hash = 14695981039346656037ull;
  for (int32_t y = 0; y < surface.height(); ++y)
    for (int32_t x = 0; x < surface.width(); ++x) {
      const uint32_t p = surface.at(x, y);
      for (int shift = 0; shift < 32; shift += 8) {
        hash ^= (p >> shift) & 0xFF;
        hash *= 1099511628211ull;
      }
    }
  return hash;
}

// A fixed drawing with every kind of operation; the constant is the native
// build's result, so the Windows build proves it draws the same pixels.
TEST(FrameRenderer, FixedDrawingHasTheSamePixelsOnEveryBuild) {
  const double stops[15] = {0, 1, 0.8, 0.2, 1, 0.5, 0.2, 0.6, 0.3, 0.7, 1, 0.1, 0.2, 0.9, 0.4};
  uint32_t sprite[12];
  // Opaque greys. The largest factor, 11 * 0x15 = 0xE7, still fits in a byte, so no channel
  // carries into the next.
  for (uint32_t i = 0; i < 12; ++i) sprite[i] = 0xFF000000u | (i * 0x151515u);
  Drawing d(64, 64, 1.5);
  d.r().fillGradient(stops, 3, 0, 0, 40, 30, 0);
  d.op(0);
  d.op(2, 20, 20);
  d.op(3, 0.4);
  d.op(6, 2.5);
  d.op(7);
  d.op(8);
  d.op(11, -10, -5);
  d.op(13, 0, 15, 10, -5);
  d.op(14, 12, 10, 18, 0, 8, -8);
  d.op(20, 0.1, 0.2, 0.7, 0.9);
  d.op(9, 1, 3, 2);
  d.op(17, -12, -6, 24, 12);
  d.op(20, 0.9, 0.1, 0.1, 1);
  d.op(1);
  d.op(5, 0.7);
  d.op(18, 4, 24, 30, 14, 5, 3);
  d.op(21, 0.2, 0.6, 0.3, 0.8);
  d.op(22);
  d.r().fillGradient(stops, 3, 20, 30, 24, 33, 12);
  d.op(23, 2, 2, 30, 20, 1);
  // Mirrors x, so the image given at x -30 to -17 lands at 17 to 30, inside the layer's 2 to 32.
  d.op(4, -1, 1);
  d.r().drawImage({reinterpret_cast<const uint8_t*>(sprite), sizeof sprite}, 4, 3, true, -30, 4, 13,
                  9);
  d.op(24);
  d.renderer.reset();
  // Covers each pixel, so a change to how anything here is drawn, even by one level in one
  // channel, changes the hash.
  EXPECT_EQ(fnv1a(d.surface), 0x5bcbe19f713ef938ull);
}

// The same drawing with and without the image cache: images on whole pixels at
// a whole-pixel scale take the cache's composite, every other image Cairo's
// general path, and both must give the very same pixels. Each case draws over
// a translucent backdrop so that the blending shows.
TEST(FrameRenderer, CachedImagesDrawTheSamePixelsAsTheGeneralPath) {
  // The byte to spare lets a case start one byte in: 40 by 30 pixels from offset 1 need 4801 bytes
  // of the 4921.
  std::vector<uint8_t> pixels(41 * 30 * 4 + 1);
  uint32_t seed = 12345;
  for (size_t i = 0; i + 4 <= pixels.size(); i += 4) {
    // A fixed seed and unsigned arithmetic that wraps give the same pixels in every run.
    seed = seed * 1664525u + 1013904223u;
    // The top two bits choose the alpha: 0 gives clear, 1 gives half, 2 and 3 give opaque, so
    // blending is tested at all three.
    const uint8_t alpha = (seed >> 30) == 0 ? 0 : (seed >> 30) == 1 ? 0x80 : 0xFF;
    for (size_t k = 0; k < 3; ++k)
      pixels[i + k] = static_cast<uint8_t>(((seed >> (8 * k)) & 0xFF) * alpha / 255);
    pixels[i + 3] = alpha;
  }
  struct Case {
    const char* name;
    double scale;  // device pixels a unit
    std::function<void(FrameRenderer&)> setUp;
    int32_t width, height;
    bool rgba;
    size_t offset;  // bytes into the pixels: 1 misaligns them
    double x, y, w, h;
    bool cached;  // the fast path draws it
  };
  const auto none = [](FrameRenderer&) {};
  const auto op = [](int32_t code, double a = 0, double b = 0, double c = 0, double d = 0,
                     double e = 0) {
    return [=](FrameRenderer& r) { r.drawOp(code, a, b, c, d, e, 0); };
  };
  // Maps user x to 60 - x, so the image at -20 to 60 covers 0 to 80 with its columns running
  // leftwards.
  const auto mirrored = [](FrameRenderer& r) {
    r.drawOp(2, 60, 0, 0, 0, 0, 0);
    r.drawOp(4, -1, 1, 0, 0, 0, 0);
  };
  // Maps user y to 70 - y, so the image at 0 to 60 covers 10 to 70 with its top row lowest, which
  // makes the row step negative.
  const auto flipped = [](FrameRenderer& r) {
    r.drawOp(2, 0, 70, 0, 0, 0, 0);
    r.drawOp(4, 1, -1, 0, 0, 0, 0);
  };
  const auto clipped = [](FrameRenderer& r) {
    r.drawOp(17, 10, 10, 50, 40, 0, 0);
    r.drawOp(22, 0, 0, 0, 0, 0, 0);
  };
  // The layer begins unclipped and opaque with a whole-pixel offset, so an image inside it still
  // qualifies for the direct composite.
  const auto inLayer = [](FrameRenderer& r) { r.drawOp(23, 7, 3, 60, 50, 1, 0); };
  // The last column follows from the device step and corner. At canvas scale 1.5, 20 pixels over
  // 40 units step by 60 / 20 = 3 and qualify; at 1.25, 40 pixels over 80 units step by 2.5 and do
  // not. An image wholly off the surface is still enlarged and cached.
  const Case cases[] = {
      {"twice, BGRA", 1, none, 40, 30, false, 0, 10, 5, 80, 60, true},
      {"twice, RGBA", 1, none, 40, 30, true, 0, 10, 5, 80, 60, true},
      {"once", 1, none, 40, 30, true, 0, 3, 2, 40, 30, true},
      {"three times", 1, none, 13, 9, true, 0, 4, 1, 39, 27, true},
      {"wider than tall", 1, none, 10, 10, false, 0, 2, 2, 40, 20, true},
      {"mirrored", 1, mirrored, 40, 30, true, 0, -20, 4, 80, 60, true},
      {"upside down", 1, flipped, 40, 30, false, 0, 5, 0, 80, 60, true},
      {"canvas at 1.5", 1.5, none, 20, 15, true, 0, 4, 2, 40, 30, true},
      {"canvas at 2", 2, none, 40, 30, true, 0, 1, 1, 40, 30, true},
      {"over the left and bottom edges", 1, none, 40, 30, true, 0, -25, -11, 80, 60, true},
      {"over the right and top edges", 1, none, 40, 30, false, 0, 70, 50, 80, 60, true},
      {"wholly off the surface", 1, none, 40, 30, true, 0, 4000, 10, 80, 60, true},
      {"misaligned BGRA", 1, none, 40, 30, false, 1, 10, 5, 80, 60, true},
      {"inside a layer", 1, inLayer, 40, 30, true, 0, 10, 5, 80, 60, true},
      {"half-pixel position", 1, none, 40, 30, true, 0, 10.5, 5, 80, 60, false},
      {"quarter-pixel translation", 1, op(2, 0.25, 0.75), 40, 30, true, 0, 10, 5, 80, 60, false},
      {"scale 1.75", 1, none, 40, 30, true, 0, 10, 5, 70, 60, false},
      {"canvas at 1.25", 1.25, none, 40, 30, true, 0, 8, 4, 80, 60, false},
      {"rotated", 1, op(3, 0.3), 40, 30, true, 0, 30, 5, 80, 60, false},
      {"a quarter turn", 1, op(3, 1.5707963267948966), 40, 30, true, 0, 10, -70, 80, 60, false},
      {"clipped", 1, clipped, 40, 30, true, 0, 10, 5, 80, 60, false},
      {"opacity 0.6", 1, op(5, 0.6), 40, 30, false, 0, 10, 5, 80, 60, false},
  };
  const double backdrop[10] = {0, 0.9, 0.2, 0.1, 0.7, 1, 0.1, 0.3, 0.9, 0.4};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // New for each case, so its size afterwards tells whether this one image went through it.
    ScaledImageCache cache;
    std::vector<uint32_t> results[2];
    // The run without a cache comes first and is the reference, stored at index 0; the cached run
    // goes to index 1.
    for (const bool fast : {false, true}) {
      HeapSurface surface(120, 90);
      {
        FrameRenderer r(surface, c.scale, nullptr, fast ? &cache : nullptr);
        r.fillGradient(backdrop, 2, 0, 0, 80, 60, 0);
        c.setUp(r);
        r.drawImage({pixels.data() + c.offset, pixels.size() - c.offset}, c.width, c.height, c.rgba,
                    c.x, c.y, c.w, c.h);
      }
      results[fast].assign(surface.pixels(), surface.pixels() + 120 * 90);
    }
    // Needed beside the pixel comparison, which would also pass if the fast path were not taken at
    // all.
    EXPECT_EQ(cache.size(), c.cached ? 1u : 0u);
    for (size_t i = 0; i < results[0].size(); ++i)
      ASSERT_EQ(results[1][i], results[0][i]) << "pixel " << i % 120 << ", " << i / 120;
  }
}

// Frames drawn with and without the group cache must have the same pixels,
// whatever a group holds and whatever lies beneath it; groups that recur over
// the same pixels are copied.
TEST(FrameRenderer, ReplayedGroupsDrawTheSamePixelsAsDrawingThem) {
  using Draw = std::function<void(FrameRenderer&, int)>;
  const auto op = [](FrameRenderer& r, int32_t code, double a = 0, double b = 0, double c = 0,
                     double d = 0, double e = 0,
                     double f = 0) { r.drawOp(code, a, b, c, d, e, f); };
  const double stops[15] = {0, 1, 0.8, 0.2, 1, 0.5, 0.2, 0.6, 0.3, 0.5, 1, 0.1, 0.2, 0.9, 0.8};
  // A backdrop over the whole canvas, its colour changing in the given frames.
  const auto backdrop = [&](FrameRenderer& r, bool changed) {
    // Drawn before any save, so it belongs to no group and only sets the pixels that a group is
    // drawn over.
    op(r, 16, 0, 0, 320, 200);
    op(r, 19, changed ? 0.9 : 0.2, 0.4, 0.6, 0.7);
    op(r, 17, 40, 20, 90, 60);
    op(r, 19, 0.1, 0.8, 0.3, 0.5);
  };
  // Fills, a wide mitred spike and a curve, moved by (dx, dy).
  const auto shapes = [&](FrameRenderer& r, double dx, double dy) {
    // This save and the restore at the end make the shapes one group, the unit that may be
    // replayed.
    op(r, 0);
    op(r, 2, 60 + dx, 40 + dy);
    op(r, 3, 0.2);
    op(r, 17, -20, -10, 40, 25);
    op(r, 19, 0.9, 0.3, 0.1, 0.8);
    op(r, 6, 4);
    op(r, 11, -30, 0);
    op(r, 12, 0, 3);
    op(r, 12, 30, 0);
    op(r, 20, 0.1, 0.1, 0.6, 1);
    op(r, 8);
    op(r, 7);
    op(r, 11, -25, 20);
    op(r, 14, -5, 40, 5, -10, 25, 20);
    op(r, 20, 0.8, 0.8, 0.1, 0.6);
    op(r, 1);
  };
  std::vector<uint8_t> sprite(5 * 4 * 4);
  // Alpha is 0xC0 and the colours stay below it, which keeps the pixels validly premultiplied.
  for (size_t i = 0; i < sprite.size(); ++i)
    sprite[i] = static_cast<uint8_t>(i % 4 == 3 ? 0xC0 : (i * 37) % 0xC0);
  const struct {
    const char* name;
    double scale;
    Draw draw;
    // Whether at least one hit is expected within the six frames.
    bool replayed;
  } cases[] = {
      {"still shapes over a still backdrop", 1,
       [&](FrameRenderer& r, int) {
         backdrop(r, false);
         shapes(r, 0, 0);
       },
       true},
      {"a backdrop that changes every frame", 1,
       [&](FrameRenderer& r, int frame) {
         // Each frame's backdrop differs from the one before but equals the one two frames back.
         // No hit is expected, so that older match must not count.
         backdrop(r, frame % 2 == 1);
         shapes(r, 0, 0);
       },
       false},
      {"a backdrop that changes once", 1,
       [&](FrameRenderer& r, int frame) {
         // Frame 3 alone differs. The group must be drawn afresh there, while the equal frames
         // around it allow hits.
         backdrop(r, frame == 3);
         shapes(r, 0, 0);
       },
       true},
      {"shapes that move", 1,
       [&](FrameRenderer& r, int frame) {
         backdrop(r, false);
         // The x offset grows by half a unit each frame, so no two frames hold the same group.
         shapes(r, frame * 0.5, frame % 3);
       },
       false},
      {"over the edges at a fractional scale", 1.5,
       [&](FrameRenderer& r, int) {
         backdrop(r, false);
         // At scale 1.5 the surface is about 213 by 133 units. This group, placed at (4.75,
         // 115.5), crosses the left and top edges, and the next one, at (180.75, 5), the bottom.
         shapes(r, -55.25, 75.5);
         shapes(r, 120.75, -35);
       },
       true},
      {"a clipped linear and a radial gradient", 1,
       [&](FrameRenderer& r, int) {
         backdrop(r, false);
         op(r, 0);
         op(r, 18, 20, 10, 60, 40, 8, 8);
         // The clip confines the linear gradient below, so the group covers a small area and can
         // be replayed, unlike the unclipped gradient in the next case.
         op(r, 22);
         r.fillGradient(stops, 3, 20, 10, 80, 50, 0);
         r.fillGradient(stops, 3, 50, 30, 60, 35, 15);
         op(r, 1);
       },
       true},
      {"an unclipped gradient paints the whole canvas", 1,
       [&](FrameRenderer& r, int) {
         backdrop(r, false);
         op(r, 0);
         op(r, 5, 0.5);
         // A linear gradient paints the whole clip, which here is the entire canvas, and such a
         // group is expected not to be replayed.
         r.fillGradient(stops, 3, 0, 0, 150, 80, 0);
         op(r, 1);
       },
       false},
      {"an image at a fractional place and one on whole pixels", 1,
       [&](FrameRenderer& r, int) {
         backdrop(r, false);
         op(r, 0);
         r.drawImage(sprite, 5, 4, true, 10.3, 7.6, 23, 17);
         // 5 by 4 pixels over 10 by 8 units step by 2 from a whole-pixel corner, so with the image
         // cache this one takes the direct composite and the fractional one above does not.
         r.drawImage(sprite, 5, 4, false, 150, 10, 10, 8);
         op(r, 1);
       },
       true},
      {"nested saves and a restore too many", 1,
       [&](FrameRenderer& r, int) {
         backdrop(r, false);
         op(r, 0);
         op(r, 0);
         op(r, 5, 0.4);
         op(r, 16, 10, 10, 50, 50);
         op(r, 19, 1, 0, 0, 1);
         // Closes only the inner group, which ends the 0.4 opacity. The second rectangle belongs
         // to the outer group and is opaque.
         op(r, 1);
         op(r, 16, 30, 30, 50, 50);
         op(r, 19, 0, 0, 1, 1);
         op(r, 1);
         // Matches no save and must change nothing.
         op(r, 1);
       },
       true},
      {"a starting state that changes", 1,
       [&](FrameRenderer& r, int frame) {
         backdrop(r, false);
         // Set outside the group, yet it alters how the group looks. In frame 2 the opacity and
         // dash offset differ, so replaying the pixels of an earlier frame would fail the
         // comparison.
         op(r, 5, frame == 2 ? 0.3 : 1);
         op(r, 9, frame == 2 ? 1 : 0, 4, 2);
         shapes(r, 0, 0);
       },
       true},
      {"text inside a group", 1,
       [&](FrameRenderer& r, int) {
         backdrop(r, false);
         op(r, 0);
         op(r, 16, 10, 10, 50, 50);
         op(r, 19, 1, 0, 0, 1);
         // Text keeps the group from being replayed, even though the frames are identical.
         r.drawText("Brisvale", 60, 40, 14, 0x204060, false, 27, 0);
         op(r, 1);
       },
       false},
      {"a layer inside a group", 1,
       [&](FrameRenderer& r, int) {
         backdrop(r, false);
         op(r, 0);
         // beginLayer releases the open group first, so no replay is expected. Kind 1 makes the
         // mask comparison below cover this case as well.
         op(r, 23, 10, 10, 80, 60, 1);
         shapes(r, 0, 0);
         op(r, 24);
         op(r, 1);
       },
       false},
      {"a group left open", 1,
       [&](FrameRenderer& r, int) {
         backdrop(r, false);
         // There is no matching restore, so the group is still open when the renderer is
         // destroyed, and its drawing has to appear all the same.
         op(r, 0);
         op(r, 17, 20, 20, 40, 30);
         op(r, 19, 0.5, 0.5, 0, 1);
       },
       false},
      {"a path left behind for a later fill", 1,
       [&](FrameRenderer& r, int) {
         backdrop(r, false);
         op(r, 0);
         // Built in the group but filled after it. Copying the group's pixels would lose this
         // path, so the group must be drawn.
         op(r, 17, 20, 20, 40, 30);
         op(r, 1);
         op(r, 19, 0.5, 0.5, 0, 1);
       },
       false},
      {"numbers that cannot be drawn", 1,
       [&](FrameRenderer& r, int) {
         backdrop(r, false);
         op(r, 0);
         // Operands that are not finite draw nothing here, but they must neither block the replay
         // nor stop the valid ellipse at the end of the group.
         op(r, 17, kNaN, 10, 20, 20);
         op(r, 19, 1, 0, 0, 1);
         op(r, 6, kInf);
         op(r, 11, 10, 10);
         op(r, 12, 1e30, -1e30);
         op(r, 20, 0, 1, 0, 1);
         r.fillGradient(stops, 3, kNaN, 0, 10, 10, 5);
         r.drawImage(sprite, 5, 4, true, kInf, 0, 10, 10);
         op(r, 17, 100, 60, 30, 20);
         op(r, 19, 0, 0, 1, 0.5);
         op(r, 1);
       },
       true},
      {"a path pending before the group", 1,
       [&](FrameRenderer& r, int) {
         backdrop(r, false);
         // Left pending and filled inside the group, so the group's result depends on something
         // that was set before it began.
         op(r, 16, 100, 20, 40, 30);
         op(r, 0);
         op(r, 19, 0.5, 0.5, 0, 1);
         op(r, 1);
       },
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Both caches live through all six frames, which lets a group recur, and are new for each
    // case, so hits counts this case alone.
    GroupReplayCache groups;
    ScaledImageCache images;
    for (int frame = 0; frame < 6; ++frame) {
      SCOPED_TRACE(frame);
      // Fresh surfaces for each frame, so nothing from the previous frame can hide a part that was
      // not drawn.
      HeapSurface drawn(320, 200), replayed(320, 200);
      HeapSurface drawnMask, replayedMask;
      {
        // The reference render has neither cache. The second one has both, so replayed groups and
        // cached images are tested together.
        FrameRenderer r(drawn, c.scale, &drawnMask);
        c.draw(r, frame);
      }
      {
        FrameRenderer r(replayed, c.scale, &replayedMask, &images, &groups);
        c.draw(r, frame);
      }
      for (int32_t y = 0; y < 200; ++y)
        for (int32_t x = 0; x < 320; ++x)
          ASSERT_EQ(replayed.at(x, y), drawn.at(x, y)) << x << ", " << y;
      ASSERT_EQ(replayedMask.valid, drawnMask.valid);
      // The sizes have to match before std::equal runs, because it reads as many pixels from the
      // second mask as the first one holds.
      ASSERT_EQ(replayedMask.width(), drawnMask.width());
      ASSERT_EQ(replayedMask.height(), drawnMask.height());
      EXPECT_TRUE(std::equal(drawnMask.pixels(),
                             drawnMask.pixels() + int64_t{drawnMask.width()} * drawnMask.height(),
                             replayedMask.pixels()));
    }
    // Checks both directions: a case meant to be replayed must have used the cache, and the others
    // must not have been served from it.
    EXPECT_EQ(groups.hits > 0, c.replayed) << groups.hits;
  }
}

}  // namespace
}  // namespace brisvale
