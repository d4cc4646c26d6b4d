/*
 * Checks the egg art by drawing into a recording context and reading back what was painted: shapes
 * found by colour and line width, rotation angles, or the whole list of calls. Two drawings count
 * as the same picture when their calls match, which is how clamping and independence from the
 * clock are tested. Each drawing gets a fixture of its own, since a fixture gathers the calls of
 * everything drawn through it.
 */
#include "core/art/egg_art.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

#include "core/art/art_checks.h"
#include "core/art/figure_fixture.h"

namespace brisvale::FaunaArt {
namespace {

constexpr uint32_t kCream = 0xFFFEF8;

// The crack rims: cream strokes at 2.7, one per drawn crack, in list order.
std::vector<MatrixTracker::Shape> crackRims(const FigureFixture& fx) {
  std::vector<MatrixTracker::Shape> rims;
  // The shine on the shell is a cream stroke too, at 2.85, so the width is what tells the cracks
  // apart. The exact comparison works because 2.7 is the same literal that drawCracks passes.
  for (const MatrixTracker::Shape& shape : fx.painted(kCream))
    if (shape.code == 20 && shape.lineWidth == 2.7) rims.push_back(shape);
  return rims;
}

std::vector<double> rotations(const RecordingHost& host) {
  std::vector<double> angles;
  for (const RecordingHost::Call& call : host.calls)
    if (call.name == "drawOp" && call.code == 3) angles.push_back(call.args[0]);
  return angles;
}

std::vector<RecordingHost::Call> eggCalls(double clock, double progress) {
  FigureFixture fx;
  drawEgg(fx.ctx, clock, progress);
  return fx.host.calls;
}

TEST(EggArtTest, CracksGrowFromTheirFirstPointsWithTheProgress) {
  struct Drawn {
    size_t lines;
    CGPoint end;  // where the crack's stroke ends
  };
  constexpr CGPoint kNaN{std::numeric_limits<double>::quiet_NaN(), 0};  // a partial end
  struct Case {
    double progress;
    std::vector<Drawn> cracks;
  };
  // 0.18 equals a threshold and draws nothing. 0.43 and 0.67 lie 0.25 above the first and second
  // thresholds, where those cracks are just complete. At 0.88 the fourth crack has grown 0.10 /
  // 0.22 of five segments, 2.27, hence three lines with the last one partial.
  const std::vector<Case> cases = {
      {0.18, {}},
      {0.181, {{1, kNaN}}},
      {0.43, {{5, {3, 30}}, {1, kNaN}}},
      {0.67, {{5, {3, 30}}, {4, {-7, 22}}, {1, kNaN}}},
      {0.88, {{5, {3, 30}}, {4, {-7, 22}}, {4, {8, 24}}, {3, kNaN}, {1, kNaN}}},
      {1, {{5, {3, 30}}, {4, {-7, 22}}, {4, {8, 24}}, {5, {8, 24}}, {4, {-18, 38}}}},
  };
  constexpr std::array<CGPoint, 5> kFirst = {{{3, 55}, {-22, 25}, {23, 34}, {3, 1}, {-1, 46}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "progress " << c.progress);
    FigureFixture fx;
    drawEgg(fx.ctx, 0, c.progress);
    const std::vector<MatrixTracker::Shape> rims = crackRims(fx);
    ASSERT_EQ(rims.size(), c.cracks.size());
    for (size_t k = 0; k < rims.size(); ++k) {
      const MatrixTracker::Shape& rim = rims[k];
      // A path of n lines has n + 1 points, so this also catches a zero-length line added past the
      // crack's tip.
      ASSERT_EQ(rim.points.size(), c.cracks[k].lines + 1);
      EXPECT_NEAR(rim.points.front().x, kFirst[k].x, 1e-9);
      EXPECT_NEAR(rim.points.front().y, kFirst[k].y, 1e-9);
      const CGPoint end = rim.points.back();
      if (std::isnan(c.cracks[k].end.x)) continue;
      EXPECT_NEAR(end.x, c.cracks[k].end.x, 1e-9) << "crack " << k + 1;
      EXPECT_NEAR(end.y, c.cracks[k].end.y, 1e-9) << "crack " << k + 1;
    }
  }
  // Just above its threshold a crack has grown only a little of its first segment.
  FigureFixture fx;
  drawEgg(fx.ctx, 0, 0.181);
  const CGPoint end = crackRims(fx)[0].points.back();
  // Grown 4 x 0.001 of its five segments: 0.02 of the way to (-1, 46).
  EXPECT_NEAR(end.x, 3 - 4 * 0.02, 1e-9);
  EXPECT_NEAR(end.y, 55 - 9 * 0.02, 1e-9);
}

TEST(EggArtTest, ProgressOutsideTheRangeIsClampedAndAStillEggStandsStill) {
  // At clock 0.7 an egg at progress 1 is rocking, so this comparison covers the angle as well; at
  // progress 0 that clock falls between bursts.
  EXPECT_TRUE(sameCalls(eggCalls(0.7, 1.4), eggCalls(0.7, 1)));
  EXPECT_TRUE(sameCalls(eggCalls(0.7, -0.3), eggCalls(0.7, 0)));
  EXPECT_TRUE(sameCalls(eggCalls(0.7, std::numeric_limits<double>::quiet_NaN()), eggCalls(0.7, 0)));
  for (const double p : {0.0, 0.5, 1.0}) {
    FigureFixture fx;
    drawEgg(fx.ctx, 0, p);
    // The rotation is issued even when its angle is 0, so one entry is expected rather than none.
    EXPECT_EQ(rotations(fx.host), std::vector<double>{0}) << p;
  }
}

// A whole egg rocks only in the bursts, by at most 0.025 rad; near hatching
// the steady term lifts the peak to about 0.136 rad.
TEST(EggArtTest, WobbleBurstsAndGrowsWithTheProgress) {
  const auto peak = [](double p, double from, double to) {
    double most = 0;
    // One swing of sin(26 t) lasts 0.242 s, so this step samples it about 480 times and hardly
    // misses a peak.
    for (double t = from; t < to; t += 0.0005) {
      FigureFixture fx;
      drawEgg(fx.ctx, t, p);
      most = std::max(most, std::abs(rotations(fx.host).at(0)));
    }
    return most;
  };
  // One burst period, 1.514 s. The cosine is negative from 0.379 to 1.135 s, so 0.4 to 1.1 lies
  // between bursts, where the max makes the envelope of a whole egg exactly 0.
  const double burst = 2 * std::numbers::pi / 4.15;
  // The peaks come at the end of the range, where the next burst is almost full and the sine of 26
  // x 1.514 is about 0.996. That brings them close to their limits, 0.025 here and 0.136 at
  // progress 1.
  EXPECT_LE(peak(0, 0, burst), 0.025);
  EXPECT_GT(peak(0, 0, burst), 0.015);
  // Between bursts the envelope is 0: a whole egg is still.
  EXPECT_EQ(peak(0, 0.4, 1.1), 0);
  EXPECT_NEAR(peak(1, 0, burst), 0.096 * 1.42, 0.004);
}

TEST(EggArtTest, NestTuftsArriveInTheirOrder) {
  // The tufts' places in the order they are drawn.
  constexpr std::array<CGPoint, 11> kPlace = {{{-40, 15},
                                               {40, 15},
                                               {-27, 22},
                                               {27, 22},
                                               {-30, 13},
                                               {30, 13},
                                               {-15, 7},
                                               {15, 7},
                                               {0, 5},
                                               {-23, 12.4},
                                               {23, 12.4}}};
  struct Case {
    int32_t count;
    bool frontOnly;
    std::vector<int> tufts;  // by their number in the order
    bool crown;
  };
  // The lists follow drawing order, not arrival: by a count of 4 the tufts numbered 5, 6, 9 and 1
  // have arrived in turn, and they are found as 1, 5, 6, 9. At 8 tuft 4 is still absent, as it
  // needs 9.
  const std::vector<Case> cases = {
      {0, false, {}, false},
      {-3, false, {}, false},
      {1, false, {5}, false},
      {4, false, {1, 5, 6, 9}, false},
      {8, false, {1, 2, 3, 5, 6, 7, 8, 9}, false},
      {11, false, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, false},
      {12, false, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, true},
      {15, false, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, true},
      {1, true, {}, false},
      {2, true, {}, false},
      {3, true, {9}, false},
      {5, true, {9}, false},
      {12, true, {7, 8, 9, 10, 11}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "count " << c.count << " front only " << c.frontOnly);
    FigureFixture fx;
    drawNestTufts(c.count, c.frontOnly, eggFigure(fx.ctx, 0, 1));
    std::vector<int> drawn;
    // Both rows outline their tufts in this one colour, and each tuft is drawn at the origin of
    // its frame, so the matrix offset e, f is its place.
    for (const MatrixTracker::Shape& shape : fx.painted(0x644047)) {
      const auto at = std::find_if(kPlace.begin(), kPlace.end(), [&](CGPoint p) {
        return std::abs(p.x - shape.matrix.e) < 1e-9 && std::abs(p.y - shape.matrix.f) < 1e-9;
      });
      ASSERT_NE(at, kPlace.end());
      drawn.push_back(static_cast<int>(at - kPlace.begin()) + 1);
    }
    EXPECT_EQ(drawn, c.tufts);
    EXPECT_EQ(fx.painted(0x67424A).size(), c.crown ? 1u : 0u);
    if (c.count < 1) {
      EXPECT_TRUE(fx.host.calls.empty());
    }
  }
  // Back-row tufts take the back-row colours.
  FigureFixture fx;
  drawNestTufts(4, false, eggFigure(fx.ctx, 0, 1));
  EXPECT_EQ(fx.gradientTops(), (std::vector<uint32_t>{0xFFF2DB, kCream, kCream, kCream}));
}

TEST(EggArtTest, EggInNestSitsInItsFrontTufts) {
  const auto nest = [](int32_t wool) {
    FigureFixture fx;
    drawEggInNest(fx.ctx, wool);
    return fx.host.calls;
  };
  EXPECT_TRUE(sameCalls(nest(0), eggCalls(0, 0)));
  EXPECT_TRUE(sameCalls(nest(-2), eggCalls(0, 0)));
  EXPECT_TRUE(sameCalls(nest(15), nest(12)));
  FigureFixture fx;
  // With 3 wool the only front tuft shown is the middle one at (0, 5), which the nest frame lowers
  // by 9.
  drawEggInNest(fx.ctx, 3);
  const std::vector<MatrixTracker::Shape> tufts = fx.painted(0x644047);
  ASSERT_EQ(tufts.size(), 1u);
  EXPECT_NEAR(tufts[0].matrix.e, 0, 1e-9);
  EXPECT_NEAR(tufts[0].matrix.f, 5 - 9, 1e-9);
}

TEST(EggArtTest, BrokenShellIsTheSamePictureAtEveryClock) {
  FigureFixture a;
  drawBrokenShell(a.ctx, 0);
  FigureFixture b;
  drawBrokenShell(b.ctx, 5.3);
  EXPECT_TRUE(sameCalls(a.host.calls, b.host.calls));
  EXPECT_EQ(a.drawOps(3), 0u);
}

// Every piece balances its saves and stays near its origin, well inside the
// hero's layer; the pieces that build their own record hand the caller's
// colours back.
TEST(EggArtTest, EveryPieceBalancesAndStaysInsideTheHeroLayer) {
  const CGContext::State caller{CGColor::fromHex(0x123456), CGColor::fromHex(0x654321)};
  // `ownRecord` is false for the pieces that take a Figure: they have no save around the whole
  // piece, so the caller's colours may be changed. Their saves must balance all the same.
  const auto check = [&](const char* name, auto draw, bool ownRecord = true) {
    FigureFixture fx;
    fx.ctx.state = caller;
    draw(fx);
    if (ownRecord) {
      EXPECT_EQ(fx.ctx.state, caller) << name;
    }
    EXPECT_TRUE(fx.ctx.saved().empty()) << name;
    EXPECT_TRUE(drawnInsideHeroLayer(fx.host)) << name;
  };
  // Progress past both ends is included. Clock 0.06 is close to the first swing's peak at pi / 52,
  // and 1.5 is near the top of the next burst, where the egg leans almost furthest.
  for (const double p : {-1.0, 0.0, 0.3, 0.7, 1.0, 2.0})
    for (const double t : {0.0, 0.06, 1.5, 37.2})
      check("egg", [&](FigureFixture& fx) { drawEgg(fx.ctx, t, p); });
  for (int32_t wool = -1; wool <= 14; ++wool) {
    check("nest", [&](FigureFixture& fx) { drawEggInNest(fx.ctx, wool); });
    for (const bool front : {false, true})
      check(
          "tufts", [&](FigureFixture& fx) { drawNestTufts(wool, front, eggFigure(fx.ctx, 0, 1)); },
          false);
  }
  check("shell", [](FigureFixture& fx) { drawBrokenShell(fx.ctx, 2); });
  check("wool spark", [](FigureFixture& fx) { drawSparkPiece(fx.ctx, true); });
  check("clod spark", [](FigureFixture& fx) { drawSparkPiece(fx.ctx, false); });
  check(
      "clod", [](FigureFixture& fx) { drawClod(eggFigure(fx.ctx, 0, 1)); }, false);
  check(
      "straw", [](FigureFixture& fx) { drawNestStraw(eggFigure(fx.ctx, 0, 1)); }, false);
}

}  // namespace
}  // namespace brisvale::FaunaArt
