/*
 * Checks the brood act drawings through the calls they leave on a recording host. A typical test
 * fills a figure record with actFigure, draws an act into a new FigureFixture and reads back
 * gradient colours, painted shapes, matrices or the raw call list. Some tests compare two
 * recordings with each other; others find a prop by its colour or line width, or follow a point
 * through the recorded transforms. The closing sweep runs the posed acts over times, stages and
 * poses, checking that the caller's colours and save depth come back and that the drawing fits the
 * hero layer.
 */
#include "core/art/brood_poses.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <vector>

#include "core/art/art_checks.h"
#include "core/art/draw_figure.h"
#include "core/art/figure_fixture.h"

namespace brisvale::FaunaArt {
namespace {

// The first-frame test and the closing sweep loop over this list, so an act missing here is
// skipped by both. guardEgg is left out because drawBroodAct records nothing for it.
constexpr std::array<BroodAct, 10> kPosed = {
    BroodAct::dig,   BroodAct::haul,  BroodAct::build, BroodAct::lay,  BroodAct::dive,
    BroodAct::carry, BroodAct::shock, BroodAct::flare, BroodAct::rage, BroodAct::mourn};

// The figure record the scene fills for an act: its pose and mood.
Figure actFigure(FigureFixture& fx, BroodAct act, int32_t stage = 2, double clock = 3.3) {
  Figure f = fx.figure();
  f.clock = clock;
  f.stage = stage;
  switch (act) {
    case BroodAct::haul:
    case BroodAct::carry:
      f.pose = Pose::fly;
      f.mood = 2;
      break;
    case BroodAct::dive:
      f.pose = Pose::fly;
      f.mood = 1;
      break;
    case BroodAct::rage:
      f.pose = Pose::fly;
      f.mood = 7;
      break;
    case BroodAct::flare:
      f.mood = 7;
      break;
    case BroodAct::shock:
      f.mood = 6;
      break;
    case BroodAct::mourn:
      f.mood = 8;
      break;
    // Dig, build, lay and guardEgg end here: they keep the fixture's pose and change only the
    // mood.
    default:
      f.mood = 4;
      break;
  }
  return f;
}

std::vector<RecordingHost::Call> actCalls(BroodAct act, double x, int32_t stage = 2,
                                          Pose pose = Pose::idle, bool usePose = false) {
  FigureFixture fx;
  Figure f = actFigure(fx, act, stage);
  // Must follow actFigure, which sets its own pose for the flying acts and would overwrite this
  // one.
  if (usePose) f.pose = pose;
  drawBroodAct(x, act, f);
  return fx.host.calls;
}

bool hasGradientTop(BroodAct act, double x, uint32_t colour, int32_t stage = 2) {
  FigureFixture fx;
  drawBroodAct(x, act, actFigure(fx, act, stage));
  for (const uint32_t top : fx.gradientTops())
    if (top == colour) return true;
  return false;
}

TEST(BroodPosesTest, ActsWithoutAPoseDrawThePlainFigureAndGuardingDrawsNothing) {
  // The two cast numbers must fall through to the plain figure just as the named acts do.
  for (const BroodAct act :
       {BroodAct::idle, BroodAct::seek, BroodAct::returnNest, BroodAct::returnToShell,
        static_cast<BroodAct>(15), static_cast<BroodAct>(-4)}) {
    for (const Pose pose : {Pose::idle, Pose::walk, Pose::fly}) {
      // Separate fixtures keep the two recordings apart. Pose, mood and clock are set alike in
      // both, so the records give no reason for the calls to differ.
      FigureFixture act_fx;
      Figure f = act_fx.figure();
      f.pose = pose;
      f.mood = 1;
      f.clock = 2.2;
      drawBroodAct(0.7, act, f);
      FigureFixture plain_fx;
      Figure g = plain_fx.figure();
      g.pose = pose;
      g.mood = 1;
      g.clock = 2.2;
      drawFigure(g);
      EXPECT_TRUE(sameCalls(act_fx.host.calls, plain_fx.host.calls)) << static_cast<int>(act);
    }
  }
  FigureFixture fx;
  drawBroodAct(1.5, BroodAct::guardEgg, actFigure(fx, BroodAct::guardEgg));
  EXPECT_TRUE(fx.host.calls.empty());
}

TEST(BroodPosesTest, ANegativeActTimeDrawsTheFirstFrame) {
  for (const BroodAct act : kPosed) {
    EXPECT_TRUE(sameCalls(actCalls(act, -1), actCalls(act, 0))) << static_cast<int>(act);
    // NaN compares false with everything, so the order of a clamp's operands matters:
    // std::max(0.0, NaN) gives 0, but std::max(NaN, 0.0) gives NaN. This holds the drawing to the
    // first result.
    EXPECT_TRUE(
        sameCalls(actCalls(act, std::numeric_limits<double>::quiet_NaN()), actCalls(act, 0)))
        << static_cast<int>(act);
  }
}

TEST(BroodPosesTest, PropsComeAndGoWithTheActTime) {
  struct Case {
    BroodAct act;
    uint32_t colour;  // a gradient's top colour that only the prop uses
    double x;
    bool shown;
  };
  // Rows sit close to each threshold, such as 0.78 and 0.8 for the leaf. The last one is at about
  // 1.613 s, well inside the tear's window, but (1.613 - 0.55) * 0.94 = 0.999 puts it at the very
  // end of a cycle, so only the tear's size can hide it.
  const std::vector<Case> cases = {
      // The dug-up sprig's leaf rises only once the beat fades.
      {BroodAct::dig, 0xD5EB6C, 0, false},
      {BroodAct::dig, 0xD5EB6C, 0.78, false},
      {BroodAct::dig, 0xD5EB6C, 0.8, true},
      {BroodAct::dig, 0xD5EB6C, 3, true},
      // A tear falls only between 0.55 and 3.7 s, and not while it is tiny.
      {BroodAct::mourn, 0xC4F6FF, 0.54, false},
      {BroodAct::mourn, 0xC4F6FF, 0.6, true},
      {BroodAct::mourn, 0xC4F6FF, 3.6, true},
      {BroodAct::mourn, 0xC4F6FF, 3.7, false},
      {BroodAct::mourn, 0xC4F6FF, 5, false},
      {BroodAct::mourn, 0xC4F6FF, 0.55 + 0.999 / 0.94, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(hasGradientTop(c.act, c.x, c.colour), c.shown)
        << static_cast<int>(c.act) << " at " << c.x;
}

TEST(BroodPosesTest, BuildShowsItsFangsOnlyWhileTheHeadDips) {
  const auto fangs = [](double x) {
    FigureFixture fx;
    drawBroodAct(x, BroodAct::build, actFigure(fx, BroodAct::build));
    size_t n = 0;
    // Counts the strokes of width 0.92 in the outline colour; each match adds 1, so a pair of
    // fangs gives 2.
    for (const MatrixTracker::Shape& shape : fx.painted(0x193C47))
      n += shape.code == 20 && shape.lineWidth == 0.92;
    return n;
  };
  EXPECT_EQ(fangs(0), 2u);
  EXPECT_EQ(fangs(0.41), 2u);
  EXPECT_EQ(fangs(0.42), 0u);
  EXPECT_EQ(fangs(2), 0u);
}

// The point of the head's frame that the head transform maps to the act's
// head position: the matrix just after the translate back by minus that point.
CGPoint headPlace(const RecordingHost& host, CGPoint point) {
  const MatrixTracker tracker(host.calls);
  // Stops one short of the end because matrixAt(i + 1) needs a call after the translate. The first
  // match wins, and the exact comparison works because the point is passed as the same literals
  // the drawing uses.
  for (size_t i = 0; i + 1 < host.calls.size(); ++i) {
    const RecordingHost::Call& call = host.calls[i];
    if (call.name == "drawOp" && call.code == 2 && call.args[0] == -point.x &&
        call.args[1] == -point.y)
      return tracker.matrixAt(i + 1).map(point);
  }
  // A fatal ASSERT needs a void function, so this records the failure and returns (0, 0), which
  // then fails the caller's position checks too.
  ADD_FAILURE() << "no head transform";
  return {};
}

TEST(BroodPosesTest, DigRaisesTheHeadWithTheSprigWhenTheBeatEnds) {
  // Three times well apart show that the raised head holds still: the mouth point stays at (22,
  // 22) from 1.05 s to 6 s.
  for (const double x : {1.05, 1.8, 6.0}) {
    FigureFixture fx;
    drawBroodAct(x, BroodAct::dig, actFigure(fx, BroodAct::dig));
    const CGPoint mouth = headPlace(fx.host, {22.5, 31.2});
    EXPECT_NEAR(mouth.x, 22, 1e-9) << x;
    EXPECT_NEAR(mouth.y, 22, 1e-9) << x;
  }
}

// The carried egg keeps its adult size under the stage scale about (24, 37),
// hangs by its top from the mouth and does not rock.
TEST(BroodPosesTest, CarriedEggKeepsItsSizeAtEveryStage) {
  constexpr std::array<double, 3> kStageScale = {0.66, 0.84, 1};
  for (int32_t stage = 0; stage < 3; ++stage) {
    for (const double clock : {0.0, 1.3, 7.7}) {
      FigureFixture fx;
      const double s = kStageScale[static_cast<size_t>(stage)];
      // These three calls scale about (24, 37), leaving that point fixed. At stage 0 an egg drawn
      // without a counter-scale would show 0.66 in the matrix instead of 1.
      fx.ctx.translateBy(24, 37);
      fx.ctx.scaleBy(s, s);
      fx.ctx.translateBy(-24, -37);
      drawBroodAct(0.5, BroodAct::carry, actFigure(fx, BroodAct::carry, stage, clock));
      const std::vector<MatrixTracker::Shape> shell = fx.painted(0x193C47);
      // The shell is recognised by its outline stroke of width 2.2. The assertion below must come
      // before the iterator is used, since find_if returns end() when nothing matches.
      const auto egg = std::find_if(shell.begin(), shell.end(), [](const MatrixTracker::Shape& x) {
        return x.code == 20 && x.lineWidth == 2.2;
      });
      ASSERT_NE(egg, shell.end());
      EXPECT_NEAR(egg->matrix.scaleX(), 1, 1e-9) << stage;
      EXPECT_NEAR(egg->matrix.scaleY(), 1, 1e-9) << stage;
      EXPECT_NEAR(egg->matrix.angle(), 0, 1e-12) << stage;
      // (0, 54) is the egg's top in its own frame, and it must land on the pivot.
      const CGPoint top = egg->matrix.map({0, 54});
      EXPECT_NEAR(top.x, 24, 1e-9);
      EXPECT_NEAR(top.y, 37, 1e-9);
    }
  }
}

// Flecks are the first gradients of flare and rage; shock marks, sparkles,
// streaks and tears come after the whole dragon.
TEST(BroodPosesTest, FlecksBehindTheDragonAndMarksInFront) {
  for (const BroodAct act : {BroodAct::flare, BroodAct::rage}) {
    FigureFixture fx;
    drawBroodAct(0.3, act, actFigure(fx, act));
    const std::vector<uint32_t> tops = fx.gradientTops();
    ASSERT_FALSE(tops.empty());
    EXPECT_EQ(tops.front(), 0xFFBA43u) << static_cast<int>(act);
    const size_t flecks = static_cast<size_t>(std::count(tops.begin(), tops.end(), 0xFFBA43u));
    // With n flecks counted in the whole list, finding them in the first n places proves that none
    // comes later, among or after the dragon's gradients.
    for (size_t i = 0; i < flecks; ++i) EXPECT_EQ(tops[i], 0xFFBA43u);
  }
  struct Front {
    BroodAct act;
    uint32_t colour;
    double x;
  };
  for (const Front& c :
       {Front{BroodAct::shock, 0xFFD266, 0.2}, Front{BroodAct::lay, 0xFFF2A6, 0.3},
        Front{BroodAct::dive, 0xA4FAEC, 0.1}, Front{BroodAct::mourn, 0xC4F6FF, 1}}) {
    FigureFixture fx;
    drawBroodAct(c.x, c.act, actFigure(fx, c.act));
    size_t lastBody = 0;
    // The call count stands for "not found", as no index reaches it.
    size_t firstProp = fx.host.calls.size();
    for (size_t i = 0; i < fx.host.calls.size(); ++i) {
      const RecordingHost::Call& call = fx.host.calls[i];
      const bool prop = (call.name == "gradient" &&
                         hexColour(call.stops[1], call.stops[2], call.stops[3]) == c.colour);
      if (prop)
        firstProp = std::min(firstProp, i);
      else if (call.name == "gradient")
        lastBody = i;
    }
    // The loop above sees only gradients; this also catches props painted in the plain colour, by
    // the index of their call.
    for (const MatrixTracker::Shape& shape : fx.painted(c.colour))
      firstProp = std::min(firstProp, shape.call);
    // Must come before the order check: a prop that was never drawn leaves firstProp at the call
    // count, which would pass as being after the body.
    ASSERT_LT(firstProp, fx.host.calls.size()) << static_cast<int>(c.act);
    EXPECT_GT(firstProp, lastBody) << static_cast<int>(c.act);
  }
}

// In flight rage adds the far wing.
TEST(BroodPosesTest, RageOpensTheFarWingOnlyInFlight) {
  // Only the pose differs between the two recordings; act time, stage, mood and clock are the
  // same.
  const auto calls = [](Pose pose) { return actCalls(BroodAct::rage, 0.4, 2, pose, true); };
  EXPECT_GT(calls(Pose::fly).size(), calls(Pose::run).size());
}

TEST(BroodPosesTest, GuardingDragonRestoresOnlyWhatItSaved) {
  for (const double sway : {-1.0, 0.0, 0.6, 1.0}) {
    FigureFixture fx;
    const CGContext::State caller{CGColor::fromHex(0x123456), CGColor::fromHex(0x654321)};
    fx.ctx.saveGState();  // the scene's own state, which must survive
    // Set after the save, so these colours belong to the open state. One restore too many would
    // empty the stack and lose them; one too few would leave a depth above 1.
    fx.ctx.state = caller;
    Figure f = fx.figure();
    f.mood = 5;
    drawGuardingDragon(f, sway);
    EXPECT_EQ(fx.ctx.saved().size(), 1u);
    EXPECT_EQ(fx.ctx.state, caller);
    // Looks for a rotation by 0.026 * sway - 0.2 among the calls: -0.226 at sway -1, -0.2 at 0 and
    // -0.174 at 1.
    bool turned = false;
    for (const RecordingHost::Call& call : fx.host.calls)
      turned |= call.name == "drawOp" && call.code == 3 &&
                std::abs(call.args[0] - (0.026 * sway - 0.2)) < 1e-12;
    EXPECT_TRUE(turned) << sway;
    fx.ctx.restoreGState();
    EXPECT_TRUE(drawnInsideHeroLayer(fx.host)) << sway;
  }
}

TEST(BroodPosesTest, EveryActBalancesAndStaysInsideTheHeroLayer) {
  constexpr std::array<double, 3> kStageScale = {0.66, 0.84, 1};
  constexpr std::array<double, 16> kTimes = {0,    0.1, 0.2, 0.33, 0.42, 0.45, 0.6, 0.8,
                                             1.05, 1.1, 1.4, 2,    3.5,  3.9,  4,   9.3};
  const CGContext::State caller{CGColor::fromHex(0x123456), CGColor::fromHex(0x654321)};
  for (const BroodAct act : kPosed) {
    // Dive is scaled about (17, 12) and carry about (24, 37), the point the egg hangs from; the
    // other acts scale about the feet. The stage scale has to use the act's own pivot, or the
    // layer check would judge the drawing in the wrong place.
    const CGPoint pivot = act == BroodAct::dive    ? CGPoint{17, 12}
                          : act == BroodAct::carry ? CGPoint{24, 37}
                                                   : CGPoint{0, 0};
    for (int32_t stage = 0; stage < 3; ++stage) {
      for (const Pose pose : {Pose::idle, Pose::run, Pose::fly}) {
        for (size_t i = 0; i < kTimes.size(); ++i) {
          FigureFixture fx;
          // Clock and phase move on with the time index, which varies both without adding loops;
          // the sweep is already 10 * 3 * 3 * 16 = 1440 drawings.
          Figure f = actFigure(fx, act, stage, 0.37 * static_cast<double>(i));
          // Only rage takes the swept pose; the other acts keep the one actFigure chose.
          if (act == BroodAct::rage) f.pose = pose;
          f.phase = 1.3 * static_cast<double>(i);
          const double s = kStageScale[static_cast<size_t>(stage)];
          fx.ctx.translateBy(pivot.x, pivot.y);
          fx.ctx.scaleBy(s, s);
          fx.ctx.translateBy(-pivot.x, -pivot.y);
          fx.ctx.state = caller;
          drawBroodAct(kTimes[i], act, f);
          SCOPED_TRACE(testing::Message() << "act " << static_cast<int>(act) << " stage " << stage
                                          << " at " << kTimes[i]);
          // Fatal checks end the sweep at its first failure, and the trace above names the act,
          // stage and time.
          ASSERT_EQ(fx.ctx.state, caller);
          ASSERT_TRUE(fx.ctx.saved().empty());
          ASSERT_TRUE(drawnInsideHeroLayer(fx.host));
        }
      }
    }
  }
  // Guarding is not in kPosed, so it gets its own pass at both ends of the sway, where the head is
  // turned furthest.
  for (int32_t stage = 0; stage < 3; ++stage) {
    for (const double sway : {-1.0, 1.0}) {
      FigureFixture fx;
      Figure f = fx.figure();
      f.stage = stage;
      fx.ctx.scaleBy(kStageScale[static_cast<size_t>(stage)],
                     kStageScale[static_cast<size_t>(stage)]);
      drawGuardingDragon(f, sway);
      ASSERT_TRUE(drawnInsideHeroLayer(fx.host));
    }
  }
}

}  // namespace
}  // namespace brisvale::FaunaArt
