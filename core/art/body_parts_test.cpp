/*
 * Draws single body parts into a recording fixture and reads the result back as frames, points and
 * colour counts. Each case takes a fresh fixture, because front() and the counts look at all that
 * was recorded. The expected numbers repeat constants of the drawing code, so a deliberate change
 * to the art has to be made here as well.
 */
#include "core/art/body_parts.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/art/figure_fixture.h"

namespace brisvale::FaunaArt {
namespace {

// The foreleg's frame is the one in force at its fill (the outline colour
// strokes follow it in the same frame).
double forelegAngle(Pose pose, bool far) {
  // A fixed clock and phase make the computed swing the same on every run.
  FigureFixture fx;
  Figure f = fx.figure();
  f.pose = pose;
  f.clock = 0.7;
  f.phase = 1.1;
  drawLegB(far, 0, true, f);
  return fx.tracker().shapes().front().matrix.angle();
}

// The helper passes angle 0 with the computed flag set, so 0.61 cannot come from the argument. The
// walking check shows that the angle is not simply the same in every pose.
TEST(BodyPartsTest, ForelegRestsAtAFixedAngleWhileEatingOrSleeping) {
  for (const bool far : {false, true}) {
    EXPECT_NEAR(forelegAngle(Pose::eat, far), 0.61, 1e-12);
    EXPECT_NEAR(forelegAngle(Pose::sleep, far), 0.61, 1e-12);
    EXPECT_GT(std::abs(forelegAngle(Pose::walk, far) - 0.61), 0.05);
  }
  // A given angle replaces the swing when the computed flag is clear.
  FigureFixture fx;
  Figure f = fx.figure();
  f.pose = Pose::eat;
  drawLegB(true, -0.4, false, f);
  EXPECT_NEAR(fx.tracker().shapes().front().matrix.angle(), -0.4, 1e-12);
}

TEST(BodyPartsTest, FarWingIsSmallerAndDarker) {
  FigureFixture nearFx;
  FigureFixture farFx;
  Figure nearFigure = nearFx.figure();
  Figure farFigure = farFx.figure();
  drawWing(false, 0.2, false, 1, 1, nearFigure);
  drawWing(true, 0.2, false, 1, 1, farFigure);
  const TrackedMatrix nearFrame = nearFx.tracker().shapes().front().matrix;
  const TrackedMatrix farFrame = farFx.tracker().shapes().front().matrix;
  // Both wings get the same angle and a scale of 1, so the ratio leaves only the far wing's own
  // reduction.
  EXPECT_NEAR(farFrame.scaleX() / nearFrame.scaleX(), 0.88, 1e-12);
  EXPECT_NEAR(farFrame.scaleY() / nearFrame.scaleY(), 0.89, 1e-12);
  EXPECT_NEAR(nearFrame.angle(), 0.2, 1e-12);
  // Comparing whole vectors fixes the number and the order of the gradients as well as their
  // colours.
  EXPECT_EQ(nearFx.gradientTops(), (std::vector<uint32_t>{0xFF7B74}));  // near: flat wing
  EXPECT_EQ(farFx.gradientTops(), (std::vector<uint32_t>{0x64E5BD, 0xD6625C}));
  // Rabbits and sheep wear belly-coloured wings.
  FigureFixture rabbitFx;
  Figure rabbit = rabbitFx.figure(Species::rabbit);
  // One fill in belly and none in accent shows that the colour is replaced, not added on top.
  drawWing(false, 0, true, 1, 1, rabbit);
  EXPECT_EQ(rabbitFx.painted(rabbit.palette.belly).size(), 1u);
  EXPECT_EQ(rabbitFx.painted(rabbit.palette.accent).size(), 0u);
}

TEST(BodyPartsTest, BabyHasTheSmallWingAndNoTailFin) {
  struct Case {
    int32_t stage;
    size_t ribs, tailGold;
  };
  // Stage 0 loses the rib strokes and one of the two gold shapes on the tail; stages 1 to 3 must
  // agree with each other.
  for (const Case& c : std::vector<Case>{{0, 0, 1}, {1, 1, 2}, {2, 1, 2}, {3, 1, 2}}) {
    FigureFixture wingFx;
    Figure f = wingFx.figure();
    f.stage = c.stage;
    drawWing(false, 0, true, 1, 1, f);
    EXPECT_EQ(wingFx.painted(0x9F4E52).size(), c.ribs) << c.stage;
    FigureFixture tailFx;
    Figure t = tailFx.figure();
    t.stage = c.stage;
    drawTail(t);
    EXPECT_EQ(tailFx.painted(t.gold).size(), c.tailGold) << c.stage;
    // The tip star is 1.38 times as wide on a baby: the scale after its turn.
    const auto& calls = tailFx.host.calls;
    // Finds the turn by -0.35 and reads the x scale from the call right after it. If no such turn
    // was recorded, the width stays 0 and fails for every stage.
    double tipWidth = 0;
    for (size_t i = 0; i + 1 < calls.size(); ++i)
      if (calls[i].code == 3 && calls[i].args[0] == -0.35) tipWidth = calls[i + 1].args[0];
    EXPECT_EQ(tipWidth, c.stage == 0 ? 1.38 : 1) << c.stage;
  }
}

TEST(BodyPartsTest, HindFootStandsOrTucksUpInFlight) {
  struct Case {
    Pose pose;
    double spread;
    double y, angle;
  };
  // The last row has the idle pose with spread 1: spread alone tucks the foot up by 6.5, from 5.1
  // to 11.6, but at a smaller angle than flying does.
  for (const Case& c : std::vector<Case>{{Pose::idle, 0, 5.1, 0},
                                         {Pose::eat, 0, 5.1, 0},
                                         {Pose::fly, 0, 11.6, -0.47},
                                         {Pose::idle, 1, 11.6, -0.38}}) {
    for (const bool far : {false, true}) {
      FigureFixture fx;
      Figure f = fx.figure();
      f.pose = c.pose;
      f.spread = c.spread;
      drawLegA(far, f);
      const MatrixTracker tracker = fx.tracker();
      const TrackedMatrix frame = tracker.shapes().front().matrix;
      EXPECT_NEAR(frame.e, far ? 8 : -12, 1e-12);
      EXPECT_NEAR(frame.f, c.y, 1e-12) << int(c.pose);
      EXPECT_NEAR(frame.angle(), c.angle, 1e-12) << int(c.pose);
      // One colour top and bottom: a flat fill, no clip.
      EXPECT_EQ(fx.drawOps(22), 0u);
      // The sole sits 4.2 below the frame: 0.9 above the ground.
      double lowest = 1e9;
      for (const CGPoint& p : tracker.shapes().front().points) lowest = std::min(lowest, p.y);
      // Tucked feet are off the ground, so only the standing cases have a sole height to check.
      if (c.pose != Pose::fly && c.spread == 0) {
        EXPECT_NEAR(lowest, 0.9, 1e-9);
      }
    }
  }
}

TEST(BodyPartsTest, FierceMoodAloneHeatsTheWingAndTheTailTip) {
  for (int32_t mood = 0; mood < 10; ++mood) {
    FigureFixture fx;
    Figure f = fx.figure();
    f.mood = mood;
    drawWing(false, 0, true, 1, 1, f);
    drawTail(f);
    // Wing and tail share one fixture, so the list may hold gradients of both; the test searches
    // it for the panel colours and does not compare it whole.
    const auto tops = fx.gradientTops();
    const bool hotPanel = std::find(tops.begin(), tops.end(), 0xDB234AU) != tops.end();
    const bool coolPanel = std::find(tops.begin(), tops.end(), 0xFF7B74U) != tops.end();
    EXPECT_EQ(hotPanel, mood == 7) << mood;
    EXPECT_EQ(coolPanel, mood != 7) << mood;
    // These two colours belong to mood 7 alone and must be painted exactly once there.
    EXPECT_EQ(fx.painted(0xFF6846).size(), mood == 7 ? 1u : 0u) << mood;
    EXPECT_EQ(fx.painted(0xFFE169).size(), mood == 7 ? 1u : 0u) << mood;
  }
}

TEST(BodyPartsTest, BodyMarksBySpeciesAndStage) {
  struct Case {
    Species species;
    int32_t stage;
    uint32_t mark;
    size_t count;
  };
  // The stage 0 rows show the star taking the place of the dragon's plates and appearing on a
  // rabbit as well. The deer counts 2 for its two spots and the fox 1 for its ruff; the chest
  // gradient that ends in the belly colour adds nothing to these counts.
  for (const Case& c : std::vector<Case>{{Species::dragon, 2, 0xE8AA65, 1},
                                         {Species::dragon, 0, 0xE8AA65, 0},
                                         {Species::dragon, 0, 0xE6A151, 1},
                                         {Species::rabbit, 2, 0xE6A151, 0},
                                         {Species::rabbit, 0, 0xE6A151, 1},
                                         {Species::deer, 2, 0xFFF0D1, 2},
                                         {Species::fox, 2, 0xFFF0D1, 1}}) {
    FigureFixture fx;
    Figure f = fx.figure(c.species);
    f.stage = c.stage;
    drawBody(f);
    EXPECT_EQ(fx.painted(c.mark).size(), c.count) << int(c.species) << " " << c.stage;
  }
  // The sheep's torso and wool both shade belly to tan.
  FigureFixture fx;
  Figure sheep = fx.figure(Species::sheep);
  drawBody(sheep);
  // In drawing order these are torso, wool and chest; the curl is a stroke and adds no gradient.
  EXPECT_EQ(fx.gradientTops(), (std::vector<uint32_t>{0xFFF6DE, 0xFFF6DE, 0xE6B997}));
}

}  // namespace
}  // namespace brisvale::FaunaArt
