#include "core/art/draw_figure.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "core/art/art_checks.h"
#include "core/art/figure_fixture.h"

namespace brisvale::FaunaArt {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr std::array<Pose, 9> kPoses = {Pose::idle, Pose::walk, Pose::run,   Pose::eat, Pose::fly,
                                        Pose::drag, Pose::stun, Pose::sleep, Pose::fall};

// Every combination of species, pose, stage, mood and tired/upset, each at one
// of a few clocks and gait phases, drawn at the caller's stage scale.
TEST(DrawFigureTest, SweepBalancesStateAndStaysInsideTheHeroLayer) {
  constexpr std::array<double, 3> kStageScale = {0.66, 0.84, 1};
  constexpr std::array<double, 5> kClocks = {0, 0.37, 1.9, 3.01, 12.6};
  constexpr std::array<double, 4> kPhases = {0, 1.2, 2.9, 4.7};
  RecordingHost host;
  CGContext ctx(host, 400, 300);
  const CGContext::State caller{CGColor::fromHex(0x123456), CGColor::fromHex(0x654321)};
  size_t index = 0;
  for (const Species species : allSpecies) {
    for (const Pose pose : kPoses) {
      for (int32_t stage = 0; stage < 3; ++stage) {
        for (int32_t mood = 0; mood < 10; ++mood) {
          for (int32_t flags = 0; flags < 4; ++flags, ++index) {
            host.calls.clear();
            ctx.state = caller;
            Figure f{.ctx = ctx,
                     .species = species,
                     .pose = pose,
                     .clock = kClocks[index % kClocks.size()],
                     .phase = kPhases[index % kPhases.size()],
                     .wing = index % 7 == 0 ? 0.0 : 1.0,
                     .palette = speciesPalette(species),
                     .tired = (flags & 1) != 0,
                     .mood = mood,
                     .stage = stage,
                     .upset = (flags & 2) != 0,
                     .spread = index % 11 == 0 ? 1.0 : 0.0};
            const double scale = kStageScale[static_cast<size_t>(stage)];
            ctx.scaleBy(scale, scale);
            drawFigure(f);
            SCOPED_TRACE(testing::Message()
                         << "species " << int(species) << " pose " << int(pose) << " stage "
                         << stage << " mood " << mood << " flags " << flags);
            ASSERT_EQ(ctx.state, caller);
            ASSERT_TRUE(ctx.saved().empty());
            ASSERT_TRUE(drawnInsideHeroLayer(host));
          }
        }
      }
    }
  }
}

// At clock 0 and phase 0 every sine of the placement is 0, the chew is 1 and
// the look-up is 0, so each row is worked out by hand.
TEST(DrawFigureTest, HeadPlacementByPoseStateAndStage) {
  FigureFixture fx;
  struct Case {
    Pose pose;
    bool tired, upset;
    int32_t mood, stage;
    double phase;
    HeadPlacement expected;
  };
  const double flyBob = 1.6 * std::sin(-1.1);
  for (const Case& c :
       std::vector<Case>{{Pose::idle, false, false, 0, 2, 0, {0, 0, 0, 1}},
                         {Pose::walk, false, false, 0, 2, 0, {0, 1.9, 0, 1}},
                         {Pose::run, false, false, 0, 2, 0, {2, 0, -0.11, 1}},
                         {Pose::eat, false, false, 0, 2, 0, {4.5, -17.6, -0.53, 1}},
                         {Pose::fly, false, false, 0, 2, 0, {2, flyBob, 0.095, 1}},
                         {Pose::drag, false, false, 0, 2, 0, {0, 5, -0.075, 1}},
                         {Pose::stun, false, false, 0, 2, 0, {0, -8, 0, 1}},
                         {Pose::sleep, false, false, 0, 2, 0, {1, -17, -0.12, 1}},
                         {Pose::fall, false, false, 0, 2, 0, {0, 5, 0.13, 1}},
                         {Pose::idle, false, true, 0, 2, 0, {0, -1.25, -0.067, 1}},
                         {Pose::run, false, true, 0, 2, 0, {2, -1.25, -0.177, 1}},
                         {Pose::eat, true, true, 0, 2, 0, {4.5, -17.6, -0.53, 1}},
                         {Pose::sleep, true, true, 0, 2, 0, {1, -17, -0.12, 1}},
                         {Pose::stun, true, true, 0, 2, 0, {0, -8, 0, 1}},
                         {Pose::idle, true, false, 0, 2, 0, {0, -1.979, -0.0846, 1}},
                         // Walking at phase pi/2: the stride term is 1, the bob 0.
                         {Pose::walk, true, false, 0, 2, kPi / 2, {0, -3.2, -0.146, 1}},
                         {Pose::walk, false, false, 9, 2, 0, {0, 4, 0.53, 1}},
                         {Pose::sleep, true, true, 9, 2, 0, {0, 4, 0.53, 1}},
                         {Pose::idle, false, false, 0, 0, 0, {-1.8, 2.4, 0, 1.225}},
                         {Pose::sleep, false, false, 0, 0, 0, {-0.8, -12.5, -0.12, 1.225}},
                         {Pose::eat, false, false, 0, 0, 0, {2.7, -13.1, -0.53, 1.225}},
                         {Pose::walk, false, false, 0, 1, 0, {0, 0.9, -0.075, 1.085}},
                         {Pose::idle, false, false, 0, 1, 0, {0, 0.9, 0, 1.085}},
                         {Pose::idle, false, false, 0, 4, 0, {0, 0, 0, 1}}}) {
    Figure f = fx.figure();
    f.pose = c.pose;
    f.tired = c.tired;
    f.upset = c.upset;
    f.mood = c.mood;
    f.stage = c.stage;
    f.phase = c.phase;
    const HeadPlacement h = headPlacement(f);
    SCOPED_TRACE(testing::Message() << "pose " << int(c.pose) << " tired " << c.tired << " upset "
                                    << c.upset << " mood " << c.mood << " stage " << c.stage);
    EXPECT_NEAR(h.x, c.expected.x, 1e-9);
    EXPECT_NEAR(h.y, c.expected.y, 1e-9);
    EXPECT_NEAR(h.turn, c.expected.turn, 1e-9);
    EXPECT_EQ(h.scale, c.expected.scale);
  }
}

// The head group turns about the pivot (11, 42): the pivot itself maps to the
// pivot plus the offset.
TEST(DrawFigureTest, HeadIsPlacedAboutItsPivot) {
  FigureFixture fx;
  Figure f = fx.figure(Species::rabbit);
  f.pose = Pose::eat;
  drawFigure(f);
  const MatrixTracker tracker = fx.tracker();
  // The head outline's stroke (width 2.1 in the outline colour) is the head frame.
  const MatrixTracker::Shape* outline = nullptr;
  for (const auto& shape : tracker.shapes())
    if (shape.code == 20 && shape.lineWidth == 2.1 && shape.colour == f.palette.outline &&
        shape.ops.size() > 5)
      outline = &shape;
  ASSERT_NE(outline, nullptr);
  const CGPoint pivot = outline->matrix.map({11, 42});
  EXPECT_NEAR(pivot.x, 15.5, 1e-9);
  EXPECT_NEAR(pivot.y, 42 - 17.6, 1e-9);
  EXPECT_NEAR(outline->matrix.angle(), -0.53, 1e-9);
}

TEST(DrawFigureTest, StunStarsStartAtTheFrontOfTheirRingPerSpecies) {
  struct Case {
    Species species;
    double y0;
  };
  for (const Case& c : std::vector<Case>{{Species::dragon, 68},
                                         {Species::sheep, 68},
                                         {Species::rabbit, 77},
                                         {Species::deer, 73},
                                         {Species::fox, 73},
                                         {Species::wolf, 73}}) {
    FigureFixture fx;
    Figure f = fx.figure(c.species);
    f.pose = Pose::stun;
    drawFigure(f);
    // The stars are the figure's last three gold fills.
    const auto gold = fx.painted(f.gold);
    ASSERT_GE(gold.size(), 3u);
    const MatrixTracker::Shape& first = gold[gold.size() - 3];
    ASSERT_FALSE(first.points.empty());
    // The star's top tip: centre (30, y0) plus its size 4.
    EXPECT_NEAR(first.points[0].x, 30, 1e-9) << int(c.species);
    EXPECT_NEAR(first.points[0].y, c.y0 + 4, 1e-9) << int(c.species);
    // Each is outlined at 1.1 right after its fill.
    const auto outlines = fx.painted(f.palette.outline);
    EXPECT_EQ(outlines.back().lineWidth, 1.1);
  }
}

// Whatever the clock, the front star of the ring is the largest and the highest.
TEST(DrawFigureTest, FrontStunStarIsTheLargest) {
  for (const double clock : {0.1, 0.45, 0.8, 1.2}) {
    FigureFixture fx;
    Figure f = fx.figure(Species::fox);
    f.pose = Pose::stun;
    f.clock = clock;
    drawFigure(f);
    const auto gold = fx.painted(f.gold);
    ASSERT_GE(gold.size(), 3u);
    double largest = 0;
    double largestTop = 0;
    double highestTop = -1e9;
    for (size_t i = gold.size() - 3; i < gold.size(); ++i) {
      const double top = gold[i].points[0].y;
      const double size = (top - gold[i].points[4].y) / 2;
      EXPECT_LE(size, 5 + 1e-9);
      if (size > largest) {
        largest = size;
        largestTop = top;
      }
      highestTop = std::max(highestTop, top);
    }
    EXPECT_EQ(largestTop, highestTop) << clock;
  }
}

TEST(DrawFigureTest, SleepLetterMidwayThroughItsRise) {
  FigureFixture fx;
  Figure f = fx.figure();
  f.pose = Pose::sleep;
  f.clock = 0.5 / 0.47;
  drawFigure(f);
  const RecordingHost::Call* opacity = nullptr;
  for (const auto& call : fx.host.calls)
    if (call.name == "drawOp" && call.code == 5) opacity = &call;
  ASSERT_NE(opacity, nullptr);
  EXPECT_NEAR(opacity->args[0], 0.87, 1e-9);
  EXPECT_EQ(fx.drawOps(23), 0u);  // plain opacity, no faded group

  const auto cream = fx.painted(f.cream);
  ASSERT_FALSE(cream.empty());
  const MatrixTracker::Shape& letter = cream.back();
  EXPECT_EQ(letter.lineWidth, 1.65);
  EXPECT_EQ(letter.ops, (std::vector<int32_t>{11, 12, 12, 12}));
  EXPECT_NEAR(letter.matrix.e, 42.5, 1e-9);
  EXPECT_NEAR(letter.matrix.f, 48.5, 1e-9);
  EXPECT_NEAR(letter.matrix.scaleX(), 1.1, 1e-9);
  EXPECT_NEAR(letter.matrix.angle(), 0.15, 1e-9);
  // The dark stroke under it, at 3.4.
  const auto dark = fx.painted(f.palette.outline);
  EXPECT_EQ(dark.back().lineWidth, 3.4);
}

// Wings by their panel gradients (far 0xD6625C, near 0xFF7B74).
TEST(DrawFigureTest, WingsByPoseSpreadAndScale) {
  struct Case {
    Pose pose;
    double wing, spread;
    int32_t farPanels, nearPanels;
  };
  for (const Case& c : std::vector<Case>{{Pose::walk, 1, 0, 0, 1},
                                         {Pose::idle, 1, 0, 0, 1},
                                         {Pose::fly, 1, 0, 1, 1},
                                         {Pose::fly, 0, 0, 0, 0},
                                         {Pose::idle, 0, 1, 0, 0},
                                         {Pose::idle, 0.5, 0.3, 1, 1}}) {
    FigureFixture fx;
    Figure f = fx.figure();
    f.pose = c.pose;
    f.wing = c.wing;
    f.spread = c.spread;
    drawFigure(f);
    int32_t far = 0;
    int32_t near = 0;
    for (const uint32_t top : fx.gradientTops()) {
      far += top == 0xD6625C;
      near += top == 0xFF7B74;
    }
    EXPECT_EQ(far, c.farPanels) << int(c.pose) << " wing " << c.wing;
    EXPECT_EQ(near, c.nearPanels) << int(c.pose) << " wing " << c.wing;
  }
}

// With the hind legs outside the bob, the near hind foot keeps its height
// while the near foreleg rises with the body. At phase 0 the bob is 1.9, at
// pi/2 it is 0; the near foot is not lifted at either.
TEST(DrawFigureTest, WalkingBodyBobsOverFeetThatStayDown) {
  for (const double phase : {0.0, kPi / 2}) {
    FigureFixture fx;
    Figure f = fx.figure();
    f.pose = Pose::walk;
    f.phase = phase;
    drawFigure(f);
    double hind = -1;
    double fore = -1;
    // The hind leg's outline has seven steps, the foreleg's six.
    for (const auto& shape : fx.painted(f.palette.accent)) {
      if (shape.code != 19) continue;
      if (shape.ops.size() == 7) hind = shape.matrix.f;
      if (shape.ops.size() == 6) fore = shape.matrix.f;
    }
    EXPECT_NEAR(hind, 5.1, 1e-9) << phase;
    EXPECT_NEAR(fore, 23 + (phase == 0 ? 1.9 : 0), 1e-9) << phase;
  }
}

}  // namespace
}  // namespace brisvale::FaunaArt
