#include <gtest/gtest.h>

#include "host/canvas/frame_renderer.h"
#include "host/canvas/heap_surface.h"
#include "host/canvas/ui_fonts.h"

namespace brisvale {
namespace {

TEST(TextFallbackNoto, OneUncoveredCharacterSendsTheWholeTextToTheSystemFace) {
  // U+4E01 is not among the embedded glyphs; the stand-in system face has it.
  HeapSurface surface(200, 60);
  double width = 0;
  {
    FrameRenderer renderer(surface, 1, nullptr);
    width = renderer.drawText("A丁", 100, 30, 20, 0, false, 27, 0);
  }
  const double a = uiFonts().regular->advance("A", 20);
  EXPECT_NEAR(width, a + 20, 0.01);
  // The ideograph's long top stroke is inked across most of its em.
  int32_t inked = 0;
  for (int32_t row = 10; row < 30; ++row) {
    int32_t inRow = 0;
    for (int32_t col = static_cast<int32_t>(100 + a); col < static_cast<int32_t>(120 + a); ++col)
      if ((surface.at(col, row) >> 24) > 128) ++inRow;
    inked = std::max(inked, inRow);
  }
  EXPECT_GE(inked, 14);
}

}  // namespace
}  // namespace brisvale
