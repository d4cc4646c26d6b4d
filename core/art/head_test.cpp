/*
 * Draws heads into a recording fixture and checks the shapes that come out, picking them by shape
 * code, colour, line width, path operations and position. Each test walks a table of figure
 * states, builds a new fixture and figure for each row, sets the fields under test and then draws
 * or asks for an angle. The helpers at the top turn a wanted eyelid or jaw position back into a
 * clock value, because those movements follow from the figure's clock alone. Expected numbers are
 * matched to exact widths and colours, so a change of drawing constants has to be made here too.
 */
#include "core/art/head.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "core/art/figure_fixture.h"
#include "core/art/oscillators.h"

namespace brisvale::FaunaArt {
namespace {

// The shapes drawn after the nose, written "fill RRGGBB" and "stroke WIDTH".
std::string mouthOf(const FigureFixture& fx, const Figure& f) {
  const MatrixTracker tracker = fx.tracker();
  const auto& shapes = tracker.shapes();
  // The start moves past each nostril fill or groove stroke found, so it ends just after the last
  // of them. If a head had neither, it would stay 0 and the text would list the whole head.
  size_t start = 0;
  for (size_t i = 0; i < shapes.size(); ++i) {
    const bool nostril = shapes[i].code == 19 && shapes[i].colour == 0x8C5546;
    const bool groove = shapes[i].code == 20 && shapes[i].lineWidth == 1.15 &&
                        shapes[i].colour == f.palette.outline;
    if (nostril || groove) start = i + 1;
  }
  std::string text;
  for (size_t i = start; i < shapes.size(); ++i) {
    char part[32];
    // Whatever is not a fill is written as a stroke, so the order and number of shapes matter as
    // well as their values. %g drops trailing zeros: a width of 1.40 reads "stroke 1.4".
    if (shapes[i].code == 19)
      std::snprintf(part, sizeof part, "fill %06X", shapes[i].colour);
    else
      std::snprintf(part, sizeof part, "stroke %g", shapes[i].lineWidth);
    text += (text.empty() ? "" : ", ") + std::string(part);
  }
  return text;
}

// The clock at which the eye's wavering clock reads phi (it rises steadily).
double clockForBlinkPhase(double phi) {
  double low = 0;
  double high = 10;
  // Bisection needs a rising function. The slope here is 1 + 0.735 cos(1.4 t), which never falls
  // below 0.265, so one clock answers each phase. Eighty halvings of a range of 10 go past double
  // precision. The phase must lie between 0 and about 10.5, the reading at the upper bound; the
  // largest one asked for below is 7.93.
  for (int i = 0; i < 80; ++i) {
    const double middle = (low + high) / 2;
    (middle + 0.525 * std::sin(1.4 * middle) < phi ? low : high) = middle;
  }
  return low;
}

// The clock at which the eyelids are closed by `amount`, while closing.
double clockForEyelid(double amount) { return clockForBlinkPhase(3.58 - 0.13 * (1 - amount)); }

// The chewing clock with the jaw open by `amount`.
double clockForChew(double amount) { return std::acos(2 * amount - 1) / 12; }

// Pins which state wins when several apply. Mood 7 keeps its own mouth although the figure is also
// upset, tired and running, while mood 0 lets upset, then tiredness, then the pose decide.
TEST(HeadTest, MouthRuleByMoodStateAndPose) {
  struct Case {
    Species species;
    int32_t mood;
    bool upset, tired;
    Pose pose;
    int32_t stage;
    double chew;  // < 0: not eating
    const char* mouth;
  };
  // The two dragon eating rows lie on either side of the point where the jaw counts as open: 0.45
  // gives the open mouth, 0.52 the strokes of the other one. The flying rabbit matches the running
  // dragon except for the last fill, FFFEF8, which it lacks.
  const std::vector<Case> cases = {
      {Species::dragon, 2, true, false, Pose::idle, 2, -1, "stroke 1.7"},
      {Species::dragon, 6, false, false, Pose::idle, 2, -1, "fill 703343, stroke 1.4, fill FF9085"},
      {Species::dragon, 7, true, true, Pose::run, 2, -1,
       "fill 5F162D, stroke 1.55, fill FF825D, fill FFFEF8, stroke 0.63, fill FFFEF8, stroke 0.63"},
      {Species::dragon, 9, true, false, Pose::idle, 2, -1,
       "fill 571D34, stroke 1.4, fill FF9085, fill FFFEF8, fill FFFEF8"},
      {Species::dragon, 0, true, false, Pose::run, 2, -1, "stroke 1.58"},
      {Species::dragon, 1, false, false, Pose::run, 2, -1, "stroke 1.66"},
      {Species::dragon, 8, false, false, Pose::idle, 2, -1, "stroke 1.66"},
      {Species::dragon, 0, false, true, Pose::run, 2, -1, "stroke 1.66"},
      {Species::dragon, 3, false, false, Pose::idle, 2, -1, "fill FFFEF8, stroke 1.2"},
      {Species::dragon, 0, false, false, Pose::drag, 2, -1,
       "fill 782F3D, stroke 1.35, fill FF9085"},
      {Species::dragon, 0, false, false, Pose::fall, 2, -1,
       "fill 782F3D, stroke 1.35, fill FF9085"},
      {Species::dragon, 0, false, false, Pose::stun, 2, -1, "fill 782F3D, stroke 1.35"},
      {Species::dragon, 0, false, false, Pose::run, 2, -1,
       "fill 68273D, stroke 1.38, fill FF7A72, fill FFFEF8"},
      {Species::rabbit, 0, false, false, Pose::fly, 2, -1, "fill 68273D, stroke 1.38, fill FF7A72"},
      {Species::dragon, 0, false, false, Pose::eat, 2, 0.45,
       "fill 68273D, stroke 1.38, fill FF7A72, fill FFFEF8"},
      {Species::dragon, 0, false, false, Pose::eat, 2, 0.52,
       "fill FFFEF8, stroke 0.9, stroke 1.56"},
      {Species::dragon, 0, false, false, Pose::idle, 0, -1, "stroke 1.67, fill F4AD78"},
      {Species::fox, 0, false, false, Pose::walk, 0, -1, "stroke 1.67, fill F4AD78"},
      {Species::rabbit, 0, false, false, Pose::idle, 2, -1, "stroke 1.5"},
      {Species::rabbit, 0, false, true, Pose::sleep, 2, -1, "stroke 1.5"},
      {Species::rabbit, 0, false, true, Pose::idle, 2, -1, "stroke 1.66"},
      {Species::rabbit, 0, false, true, Pose::eat, 2, 0.52, "stroke 1.5"},
  };
  for (const Case& c : cases) {
    FigureFixture fx;
    Figure f = fx.figure(c.species);
    f.mood = c.mood;
    f.upset = c.upset;
    f.tired = c.tired;
    f.pose = c.pose;
    f.stage = c.stage;
    // Clock 0.3 serves the rows that do not eat. For the others the clock is the inverse of the
    // chewing wave: 0.45 gives acos(-0.1) / 12, about 0.139.
    f.clock = c.chew >= 0 ? clockForChew(c.chew) : 0.3;
    if (c.chew >= 0) {
      // Confirms that the inverse still matches the real chewing wave. If the wave's speed
      // changed, the row would stop here instead of failing with a puzzling mouth.
      ASSERT_NEAR(chew(f), c.chew, 1e-12);
    }
    drawHead(f);
    EXPECT_EQ(mouthOf(fx, f), c.mouth) << "species " << int(c.species) << " mood " << c.mood
                                       << " pose " << int(c.pose) << " stage " << c.stage;
  }
}

// Counts cheeks, plasters and faded groups separately, since the three states combine. Moods 6, 7
// and 8 drop the cheeks, tiredness swaps one cheek for a plaster, and upset fades what cheeks are
// left.
TEST(HeadTest, CheeksByMoodTirednessAndUpset) {
  struct Case {
    int32_t mood;
    bool tired, upset;
    size_t cheeks, plasters, faded;
  };
  // Mood 7 with tiredness shows that the plaster does not depend on the cheeks: none are drawn,
  // yet the plaster stays. In the last row one cheek remains and so only one fade is expected.
  for (const Case& c : std::vector<Case>{{0, false, false, 2, 0, 0},
                                         {9, false, false, 2, 0, 0},
                                         {6, false, false, 0, 0, 0},
                                         {7, false, false, 0, 0, 0},
                                         {8, false, true, 0, 0, 0},
                                         {0, true, false, 1, 1, 0},
                                         {7, true, false, 0, 1, 0},
                                         {0, false, true, 2, 0, 2},
                                         {1, true, true, 1, 1, 1}}) {
    FigureFixture fx;
    Figure f = fx.figure(Species::rabbit);
    f.mood = c.mood;
    f.tired = c.tired;
    f.upset = c.upset;
    drawHead(f);
    // Each cheek carries its two shine ticks in one stroke of 0xFFD3B4.
    const auto ticks = fx.painted(0xFFD3B4);
    EXPECT_EQ(ticks.size(), c.cheeks) << c.mood << c.tired << c.upset;
    EXPECT_EQ(fx.painted(0xFFF9DF).size(), c.plasters) << c.mood << c.tired << c.upset;
    size_t faded = 0;
    // A fade shows as a call of code 5 whose first argument is exactly 0.65. Adding the bool
    // counts the matches, one for each faded cheek.
    for (const auto& call : fx.host.calls) faded += call.code == 5 && call.args[0] == 0.65;
    EXPECT_EQ(faded, c.faded) << c.mood << c.tired << c.upset;
    // With the plaster on, the one cheek left is the far one.
    if (c.tired && c.cheeks == 1) {
      // The stroke's first point tells which cheek was kept. It should be x = 26.9 + 4 - 1.1 =
      // 29.8 and y = 42.1 - 6.3 - 0.4 = 35.4, where 26.9 is the x of the far eye.
      const CGPoint start = ticks[0].points[0];
      EXPECT_NEAR(start.x, 26.9 + 4 - 1.1, 1e-9);
      EXPECT_NEAR(start.y, 42.1 - 6.3 - 0.4, 1e-9);
    }
  }
  // The dragon's far cheek sits by the snout, by stage.
  for (const auto& [stage, x] :
       std::vector<std::pair<int32_t, double>>{{0, 32.3}, {1, 34.2}, {2, 35.1}}) {
    FigureFixture fx;
    Figure f = fx.figure();
    f.stage = stage;
    // Being tired removes the near cheek, so the single stroke of ticks left must belong to the
    // far one.
    f.tired = true;
    drawHead(f);
    const auto ticks = fx.painted(0xFFD3B4);
    // Must stop the test here, because the next line reads the first element.
    ASSERT_EQ(ticks.size(), 1u);
    EXPECT_NEAR(ticks[0].points[0].x, x - 1.1, 1e-9) << stage;
  }
}

// Fixes the blink's timing first and then the way the eye is drawn at each stage of closure. The
// lid is full at phase 3.58 and again 4.35 later, which is the period of the blink.
TEST(HeadTest, EyelidBlinkShutsNarrowsAndSkipsTheLidWhenDangling) {
  EXPECT_NEAR(eyelidClosure(clockForBlinkPhase(3.58)), 1, 1e-9);
  EXPECT_NEAR(eyelidClosure(clockForEyelid(0.5)), 0.5, 1e-9);
  // Closing takes the last 0.13 before 3.58, so it begins at 3.45. Phase 3.3 is earlier than that
  // and must give exactly 0, not merely a small number.
  EXPECT_EQ(eyelidClosure(clockForBlinkPhase(3.3)), 0);
  EXPECT_NEAR(eyelidClosure(clockForBlinkPhase(3.58 + 4.35)), 1, 1e-9);

  struct Case {
    double lid;
    Pose pose;
    bool upset;
    size_t closed, lidClips, lidLines, eyeballs;
  };
  // The rows bracket three limits. Between 0.8 and 0.9 the eye turns into a closed stroke with no
  // eyeball; between 0.2 and 0.3 the half lid gains its edge line; and a dragged or falling figure
  // skips the half lid but still shuts at 0.9. Upset brings the lid back in every case, without
  // the line, even at closure 0.
  for (const Case& c : std::vector<Case>{{1, Pose::idle, false, 2, 0, 0, 0},
                                         {0.9, Pose::walk, false, 2, 0, 0, 0},
                                         {0.8, Pose::idle, false, 0, 2, 2, 2},
                                         {0.5, Pose::idle, false, 0, 2, 2, 2},
                                         {0.3, Pose::idle, false, 0, 2, 2, 2},
                                         {0.2, Pose::idle, false, 0, 2, 0, 2},
                                         {0.5, Pose::drag, false, 0, 0, 0, 2},
                                         {0.5, Pose::fall, false, 0, 0, 0, 2},
                                         {0.9, Pose::drag, false, 2, 0, 0, 0},
                                         {0.5, Pose::drag, true, 0, 2, 0, 2},
                                         {0, Pose::idle, true, 0, 2, 0, 2},
                                         {0, Pose::idle, false, 0, 0, 0, 2}}) {
    FigureFixture fx;
    Figure f = fx.figure(Species::rabbit);
    f.pose = c.pose;
    f.upset = c.upset;
    // A lid of 0.8 is reached at phase 3.58 - 0.13 * 0.2 = 3.554. Clock 0.3 reads phase 0.51, long
    // before the blink, so the eye is fully open.
    f.clock = c.lid > 0 ? clockForEyelid(c.lid) : 0.3;
    drawHead(f);
    size_t closed = 0, clips = 0, lines = 0;
    const MatrixTracker tracker = fx.tracker();
    for (const auto& shape : tracker.shapes()) {
      // The three kinds of shape are told apart by code plus line width, or for the lid clip by
      // its exact sequence of path operations. Reordering that path would make the count fall to 0
      // though the picture looked the same.
      closed += shape.code == 20 && shape.lineWidth == 2.05;
      lines += shape.code == 20 && shape.lineWidth == 1.55;
      clips += shape.code == 22 && shape.ops == std::vector<int32_t>{11, 13, 12, 13, 15};
    }
    size_t eyeballs = 0;
    // Each visible eyeball is filled with one gradient starting at this colour, so the count is 2
    // or 0 and never mixes with the lid shapes.
    for (const uint32_t top : fx.gradientTops()) eyeballs += top == 0x1B2536;
    const auto trace = testing::Message() << "lid " << c.lid << " pose " << int(c.pose);
    EXPECT_EQ(closed, c.closed) << trace;
    EXPECT_EQ(clips, c.lidClips) << trace;
    EXPECT_EQ(lines, c.lidLines) << trace;
    EXPECT_EQ(eyeballs, c.eyeballs) << trace;
  }
}

// An upset eye's lid starts at 5.2 and slants toward the face's middle, even
// half-way through a blink.
TEST(HeadTest, UpsetLidIsLowAndSlanted) {
  FigureFixture fx;
  Figure f = fx.figure(Species::rabbit);
  f.upset = true;
  f.clock = clockForEyelid(0.5);
  drawHead(f);
  std::vector<CGPoint> starts;
  const MatrixTracker tracker = fx.tracker();
  for (const auto& shape : tracker.shapes())
    if (shape.code == 22 && shape.ops == std::vector<int32_t>{11, 13, 12, 13, 15})
      starts.push_back(shape.points[0]);
  // Exactly two clips, near eye first and far eye second, must be present before they are read by
  // index.
  ASSERT_EQ(starts.size(), 2u);
  // Half closed, the lid offset is 5.2 * 0.5 - 0.5 = 2.1. The slant adds 1.95 * 0.5 = 0.975 with
  // opposite signs at the two starting points.
  const double o = 5.2 * 0.5 - 0.5;
  // Near eye at (7, 42.1), frame scale 1; far eye at (26.9, 43), frame scale 0.8 x 0.866.
  EXPECT_NEAR(starts[0].x, 7 - 6, 1e-6);
  // This gives 42.1 + 2.1 - 0.975 = 43.225 for the near eye. The far eye's offset of 3.075 is
  // first scaled by 0.866, which gives about 45.663.
  EXPECT_NEAR(starts[0].y, 42.1 + o - 1.95 * 0.5, 1e-6);
  EXPECT_NEAR(starts[1].y, 43 + (0.67 * 0.8 + 0.33) * (o + 1.95 * 0.5), 1e-6);
}

TEST(HeadTest, BrowsByStateAndSpecies) {
  struct Case {
    Species species;
    bool upset;
    Pose pose;
    int32_t stage;
    double width;
    size_t count;
    double nearStartY;
  };
  // Upset brows are 1.38 wide on rabbit and sheep alike; calm brows are 1.24 wide and only the fox
  // rows expect them. Sleep lowers the upset rabbit's brow from 49.2 to 45.45, and stage 0 raises
  // it to 50.85.
  for (const Case& c : std::vector<Case>{{Species::rabbit, true, Pose::idle, 2, 1.38, 2, 49.2},
                                         {Species::rabbit, true, Pose::sleep, 2, 1.38, 2, 45.45},
                                         {Species::rabbit, true, Pose::idle, 0, 1.38, 2, 50.85},
                                         {Species::sheep, true, Pose::idle, 2, 1.38, 2, 47.7},
                                         {Species::sheep, false, Pose::idle, 2, 1.24, 0, 0},
                                         {Species::rabbit, false, Pose::sleep, 2, 1.24, 0, 0},
                                         {Species::fox, false, Pose::idle, 2, 1.24, 2, 50.6},
                                         {Species::fox, false, Pose::drag, 1, 1.24, 2, 52.65}}) {
    FigureFixture fx;
    Figure f = fx.figure(c.species);
    f.upset = c.upset;
    f.pose = c.pose;
    f.stage = c.stage;
    f.clock = 0.3;
    drawHead(f);
    // The rabbit's brows have a colour of their own; the other species use their outline colour.
    // Other parts may share that colour, which is why the width is checked too.
    const uint32_t colour = c.species == Species::rabbit ? 0xAF6C5C : f.palette.outline;
    std::vector<MatrixTracker::Shape> brows;
    for (const auto& shape : fx.painted(colour))
      if (shape.code == 20 && shape.lineWidth == c.width) brows.push_back(shape);
    // Rows that expect no brow stop at the count, since there is no first point to compare. Where
    // there are two, the near one comes first.
    ASSERT_EQ(brows.size(), c.count) << int(c.species) << " " << int(c.pose);
    if (c.count > 0) {
      EXPECT_NEAR(brows[0].points[0].y, c.nearStartY, 1e-9) << int(c.species);
    }
  }
}

TEST(HeadTest, EarAngleByMood) {
  struct Case {
    int32_t mood;
    bool upset, tired;
    Pose pose;
    double expected;
  };
  // Clock 0: the trembles and the twitch are 0.
  for (const Case& c : std::vector<Case>{{5, false, false, Pose::idle, 0.36},
                                         {5, true, false, Pose::idle, 0.58},
                                         {6, false, false, Pose::idle, -0.45},
                                         {6, true, false, Pose::idle, -0.23},
                                         {7, false, false, Pose::idle, -0.21},
                                         {8, false, false, Pose::idle, 0.97},
                                         {9, false, true, Pose::idle, 0.39},
                                         {0, false, false, Pose::idle, 0},
                                         {0, false, true, Pose::sleep, 0.4},
                                         {4, false, false, Pose::drag, -0.16},
                                         {0, true, false, Pose::fall, 0.06}}) {
    // Upset adds 0.22 on top of the mood's angle: 0.36 becomes 0.58 and -0.45 becomes -0.23.
    // Dragging gives -0.16, and the upset falling row gives -0.16 + 0.22 = 0.06.
    FigureFixture fx;
    Figure f = fx.figure(Species::rabbit);
    f.mood = c.mood;
    f.upset = c.upset;
    f.tired = c.tired;
    f.pose = c.pose;
    EXPECT_NEAR(earAngle(f), c.expected, 1e-12) << c.mood << c.upset << c.tired;
  }
  // The rabbit's ears turn by it: far -0.55 e - 0.11, near 0.39 + e.
  FigureFixture fx;
  Figure f = fx.figure(Species::rabbit);
  f.mood = 5;
  drawHead(f);
  const auto ears = fx.painted(f.palette.outline);
  std::vector<double> turns;
  // The ears are the outline-coloured shapes of width 2.1 with four path operations. Their turn is
  // read from the matrix in force when they were drawn.
  for (const auto& shape : ears)
    if (shape.lineWidth == 2.1 && shape.ops.size() == 4) turns.push_back(shape.matrix.angle());
  ASSERT_EQ(turns.size(), 2u);
  // With e = 0.36 the far ear turns to -0.308 and the near one to 0.75, so the same angle moves
  // them in opposite directions.
  EXPECT_NEAR(turns[0], -0.55 * 0.36 - 0.11, 1e-12);
  EXPECT_NEAR(turns[1], 0.39 + 0.36, 1e-12);
}

TEST(HeadTest, CrownShineOnEveryHeadButTheSheep) {
  for (const Species species : allSpecies) {
    FigureFixture fx;
    Figure f = fx.figure(species);
    drawHead(f);
    size_t shines = 0;
    // The highlight colour may serve other shapes as well, so only strokes of width 2.15 count as
    // the shine.
    for (const auto& shape : fx.painted(f.palette.highlight))
      shines += shape.code == 20 && shape.lineWidth == 2.15;
    EXPECT_EQ(shines, species == Species::sheep ? 0u : 1u) << int(species);
  }
}

TEST(HeadTest, ForeheadStarAndFierceEyes) {
  // Going through all ten moods shows that mood 7 alone adds the 0xFF5023 shape. One gold shape is
  // there in every mood, so the gold count rises from 1 to 2 instead of from 0.
  for (int32_t mood = 0; mood < 10; ++mood) {
    FigureFixture fx;
    Figure f = fx.figure(Species::wolf);
    f.mood = mood;
    drawHead(f);
    EXPECT_EQ(fx.painted(0xFF5023).size(), mood == 7 ? 1u : 0u) << mood;
    EXPECT_EQ(fx.painted(f.gold).size(), mood == 7 ? 2u : 1u) << mood;  // glints of both eyes
  }
}

}  // namespace
}  // namespace brisvale::FaunaArt
