/*
 * Draws single transformation frames into a recording host and checks the recorded calls rather
 * than pixels. The helpers search those calls, or the shapes a tracker builds from them, so a
 * layer counts as shown when its own colour turns up. Calls pile up in the host, which is why the
 * loops take a fresh fixture for each case. Progress decides which layers appear, so most cases
 * sit close to either side of a threshold, and the last test sweeps the whole range for balanced
 * state and bounds.
 */
#include "core/art/morph_art.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "core/art/art_checks.h"
#include "core/art/faded_group.h"
#include "core/art/figure_fixture.h"
#include "core/art/timing.h"

namespace brisvale::FaunaArt {
namespace {

MorphFrame frameAt(FigureFixture& fx, double progress, Species from = Species::rabbit,
                   int32_t stage = 2) {
  return MorphFrame{.figure = fx.figure(), .from = from, .progress = progress, .stage = stage};
}

// Collects the values of draw op 5 in call order. It carries the opacity of a faded group, so a
// group drawn fully opaque adds nothing here.
std::vector<double> opacities(const RecordingHost& host) {
  std::vector<double> values;
  for (const RecordingHost::Call& call : host.calls)
    if (call.name == "drawOp" && call.code == 5) values.push_back(call.args[0]);
  return values;
}

// Stops are packed five to a colour: location, red, green, blue, alpha. Ten values are read at 0
// and 5, and the `at + 4` bound keeps an incomplete tail from being read.
bool anyGradientColour(const RecordingHost& host, uint32_t colour) {
  for (const RecordingHost::Call& call : host.calls)
    if (call.name == "gradient")
      for (size_t at = 0; at + 4 < call.stops.size(); at += 5)
        if (hexColour(call.stops[at + 1], call.stops[at + 2], call.stops[at + 3]) == colour)
          return true;
  return false;
}

// Colour alone could also match other fills in the same tints, so the exact op sequence of a ray's
// outline is required as well.
size_t rays(const FigureFixture& fx, const MorphFrame& frame) {
  size_t n = 0;
  const MatrixTracker tracker = fx.tracker();
  for (const MatrixTracker::Shape& shape : tracker.shapes())
    n += shape.code == 19 && (shape.colour == frame.shine || shape.colour == frame.honey) &&
         shape.ops == std::vector<int32_t>{11, 12, 12, 12, 15};
  return n;
}

TEST(MorphArtTest, TheCreatureChangesSpeciesInsideTheClosedCocoon) {
  constexpr uint32_t kRabbitOutline = 0x513544;
  constexpr uint32_t kDragonBody = 0x21AC9F;
  constexpr uint32_t kCocoonBottom = 0x79E8D1;
  struct Case {
    double progress;
    bool rabbit;
  };
  // This calls drawMorphCreature directly because drawMorph leaves the creature out at 0.46 and
  // 0.47, on either side of the swap. At each step one form's colour must be present and the
  // other's absent.
  for (const Case& c : {Case{0.3, true}, Case{0.46, true}, Case{0.47, false}, Case{0.5, false}}) {
    FigureFixture fx;
    drawMorphCreature(frameAt(fx, c.progress));
    EXPECT_EQ(!fx.painted(kRabbitOutline).empty(), c.rabbit) << c.progress;
    EXPECT_EQ(anyGradientColour(fx.host, kDragonBody), !c.rabbit) << c.progress;
  }
  // Hidden from 0.435 until the cocoon opens at 0.49; the cocoon from 0.31 to 0.628.
  struct Shown {
    double progress;
    bool creature;
    bool cocoon;
  };
  for (const Shown& c :
       {Shown{0.3, true, false}, Shown{0.44, false, true}, Shown{0.47, false, true},
        Shown{0.5, true, true}, Shown{0.7, true, false}}) {
    FigureFixture fx;
    drawMorph(frameAt(fx, c.progress));
    EXPECT_EQ(!fx.painted(kRabbitOutline).empty() || anyGradientColour(fx.host, kDragonBody),
              c.creature)
        << c.progress;
    EXPECT_EQ(anyGradientColour(fx.host, kCocoonBottom), c.cocoon) << c.progress;
  }
}

// At 0.5 the new dragon shows faintly in a group while the cocoon, nearly
// opaque, and the crystal are groups of their own, as is the fading halo:
// the four layers of a transformation frame.
TEST(MorphArtTest, HalfwayTheDragonAndTheCocoonFadeAsGroups) {
  FigureFixture fx;
  drawMorph(frameAt(fx, 0.5));
  // At 0.5 the dragon is 0.01 / 0.064 = 0.156 into its window, and 0.156² × (3 - 2 × 0.156) gives
  // 0.066. The cocoon is fully in by 0.438 and 0.01 / 0.138 = 0.072 into fading out, which leaves
  // 1 - 0.015 = 0.985.
  const double creature = smoothStep(0.5, 0.49, 0.554);
  const double cocoon = smoothStep(0.5, 0.31, 0.438) * (1 - smoothStep(0.5, 0.49, 0.628));
  EXPECT_NEAR(creature, 0.066, 0.002);
  EXPECT_NEAR(cocoon, 0.985, 0.002);
  const std::vector<double> alphas = opacities(fx.host);
  // std::count compares doubles exactly, so the drawing code must reach the same bits as the
  // expressions above; reordering its arithmetic can break this. Cocoon and crystal share one
  // alpha, and the fourth value is the halo's.
  EXPECT_EQ(std::count(alphas.begin(), alphas.end(), creature), 1);
  EXPECT_EQ(std::count(alphas.begin(), alphas.end(), cocoon), 2);
  EXPECT_EQ(alphas.size(), 4u);
  EXPECT_EQ(fx.drawOps(23), 4u);
  EXPECT_EQ(fx.drawOps(24), 4u);
}

TEST(MorphArtTest, TenRaysFlashOnlyAroundTheSwitch) {
  struct Case {
    double progress;
    size_t rays;
  };
  // Rays need R above 0.02. At 0.456 R is about 0.002 and at 0.47 about 0.09; on the way down it
  // is still 0.047 at 0.7 but only 0.001 at 0.72.
  for (const Case& c : {Case{0.3, 0}, Case{0.454, 0}, Case{0.456, 0}, Case{0.47, 10}, Case{0.5, 10},
                        Case{0.54, 10}, Case{0.7, 10}, Case{0.72, 0}, Case{0.9, 0}}) {
    FigureFixture fx;
    const MorphFrame frame = frameAt(fx, c.progress);
    const double R = smoothWindow(0.454, 0.54, frame) * (1 - smoothWindow(0.54, 0.724, frame));
    drawMorph(frame);
    EXPECT_EQ(rays(fx, frame), c.rays) << c.progress << " R " << R;
    EXPECT_EQ(c.rays > 0, R > 0.02) << c.progress;
  }
}

TEST(MorphArtTest, TheWhirlIsStillAtTheEnds) {
  constexpr uint32_t kGoldLeafEdge = 0xCB873F;
  constexpr uint32_t kGlowA = 0x52E7D3;
  for (const double p : {0.0, 0.986, 0.99, 1.0}) {
    FigureFixture fx;
    const MorphFrame frame = frameAt(fx, p);
    drawMorph(frame);
    EXPECT_TRUE(fx.painted(kGoldLeafEdge).empty()) << p;
    EXPECT_TRUE(fx.painted(frame.mint).empty()) << p;
    EXPECT_FALSE(anyGradientColour(fx.host, kGlowA)) << p;
  }
  // A frame in mid-whirl shows that all three colours are found when the layers are drawn, which
  // gives the empty results above their meaning.
  FigureFixture fx;
  const MorphFrame frame = frameAt(fx, 0.2);
  drawMorph(frame);
  EXPECT_FALSE(fx.painted(kGoldLeafEdge).empty());
  EXPECT_FALSE(fx.painted(frame.mint).empty());
  EXPECT_TRUE(anyGradientColour(fx.host, kGlowA));
}

TEST(MorphArtTest, FadedGroupThresholds) {
  struct Case {
    double alpha;
    bool drawn;
    bool layered;
  };
  // Alpha must exceed 0.001 to draw at all, and from 0.999 up the content is drawn without a
  // layer. Values outside 0 to 1 fall under the same two rules.
  for (const Case& c : {Case{0.001, false, false}, Case{-2, false, false}, Case{0.0011, true, true},
                        Case{0.5, true, true}, Case{0.9989, true, true}, Case{0.999, true, false},
                        Case{1.7, true, false}}) {
    FigureFixture fx;
    bool drawn = false;
    // The callback draws nothing itself, so whatever the host records comes from the group's own
    // setup and teardown.
    drawFaded(fx.ctx, c.alpha, [&] { drawn = true; });
    EXPECT_EQ(drawn, c.drawn) << c.alpha;
    EXPECT_EQ(fx.drawOps(23), c.layered ? 1u : 0u) << c.alpha;
    if (!c.layered) {
      EXPECT_TRUE(fx.host.calls.empty()) << c.alpha;
      continue;
    }
    EXPECT_EQ(opacities(fx.host), std::vector<double>{c.alpha});
    for (const RecordingHost::Call& call : fx.host.calls) {
      if (call.name == "drawOp" && call.code == 23) {
        // The layer covers x from -72 to 72 and y from -8 to 108.
        EXPECT_EQ(call.args, (std::vector<double>{-72, -8, 144, 116, 0, 0}));
      }
    }
    EXPECT_TRUE(fx.ctx.saved().empty());
  }
}

TEST(MorphArtTest, RibbonsNeedStrengthLengthAndTwoSamplesARun) {
  for (const bool front : {false, true}) {
    FigureFixture weak;
    drawRibbons(front, 0.08, frameAt(weak, 0.3));
    EXPECT_TRUE(weak.host.calls.empty());
    FigureFixture strong;
    drawRibbons(front, 0.081, frameAt(strong, 0.3));
    EXPECT_FALSE(strong.host.calls.empty());
    // From 0.72 the tail end has caught up with the head end.
    for (const double p : {0.72, 0.8}) {
      FigureFixture caught;
      drawRibbons(front, 1, frameAt(caught, p));
      EXPECT_TRUE(caught.host.calls.empty()) << p;
    }
  }
  // Every painted run holds at least two samples: an outline of four points
  // or more, and a crest line of two or more.
  for (double p = 0.05; p < 0.72; p += 0.0037) {
    // Front and back halves are drawn by separate calls, so each has to drop its own runs that are
    // too short.
    for (const bool front : {false, true}) {
      FigureFixture fx;
      const MorphFrame frame = frameAt(fx, p);
      drawRibbons(front, 1, frame);
      const MatrixTracker tracker = fx.tracker();
      for (const MatrixTracker::Shape& shape : tracker.shapes()) {
        if (shape.code == 22) {
          EXPECT_GE(shape.points.size(), 4u) << p;
        }
        if (shape.code == 20 && shape.colour == frame.shine) {
          EXPECT_GE(shape.points.size(), 2u) << p;
        }
      }
    }
  }
}

TEST(MorphArtTest, EveryFrameBalancesAndStaysInsideTheHeroLayer) {
  for (const Species from : allSpecies) {
    for (int32_t stage = 0; stage < 3; ++stage) {
      // Eighty steps of 0.0125 reach 1, and the slack in the bound keeps rounding in the repeated
      // sum from dropping that last frame.
      for (double p = 0; p <= 1.0001; p += 0.0125) {
        for (const bool flags : {false, true}) {
          FigureFixture fx;
          MorphFrame frame = frameAt(fx, p, from, stage);
          frame.figure.clock = 10 + 2 * p;
          frame.tired = flags;
          frame.figure.upset = flags;
          drawMorph(frame);
          SCOPED_TRACE(testing::Message()
                       << "from " << int(from) << " stage " << stage << " progress " << p);
          ASSERT_TRUE(fx.ctx.saved().empty());
          ASSERT_EQ(fx.drawOps(23), fx.drawOps(24));
          ASSERT_TRUE(drawnInsideHeroLayer(fx.host));
        }
      }
    }
  }
}

}  // namespace
}  // namespace brisvale::FaunaArt
