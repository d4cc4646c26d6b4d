/*
 * Drives a Gorsel against a recording host and checks how tick turns elapsed time into world
 * steps, how a transformation suspends that, what query answers and what render draws while
 * editing. The tests set fields directly, act, then read world, scene and debt back. The world
 * clock doubles as a step counter. The render test sees only the recorded calls, whose expected
 * numbers come from the palette layout.
 */
#include "core/controller/gorsel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "core/testing/recording_host.h"

namespace brisvale {
namespace {

constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();

// Steps the world made during one tick, read from the clock.
int stepsOf(Gorsel& g, double elapsed) {
  // The clock is a floating point sum of sixtieths, so the difference is rounded to the nearest
  // step; truncating could turn 6.9999 into 6.
  const double before = g.w.now;
  g.tick(elapsed);
  return static_cast<int>(std::lround((g.w.now - before) * 60));
}

// debt is time still owed to the world. A tick adds its clamped time and pays off whole steps of
// 1/60: 0.12 is 7.2 steps, so 7 run and 0.12 - 7/60 stays. The welcome countdown loses the clamped
// time itself, which leaves 8 - 0.12.
TEST(GorselTick, FixedStepsFromTheClampedDebt) {
  struct Case {
    const char* name;
    std::vector<double> ticks;
    std::vector<int> steps;  // per tick
    double debt;             // afterwards
    double welcome;          // afterwards, from 8
  };
  // In the last row one 0.119 tick is worth 7.14 steps. Seven of them add up to 49.98, of which 49
  // have run; the eighth makes 57.12, so 8 steps run in that tick.
  const std::vector<Case> cases = {
      {"half a second counts as 0.12", {0.5}, {7}, 0.12 - 7.0 / 60, 8 - 0.12},
      {"exactly the cap", {0.12}, {7}, 0.12 - 7.0 / 60, 8 - 0.12},
      {"NaN counts as 0.12", {nan}, {7}, 0.12 - 7.0 / 60, 8 - 0.12},
      {"infinity counts as 0.12", {inf}, {7}, 0.12 - 7.0 / 60, 8 - 0.12},
      {"negative counts as 0", {-1}, {0}, 0, 8},
      {"one step exactly", {1.0 / 60}, {1}, 0, 8 - 1.0 / 60},
      {"remainder carries over", {0.01, 0.01}, {0, 1}, 0.02 - 1.0 / 60, 8 - 0.02},
      {"debt reaches an eighth step",
       {0.119, 0.119, 0.119, 0.119, 0.119, 0.119, 0.119, 0.119},
       {7, 7, 7, 7, 7, 7, 7, 8},
       8 * 0.119 - 57.0 / 60,
       8 - 8 * 0.119},
  };
  for (const auto& c : cases) {
    RecordingHost host;
    Gorsel g(host, World::init(600, 340, 3));
    g.scene.welcome = 8;
    for (size_t i = 0; i < c.ticks.size(); ++i)
      EXPECT_EQ(stepsOf(g, c.ticks[i]), c.steps[i]) << c.name << " tick " << i;
    EXPECT_NEAR(g.debt, c.debt, 1e-12) << c.name;
    EXPECT_NEAR(g.scene.welcome, c.welcome, 1e-12) << c.name;
  }
}

// Eight is the ceiling because the carried debt stays below 1/60 and a tick adds at most 0.12,
// together less than 8.2 steps. Long and ordinary ticks are mixed to vary the remainder.
TEST(GorselTick, NeverMoreThanEightStepsATick) {
  RecordingHost host;
  Gorsel g(host, World::init(600, 340, 3));
  int most = 0;
  int total = 0;
  for (int i = 0; i < 300; ++i) {
    const int steps = stepsOf(g, i % 7 == 0 ? 5.0 : 0.119);
    most = std::max(most, steps);
    total += steps;
  }
  EXPECT_EQ(most, 8);
  EXPECT_LT(g.debt, 1.0 / 60);
  EXPECT_GE(g.debt, 0);
  // All of the clamped time was simulated except the carried remainder.
  const double clamped = 43 * 0.12 + 257 * 0.119;
  EXPECT_NEAR(total / 60.0 + g.debt, clamped, 1e-9);
}

// While a morph is set, tick advances only its elapsed time. The seventeenth tick takes it from
// 1.92 to 2.04, past the length of 2, which clears the morph and leaves eight feathers 28 above
// the hero's y.
TEST(GorselTick, TransformationFreezesTheWorldAndEndsOnTheSeventeenthTick) {
  RecordingHost host;
  Gorsel g(host, World::init(600, 340, 3));
  g.scene.welcome = 8;
  // A nonzero debt shows that the transformation leaves it alone. It counts again afterwards:
  // 0.005 + 0.05 is 3.3 steps, hence the 3 in the last check.
  g.debt = 0.005;
  g.scene.morph = MorphSequence{Species::rabbit, 0};
  const Stream before = g.w.rng;
  // Each tick of 0.125 counts as 0.12, so 16 ticks give 1.92 s, short of 2.
  for (int i = 0; i < 16; ++i) g.tick(0.125);
  ASSERT_TRUE(g.scene.morph.has_value());
  EXPECT_NEAR(g.scene.morph->elapsed, 1.92, 1e-9);
  EXPECT_TRUE(g.w.sparks.empty());

  g.tick(0.125);
  EXPECT_FALSE(g.scene.morph.has_value());
  EXPECT_EQ(g.w.now, 0);
  EXPECT_EQ(g.debt, 0.005);
  EXPECT_EQ(g.scene.welcome, 8);
  const Animal& hero = *g.w.hero();
  ASSERT_EQ(g.w.sparks.size(), 8u);
  for (const Spark& s : g.w.sparks) {
    EXPECT_EQ(s.style, Spark::Style::feather);
    EXPECT_EQ(s.x, hero.x);
    EXPECT_EQ(s.y, hero.y + 28);
  }
  // Replays the draws on a copy, three for each of the eight sparks. Equality also shows that the
  // frozen ticks drew nothing from the world's stream.
  Stream expected = before;
  for (int i = 0; i < 24; ++i) expected.nextUniform();
  EXPECT_EQ(g.w.rng, expected);

  // The next tick steps the world again.
  EXPECT_EQ(stepsOf(g, 0.05), 3);
}

// A ticksToEnd of -1 means the morph still runs when the loop gives up after 40 ticks. 0.0625 is
// exact in binary, so 32 ticks make exactly 2 and show that reaching the length is enough to end
// it.
TEST(GorselTick, TransformationEdgeCases) {
  struct Case {
    const char* name;
    double tick;
    int ticksToEnd;
    bool hero;
  };
  for (const Case c : std::vector<Case>{{"NaN counts as 0.12", nan, 17, true},
                                        {"negative counts as 0", -5, -1, true},
                                        {"half-second ticks", 0.5, 17, true},
                                        {"no hero, no sparks", 0.0625, 32, false}}) {
    RecordingHost host;
    Gorsel g(host, World::init(600, 340, 3));
    if (!c.hero) g.w.animals.back()->hero = false;
    g.scene.morph = MorphSequence{Species::sheep, 0};
    int ticks = 0;
    while (g.scene.morph && ticks < 40) {
      g.tick(c.tick);
      ++ticks;
    }
    EXPECT_EQ(g.scene.morph ? -1 : ticks, c.ticksToEnd) << c.name;
    EXPECT_EQ(g.w.now, 0) << c.name;
    EXPECT_EQ(g.w.sparks.size(), c.hero && !g.scene.morph ? 8u : 0u) << c.name;
  }
}

TEST(GorselQuery, WorldFacts) {
  RecordingHost host;
  Gorsel g(host, World::init(1000, 700, 11));
  Animal& hero = *g.w.hero();
  g.w.generation = 3;
  g.w.growthMeals = 2;
  g.w.now = 12.5;
  struct Case {
    int32_t code;
    double answer;
  };
  const std::vector<Case> withHero = {
      {8, 3},       {9, 1},     {10, 1}, {11, hero.x},
      {12, hero.y}, {18, 12.5}, {19, 1}, {22, static_cast<double>(hero.id)},
      {21, 0},      {26, 0},    {-1, 0},
  };
  for (const Case c : withHero) EXPECT_EQ(g.query(c.code), c.answer) << c.code;
  // Only the flag is cleared, so the animal and the reference to it remain. The position and id
  // codes now answer -1, and code 19 drops from 1 to 0.
  hero.hero = false;
  for (const Case c : std::vector<Case>{{11, -1}, {12, -1}, {19, 0}, {22, -1}})
    EXPECT_EQ(g.query(c.code), c.answer) << c.code;
}

}  // namespace
}  // namespace brisvale

namespace brisvale {
namespace {

// Layers 1 to 3 must draw nothing while editing. The panel checked below follows from
// Palette::init: x is (1000 - 566) / 2 = 217 and y is 600 - 91 = 509.
TEST(GorselRender, TheWorldLayerShowsTheEditorWhileEditing) {
  RecordingHost host;
  Gorsel g(host, World::init(1000, 600, 4));
  g.editing = true;
  // The pointer rests on the done button (its slot starts at x 217 + 471, y 509 + 9).
  g.point = {700, 530};
  for (int32_t layer = 1; layer <= 3; ++layer) g.render(layer, 1000, 600, 0);
  EXPECT_TRUE(host.calls.empty());
  g.render(0, 1000, 600, 1);
  ASSERT_FALSE(host.calls.empty());
  int depth = 0;
  bool panel = false;
  bool hoveredDone = false;
  for (size_t i = 0; i < host.calls.size(); ++i) {
    const auto& call = host.calls[i];
    if (call.name != "drawOp") continue;
    depth += call.code == 0 ? 1 : call.code == 1 ? -1 : 0;
    if (call.code != 18) continue;
    const std::vector<double>& a = call.args;
    panel |= a[0] == 217 && a[1] == 509 && a[2] == 566 && a[3] == 74;
    // The next paint of the done slot is its hovered colour 0x34756B.
    if (a[0] == 688 && a[1] == 518 && a[2] == 86) {
      const auto& paint = host.calls[i + 1];
      hoveredDone = paint.code == 19 && std::lround(paint.args[0] * 255) == 0x34 &&
                    std::lround(paint.args[1] * 255) == 0x75 &&
                    std::lround(paint.args[2] * 255) == 0x6B;
    }
  }
  EXPECT_EQ(depth, 0);
  EXPECT_TRUE(panel);
  EXPECT_TRUE(hoveredDone);
}

}  // namespace
}  // namespace brisvale

#include "core/world/brood_fixture.h"
#include "core/world/world_fixture.h"

namespace brisvale {
namespace {

// Code 3 answers the height in use, rounded up to a multiple of 144 and capped at the world's
// height, which is how 500 comes about. The two ledges bracket a boundary: 148 still fits 288,
// while 148.5 needs 432. Editing, dragging the hero and holding the egg answer the full height,
// even with the egg at y 30.
TEST(GorselQuery, EconomicalHeightCoversWhatIsDrawnInStepsOf144) {
  struct Case {
    const char* name;
    void (*stage)(Gorsel&);
    double height;
    double worldHeight = 1040;
  };
  const std::vector<Case> cases = {
      {"ground and its animals", [](Gorsel&) {}, 288},
      {"a falling boulder", [](Gorsel& g) { addStone(g.w, 500, 600, 76); }, 720},
      {"a boulder over a low world", [](Gorsel& g) { addStone(g.w, 500, 600, 76); }, 500, 500},
      {"a ledge exactly at a step", [](Gorsel& g) { addLedge(g.w, 100, 300, 148); }, 288},
      {"a ledge just above", [](Gorsel& g) { addLedge(g.w, 100, 300, 148.5); }, 432},
      {"meat", [](Gorsel& g) { addMeat(g.w, 100, 500); }, 576},
      {"a spark", [](Gorsel& g) { g.w.emitMarker(Spark::Style::heart, 100, 600); }, 720},
      {"an egg",
       [](Gorsel& g) {
         g.w.broodOrNew();
         addEgg(g.w, 100, 300, Egg::Place::perch);
       },
       432},
      {"a falling nest",
       [](Gorsel& g) {
         g.w.broodOrNew().fallingNest = Brood::NestFall{Nest{100, 400, 2, 0, 0}, 0};
       },
       576},
      {"spent shell fragments", [](Gorsel& g) { g.w.broodOrNew().brokenY = 900; }, 288},
      {"shell fragments",
       [](Gorsel& g) {
         // brokenY counts only once there are fragments; the row above sets no fragments and stays
         // at 288.
         Brood& b = g.w.broodOrNew();
         b.brokenY = 900;
         b.fragments = 1;
       },
       1008},
      {"a succession without heir",
       [](Gorsel& g) {
         g.w.legacy = Legacy{100, 24, {}, 1};
       },
       288},
      {"a succession with a vanished heir",
       [](Gorsel& g) {
         g.w.legacy = Legacy{100, 24, 99999, 1};
       },
       288},
      {"a succession with a flying heir",
       [](Gorsel& g) {
         Animal& heir = *g.w.animals.front();
         heir.y = 400;
         g.w.legacy = Legacy{100, 24, heir.id, 1};
       },
       720},
      {"editing", [](Gorsel& g) { g.editing = true; }, 1040},
      {"dragging the hero", [](Gorsel& g) { g.w.dragging = true; }, 1040},
      {"holding the egg",
       [](Gorsel& g) {
         g.w.broodOrNew();
         addEgg(g.w, 100, 30, Egg::Place::held);
       },
       1040},
  };
  for (const Case& c : cases) {
    RecordingHost host;
    World world = bareWorld(1920, c.worldHeight);
    world.spawn(Species::rabbit, 400, world.ground(), false);
    world.spawn(Species::dragon, 800, world.ground(), true);
    Gorsel g(host, std::move(world));
    c.stage(g);
    EXPECT_EQ(g.query(3), c.height) << c.name;
  }
}

}  // namespace
}  // namespace brisvale
