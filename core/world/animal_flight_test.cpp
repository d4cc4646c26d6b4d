/*
 * Places a dragon by hand in a bare world, makes a flight call and compares the whole state it
 * leaves behind. Steering to a ledge is checked on single steps and again as whole flights, where
 * takeOff comes first because it sets the aim that flyStep steers by. Expected values follow from
 * the limits of the steering: a floor at 24 and ceilings measured down from the world's height.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/world/animal.h"
#include "core/world/world.h"
#include "core/world/world_fixture.h"

namespace brisvale {
namespace {

constexpr double dt = 1.0 / 60;

// The hero hovering at (x, y), not standing anywhere.
Animal& flyingHero(World& world, double x, double y) {
  // Spawned on the ground, then lifted by hand. Landed is emptied so that a value found there
  // after a step can only come from that step.
  Animal& hero = world.spawn(Species::dragon, x, world.ground(), true);
  hero.y = y;
  hero.landed.reset();
  hero.pose = Pose::fly;
  return hero;
}

TEST(AnimalTakeOff, HopsTowardTheLedgeWithTheAimInsideTheScreen) {
  struct Case {
    double x, aim;
  };
  // The aim is kept 32 from both screen edges: 10 becomes 32, and 1920 becomes 1920 - 32 = 1888.
  for (const Case c : {Case{10, 32}, Case{500, 500}, Case{1920, 1888}}) {
    SCOPED_TRACE(c.x);
    World world = bareWorld();
    const Ledge& ledge = addLedge(world, 100, 1900, 300);
    Animal& hero = world.spawn(Species::dragon, 700, world.ground(), true);
    // Left over from walking; each of these must be overwritten, or the flight would start with an
    // old target, speed or wait.
    hero.target = 5;
    hero.vx = 40;
    hero.wait = 3;
    hero.takeOff(ledge, c.x, world);
    EXPECT_EQ(hero.flight, ledge.id);
    EXPECT_FALSE(hero.target || hero.landed);
    EXPECT_EQ(hero.vy, 100);
    EXPECT_EQ(hero.vx, 0);
    EXPECT_EQ(hero.wait, 0);
    EXPECT_EQ(hero.pose, Pose::fly);
    EXPECT_EQ(hero.aim, c.aim);
  }
}

TEST(AnimalLiftOff, LeavesTheGroundWithoutADestination) {
  World world = bareWorld();
  Animal& hero = world.spawn(Species::dragon, 700, world.ground(), true);
  hero.target = 5;
  // An id of 0 still counts as set, so the check below passes only if flight is emptied, not
  // merely zeroed.
  hero.flight = 0;
  hero.vx = hero.vy = 40;
  hero.wait = 3;
  hero.liftOff();
  EXPECT_FALSE(hero.target || hero.flight || hero.landed);
  EXPECT_EQ(hero.vx, 0);
  EXPECT_EQ(hero.vy, 0);
  EXPECT_EQ(hero.wait, 0);
  EXPECT_EQ(hero.pose, Pose::fly);
}

TEST(AnimalFlyStep, AimKeepsAMarginFromTheLedgeEnds) {
  struct Case {
    std::string name;
    double end, aim, kept;
  };
  // The margin is 0.42 of the ledge's length but at most 32. For the long ledge 0.42 x 900 = 378,
  // so 32 applies and the aim stays within 132 to 968.
  const std::vector<Case> cases = {
      {"short ledge, left", 140, 0, 116.8},  // 0.42 x 40 = 16.8
      {"short ledge, right", 140, 1000, 123.2}, {"long ledge, left", 1000, 0, 132},
      {"long ledge, right", 1000, 1900, 968},   {"inside", 1000, 500, 500},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World world = bareWorld();
    const Ledge& ledge = addLedge(world, 100, c.end, 300);
    Animal& hero = flyingHero(world, 700, 500);
    hero.aim = c.aim;
    hero.flyStep(ledge, dt, world);
    EXPECT_DOUBLE_EQ(hero.aim, c.kept);
  }
}

TEST(AnimalFlyStep, EasesTowardTheWantedSpeeds) {
  struct Case {
    std::string name;
    double step, x, y, vx, vy, wantedVx, wantedVy;
  };
  // Destination: the ground with the aim at 1000.
  const std::vector<Case> cases = {
      // dx 900: 3 dx capped at 181; arc 24 + 104 above y 100: 3 x 28 = 84.
      {"far", dt, 100, 100, 0, 0, 181, 84},
      // dx 20: 60; arc 24 + 9.2 below y 300: capped at -166.
      {"near and high", dt, 980, 300, 100, 0, 60, -166},
      // A long step takes the whole way at once.
      {"long step", 0.5, 100, 100, 0, 0, 181, 84},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World world = bareWorld();
    Animal& hero = flyingHero(world, c.x, c.y);
    hero.aim = 1000;
    hero.vx = c.vx;
    hero.vy = c.vy;
    hero.flyStep(world.ground(), c.step, world);
    // An ordinary step closes 5.8 / 60, about a tenth, of the gap to the wanted speed. The
    // half-second step would give 2.9, which is capped at 1 so that the speed cannot overshoot.
    EXPECT_DOUBLE_EQ(hero.vx, c.vx + (c.wantedVx - c.vx) * std::min(5.8 * c.step, 1.0));
    EXPECT_DOUBLE_EQ(hero.vy, c.vy + (c.wantedVy - c.vy) * std::min(6.7 * c.step, 1.0));
    // The position moves by the speed already eased in this step, not by the one the hero came in
    // with.
    EXPECT_DOUBLE_EQ(hero.x, c.x + hero.vx * c.step);
    EXPECT_EQ(hero.face, 1);
    EXPECT_EQ(hero.pose, Pose::fly);
  }
}

TEST(AnimalFlyStep, HoldsTheArcUnderItsCapsAndTheSkyBetweenItsClamps) {
  struct Case {
    std::string name;
    double ledgeY, y, vy, yAfter, vyAfter;
  };
  const double h = 1040;
  // The aim is 1500 away, so the arc is at its full 104. A ledge at h - 150 would put its top at h
  // - 46, so the ceiling of h - 86 takes over. The last two cases start with a speed so great that
  // one step, about 44 points, would cross the clamp.
  const std::vector<Case> cases = {
      {"at the top of the arc: 104 above the ledge", 300, 404, 0, 404, 0},
      {"at the arc's ceiling", h - 150, h - 86, 0, h - 86, 0},
      {"never above height - 78", h - 150, h - 78.5, 3000, h - 78, -1},
      {"never below 24", 24, 24.5, -3000, 24, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World world = bareWorld(1920, h);
    const Ledge& ledge = addLedge(world, 1500, 1900, c.ledgeY);
    Animal& hero = flyingHero(world, 200, c.y);
    hero.vy = c.vy;
    hero.aim = 1700;
    hero.flyStep(ledge, dt, world);
    EXPECT_DOUBLE_EQ(hero.y, c.yAfter);
    // A vyAfter of -1 means the speed is not checked: the clamp holds y but leaves vy as it was,
    // still about 2660 upward in the third case.
    if (c.vyAfter == 0) {
      EXPECT_EQ(hero.vy, 0);
    }
  }
}

TEST(AnimalFlyStep, LandsOnlyCloseInBothDirections) {
  struct Case {
    double dx, dy;  // from the aim and the ledge top, before the step
    bool lands;
  };
  // Both limits are strict: 3 for dx, 3.5 for dy. The step compares dx from before the move but y
  // from after it. From 3.6 the hero closes only about 0.02 in one step, so it is still too far to
  // land.
  const Case cases[] = {{2.9, 3.4, true}, {-2.9, -3.4, true}, {3, 0, false},
                        {-3, 0, false},   {0, 3.6, false},    {0, -3.6, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.dx << ", " << c.dy);
    World world = bareWorld();
    const Ledge& ledge = addLedge(world, 100, 900, 300);
    Animal& hero = flyingHero(world, 500 - c.dx, 300 + c.dy);
    hero.aim = 500;
    const Stream before = world.rng;
    hero.flyStep(ledge, dt, world);
    if (c.lands) {
      EXPECT_FALSE(hero.flight);
      EXPECT_EQ(hero.landed, ledge.id);
      // Landing snaps exactly onto the aim and the ledge top, even from 2.9 and 3.4 away.
      EXPECT_EQ(hero.x, 500);
      EXPECT_EQ(hero.y, 300);
      EXPECT_EQ(hero.vx, 0);
      EXPECT_EQ(hero.vy, 0);
      EXPECT_EQ(hero.pose, Pose::idle);
      EXPECT_EQ(hero.wait, 0.65);
      // Must stop the test here on a wrong count, since the lines below index the first spark.
      ASSERT_EQ(world.sparks.size(), 4u);
      EXPECT_EQ(world.sparks[0].style, Spark::Style::dust);
      EXPECT_EQ(world.sparks[0].x, 500);
      EXPECT_EQ(world.sparks[0].y, 300);
      // The four dust sparks take 12 steps of the world's random stream. Another number would
      // shift whatever is drawn from it afterwards.
      EXPECT_EQ(world.rng, advanced(before, 12));
    } else {
      EXPECT_FALSE(hero.landed);
      EXPECT_EQ(hero.pose, Pose::fly);
      EXPECT_TRUE(world.sparks.empty());
    }
  }
}

// Flies the hero to the ledge from the ground at x 100; the seconds taken, or
// -1 when it has not landed after a minute.
double flightTime(World& world, const Ledge& ledge, double aim) {
  Animal& hero = world.spawn(Species::dragon, 100, world.ground(), true);
  hero.takeOff(ledge, aim, world);
  // 3600 steps of a sixtieth make the minute.
  for (int i = 1; i <= 3600; ++i) {
    hero.flyStep(ledge, dt, world);
    // Tested before the height limits, because landing puts the hero on the ledge's own height,
    // which may lie outside them: h + 300 in one case, -40 in another.
    if (hero.landed) return i * dt;
    EXPECT_GE(hero.y, 24);
    EXPECT_LE(hero.y, world.height - 78);
  }
  return -1;
}

TEST(AnimalFlyStep, ReachesEveryLedgeEvenBeyondTheSkyItCanHold) {
  const double h = 1040;
  struct Case {
    std::string name;
    double ledgeY;
  };
  // The hero settles at the ceiling, h - 86. A ledge at h - 82.6 is 3.4 above that and still
  // within the 3.5 needed to land. At h - 82.5 the gap is exactly 3.5, too much, so from there on
  // flyStep measures against the ceiling instead. Below the ground it measures against 24 in the
  // same way.
  const std::vector<Case> cases = {
      {"the ground", 24},
      {"a mid ledge", 400},
      {"just inside the arc's ceiling", h - 90},
      {"the last height landed on by the plain rule", h - 82.6},
      {"at height - 82.5", h - 82.5},
      {"just above height - 82.5", h - 82.4},
      {"under the top", h - 20},
      {"above the world", h + 300},
      {"below the ground", -40},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World world = bareWorld(1920, h);
    const Ledge& ledge = addLedge(world, 1200, 1600, c.ledgeY);
    const double seconds = flightTime(world, ledge, 1400);
    EXPECT_GT(seconds, 0);
    // 1300 points at the top speed of 181 take a little over 7 seconds; the rest is room for
    // speeding up, slowing down and settling.
    EXPECT_LT(seconds, 15);
    const Animal& hero = *world.hero();
    EXPECT_EQ(hero.landed, ledge.id);
    EXPECT_EQ(hero.y, c.ledgeY);
    EXPECT_EQ(hero.x, 1400);
  }
}

TEST(AnimalFlyToward, StraightAtTheSpeedAndStopsAtTheCeiling) {
  struct Case {
    std::string name;
    double tx, ty, x, y;
    bool arrives;
    double xAfter, yAfter;
  };
  const double h = 1040;
  // Arriving means reaching the clamped point, not the one asked for. In the last three cases that
  // point is 1 or 2 away, less than the 3.0167 of one step, so the call returns true although the
  // requested point lies outside the limits. The ceiling here is height - 74, 4 higher than the
  // one in flyStep.
  const std::vector<Case> cases = {
      // 3-4-5 triangle: 181 x dt = 3.0167 of a 500 distance.
      {"on the way", 800, 900, 500, 500, false, 500 + 300 * 181 * dt / 500,
       500 + 400 * 181 * dt / 500},
      {"above the ceiling: arrives at height - 74", 500, h + 200, 500, h - 76, true, 500, h - 74},
      {"beside the screen: arrives 28 inside", 0, 300, 30, 300, true, 28, 300},
      {"below the ground: arrives at 24", 900, -50, 900, 25, true, 900, 24},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World world = bareWorld(1920, h);
    Animal& hero = world.spawn(Species::dragon, c.x, world.ground(), true);
    hero.y = c.y;
    hero.flight = 0;
    hero.target = 3;
    hero.phase = 1;
    EXPECT_EQ(hero.flyToward(c.tx, c.ty, dt, 181, world), c.arrives);
    EXPECT_DOUBLE_EQ(hero.x, c.xAfter);
    EXPECT_DOUBLE_EQ(hero.y, c.yAfter);
    EXPECT_FALSE(hero.flight || hero.landed || hero.target);
    EXPECT_EQ(hero.pose, Pose::fly);
    // The phase runs with time, 8 per second, so a short last step advances it as much as a full
    // one.
    EXPECT_DOUBLE_EQ(hero.phase, 1 + 8 * dt);
  }
}

TEST(AnimalFlyToward, TurnsOnlyForMoreThanOnePoint) {
  World world = bareWorld();
  Animal& hero = world.spawn(Species::dragon, 500, world.ground(), true);
  hero.face = 1;
  // Only 0.5 to the left: the hero rises almost straight up and keeps facing right.
  hero.flyToward(499.5, 300, dt, 181, world);
  EXPECT_EQ(hero.face, 1);
  hero.flyToward(400, 300, dt, 181, world);
  EXPECT_EQ(hero.face, -1);
}

}  // namespace
}  // namespace brisvale
