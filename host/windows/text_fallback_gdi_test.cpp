/*
 * Draws text through the GDI fallback onto heap surfaces and checks the reported width and the
 * pixels left behind. Most cases enter through the renderer's drawText with a string the embedded
 * glyphs do not cover; the malformed ones call the fallback directly.
 */
#include <gtest/gtest.h>

#include "host/canvas/frame_renderer.h"
#include "host/canvas/heap_surface.h"
#include "host/canvas/text_fallback.h"

namespace brisvale {
namespace {

// "café": the é is not among the embedded glyphs, so GDI draws the text.
constexpr std::string_view kUncovered = "caf\xC3\xA9 ok";

double measuredAtScale(double scale) {
  HeapSurface surface(64, 64);
  FrameRenderer renderer(surface, scale, nullptr);
  return renderer.drawText(kUncovered, 0, 20, 14, 0, false, 25, 0);
}

// Counts pixels with any coverage at all, so faint antialiased edges count as much as solid
// strokes.
int64_t inkedPixels(const HeapSurface& surface) {
  int64_t count = 0;
  for (int32_t row = 0; row < surface.height(); ++row)
    for (int32_t col = 0; col < surface.width(); ++col)
      if ((surface.at(col, row) >> 24) > 0) ++count;
  return count;
}

TEST(TextFallbackGdi, DeviceScaleIsClampedToOneToFive) {
  const double atOne = measuredAtScale(1);
  ASSERT_GT(atOne, 10);
  // Scale 0.5 is raised to 1 and 8 is lowered to 5, so size 14 is rendered at 14 and 70 pixels,
  // and the widths match exactly.
  EXPECT_DOUBLE_EQ(measuredAtScale(0.5), atOne);
  EXPECT_DOUBLE_EQ(measuredAtScale(8), measuredAtScale(5));
}

TEST(TextFallbackGdi, DrawsTheWholeTextAndSqueezesIt) {
  HeapSurface plain(200, 60), squeezed(200, 60);
  double natural = 0, reported = 0;
  {
    FrameRenderer r(plain, 1, nullptr);
    natural = r.drawText(kUncovered, 10, 30, 16, 0x204080, false, 27, 0);
  }
  {
    FrameRenderer r(squeezed, 1, nullptr);
    reported = r.drawText(kUncovered, 10, 30, 16, 0x204080, false, 27, natural / 2);
  }
  // The width limit squeezes the drawn image, while the returned width stays the natural one.
  EXPECT_DOUBLE_EQ(reported, natural);
  const int64_t full = inkedPixels(plain), half = inkedPixels(squeezed);
  ASSERT_GT(full, 20);
  // Half the width should leave about half the inked pixels; three quarters allows for edges that
  // blur when the image is scaled.
  EXPECT_LT(half, full * 3 / 4);
  // Coverage becomes premultiplied colour: no channel above alpha.
  for (int32_t row = 0; row < plain.height(); ++row)
    for (int32_t col = 0; col < plain.width(); ++col) {
      const uint32_t p = plain.at(col, row), a = p >> 24;
      EXPECT_LE((p >> 16) & 255, a);
      EXPECT_LE(p & 255, a);
    }
}

TEST(TextFallbackGdi, MalformedTextGivesZeroAndDrawsNothing) {
  HeapSurface surface(64, 64);
  {
    FrameRenderer renderer(surface, 1, nullptr);
    // The strict conversion gives an empty string here, so the function returns before it makes a
    // font or touches the surface.
    EXPECT_EQ(drawFallbackText(renderer, "ab\xC0\xAF", 0, 20, 14, 0, false, 27, 0), 0);
    EXPECT_EQ(drawFallbackText(renderer, "", 0, 20, 14, 0, false, 27, 0), 0);
  }
  EXPECT_EQ(inkedPixels(surface), 0);
}

}  // namespace
}  // namespace brisvale
