/*
 * Tests falling stones from the resting place up to their effect on grass, rock and animals. The
 * tests put stones and animals into a bare world whose ground lies at y 24, then call stoneRest,
 * step, hitSeverity or strike directly, so that nothing else moves; one test runs the whole world
 * to see a faded stone removed. Expected values follow from the stone's radius and its speed at
 * impact, and copies of the random stream check how many draws the sparks take.
 */
#include "core/world/stone.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "core/world/world.h"
#include "core/world/world_fixture.h"

namespace brisvale {
namespace {

// A step length exact in binary, so that speeds at impact come out exact.
constexpr double exactDt = 1.0 / 64;

// A stone that reaches the ground at x in the next step of exactDt, hitting
// it at exactly the given downward speed.
Stone& stoneLandingAt(World& world, double x, double r, double speed) {
  // The centre starts 1 above its resting height of 24 + r. The step adds gravity to vy before
  // moving, so that amount is taken off beforehand: for speed 300, vy starts at -284.84375 and
  // becomes exactly -300. The speed must be at least 64, or one step does not cover the 1 still to
  // fall.
  Stone& stone = addStone(world, x, 24 + r + 1, r);
  stone.vy = -speed + 970 * exactDt;
  return stone;
}

// The ground is the starting choice, so a stone that no ledge holds rests at 24 + 20 = 44, even at
// x -50. A ledge counts if its top is at most 0.01 above the stone's centre, and it replaces the
// choice only with a strictly higher contact.
TEST(StoneRest, TopsCornersAndTheGround) {
  World world = bareWorld();
  const int32_t a = addLedge(world, 100, 300, 200).id;
  addLedge(world, 150, 250, 200);  // same height: the earlier ledge wins
  const int32_t b = addLedge(world, 400, 500, 200).id;
  struct Case {
    std::string name;
    double x, y, r;
    int32_t ledge;
    double rest;
  };
  // At x 310 the gap to the ledge's end at 300 is 10, so the centre rests sqrt(400 - 100) above
  // the corner; at 321 the gap of 21 exceeds the radius.
  const std::vector<Case> cases = {
      {"on top", 200, 500, 20, a, 220},
      {"below the ledge", 200, 150, 20, 0, 44},
      {"centre just under the top", 200, 200 - 0.005, 20, a, 220},
      {"centre too far under the top", 200, 200 - 0.02, 20, 0, 44},
      {"corner within the radius", 310, 500, 20, a, 200 + std::sqrt(300.0)},
      {"beside beyond the radius", 321, 500, 20, 0, 44},
      {"the nearer corner wins", 395, 500, 20, b, 200 + std::sqrt(375.0)},
      {"outside the world", -50, 500, 20, 0, 44},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const StoneRest rest = world.stoneRest(c.x, c.y, c.r);
    EXPECT_EQ(rest.ledge.id, c.ledge);
    EXPECT_DOUBLE_EQ(rest.y, c.rest);
  }
}

TEST(StoneStep, FallsAndSpinsByTheParityOfItsId) {
  World world = bareWorld();
  Stone& odd = addStone(world, 300, 600, 20);
  Stone& even = addStone(world, 600, 600, 20);
  ASSERT_EQ(odd.id % 2, 1);
  const double dt = 1.0 / 60;
  odd.step(dt, world);
  even.step(dt, world);
  EXPECT_DOUBLE_EQ(odd.vy, -970 * dt);
  // Velocity changes before position, so the very first step already falls by 970 * dt * dt.
  EXPECT_DOUBLE_EQ(odd.y, 600 - 970 * dt * dt);
  EXPECT_DOUBLE_EQ(odd.angle, -2.4 * dt);
  EXPECT_DOUBLE_EQ(even.angle, 2.4 * dt);
  EXPECT_EQ(odd.fade, 0);
  EXPECT_TRUE(world.sparks.empty());
}

TEST(StoneStep, AFadeThatStepsToExactlyZeroIsGoneInThatStep) {
  World world = bareWorld();
  Stone& last = addStone(world, 300, 44, 20);
  // This fade reaches exactly 0, which step turns into -1 because 0 means falling; the world then
  // removes the stone in the same step.
  last.fade = exactDt;
  Stone& later = addStone(world, 600, 44, 20);
  later.fade = 2 * exactDt;
  const int32_t laterId = later.id;
  world.step(exactDt);
  // The first stone is freed by now: only the survivor may be looked at.
  ASSERT_EQ(world.stones.size(), 1u);
  EXPECT_EQ(world.stones[0]->id, laterId);
  EXPECT_EQ(world.stones[0]->y, 44);  // fading stones do not move
}

TEST(StoneStep, LandingOnGrassDamagesNearbyCellsAndRaisesDust) {
  World world = bareWorld();
  // The impact is 300 / 575 times (20 / 31)^1.75, about 0.24: too weak for a shock, so dust is the
  // one style expected below.
  Stone& stone = stoneLandingAt(world, 500, 20, 300);
  world.now = 3;
  const Stream before = world.rng;
  stone.step(exactDt, world);

  EXPECT_EQ(stone.y, 44);
  EXPECT_EQ(stone.fade, 0.32);
  const Ledge& ground = world.ground();
  EXPECT_EQ(ground.lastHit, 3);
  // 1.65 x 20 = 33 around x 500: cells 11 to 13 are within reach, 10 and 14 are not.
  for (int i = 10; i <= 14; ++i) {
    SCOPED_TRACE(i);
    const bool reached = i >= 11 && i <= 13;
    EXPECT_EQ(ground.health[static_cast<size_t>(i)] < 1, reached);
    EXPECT_EQ(ground.growth[static_cast<size_t>(i)] < 1, reached);
  }
  ASSERT_GE(world.sparks.size(), 4u);
  for (const Spark& spark : world.sparks) {
    EXPECT_EQ(spark.style, Spark::Style::dust);
    EXPECT_EQ(spark.x, 500);
    EXPECT_EQ(spark.y, 26);
  }
  EXPECT_EQ(world.rng, advanced(before, 3 * static_cast<int>(world.sparks.size())));
}

TEST(StoneStep, LandingOnRockChipsAndSparesTheGrass) {
  World world = bareWorld();
  const Ledge& rock = addLedge(world, 400, 600, 150, true);
  Stone& stone = addStone(world, 500, 175.5, 25);
  stone.vy = -200;
  // Gravity brings vy to about -216, so the step would fall 3.6 where 0.5 is left, and y is held
  // at 150 + 25 = 175.
  stone.step(1.0 / 60, world);
  EXPECT_EQ(stone.y, 175);
  EXPECT_EQ(stone.fade, 0.32);
  EXPECT_EQ(rock.lastHit, -100);
  EXPECT_EQ(world.ground().lastHit, -100);
  ASSERT_FALSE(world.sparks.empty());
  for (const Spark& spark : world.sparks) {
    EXPECT_EQ(spark.style, Spark::Style::chip);
    EXPECT_EQ(spark.y, 152);
  }
}

// Radius 31 at speed 575 makes the impact exactly 1, so the shock reaches 88 + 115 = 203 with
// strength 2.6. Height counts 1.6 times: on the ledge, 100 up, the rabbit 150 away is at
// hypot(150, 160) = 219 and feels nothing.
TEST(StoneStep, ReferenceImpactShakesEverythingWithin203) {
  World world = bareWorld();
  // At this x the grass radius of 1.65 * 31 = 51.15 just reaches cell 14, whose near edge is at
  // 560.
  const double x = 508.9;
  Stone& stone = stoneLandingAt(world, x, 31, 575);
  // The ledge hangs above the stone's centre at 56, so the stone ignores it and lands on the
  // ground.
  const Ledge& ledge = addLedge(world, 400, 800, 124);
  struct Near {
    double dx;
    const Ledge& on;
    bool startled;
  };
  const Near near[] = {{202, world.ground(), true},
                       {-204, world.ground(), false},
                       {100, ledge, true},  // hypot(100, 100 x 1.6) = 188.7
                       {150, ledge, false}};
  std::vector<Animal*> animals;
  for (const Near& n : near) {
    Animal& rabbit = world.spawn(Species::rabbit, x + n.dx, n.on, false);
    rabbit.face = n.dx > 0 ? -1 : 1;
    animals.push_back(&rabbit);
  }
  const Stream before = world.rng;
  stone.step(exactDt, world);

  // v = 1: grass strength 0.29 within 51.15.
  const Ledge& ground = world.ground();
  EXPECT_DOUBLE_EQ(ground.health[12], 1 - 0.29);
  EXPECT_DOUBLE_EQ(ground.growth[12], 1 - 1.8 * 0.29);
  EXPECT_LT(ground.health[14], 1);  // its nearest point is 51.1 away
  EXPECT_EQ(ground.health[15], 1);
  EXPECT_EQ(ground.health[10], 1);

  // Nine dust sparks of power 1, then the shock marker, then the alerts.
  EXPECT_EQ(world.rng, advanced(before, 27));
  ASSERT_GE(world.sparks.size(), 10u);
  for (size_t i = 0; i < 9; ++i) {
    EXPECT_EQ(world.sparks[i].style, Spark::Style::dust);
    EXPECT_LT(world.sparks[i].total, 0.67);
  }
  const Spark& shock = world.sparks[9];
  EXPECT_EQ(shock.style, Spark::Style::shock);
  EXPECT_EQ(shock.x, x);
  EXPECT_EQ(shock.y, 24);
  EXPECT_EQ(shock.vx, 0);

  int alerts = 0;
  for (size_t i = 0; i < animals.size(); ++i) {
    SCOPED_TRACE(near[i].dx);
    const Animal& rabbit = *animals[i];
    if (near[i].startled) {
      ++alerts;
      EXPECT_DOUBLE_EQ(rabbit.panic, 2.6);
      EXPECT_EQ(rabbit.face, near[i].dx > 0 ? 1 : -1);  // away from the stone
    } else {
      EXPECT_EQ(rabbit.panic, 0);
    }
    EXPECT_EQ(rabbit.flash, 0);  // shaken, not struck
  }
  EXPECT_EQ(world.sparks.size(), 10u + static_cast<size_t>(alerts));
}

TEST(StoneStep, ShockOnlyAboveImpact048) {
  struct Case {
    double speed;
    bool shock;
  };
  // With radius 31 the impact is speed / 575: 276 gives exactly 0.48.
  for (const Case c : {Case{276, false}, Case{277, true}}) {
    SCOPED_TRACE(c.speed);
    World world = bareWorld();
    Stone& stone = stoneLandingAt(world, 500, 31, c.speed);
    // The rabbit is 60 away, outside the stone's own reach but well within the shock radius of
    // about 157, so its panic can come only from the shock.
    Animal& rabbit = world.spawn(Species::rabbit, 560, world.ground(), false);
    stone.step(exactDt, world);
    ASSERT_EQ(stone.fade, 0.32);
    // min(int(5 x 0.48) + 4, 22) = 6 dust sparks either way.
    size_t dust = 0;
    bool shock = false;
    for (const Spark& spark : world.sparks) {
      dust += spark.style == Spark::Style::dust;
      shock = shock || spark.style == Spark::Style::shock;
    }
    EXPECT_EQ(dust, 6u);
    EXPECT_EQ(shock, c.shock);
    EXPECT_EQ(rabbit.panic > 0, c.shock);
  }
}

TEST(AnimalHitSeverity, ThresholdsAndInputs) {
  struct Case {
    std::string name;
    Species species;
    bool hero;
    double stamina, food, r, speed;
    int32_t severity;
  };
  using S = Species;
  // The numbers in brackets are scores, which injure from 0.4 and kill from 1.18. At radius 31
  // with full stamina and enough food the score is speed / 575 / resistance, so the ordinary
  // dragon, with resistance 2, dies from 1357 on: 2.36 / 2 = 1.18. Stamina 0 leaves a factor of
  // 0.62, which lifts the sheep from 0.95 to 1.54.
  const std::vector<Case> cases = {
      {"reference stone kills a rabbit (1.54)", S::rabbit, false, 1, 0.8, 31, 575, 2},
      {"and injures a deer (0.95)", S::deer, false, 1, 0.8, 31, 575, 1},
      {"and a sheep (0.95)", S::sheep, false, 1, 0.8, 31, 575, 1},
      {"and the hero (0.44)", S::dragon, true, 1, 0.8, 31, 575, 1},
      {"the hero's resistance whatever its species", S::rabbit, true, 1, 0.8, 31, 575, 1},
      {"a small slow stone knocks a sheep back (0.23)", S::sheep, false, 1, 0.8, 20, 300, 0},
      {"exactly 1.18 kills", S::dragon, false, 1, 0.8, 31, 1357, 2},
      {"just below 1.18 injures", S::dragon, false, 1, 0.8, 31, 1356.9, 1},
      {"exactly 0.4 injures", S::dragon, false, 1, 0.8, 31, 460, 1},
      {"just below 0.4 is light", S::dragon, false, 1, 0.8, 31, 459.9, 0},
      {"food 0.2 is not yet hungry (0.39)", S::wolf, false, 1, 0.2, 31, 264.6, 0},
      {"food below 0.2 is hurt more (0.5)", S::wolf, false, 1, 0.19, 31, 264.6, 1},
      {"a tired sheep is killed (1.54)", S::sheep, false, 0, 0.8, 31, 575, 2},
      {"a fox (1.05)", S::fox, false, 1, 0.8, 31, 575, 1},
      {"a resting stone still weighs 0.12 (0.18)", S::rabbit, false, 1, 0.8, 31, 0, 0},
      {"and a big one more (0.89)", S::rabbit, false, 1, 0.8, 76, 0, 1},
  };
  for (const Case& c : cases) {
    // No world is needed, since hitSeverity reads just the four fields set here.
    Animal animal;
    animal.species = c.species;
    animal.hero = c.hero;
    animal.stamina = c.stamina;
    animal.food = c.food;
    EXPECT_EQ(animal.hitSeverity(c.r, c.speed), c.severity) << c.name;
  }
}

TEST(StoneStrike, EffectsBySeverity) {
  struct Case {
    std::string name;
    Species species;
    double r, vy, stoneDx;  // stone x relative to the animal
    double vx, vyAfter, stun, stamina, panic;
    Spark::Style style;
    double sparkHeight;
    int sparks;
  };
  // The stone's side decides the push: 5 to the right throws the sheep left, 5 to the left throws
  // the deer right. A fatal blow leaves vx, vy and stun at the 7, 8 and 0.2 set below. Sparks
  // start at the sheep's full height of 29, at half the deer's 41, and at a fixed 20 for a death.
  const std::vector<Case> cases = {
      {"light", Species::sheep, 20, -300, 5, -64, 56, 0.55, 1, 2.7, Spark::Style::shine, 29, 4},
      {"injury", Species::deer, 31, -575, -5, 160, 118, 1.1, 1 - 0.49, 2.7, Spark::Style::feather,
       20.5, 9},
      {"death", Species::rabbit, 31, -575, 0, 7, 8, 0.2, 0, 0, Spark::Style::glint, 20, 13},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World world = bareWorld();
    Animal& animal = world.spawn(c.species, 500, world.ground(), false);
    animal.vx = 7;
    animal.vy = 8;
    animal.stun = 0.2;
    animal.target = 99;
    animal.flight = 0;
    animal.wait = 3;
    animal.face = 1;
    Stone stone;
    stone.x = 500 + c.stoneDx;
    stone.r = c.r;
    stone.vy = c.vy;
    const Stream before = world.rng;
    stone.strike(animal, world);

    EXPECT_DOUBLE_EQ(animal.vx, c.vx);
    EXPECT_DOUBLE_EQ(animal.vy, c.vyAfter);
    EXPECT_DOUBLE_EQ(animal.stun, c.stun);
    EXPECT_DOUBLE_EQ(animal.stamina, c.stamina);
    EXPECT_EQ(animal.flash, 0.28);
    EXPECT_FALSE(animal.target || animal.flight || animal.landed);
    EXPECT_EQ(animal.pose, Pose::stun);
    EXPECT_EQ(animal.panic, c.panic);
    // Startled away from the stone; the dead are not startled.
    if (c.panic > 0) {
      EXPECT_EQ(animal.face, c.stoneDx > 0 ? -1 : 1);
      EXPECT_EQ(animal.wait, 0);
    }
    EXPECT_EQ(world.rng, advanced(before, 3 * c.sparks));
    // The startle can add sparks of its own, so the count is a lower bound; the blow emits first,
    // so its sparks lead the list.
    ASSERT_GE(world.sparks.size(), static_cast<size_t>(c.sparks));
    for (int i = 0; i < c.sparks; ++i) {
      const Spark& spark = world.sparks[static_cast<size_t>(i)];
      EXPECT_EQ(spark.style, c.style);
      EXPECT_EQ(spark.x, 500);
      EXPECT_DOUBLE_EQ(spark.y, 24 + c.sparkHeight);
    }
  }
}

TEST(StoneStrike, SparesTheDraggedHeroTheHeirAndTheDead) {
  struct Case {
    std::string name;
    std::function<void(World&, Animal&)> setup;
  };
  const std::vector<Case> cases = {
      {"dragged hero",
       [](World& w, Animal& a) {
         a.hero = true;
         w.dragging = true;
       }},
      {"heir",
       [](World& w, Animal& a) {
         w.legacy = Legacy{0, 0, a.id, 0};
       }},
      {"dead", [](World&, Animal& a) { a.food = 0; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World world = bareWorld();
    Animal& animal = world.spawn(Species::sheep, 500, world.ground(), false);
    c.setup(world, animal);
    const Animal copy = animal;
    Stone stone;
    stone.x = 500;
    stone.r = 40;
    // Without the early return this blow would kill an ordinary sheep (1.63 / 1.05 = 1.55) and
    // injure even a hero (1.63 / 2.25 = 0.72), so unchanged stamina shows that it was spared.
    stone.vy = -600;
    stone.strike(animal, world);
    EXPECT_EQ(animal.flash, copy.flash);
    EXPECT_EQ(animal.stamina, copy.stamina);
    EXPECT_EQ(animal.landed, copy.landed);
    EXPECT_EQ(animal.pose, copy.pose);
    EXPECT_TRUE(world.sparks.empty());
  }
}

// Drops the stone until it has struck something or landed.
void dropUntilStrikeOrRest(World& world, Stone& stone) {
  // The cap of 300 steps, five seconds of falling, ends the loop even if nothing is reached. Only
  // the stone is stepped, so the animals stay where they were put.
  for (int i = 0; i < 300 && stone.hits.empty() && stone.fade == 0; ++i)
    stone.step(1.0 / 60, world);
}

// Drops the stone until it has landed.
void dropUntilRest(World& world, Stone& stone) {
  for (int i = 0; i < 300 && stone.fade == 0; ++i) stone.step(1.0 / 60, world);
}

TEST(StoneStep, StrikesTheNeighbourOnTheSameLedgeInTheSameBlowUnderneathFirst) {
  World world = bareWorld();
  // The neighbour's nearest edge is 19 from the stone's x, within its radius of 20.
  Animal& beside = world.spawn(Species::sheep, 500 + 15.58 + 19, world.ground(), false);
  // Spawned second yet expected first in hits, because step gathers direct contacts in one pass
  // and their neighbours on the same ledge in a second.
  Animal& under = world.spawn(Species::sheep, 500, world.ground(), false);
  Stone& stone = addStone(world, 500, 300, 20);
  dropUntilStrikeOrRest(world, stone);
  // The stone reached the one underneath long before its rest, and well above
  // the neighbour's top.
  EXPECT_EQ(stone.fade, 0);
  // Contact with the sheep underneath begins at 24 + 29 + 20 = 73, while the neighbour's own would
  // begin only at 24 + 29 + 6.2 = 59.2.
  EXPECT_GT(stone.y, 24 + 29 + std::sqrt(400.0 - 19 * 19));
  EXPECT_EQ(stone.hits, (std::vector<int32_t>{under.id, beside.id}));
  EXPECT_EQ(under.flash, 0.28);
  EXPECT_EQ(beside.flash, 0.28);
}

TEST(StoneStep, NeverStrikesTwiceNorTheDeadNorWhatLiesBelowItsLedge) {
  World world = bareWorld();
  Animal& sheep = world.spawn(Species::sheep, 300, world.ground(), false);
  Animal& rabbit = world.spawn(Species::rabbit, 700, world.ground(), false);
  Animal& below = world.spawn(Species::deer, 1100, world.ground(), false);
  addLedge(world, 1000, 1200, 150);

  Stone& first = addStone(world, 300, 300, 20);
  dropUntilRest(world, first);
  EXPECT_EQ(first.hits, std::vector<int32_t>{sheep.id});
  // The blow knocked the sheep off its feet; it stays under the stone but is
  // not struck again.
  EXPECT_EQ(sheep.flash, 0.28);

  Stone& killer = addStone(world, 700, 300, 40);
  killer.vy = -900;
  dropUntilStrikeOrRest(world, killer);
  ASSERT_EQ(rabbit.stamina, 0);
  // Nothing has reaped the dead rabbit, so it is still in world.animals and this stone must pass
  // it over.
  Stone& after = addStone(world, 700, 300, 40);
  dropUntilRest(world, after);
  EXPECT_TRUE(after.hits.empty());

  Stone& onLedge = addStone(world, 1100, 400, 30);
  dropUntilRest(world, onLedge);
  // The stone rests at 150 + 30 = 180, while the deer's top is at 24 + 41 = 65, too far below the
  // ledge to be struck.
  EXPECT_EQ(onLedge.y, 180);
  EXPECT_TRUE(onLedge.hits.empty());
  // The check is on flash because a landing's shock can startle an animal below the ledge, raising
  // its panic without a blow.
  EXPECT_EQ(below.flash, 0);
}

}  // namespace
}  // namespace brisvale
