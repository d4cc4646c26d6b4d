/*
 * Checks each oscillator by setting the clock or phase to a point where the sine or cosine has a
 * known value, mostly its peak. A wrong rate, gate or amplitude then shows as a plain numeric
 * difference. The cases start from the fixture's figure and override only the fields they name, so
 * they also depend on its defaults being a calm, idle figure with the clock at 0.
 */
#include "core/art/oscillators.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "core/art/figure_fixture.h"

namespace brisvale::FaunaArt {
namespace {

constexpr double kPi = std::numbers::pi;
// The clock at which sin(1.12 t - 1.8) peaks.
const double kLookUpPeak = (1.8 + kPi / 2) / 1.12;

TEST(OscillatorsTest, IdleLookUpOnlyInCalmIdle) {
  FigureFixture fx;
  struct Case {
    Pose pose;
    bool tired, upset;
    int32_t mood;
    double expected;
  };
  // The clock stays at the peak, so a missing gate would return 1. Each row after the first
  // changes a single field from the calm idle row, and a failure therefore points at one
  // condition.
  for (const Case& c : std::vector<Case>{{Pose::idle, false, false, 0, 1},
                                         {Pose::idle, false, true, 0, 0},
                                         {Pose::idle, true, false, 0, 0},
                                         {Pose::idle, false, false, 1, 0},
                                         {Pose::idle, false, false, 9, 0},
                                         {Pose::walk, false, false, 0, 0},
                                         {Pose::sleep, false, false, 0, 0}}) {
    Figure f = fx.figure();
    f.pose = c.pose;
    f.tired = c.tired;
    f.upset = c.upset;
    f.mood = c.mood;
    f.clock = kLookUpPeak;
    EXPECT_NEAR(blink(f), c.expected, 1e-12) << int(c.pose) << c.tired << c.upset << c.mood;
  }
  // Half-way up the sine the lift is 0.5 to the seventh.
  Figure f = fx.figure();
  // Pose, mood and flags come from the fixture here. At this clock the sine is sin(π/6) = 0.5, and
  // 0.5 to the seventh is 1/128.
  f.clock = (1.8 + kPi / 6) / 1.12;
  EXPECT_NEAR(blink(f), 1.0 / 128, 1e-12);
  // At clock 0 the sine is sin(-1.8), about -0.97. The clamp turns it into exactly 0, so no
  // tolerance is needed.
  f.clock = 0;
  EXPECT_EQ(blink(f), 0);
}

// Each case sits at the quarter period of the rate it names, where the sine is 1.
TEST(OscillatorsTest, BreathAndWingBeatRates) {
  FigureFixture fx;
  struct Case {
    Pose pose;
    int32_t stage;
    double spread;
    double rate;
  };
  // The two sleeping rows share 2.2 because sleep overrides the stage, and stage 7 breathes at the
  // adult rate.
  for (const Case& c : std::vector<Case>{{Pose::sleep, 0, 0, 2.2},
                                         {Pose::sleep, 2, 0, 2.2},
                                         {Pose::idle, 0, 0, 4.46},
                                         {Pose::walk, 1, 0, 3.91},
                                         {Pose::idle, 2, 0, 3.35},
                                         {Pose::idle, 7, 0, 3.35}}) {
    Figure f = fx.figure();
    f.pose = c.pose;
    f.stage = c.stage;
    f.clock = kPi / (2 * c.rate);
    EXPECT_NEAR(breath(f), 1, 1e-12) << int(c.pose) << c.stage;
  }
  // A wrong rate misses the peak clearly: the spread, dragged row at stage 1 would give sin(π/2 ×
  // 10/17), about 0.80, if it beat at 10 instead of 17. The last row's stage of -3 has no effect,
  // since the resting rate is the same for all stages.
  for (const Case& c : std::vector<Case>{{Pose::fly, 0, 0, 20.5},
                                         {Pose::fly, 1, 0, 17},
                                         {Pose::fly, 2, 0, 14},
                                         {Pose::idle, 2, 0.5, 14},
                                         {Pose::drag, 2, 0, 10},
                                         {Pose::fall, 0, 0, 10},
                                         {Pose::drag, 1, 1, 17},
                                         {Pose::walk, 0, 0, 3.35},
                                         {Pose::idle, -3, 0, 3.35}}) {
    Figure f = fx.figure();
    f.pose = c.pose;
    f.stage = c.stage;
    f.spread = c.spread;
    f.clock = kPi / (2 * c.rate);
    EXPECT_NEAR(flapWave(f), 1, 1e-12) << int(c.pose) << c.stage << c.spread;
  }
}

TEST(OscillatorsTest, BobByPoseAndStage) {
  FigureFixture fx;
  struct Case {
    Pose pose;
    int32_t stage;
    double phase, clock;
    double expected;
  };
  // This is 0.5² = 0.25, so a run at phase π/6 gives 0.95. Without the square it would be 1.9, a
  // difference that the rows at phase π/2 cannot show.
  const double s = std::sin(kPi / 6) * std::sin(kPi / 6);
  // Stage 0 follows the cosine, so its run is at 0 at π/2, where the older stages peak. The flight
  // clocks solve rate × t - 1.1 = π/2, which is about 0.19 s for an adult. The dragged row has
  // phase and clock at 1 to show that neither matters in that pose.
  for (const Case& c :
       std::vector<Case>{{Pose::run, 2, kPi / 2, 0, 3.8},
                         {Pose::run, 2, kPi / 6, 0, 3.8 * s},
                         {Pose::run, 5, kPi / 2, 0, 3.8},  // any other stage is an adult
                         {Pose::walk, 2, 0, 0, 1.9},
                         {Pose::walk, 2, kPi / 2, 0, 0},
                         {Pose::walk, 1, kPi / 2, 0, 3.2},
                         {Pose::run, 1, kPi / 2, 0, 6.2},
                         {Pose::walk, 0, 0, 0, 2.9},
                         {Pose::run, 0, kPi / 2, 0, 0},
                         {Pose::fly, 2, 0, (kPi / 2 + 1.1) / 14, 1.6},
                         {Pose::fly, 0, 0, (kPi / 2 + 1.1) / 20.5, 2.1},
                         {Pose::fly, 1, 0, (kPi / 2 + 1.1) / 17, 2.1},
                         {Pose::idle, 2, 0, 0, 0},
                         {Pose::drag, 2, 1, 1, 0},
                         {Pose::eat, 0, 0, 0, 0}}) {
    Figure f = fx.figure();
    f.pose = c.pose;
    f.stage = c.stage;
    f.phase = c.phase;
    f.clock = c.clock;
    EXPECT_NEAR(bob(f), c.expected, 1e-12) << int(c.pose) << " stage " << c.stage;
  }
}

TEST(OscillatorsTest, ChewOnlyWhileEating) {
  FigureFixture fx;
  Figure f = fx.figure();
  f.pose = Pose::eat;
  EXPECT_NEAR(chew(f), 1, 1e-12);
  f.clock = kPi / 12;
  EXPECT_NEAR(chew(f), 0, 1e-12);
  f.clock = kPi / 24;
  EXPECT_NEAR(chew(f), 0.5, 1e-12);
  // Back at clock 0 an eating figure would give 1, so the 0 comes from the pose alone.
  f.pose = Pose::idle;
  f.clock = 0;
  EXPECT_EQ(chew(f), 0);
}

}  // namespace
}  // namespace brisvale::FaunaArt
