/*
 * Checks the shaded fill and the path builders by the exact operations they produce. The fill
 * tests tell the two routes apart by draw op: 22 is the clip of the gradient route, 19 the flat
 * fill and 20 the outline stroke. The path tests compare whole part lists, so a change in order,
 * control points or the closing step fails them too.
 */
#include "core/art/paint.h"

#include <gtest/gtest.h>

#include "core/art/art_paths.h"
#include "core/art/figure_fixture.h"

namespace brisvale::FaunaArt {
namespace {

// A triangle whose bounds run from 2 to 12 across and 4 to 24 up. Lying off the origin, it tells
// the box's middle, 2 + 10 / 2 = 7, from half its width, 5.
CGMutablePath box() {
  CGMutablePath path;
  path.move({2, 4});
  path.addLine({12, 4});
  path.addLine({12, 24});
  path.closeSubpath();
  return path;
}

TEST(FillShadedTest, TwoColoursClipAndPaintFromTheBoxTopDown) {
  FigureFixture fx;
  Figure f = fx.figure();
  fillShaded(box(), 0x102030, 1.5, std::nullopt, 0x405060, f);
  EXPECT_EQ(fx.drawOps(22), 1u);
  EXPECT_EQ(fx.drawOps(19), 0u);
  // Has to be fatal: with no gradient recorded, the pointer below would stay null and be
  // dereferenced.
  ASSERT_EQ(fx.host.count("gradient"), 1u);
  const RecordingHost::Call* gradient = nullptr;
  for (const auto& call : fx.host.calls)
    if (call.name == "gradient") gradient = &call;
  // From the middle of the box's upper edge (top colour) to its lower edge.
  EXPECT_EQ(gradient->args, (std::vector<double>{7, 24, 7, 4, 0}));
  const CGColor top = CGColor::fromHex(0x102030);
  const CGColor bottom = CGColor::fromHex(0x405060);
  EXPECT_EQ(gradient->stops, (std::vector<double>{0, top.srgbRed, top.green, top.blue, 1, 1,
                                                  bottom.srgbRed, bottom.green, bottom.blue, 1}));
  // The clip lives in its own saved state, and the outline is stroked after it
  // in the figure's outline colour, the path added again.
  const MatrixTracker tracker = fx.tracker();
  // The clip counts as the first shape and the stroke as the second. The stroke has three points,
  // one for each corner, as closing the path adds none.
  ASSERT_EQ(tracker.shapes().size(), 2u);
  EXPECT_EQ(tracker.shapes()[1].code, 20);
  EXPECT_EQ(tracker.shapes()[1].colour, f.palette.outline);
  EXPECT_EQ(tracker.shapes()[1].lineWidth, 1.5);
  EXPECT_EQ(tracker.shapes()[1].points.size(), 3u);
  EXPECT_EQ(tracker.depth(), 0u);
  EXPECT_EQ(fx.ctx.saved().size(), 0u);
}

TEST(FillShadedTest, OneColourFillsFlatAndWidthZeroLeavesNoOutline) {
  struct Case {
    std::optional<uint32_t> bottom;
    double width;
    std::optional<uint32_t> outline;
    size_t strokes;
    uint32_t strokeColour;
  };
  // A bottom colour equal to the top takes the flat route, as a missing one does. The first row's
  // stroke colour is the outline in the fixture's palette, used when none is passed. The third row
  // passes an outline but width 0, and the width wins.
  for (const Case& c : std::vector<Case>{{std::nullopt, 2, std::nullopt, 1, 0x193C47},
                                         {0x336699, 2, 0xABCDEF, 1, 0xABCDEF},
                                         {std::nullopt, 0, 0xABCDEF, 0, 0},
                                         {0x336699, 0, std::nullopt, 0, 0}}) {
    FigureFixture fx;
    Figure f = fx.figure();
    fillShaded(box(), 0x336699, c.width, c.outline, c.bottom, f);
    EXPECT_EQ(fx.drawOps(22), 0u);
    EXPECT_EQ(fx.host.count("gradient"), 0u);
    const auto fills = fx.painted(0x336699);
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_EQ(fills[0].code, 19);
    EXPECT_EQ(fx.drawOps(20), c.strokes);
    if (c.strokes > 0) {
      EXPECT_EQ(fx.painted(c.strokeColour).size(), 1u);
    }
  }
}

TEST(ArtPathsTest, StarAndTheTwoEllipseForms) {
  // A radius of 25 keeps every coordinate exact.
  const CGMutablePath s = star(100, 200, 25);
  using P = CGMutablePath::Part;
  // The tips lie 25 above and below the centre but only 22 to each side. The control points sit 6
  // from the centre on both axes, which pulls the four sides inwards.
  EXPECT_EQ(s.parts(), (std::vector<P>{{DrawOp::moveTo, 100, 225},
                                       {DrawOp::quadTo, 106, 206, 122, 200},
                                       {DrawOp::quadTo, 106, 194, 100, 175},
                                       {DrawOp::quadTo, 94, 194, 78, 200},
                                       {DrawOp::quadTo, 94, 206, 100, 225},
                                       {DrawOp::closePath}}));
  // The same four numbers mean different things: boxEllipse takes a corner and a size,
  // centreEllipse a centre and two radii. Centre (1, 2) with radii 3 and 4 gives the corner (-2,
  // -2) and the size 6 by 8.
  EXPECT_EQ(boxEllipse(1, 2, 3, 4).parts(), (std::vector<P>{{DrawOp::ellipse, 1, 2, 3, 4}}));
  EXPECT_EQ(centreEllipse(1, 2, 3, 4).parts(), (std::vector<P>{{DrawOp::ellipse, -2, -2, 6, 8}}));
}

TEST(ArtPathsTest, PathTextReadsEveryStep) {
  using P = CGMutablePath::Part;
  // Commas and spaces are mixed on purpose, since both separate numbers, and the first pair covers
  // a sign and a fraction.
  EXPECT_EQ(parsePath("M -1,2.5 L 3 4 Q 5,6 7,8 C 1,2 3,4 5,6 Z").parts(),
            (std::vector<P>{{DrawOp::moveTo, -1, 2.5},
                            {DrawOp::lineTo, 3, 4},
                            {DrawOp::quadTo, 5, 6, 7, 8},
                            {DrawOp::cubicTo, 1, 2, 3, 4, 5, 6},
                            {DrawOp::closePath}}));
  EXPECT_TRUE(parsePath("").parts().empty());
}

// The three texts lack a coordinate, use an unknown letter, and use a lower-case step after a
// valid one. EXPECT_DEATH runs each in a child process, so the abort does not end the test run.
TEST(ArtPathsDeathTest, MalformedPathTextIsFatal) {
  EXPECT_DEATH(parsePath("M 1"), "");
  EXPECT_DEATH(parsePath("X 1,2"), "");
  EXPECT_DEATH(parsePath("M 1,2 q 3,4 5,6"), "");
}

}  // namespace
}  // namespace brisvale::FaunaArt
