/*
 * Draws text through FrameRenderer onto fresh heap surfaces and judges it by the returned width
 * and by which pixels hold ink. The draw() helper renders one text at y 50 and scans the surface
 * into a box around the ink, and several tests compare such boxes with one another instead of with
 * fixed pixels. The glyphs come from the faces behind uiFonts(), so the tolerances allow for side
 * bearings and antialiasing.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "host/canvas/frame_renderer.h"
#include "host/canvas/heap_surface.h"
#include "host/canvas/ui_fonts.h"

namespace brisvale {
namespace {

// The inked pixels of one text draw on a fresh surface, in device columns and rows.
struct Ink {
  int32_t left = 0, right = -1, top = 0, bottom = -1;
  int64_t count = 0;
  // Test this before using the box: draw() leaves left at the surface width when nothing is inked.
  bool empty() const { return count == 0; }
  // Both edges are inclusive: left 10 and right 12 give a width of 3.
  int32_t width() const { return right - left + 1; }
  // Measured between pixel edges: columns 10 to 12 span 10 to 13, so the centre is 11.5.
  double centre() const { return (left + right + 1) / 2.0; }
};

struct TextDraw {
  double width = 0;
  Ink ink;
  HeapSurface surface{400, 100};
};

TextDraw draw(std::string_view text, double x, int32_t alignment, double maxWidth = 0,
              bool bold = false, double size = 20, double scale = 1) {
  TextDraw out;
  {
    // The renderer is destroyed before the surface is scanned, so drawing finished at destruction
    // would be counted too.
    FrameRenderer renderer(out.surface, scale, nullptr);
    out.width = renderer.drawText(text, x, 50, size, 0x102030, bold, alignment, maxWidth);
  }
  Ink& ink = out.ink;
  // Start past the far edges, so that the first inked pixel sets both minimums.
  ink.left = out.surface.width();
  ink.top = out.surface.height();
  for (int32_t row = 0; row < out.surface.height(); ++row)
    for (int32_t col = 0; col < out.surface.width(); ++col)
      if ((out.surface.at(col, row) >> 24) > 0) {
        ++ink.count;
        ink.left = std::min(ink.left, col);
        ink.right = std::max(ink.right, col);
        ink.top = std::min(ink.top, row);
        ink.bottom = std::max(ink.bottom, row);
      }
  return out;
}

TEST(TextDrawing, EmptyTextAndMeasuringDrawNothing) {
  const TextDraw empty = draw("", 100, 27);
  EXPECT_EQ(empty.width, 0);
  EXPECT_TRUE(empty.ink.empty());

  const TextDraw measured = draw("Brisvale", 100, 25);
  EXPECT_TRUE(measured.ink.empty());
  EXPECT_FLOAT_EQ(measured.width, static_cast<float>(uiFonts().regular->advance("Brisvale", 20)));
  EXPECT_FLOAT_EQ(draw("Brisvale", 100, 27).width, measured.width);
}

TEST(TextDrawing, AlignmentPlacesTheTextAroundX) {
  const TextDraw left = draw("HHHH", 200, 27);
  const TextDraw centre = draw("HHHH", 200, 26);
  const TextDraw right = draw("HHHH", 200, 28);
  // 30 is none of the named alignments, so it is placed like left-aligned text.
  const TextDraw other = draw("HHHH", 200, 30);
  ASSERT_FALSE(left.ink.empty());
  // 'H' has side bearings: the ink sits a little inside the advance.
  EXPECT_NEAR(left.ink.left, 200, 3);
  EXPECT_NEAR(centre.ink.centre(), 200, 1.5);
  EXPECT_NEAR(right.ink.right + 1, 200, 3);
  EXPECT_EQ(other.ink.left, left.ink.left);
  EXPECT_EQ(other.ink.count, left.ink.count);
}

TEST(TextDrawing, BaselineLiesBelowTheMiddleOfTheLine) {
  // Canvas y 50 is row 50; the baseline is 0.38 x 20 = 7.6 units lower.
  const TextDraw text = draw("H", 100, 27);
  // An H has no descender, so the lower edge of its ink, bottom + 1, marks the baseline.
  EXPECT_NEAR(text.ink.bottom + 1, 50 + 7.6, 1);
  EXPECT_LT(text.ink.top, 50 - 4);
}

TEST(TextDrawing, SqueezingNarrowsTheInkButNotTheWidth) {
  const TextDraw natural = draw("HHHHHHHH", 100, 27);
  const TextDraw half = draw("HHHHHHHH", 100, 27, natural.width / 2);
  EXPECT_FLOAT_EQ(half.width, natural.width);
  EXPECT_NEAR(half.ink.width(), natural.ink.width() / 2.0, 2);
  EXPECT_EQ(half.ink.top, natural.ink.top);
  // Zero, a negative limit and a limit no narrower than the text all leave it unsqueezed.
  for (double noLimit : {0.0, -5.0, natural.width, natural.width * 2}) {
    const TextDraw same = draw("HHHHHHHH", 100, 27, noLimit);
    EXPECT_EQ(same.ink.width(), natural.ink.width()) << noLimit;
  }
  // Centred squeezed text stays centred.
  EXPECT_NEAR(draw("HHHHHHHH", 200, 26, natural.width / 2).ink.centre(), 200, 1.5);
}

TEST(TextDrawing, BoldInksMoreThanRegular) {
  const TextDraw regular = draw("小龙的巢", 100, 27);
  const TextDraw bold = draw("小龙的巢", 100, 27, 0, true);
  EXPECT_FLOAT_EQ(regular.width, 80);  // four full-width ideographs at size 20
  // Integer arithmetic: 1,000 regular pixels call for more than 1,100 bold ones.
  EXPECT_GT(bold.ink.count, regular.ink.count * 11 / 10);
}

TEST(TextDrawing, MalformedTextIsNotDrawn) {
  // C0 AF is an overlong form that UTF-8 forbids; the valid letters before it are not drawn
  // either.
  const TextDraw text = draw("ab\xC0\xAF", 100, 27);
  EXPECT_EQ(text.width, 0);
  EXPECT_TRUE(text.ink.empty());
}

TEST(TextDrawing, TextReplacesThePendingPath) {
  HeapSurface surface(40, 40);
  {
    FrameRenderer renderer(surface, 1, nullptr);
    renderer.drawOp(16, 0, 0, 40, 40, 0, 0);
    renderer.drawText("A", 10, 20, 12, 0, false, 25, 0);
    renderer.drawOp(19, 1, 0, 0, 1, 0, 0);
  }
  // Alignment 25 draws no glyphs, so ink here could come only from the drawOp calls around the
  // text.
  EXPECT_EQ(surface.at(2, 2), 0u);
}

}  // namespace
}  // namespace brisvale
