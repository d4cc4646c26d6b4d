/*
 * Checks World::stepLegacy by placing a hand-made Legacy in a bare world and stepping it directly.
 * Where a hand-over is wanted, the elapsed time is set just short of the limit so that a single
 * step crosses it, with an heir or without one. Random use is checked by counting: a copy of the
 * stream is taken before the step, moved on by the expected number of draws and compared with the
 * world's stream afterwards.
 */
#include <gtest/gtest.h>

#include "core/world/world.h"
#include "core/world/world_fixture.h"

namespace brisvale {
namespace {

// With this step the shine chance 17 * dt is about 0.283.
constexpr double dt = 1.0 / 60;

TEST(Legacy, EachStepWithAnHeirDrawsOnceAndSometimesShines) {
  for (const bool shines : {false, true}) {
    SCOPED_TRACE(shines);
    const uint64_t seed =
        seedWhere([&](Stream s) { return (17 * dt > s.nextUniform()) == shines; });
    World world = bareWorld();
    Animal& heir = world.spawn(Species::sheep, 700, world.ground(), false);
    world.legacy = Legacy{700, 24, heir.id, 0};
    world.rng.seed = seed;
    const Stream before = world.rng;
    world.stepLegacy(dt);
    // A shining step takes five draws: the chance, the spark's x offset and three for the one
    // spark.
    EXPECT_EQ(world.rng, advanced(before, shines ? 5 : 1));
    EXPECT_EQ(world.sparks.size(), shines ? 1u : 0u);
    EXPECT_DOUBLE_EQ(world.legacy->elapsed, dt);
    EXPECT_FALSE(heir.hero);
  }
}

TEST(Legacy, AnHeirTakesOverAfterThreeAndAHalfSeconds) {
  World world = bareWorld();
  Animal& heir = world.spawn(Species::sheep, 700, world.ground(), false);
  heir.food = 0.3;
  heir.stamina = 0.4;
  heir.rest = 2;
  world.legacy = Legacy{700, 24, heir.id, 3.5};
  world.growthMeals = 3;
  world.nextGrowthMeal = 12;
  world.generation = 4;
  world.talents.emplace();
  world.talents->tufts.push_back({});

  world.stepLegacy(dt);  // 3.5167: not yet
  ASSERT_TRUE(world.legacy);
  EXPECT_FALSE(heir.hero);
  world.legacy->elapsed = 3.59;
  const Stream before = world.rng;
  Stream shine = before;
  // The step may shine or not, so the chance is replayed on a copy to know which draw count to
  // expect.
  const int stepDraws = 17 * dt > shine.nextUniform() ? 5 : 1;
  world.stepLegacy(dt);

  // The closing shine of 26 sparks takes 3 draws each, 78 in all; the heart takes none.
  EXPECT_EQ(world.rng, advanced(before, stepDraws + 78));
  EXPECT_FALSE(world.legacy);
  EXPECT_TRUE(heir.hero);
  EXPECT_EQ(heir.food, 1);
  EXPECT_EQ(heir.stamina, 1);
  EXPECT_EQ(heir.wait, 1.2);
  EXPECT_EQ(heir.rest, 0);
  EXPECT_EQ(heir.pose, Pose::idle);
  EXPECT_EQ(world.generation, 5);
  EXPECT_FALSE(world.growthMeals);  // a grown heir
  EXPECT_EQ(world.growthStage(), 2);
  EXPECT_FALSE(world.nextGrowthMeal);
  EXPECT_EQ(world.newborn, 6);
  EXPECT_TRUE(world.talents->tufts.empty());
  EXPECT_EQ(world.sparks.back().style, Spark::Style::heart);
  EXPECT_EQ(world.sparks.back().y, 24 + 78);
}

TEST(Legacy, WithoutAnHeirABabyDragonIsBornAfterTwentyTwoSeconds) {
  World world = bareWorld();
  Ledge& ledge = addLedge(world, 0, 400, 180);
  // The event hangs at 300 above the ledge at 180, so the baby's y of 180 shows that it was set on
  // its support.
  world.legacy = Legacy{200, 300, std::nullopt, 21.99};
  world.generation = 2;
  const Stream before = world.rng;
  world.stepLegacy(dt);

  EXPECT_EQ(world.rng, advanced(before, 3 + 78));  // spawn, then the shine
  EXPECT_FALSE(world.legacy);
  ASSERT_EQ(world.animals.size(), 1u);
  const Animal& baby = *world.animals[0];
  EXPECT_TRUE(baby.hero);
  EXPECT_EQ(baby.species, Species::dragon);
  EXPECT_EQ(baby.x, 200);
  EXPECT_EQ(baby.y, 180);
  EXPECT_EQ(baby.landed, ledge.id);
  EXPECT_EQ(world.growthMeals, 0);
  EXPECT_EQ(world.growthStage(), 0);
  EXPECT_EQ(world.newborn, 26);
  EXPECT_EQ(world.generation, 3);
  EXPECT_EQ(world.sparks.back().style, Spark::Style::heart);
  EXPECT_EQ(world.sparks.back().y, 180 + 78);
}

TEST(Legacy, AnHeirThatIsGoneTurnsTheEventIntoAWaitForANewDragon) {
  World world = bareWorld();
  Ledge& ledge = addLedge(world, 500, 900, 160);
  Animal& heir = world.spawn(Species::deer, 700, ledge, false);
  heir.y = 170;
  world.legacy = Legacy{700, 170, heir.id, 0};
  // Two seconds stay short of the heir's 3.6, so no hand-over happens yet.
  for (int i = 0; i < 120; ++i) world.stepLegacy(dt);
  world.animals.clear();  // the heir fell off the world
  const Stream before = world.rng;
  world.stepLegacy(dt);
  EXPECT_EQ(world.rng, before);  // no shine without an heir
  ASSERT_TRUE(world.legacy);
  EXPECT_FALSE(world.legacy->heir);
  // The event has dropped from 170 to the ledge under it.
  EXPECT_EQ(world.legacy->y, 160);
  // The heir's two seconds count toward the 22.
  world.legacy->elapsed = 21.99;
  world.stepLegacy(dt);
  EXPECT_FALSE(world.legacy);
  ASSERT_EQ(world.animals.size(), 1u);
  EXPECT_EQ(world.animals[0]->species, Species::dragon);
  EXPECT_EQ(world.newborn, 26);
}

TEST(Legacy, TheNewHeroIsKeptAwayFromTheSides) {
  for (const auto& [x, kept] :
       {std::pair{10.0, 34.0}, std::pair{1915.0, 1886.0}, std::pair{900.0, 900.0}}) {
    SCOPED_TRACE(x);
    World world = bareWorld();
    Animal& heir = world.spawn(Species::rabbit, x, world.ground(), false);
    world.legacy = Legacy{x, 24, heir.id, 3.59};
    world.stepLegacy(dt);
    // The world's width is 1920, so the hero is kept between 34 and 1886.
    EXPECT_EQ(heir.x, kept);
    EXPECT_EQ(heir.aim, kept);
    EXPECT_EQ(heir.landed, 0);
  }
}

}  // namespace
}  // namespace brisvale
