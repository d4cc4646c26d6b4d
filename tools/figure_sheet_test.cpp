#include "tools/figure_sheet.h"

#include <gtest/gtest.h>

#include <array>

#include "core/support/checked.h"
#include "host/canvas/core_bridge.h"
#include "host/canvas/frame_renderer.h"
#include "host/canvas/heap_surface.h"

namespace brisvale {
namespace {

// Through the real renderer at one pixel a unit: in every standing column of
// every row the near hind foot covers the pixel just above the ground line
// under it, and the pixel just below is still the page.
TEST(FigureSheetTest, StandingFeetTouchTheGroundLine) {
  HeapSurface surface(toInt32(kFigureSheetWidth), toInt32(kFigureSheetHeight));
  HostEnv host;
  {
    FrameRenderer renderer(surface, 1.0, nullptr);
    host.renderer = &renderer;
    CGContext ctx(host, kFigureSheetWidth, kFigureSheetHeight);
    drawFigureSheet(ctx);
    EXPECT_TRUE(ctx.saved().empty());
    host.renderer = nullptr;
  }
  constexpr uint32_t kPage = 0xFFEEF3E6;
  constexpr std::array<double, 3> kStageScale = {0.66, 0.84, 1};
  // idle, walk, eat, stun, sleep, the ten moods, tired, upset, look-up, blink
  constexpr std::array<int32_t, 19> kStanding = {0,  1,  3,  6,  7,  9,  10, 11, 12, 13,
                                                 14, 15, 16, 17, 18, 19, 20, 23, 24};
  const double top = kFigureSheetHeight - kFigureHeadingHeight;
  for (int32_t row = 0; row < kFigureSheetRows; ++row) {
    const double scale = kStageScale[static_cast<size_t>(row % 3)];
    const double ground = top - (row + 1) * kFigureCellHeight + kFigureGroundInset;
    for (const int32_t column : kStanding) {
      const double footX =
          kFigureLabelWidth + column * kFigureCellWidth + kFigureOriginInset - 12 * scale;
      const int32_t x = toInt32(footX);
      const int32_t above = toInt32(kFigureSheetHeight - (ground + 1.5 * scale));
      const int32_t below = toInt32(kFigureSheetHeight - (ground - 1.5));
      EXPECT_NE(surface.at(x, above), kPage) << "row " << row << " column " << column;
      EXPECT_EQ(surface.at(x, below), kPage) << "row " << row << " column " << column;
    }
  }
}

}  // namespace
}  // namespace brisvale
