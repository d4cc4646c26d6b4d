/*
 * Checks the exact host calls that the drawing context makes, using a host that records them
 * instead of drawing. The fixture wires a fresh recorder to a fresh context for each test; a test
 * drives the context and then compares the log, in order, with the expected codes and operands.
 * The fatal cases stand outside the fixture and build their own pair.
 */
#include "core/draw/context.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/testing/recording_host.h"

namespace brisvale {
namespace {

// One expected Host::drawOp call.
struct Op {
  DrawOp op;
  // May be shorter than six: expectOps fills up the rest with zeros.
  std::vector<double> args;
};

class CGContextTest : public ::testing::Test {
 protected:
  // Must be declared before the context, which is constructed from a reference to it; members are
  // initialised in declaration order.
  RecordingHost host;
  CGContext context{host, 600, 340};

  // Every logged call must be a drawOp matching `expected` exactly.
  void expectOps(const std::vector<Op>& expected) {
    // An assertion rather than an expectation, because the loop indexes the log by expected
    // position and must not run past its end. It leaves only this helper, not the calling test.
    ASSERT_EQ(host.calls.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
      const auto& call = host.calls[i];
      EXPECT_EQ(call.name, "drawOp") << i;
      EXPECT_EQ(call.code, static_cast<int32_t>(expected[i].op)) << i;
      std::vector<double> args = expected[i].args;
      // CGContext sends 0 for each operand that an operation does not use, so the padding also
      // checks that no stray value goes out.
      args.resize(6, 0);
      EXPECT_EQ(call.args, args) << i;
    }
  }
};

// The colours differ in alpha as well as hue, so a mix-up of fill and stroke or a lost alpha shows
// in the operands.
const CGColor kRed{1, 0, 0, 1};
const CGColor kGreen{0, 1, 0, 0.5};
const CGColor kBlue{0, 0, 1, 0.25};
const CGColor kBlack{0, 0, 0, 1};

TEST_F(CGContextTest, StartsBlackWithTheRenderBox) {
  EXPECT_EQ(context.state, (CGContext::State{kBlack, kBlack}));
  EXPECT_TRUE(context.saved().empty());
  EXPECT_EQ(context.boundingBoxOfClipPath, (CGRect{0, 0, 600, 340}));
  // Transforms and clips leave the culling box alone.
  context.translateBy(50, 50);
  context.addRect({0, 0, 10, 10});
  context.clip();
  EXPECT_EQ(context.boundingBoxOfClipPath, (CGRect{0, 0, 600, 340}));
}

TEST_F(CGContextTest, ColoursFollowSaveAndRestore) {
  context.setFillColor(kRed);
  context.setStrokeColor(kGreen);
  context.saveGState();
  context.setFillColor(kBlue);
  context.saveGState();
  context.setStrokeColor(kBlue);
  EXPECT_EQ(context.saved().size(), 2u);

  // The second save was made after the fill turned blue, so this restore undoes only the blue
  // stroke and brings back green. The next one goes back to the red fill.
  context.restoreGState();
  EXPECT_EQ(context.state, (CGContext::State{kBlue, kGreen}));
  context.restoreGState();
  EXPECT_EQ(context.state, (CGContext::State{kRed, kGreen}));
  EXPECT_TRUE(context.saved().empty());
  // Colour changes reach the host only with a paint.
  expectOps({{DrawOp::saveState, {}},
             {DrawOp::saveState, {}},
             {DrawOp::restoreState, {}},
             {DrawOp::restoreState, {}}});
}

TEST_F(CGContextTest, FillAndStrokeCarryTheirColours) {
  context.setFillColor(kRed);
  context.setStrokeColor(kGreen);
  context.fillPath();
  context.strokePath();
  // Sends two operations, a preserving fill and then a plain stroke, so three calls make four log
  // entries.
  context.fillStrokePath();
  expectOps({{DrawOp::fill, {1, 0, 0, 1}},
             {DrawOp::stroke, {0, 1, 0, 0.5}},
             {DrawOp::fillPreserve, {1, 0, 0, 1}},
             {DrawOp::stroke, {0, 1, 0, 0.5}}});
}

TEST_F(CGContextTest, DirectOperationsSendTheirOperands) {
  context.translateBy(3, 4);
  context.rotate(0.5);
  context.scaleBy(-1, 2);
  // Out of range on purpose: the context passes 1.5 on and leaves the clamping to the host.
  context.setAlpha(1.5);
  context.setLineWidth(2.5);
  context.setRoundCap();
  context.setRoundJoin();
  context.beginPath();
  context.move({1, 2});
  context.addQuadCurve(/*control=*/{3, 4}, /*end=*/{5, 6});
  context.closePath();
  context.addRect({1, 2, 3, 4});
  context.addEllipse({5, 6, 7, 8});
  context.clip();
  // The kind travels as the fifth operand, after the four of the rectangle.
  context.beginLayer({-100, -36, 200, 170}, 1);
  context.endLayer();
  // Uses all six operands, so a swapped or dropped one would show.
  context.drawOp(DrawOp::cubicTo, 1, 2, 3, 4, 5, 6);
  context.drawOp(DrawOp::dash, 0, 4, 2);
  expectOps({{DrawOp::translate, {3, 4}},
             {DrawOp::rotate, {0.5}},
             {DrawOp::scale, {-1, 2}},
             {DrawOp::opacity, {1.5}},
             {DrawOp::lineWidth, {2.5}},
             {DrawOp::roundCap, {}},
             {DrawOp::roundJoin, {}},
             {DrawOp::newPath, {}},
             {DrawOp::moveTo, {1, 2}},
             {DrawOp::quadTo, {3, 4, 5, 6}},
             {DrawOp::closePath, {}},
             {DrawOp::rect, {1, 2, 3, 4}},
             {DrawOp::ellipse, {5, 6, 7, 8}},
             {DrawOp::clip, {}},
             {DrawOp::beginLayer, {-100, -36, 200, 170, 1}},
             {DrawOp::endLayer, {}},
             {DrawOp::cubicTo, {1, 2, 3, 4, 5, 6}},
             {DrawOp::dash, {0, 4, 2}}});
}

TEST_F(CGContextTest, AddPathSendsExactlyItsParts) {
  CGMutablePath path;
  path.move({1, 2});
  path.addLine({3, 4});
  path.addLine({5, 6});
  path.closeSubpath();
  context.addPath(path);
  // No newPath is expected between the two paths, since addPath adds to whatever the host already
  // holds. The rounded rectangle goes out as one operation, not as lines and curves.
  context.addPath(CGMutablePath::roundedRect({0, 0, 8, 6}, 2, 3));
  expectOps({{DrawOp::moveTo, {1, 2}},
             {DrawOp::lineTo, {3, 4}},
             {DrawOp::lineTo, {5, 6}},
             {DrawOp::closePath, {}},
             {DrawOp::roundedRect, {0, 0, 8, 6, 2, 3}}});
}

TEST_F(CGContextTest, FillSparkleDrawsAFourPointedStar) {
  context.setFillColor(kGreen);
  context.fillSparkle(4);
  // One move, four curves and one fill.
  ASSERT_EQ(host.calls.size(), 6u);
  EXPECT_EQ(host.calls[0].code, static_cast<int32_t>(DrawOp::moveTo));
  EXPECT_EQ(host.calls[0].args, (std::vector<double>{0, 4, 0, 0, 0, 0}));
  // The ends of the four curves, starting from the tip at (0, 4) and finishing there again.
  const double tips[4][2] = {{4, 0}, {0, -4}, {-4, 0}, {0, 4}};
  for (int k = 0; k < 4; ++k) {
    const auto& call = host.calls[1 + k];
    EXPECT_EQ(call.code, static_cast<int32_t>(DrawOp::quadTo)) << k;
    EXPECT_EQ(call.args[0], 0) << k;
    EXPECT_EQ(call.args[1], 0) << k;
    // The tips come from the sine and cosine of multiples of pi / 2, which are not exact in
    // doubles: the cosine of pi / 2 is tiny but not 0. The control point is a literal 0 and can be
    // compared exactly.
    EXPECT_NEAR(call.args[2], tips[k][0], 1e-12) << k;
    EXPECT_NEAR(call.args[3], tips[k][1], 1e-12) << k;
  }
  EXPECT_EQ(host.calls[5].code, static_cast<int32_t>(DrawOp::fill));
  EXPECT_EQ(host.calls[5].args, (std::vector<double>{0, 1, 0, 0.5, 0, 0}));
}

TEST_F(CGContextTest, LinearGradientPassesStopsInPlace) {
  const auto gradient = CGGradient::fromColors({kRed, kBlue}, {0, 1});
  ASSERT_TRUE(gradient);
  context.drawLinearGradient(*gradient, {1, 2}, {3, 4});
  ASSERT_EQ(host.calls.size(), 1u);
  EXPECT_EQ(host.calls[0].name, "gradient");
  // For a gradient the recorder's code holds the stop count, and the sixth operand slot does not
  // exist: the five are two points and the radius, 0 for a linear one.
  EXPECT_EQ(host.calls[0].code, 2);
  EXPECT_EQ(host.calls[0].args, (std::vector<double>{1, 2, 3, 4, 0}));
  EXPECT_EQ(host.calls[0].stops, gradient->stops);
}

TEST_F(CGContextTest, RadialGradientSwapsCentreAndFocus) {
  const auto gradient = CGGradient::fromColors({kRed, kGreen, kBlue}, {0, 0.5, 1});
  ASSERT_TRUE(gradient);
  // All three fail the test endRadius > 0; a NaN does so because every ordered comparison with it
  // is false.
  for (double radius : {0.0, -1.0, std::nan("")})
    context.drawRadialGradient(*gradient, {1, 2}, 3, {4, 5}, radius);
  EXPECT_TRUE(host.calls.empty());

  context.drawRadialGradient(*gradient, /*startCenter=*/{1, 2}, 3, /*endCenter=*/{4, 5}, 5);
  ASSERT_EQ(host.calls.size(), 1u);
  EXPECT_EQ(host.calls[0].code, 3);
  // The end centre (4, 5) comes before the start centre (1, 2), and the start radius of 3 appears
  // nowhere.
  EXPECT_EQ(host.calls[0].args, (std::vector<double>{4, 5, 1, 2, 5}));
}

TEST_F(CGContextTest, DrawImageSendsWholeImage) {
  // Each byte differs within a word, so the order shows: 0xFF010203 must arrive as 3, 2, 1, 0xFF.
  const std::vector<uint32_t> pixels{0xFF010203, 0xFF040506};
  context.drawImage(CGImage::fromPixels(1, 2, pixels), {10, 20, 2, 4});
  context.drawImage(CGImage(1, 1, {9, 8, 7, 6}, true), {0, 0, 1, 1});
  ASSERT_EQ(host.calls.size(), 2u);
  EXPECT_EQ(host.calls[0].name, "image");
  // For an image the code holds the rgba flag: 0 for one made from pixel words, 1 for the second
  // image.
  EXPECT_EQ(host.calls[0].code, 0);
  EXPECT_EQ(host.calls[0].args, (std::vector<double>{1, 2, 10, 20, 2, 4}));
  EXPECT_EQ(host.calls[0].bytes, (std::vector<uint8_t>{3, 2, 1, 0xFF, 6, 5, 4, 0xFF}));
  EXPECT_EQ(host.calls[1].code, 1);
}

TEST(CGContextDeathTest, RestoreWithNothingSavedIsFatal) {
  RecordingHost host;
  CGContext context(host, 10, 10);
  // A matched pair first, so that the failure is shown to depend on an empty stack and not on
  // restoring as such.
  context.saveGState();
  context.restoreGState();
  EXPECT_DEATH(context.restoreGState(), "nothing saved");
}

TEST(CGContextDeathTest, RawSaveAndRestoreAreFatal) {
  RecordingHost host;
  CGContext context(host, 10, 10);
  // The statement runs in a child process, so the context here survives for the second check. Both
  // codes share one message, which names saveGState.
  EXPECT_DEATH(context.drawOp(DrawOp::saveState), "saveGState");
  EXPECT_DEATH(context.drawOp(DrawOp::restoreState), "saveGState");
}

}  // namespace
}  // namespace brisvale
