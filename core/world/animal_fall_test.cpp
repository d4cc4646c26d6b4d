/*
 * Drives fallStep on animals in a bare world and checks where they land, in what state, and how
 * many random numbers the landing used. The limits are tested on both sides, exactly at the value
 * and just past it. Further tests cover motion in the air and the hero's change from falling to
 * flight.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/world/animal.h"
#include "core/world/world.h"
#include "core/world/world_fixture.h"

namespace brisvale {
namespace {

// A step length exact in binary, so that speeds at impact come out exact.
constexpr double exactDt = 1.0 / 64;

TEST(AnimalFallStep, LandingOutcomeBySpeedAtImpact) {
  enum Outcome { stands, stunned, dies };
  struct Case {
    std::string name;
    Species species;
    bool hero;
    double stun, impact;
    Outcome outcome;
  };
  using S = Species;
  const std::vector<Case> cases = {
      {"rabbit at exactly -655 is stunned", S::rabbit, false, 0, -655, stunned},
      {"rabbit at -655.01 dies", S::rabbit, false, 0, -655.01, dies},
      {"wolf at exactly -235 stands", S::wolf, false, 0, -235, stands},
      {"wolf at -235.01 is stunned", S::wolf, false, 0, -235.01, stunned},
      {"a slow landing stands", S::deer, false, 0, -40, stands},
      {"a stunned hero never dies of a fall", S::dragon, true, 1, -900, stunned},
      {"a stunned hero at 300 is stunned briefly", S::sheep, true, 1, -300, stunned},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World world = bareWorld();
    Animal& animal = world.spawn(c.species, 500, world.ground(), c.hero);
    animal.landed.reset();
    // The ground is at 24, so even the slowest case, which moves 40 / 64 = 0.625 in the step, gets
    // down in one call.
    animal.y = 24.1;
    animal.vx = 12;
    // fallStep adds gravity before it looks at the impact speed. Giving back one step of it, 970 /
    // 64 = 15.15625, makes the impact equal to the table value.
    animal.vy = c.impact + 970 * exactDt;
    animal.stun = c.stun;
    animal.face = -1;
    animal.target = 9;
    animal.wait = 2;
    const Stream before = world.rng;
    animal.fallStep(exactDt, world);

    EXPECT_EQ(animal.y, 24);
    EXPECT_EQ(animal.landed, 0);
    EXPECT_FALSE(animal.target);
    EXPECT_EQ(animal.wait, 0);
    EXPECT_EQ(animal.vx, 0);
    EXPECT_EQ(animal.vy, 0);
    EXPECT_EQ(animal.x, 500 + 12 * exactDt);
    EXPECT_EQ(animal.face, -1);  // startled from behind: it does not turn
    EXPECT_EQ(animal.stamina, c.outcome == dies ? 0 : 1);
    switch (c.outcome) {
      case stands:
        // A soft landing keeps the pose set at the start of the step.
        EXPECT_EQ(animal.pose, Pose::fall);
        EXPECT_EQ(animal.panic, 0);
        EXPECT_EQ(world.rng, before);
        break;
      case stunned:
        EXPECT_EQ(animal.pose, Pose::stun);
        EXPECT_EQ(animal.stun, 0.3);
        // The hero is never startled.
        EXPECT_EQ(animal.panic, c.hero ? 0 : 1.6);
        // Three draws for each of the 4 dust sparks. The hero rows expect the same 12, so
        // startling must not draw any.
        EXPECT_EQ(world.rng, advanced(before, 12));
        break;
      case dies:
        // The deadly landing throws 10 dust sparks, again with three draws each.
        EXPECT_EQ(world.rng, advanced(before, 30));
        break;
    }
    for (const Spark& spark : world.sparks) {
      if (spark.style == Spark::Style::alert) continue;
      EXPECT_EQ(spark.style, Spark::Style::dust);
      EXPECT_EQ(spark.y, 24);
    }
  }
}

TEST(AnimalFallStep, InTheAirFallsUnderGravity) {
  World world = bareWorld();
  const Ledge& ledge = addLedge(world, 400, 600, 200);
  Animal& sheep = world.spawn(Species::sheep, 610, ledge, false);
  // It starts 10 past the ledge's end and drifts 1.875 a step, so after six steps it is at 598.75,
  // over the ledge and still far above it.
  sheep.vx = -120;  // drifting back over the ledge
  sheep.y = 300;
  sheep.landed.reset();
  sheep.fallStep(exactDt, world);
  EXPECT_EQ(sheep.pose, Pose::fall);
  EXPECT_EQ(sheep.vy, -970 * exactDt);
  EXPECT_EQ(sheep.x, 610 - 120 * exactDt);
  // The height moves with the speed already updated in this step, hence the full square of the
  // step length without a half.
  EXPECT_EQ(sheep.y, 300 - 970 * exactDt * exactDt);
  EXPECT_FALSE(sheep.landed);
  // It comes down on the ledge its new x is over.
  for (int i = 0; i < 200 && !sheep.landed; ++i) sheep.fallStep(exactDt, world);
  EXPECT_EQ(sheep.landed, ledge.id);
  EXPECT_EQ(sheep.y, 200);
}

TEST(AnimalFallStep, AHeroThatIsNotStunnedCatchesItselfPast115) {
  struct Case {
    double vy, stun;
    bool recovers;
  };
  // The comparison is strict, so exactly -115 keeps falling, and a stun prevents the catch at any
  // speed.
  const Case cases[] = {{-115.01, 0, true}, {-115, 0, false}, {-500, 0.1, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.vy);
    World world = bareWorld();
    const Ledge& ledge = addLedge(world, 0, 300, 200);
    Animal& hero = world.spawn(Species::dragon, 10, world.ground(), true);
    hero.landed.reset();
    hero.y = 500;
    hero.vx = -30;
    hero.vy = c.vy;
    hero.stun = c.stun;
    hero.fallStep(1.0 / 60, world);
    if (c.recovers) {
      EXPECT_EQ(hero.flight, ledge.id);
      EXPECT_EQ(hero.pose, Pose::fly);
      // The start at 10 is clamped to 36 for the aim alone. The step returns before any motion, so
      // speed and height below stay as they were.
      EXPECT_EQ(hero.aim, 36);
      EXPECT_EQ(hero.vx, -30);
      EXPECT_EQ(hero.vy, c.vy);
      EXPECT_EQ(hero.y, 500);
    } else {
      EXPECT_FALSE(hero.flight);
      EXPECT_LT(hero.vy, c.vy);
      EXPECT_EQ(hero.x, 32);  // the hero stays on screen while falling
    }
  }
}

TEST(AnimalFallStep, AHeroDroppedFromHighLandsSoftly) {
  World world = bareWorld();
  Animal& hero = world.spawn(Species::dragon, 900, world.ground(), true);
  hero.landed.reset();
  hero.y = 900;
  // Plays at most 20 seconds, changing to flight steering once fallStep has set a flight. The
  // catch comes at 115, well before the stunning speed of 235, so no stun may show up.
  for (int i = 0; i < 60 * 20 && !hero.landed; ++i) {
    if (const Ledge* ledge = world.ledge(hero.flight))
      hero.flyStep(*ledge, 1.0 / 60, world);
    else
      hero.fallStep(1.0 / 60, world);
    EXPECT_NE(hero.pose, Pose::stun);
  }
  EXPECT_EQ(hero.landed, 0);
  EXPECT_EQ(hero.stun, 0);
  EXPECT_EQ(hero.pose, Pose::idle);
}

}  // namespace
}  // namespace brisvale
