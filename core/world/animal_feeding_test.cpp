/*
 * Checks the feeding rules, the choice of prey and the ledges that can carry a nest, mostly
 * through tables of named cases. A case gets a fresh bare world, so nothing carries over from one
 * row to the next. Setup functions run after the clock and the animal are in place, because some
 * of them read the time or the animal's id. Many rows sit just on either side of a limit, and a
 * changed constant in the rules shows up there first.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "core/world/animal.h"
#include "core/world/world.h"
#include "core/world/world_fixture.h"

namespace brisvale {
namespace {

// A world whose clock stands at 100, with the hero dragon at x 500 on the ground.
struct DragonWorld {
  World world = bareWorld();
  Animal* dragon = nullptr;

  // An absent count stands for an adult, 0 for a dragon that has not yet had a growth meal.
  explicit DragonWorld(std::optional<int32_t> growthMeals) {
    world.now = 100;
    world.growthMeals = growthMeals;
    // The pointer leads into this object's own world. A copy of the struct would still point at
    // the dragon of the original.
    dragon = &world.spawn(Species::dragon, 500, world.ground(), true);
  }
};

// A rock ledge wide enough for a nest, with a complete nest on it.
Nest& addNestLedge(World& world) {
  const Ledge& ledge = addLedge(world, 300, 700, 300, true);
  world.broodOrNew().nest = Nest::init(ledge);
  // A meal can make the dragon ready to lay only with exactly 4 pieces, so this is the state from
  // which the tests take single conditions away.
  world.brood->nest->pieces = 4;
  return *world.brood->nest;
}

TEST(AnimalWantsFood, HungerAndTheDragonsGrowthAndLayingRules) {
  struct Case {
    std::string name;
    Species species;
    bool hero;
    std::optional<int32_t> growthMeals;
    double food;
    std::function<void(World&)> setup;  // null: nothing more
    bool wants;
  };
  // Exactly 144 long, the shortest rock ledge that counts as a site. The row with the end at 443.9
  // shows the other side of the limit.
  const auto site = [](World& world) { addLedge(world, 300, 444, 300, true); };
  // Lays the ledge first and then changes the brood, so that the brood's state decides the answer
  // and not a missing site.
  const auto siteAnd = [site](std::function<void(Brood&)> brood) {
    return [site, brood](World& world) {
      site(world);
      brood(world.broodOrNew());
    };
  };
  // The hunger limit is strict: 0.5799 is hungry and 0.58 is not. After the build the limit is the
  // mark less 0.042, but at most 0.83. A mark of 0.7 gives 0.658, so 0.65 wants food and 0.66 does
  // not, while a mark of 0.95 would give 0.908 and is held at 0.83.
  const std::vector<Case> cases = {
      {"hungry fox", Species::fox, false, std::nullopt, 0.5799, nullptr, true},
      {"fed fox", Species::fox, false, std::nullopt, 0.58, nullptr, false},
      {"hungry sheep", Species::sheep, false, std::nullopt, 0.2, nullptr, true},
      {"fed hero that is no dragon", Species::wolf, true, std::nullopt, 0.7, nullptr, false},
      {"full baby, no growth meal pending", Species::dragon, true, 0, 1, nullptr, true},
      {"full baby, growth meal pending", Species::dragon, true, 1, 1,
       [](World& w) { w.nextGrowthMeal = w.now + 1; }, false},
      {"hungry baby, growth meal pending", Species::dragon, true, 1, 0.5,
       [](World& w) { w.nextGrowthMeal = w.now + 1; }, true},
      {"young, the pause just over", Species::dragon, true, 3, 0.95,
       [](World& w) { w.nextGrowthMeal = w.now; }, true},
      {"negative growth meals count as a baby", Species::dragon, true, -3, 0.95, nullptr, true},
      {"adult without a nest site", Species::dragon, true, std::nullopt, 0.7, nullptr, false},
      {"adult without a nest site, hungry", Species::dragon, true, 4, 0.57, nullptr, true},
      {"a short rock ledge is no site", Species::dragon, true, std::nullopt, 0.7,
       [](World& w) { addLedge(w, 300, 443.9, 300, true); }, false},
      {"a wide grass ledge is no site", Species::dragon, true, std::nullopt, 0.7,
       [](World& w) { addLedge(w, 300, 700, 300); }, false},
      {"adult with a site, no brood", Species::dragon, true, std::nullopt, 0.8999, site, true},
      {"adult with a site, no brood, full", Species::dragon, true, std::nullopt, 0.9, site, false},
      {"with an egg", Species::dragon, true, std::nullopt, 0.7,
       siteAnd([](Brood& b) { b.egg = std::make_shared<Egg>(); }), false},
      {"laid in this generation", Species::dragon, true, std::nullopt, 0.7,
       siteAnd([](Brood& b) { b.laidGeneration = 1; }), false},
      {"laid in an earlier generation", Species::dragon, true, std::nullopt, 0.7,
       [](World& w) {
         addLedge(w, 300, 444, 300, true);
         // A brood laid in generation 1 no longer blocks anything once the world is in generation
         // 2.
         w.broodOrNew().laidGeneration = 1;
         w.generation = 2;
       },
       true},
      {"after the build, at the cap of 0.83", Species::dragon, true, std::nullopt, 0.83,
       siteAnd([](Brood& b) { b.afterBuild = 0.95; }), true},
      {"after the build, above the cap", Species::dragon, true, std::nullopt, 0.8301,
       siteAnd([](Brood& b) { b.afterBuild = 0.95; }), false},
      {"after the build, 0.042 below it", Species::dragon, true, std::nullopt, 0.65,
       siteAnd([](Brood& b) { b.afterBuild = 0.7; }), true},
      {"after the build, less than 0.042 below it", Species::dragon, true, std::nullopt, 0.66,
       siteAnd([](Brood& b) { b.afterBuild = 0.7; }), false},
      {"after the build, already ready", Species::dragon, true, std::nullopt, 0.6,
       siteAnd([](Brood& b) {
         b.afterBuild = 0.95;
         // Food of 0.6 is under the limit of 0.83 but not hungry, so being ready is the only thing
         // that stops the dragon here.
         b.layingReady = true;
       }),
       false},
      {"first meal had, no build yet", Species::dragon, true, std::nullopt, 0.7,
       siteAnd([](Brood& b) { b.firstMeal = true; }), false},
      {"a dragon that is no hero does not grow", Species::dragon, false, 0, 0.9, nullptr, false},
      {"after the build, without a nest site", Species::dragon, true, std::nullopt, 0.7,
       [](World& w) { w.broodOrNew().afterBuild = 0.95; }, false},
      {"a brood without either", Species::dragon, true, std::nullopt, 0.85, siteAnd([](Brood&) {}),
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World world = bareWorld();
    // Set before the setup runs, since several rows place the next growth meal relative to this
    // time.
    world.now = 100;
    world.growthMeals = c.growthMeals;
    Animal& animal = world.spawn(c.species, 500, world.ground(), c.hero);
    animal.food = c.food;
    if (c.setup) c.setup(world);
    EXPECT_EQ(animal.wantsFood(world), c.wants);
  }
}

// The last four rows each lack one half of being a hero dragon, and at both a baby's and an
// adult's growth they must leave the growth count, the brood and the sparks alone.
TEST(AnimalEat, CountsTheMealCapsTheFoodAndGrowsOnlyTheHeroDragon) {
  struct Case {
    std::string name;
    Species species;
    bool hero;
    std::optional<int32_t> growthMeals;  // absent: adult
    double food, stamina, amount;
    double foodAfter;
    int32_t meals;
  };
  const Species fox = Species::fox;
  const Species dragon = Species::dragon;
  // Refused meals leave both the food and the counter as they were. Of the two dead animals, one
  // has no stamina and the other no food, because either one at 0 is enough. The cap turns 0.5 +
  // 0.62 = 1.12 into 1.
  const std::vector<Case> cases = {
      {"a meal", fox, false, 0, 0.2, 1, 0.62, 0.82, 1},
      {"capped at 1", fox, false, 0, 0.5, 1, 0.62, 1, 1},
      {"nothing for an amount of 0", fox, false, 0, 0.5, 1, 0, 0.5, 0},
      {"nothing for a negative amount", fox, false, 0, 0.5, 1, -0.2, 0.5, 0},
      {"nothing for a NaN amount", fox, false, 0, 0.5, 1, std::numeric_limits<double>::quiet_NaN(),
       0.5, 0},
      {"nothing for the caught", fox, false, 0, 0.5, 0, 0.62, 0.5, 0},
      {"nothing for the starved", fox, false, 0, 0, 1, 0.62, 0, 0},
      // Growth and the brood are the hero dragon's alone.
      {"a hero that is no dragon, at a baby's growth", Species::wolf, true, 0, 0.3, 1, 0.62, 0.92,
       1},
      {"a hero that is no dragon, at the adult stage", Species::sheep, true, std::nullopt, 0.3, 1,
       0.62, 0.92, 1},
      {"a dragon that is no hero, at a baby's growth", dragon, false, 0, 0.3, 1, 0.62, 0.92, 1},
      {"a dragon that is no hero, at the adult stage", dragon, false, std::nullopt, 0.3, 1, 0.62,
       0.92, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World world = bareWorld();
    world.now = 100;
    world.growthMeals = c.growthMeals;
    Animal& animal = world.spawn(c.species, 500, world.ground(), c.hero);
    animal.food = c.food;
    animal.stamina = c.stamina;
    animal.eat(world, c.amount);
    // Compared with a tolerance of a few last digits, since a sum such as 0.2 + 0.62 need not
    // round to the literal 0.82.
    EXPECT_DOUBLE_EQ(animal.food, c.foodAfter);
    EXPECT_EQ(world.meals, c.meals);
    EXPECT_EQ(world.growthMeals, c.growthMeals);
    EXPECT_FALSE(world.nextGrowthMeal);
    // A meal of the hero dragon at the adult stage would fetch the brood.
    EXPECT_FALSE(world.brood);
    EXPECT_TRUE(world.sparks.empty());
  }
}

// Times in the table are relative to the clock, which DragonWorld sets to 100. A pause of 9
// therefore means that the next growth meal counts from 109 on.
TEST(AnimalEat, GrowthMealsStagesAndTheirSparks) {
  struct Case {
    std::string name;
    std::optional<int32_t> growthMeals;
    std::optional<double> nextGrowthMeal;  // relative to the clock
    std::optional<int32_t> growthAfter;
    std::optional<double> nextAfter;  // relative to the clock
    int32_t rows;                     // shine rows shown, -1 for none
  };
  // The second and fourth growth meals change the stage, so only these rows show sparks, one row
  // of shine for young and two for adult. The fourth also clears the pause, as no further growth
  // meal follows. A pause that ends exactly now no longer holds the dragon back.
  const std::vector<Case> cases = {
      {"first growth meal", 0, std::nullopt, 1, 9, -1},
      {"becomes young: one row", 1, std::nullopt, 2, 9, 1},
      {"still young", 2, std::nullopt, 3, 9, -1},
      {"becomes adult: two rows", 3, std::nullopt, 4, std::nullopt, 2},
      {"a negative count starts from 0", -2, std::nullopt, 1, 9, -1},
      {"the pause just over", 1, 0, 2, 9, 1},
      // Inside the pause after a growth meal, a meal only feeds.
      {"inside the pause", 1, 0.5, 1, 0.5, -1},
      {"inside the pause, young", 3, 8.9, 3, 8.9, -1},
      {"adult: no growth", std::nullopt, std::nullopt, std::nullopt, std::nullopt, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DragonWorld w(c.growthMeals);
    World& world = w.world;
    if (c.nextGrowthMeal) world.nextGrowthMeal = world.now + *c.nextGrowthMeal;
    Animal& dragon = *w.dragon;
    dragon.food = 0.2;
    // Kept to count the random draws: the shine is placed by formula alone, and only the glints
    // use the generator.
    const Stream before = world.rng;
    dragon.eat(world, 0.62);

    EXPECT_DOUBLE_EQ(dragon.food, 0.82);
    EXPECT_EQ(world.meals, 1);
    EXPECT_EQ(world.growthMeals, c.growthAfter);
    if (c.nextAfter)
      EXPECT_EQ(world.nextGrowthMeal, world.now + *c.nextAfter);
    else
      EXPECT_FALSE(world.nextGrowthMeal);
    // An adult dragon's meal fetches the brood, a growing one's does not.
    EXPECT_EQ(world.brood.has_value(), world.growthStage() == 2);
    // Without a change of stage there must be neither sparks nor draws, and the layout checks
    // below do not apply.
    if (c.rows < 0) {
      EXPECT_TRUE(world.sparks.empty());
      EXPECT_EQ(world.rng, before);
      continue;
    }
    // One row is two sides of six sparks, and five glints follow: 17 sparks for young and 29 for
    // adult. The glints take three draws each, 15 in all.
    ASSERT_EQ(world.sparks.size(), static_cast<size_t>(12 * c.rows + 5));
    EXPECT_EQ(world.rng, advanced(before, 15));
    for (int r = 0; r < c.rows; ++r) {
      for (int side = 0; side < 2; ++side) {
        const double s = side == 0 ? -1 : 1;
        for (int j = 0; j < 6; ++j) {
          const double k = j / 5.0;
          // The shine is stored by row, then side, then place in the fan. Row 1, right side, place
          // 2 is at 12 + 6 + 2 = 20.
          const Spark& spark = world.sparks[static_cast<size_t>(12 * r + 6 * side + j)];
          EXPECT_EQ(spark.style, Spark::Style::shine);
          EXPECT_DOUBLE_EQ(spark.x, 500 + (9 + 15 * k) * s);
          // The feet are at the ground's height of 24. The first spark of the lowest row thus
          // starts at 55 and the last at 47, with each further row 15 higher.
          EXPECT_DOUBLE_EQ(spark.y, 24 + 31 + 15 * r - 8 * k);
          EXPECT_DOUBLE_EQ(spark.vx, (15 + 45 * k) * s);
          EXPECT_DOUBLE_EQ(spark.vy, 155 + 15 * r - 46 * k);
          EXPECT_DOUBLE_EQ(spark.ttl, 0.65 + 0.24 * k + 0.15 * r);
          EXPECT_EQ(spark.total, spark.ttl);
        }
      }
    }
    // The glints come after all the shine and start at one point above the dragon, at height 76.
    for (size_t i = 12 * static_cast<size_t>(c.rows); i < world.sparks.size(); ++i) {
      EXPECT_EQ(world.sparks[i].style, Spark::Style::glint);
      EXPECT_EQ(world.sparks[i].x, 500);
      EXPECT_EQ(world.sparks[i].y, 24 + 52);
    }
  }
}

TEST(AnimalEat, AFullMealAfterTheBuildMakesTheDragonReadyToLay) {
  struct Case {
    std::string name;
    double food;
    std::optional<double> afterBuild;
    std::function<void(World&)> setup;  // null: a complete nest on its ledge
    bool ready;
    std::optional<double> afterBuildAfter;
  };
  // Builds the complete nest and then changes one thing about it, so a row fails or passes for
  // that reason alone.
  const auto noEggFor = [](std::function<void(World&)> spoil) {
    return [spoil](World& world) {
      addNestLedge(world);
      spoil(world);
    };
  };
  // All meals are 0.62, so food of 0.3 ends at 0.92, which is full, and 0.2 ends at 0.82, which is
  // not. With a mark of 0.4 the dragon must have been down to 0.36; at 0.37 the meal fills it but
  // only moves the mark to 0.99. A meal that starts hungry enough but does not fill also moves the
  // mark, here from 0.8 to 0.82.
  const std::vector<Case> cases = {
      {"no mark, full", 0.3, std::nullopt, nullptr, true, std::nullopt},
      {"no mark, not full", 0.2, std::nullopt, nullptr, false, std::nullopt},
      {"hungry enough since the build", 0.3, 0.8, nullptr, true, 0.8},
      {"not quite hungry enough", 0.37, 0.4, nullptr, false, 0.99},
      {"not hungry enough since the build", 0.78, 0.8, nullptr, false, 1},
      {"hungry enough but not full", 0.2, 0.8, nullptr, false, 0.82},
      {"three pieces", 0.3, std::nullopt, noEggFor([](World& w) { w.brood->nest->pieces = 3; }),
       false, std::nullopt},
      {"an egg already", 0.3, std::nullopt,
       noEggFor([](World& w) { w.brood->egg = std::make_shared<Egg>(); }), false, std::nullopt},
      {"laid in this generation", 0.3, std::nullopt,
       noEggFor([](World& w) { w.brood->laidGeneration = 1; }), false, std::nullopt},
      {"laid in an earlier generation", 0.3, std::nullopt, noEggFor([](World& w) {
         w.brood->laidGeneration = 1;
         w.generation = 2;
       }),
       true, std::nullopt},
      {"the nest's ledge is gone", 0.3, std::nullopt,
       noEggFor([](World& w) { w.ledges.pop_back(); }), false, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DragonWorld w(std::nullopt);
    World& world = w.world;
    if (c.setup)
      c.setup(world);
    else
      addNestLedge(world);
    // Must follow the setup, which creates the brood; before that the optional is empty and must
    // not be dereferenced.
    world.brood->afterBuild = c.afterBuild;
    Animal& dragon = *w.dragon;
    dragon.food = c.food;
    dragon.eat(world, 0.62);
    EXPECT_EQ(world.brood->layingReady, c.ready);
    // The fallback of -1 lets a lost mark fail as a plain mismatch, without reading an empty
    // optional.
    if (c.afterBuildAfter)
      EXPECT_DOUBLE_EQ(world.brood->afterBuild.value_or(-1), *c.afterBuildAfter);
    else
      EXPECT_FALSE(world.brood->afterBuild);
    // The first full meal is noted whatever the state of the nest, so this holds in the rows with
    // a spoiled nest too.
    EXPECT_EQ(world.brood->firstMeal, dragon.food >= 0.9);
  }
}

// The count goes from 3 to 4 and the food from 0.3 to 0.92 in the same call. eat looks at the
// stage again after growing, so this one meal also creates the brood and counts as its first full
// meal.
TEST(AnimalEat, TheMealThatMakesTheDragonAdultAlreadyCountsTowardLaying) {
  DragonWorld w(3);
  World& world = w.world;
  w.dragon->food = 0.3;
  w.dragon->eat(world, 0.62);
  ASSERT_TRUE(world.brood);
  EXPECT_TRUE(world.brood->firstMeal);
  EXPECT_EQ(world.growthStage(), 2);
}

TEST(IsPrey, LivingHerbivoresOnScreenThatAreNoHeroHeirOrNewcomer) {
  struct Case {
    std::string name;
    Species species;
    double x;
    std::function<void(World&, Animal&)> setup;  // null: nothing more
    bool prey;
  };
  // Both screen edges belong to the screen, so 0 and 1920 are prey, while half a unit outside is
  // not. The other rows that say no change a single property of an animal that would otherwise be
  // prey.
  const std::vector<Case> cases = {
      {"rabbit", Species::rabbit, 500, nullptr, true},
      {"deer at the left edge", Species::deer, 0, nullptr, true},
      {"sheep at the right edge", Species::sheep, 1920, nullptr, true},
      {"left of the screen", Species::rabbit, -0.5, nullptr, false},
      {"right of the screen", Species::rabbit, 1920.5, nullptr, false},
      {"fox", Species::fox, 500, nullptr, false},
      {"wolf", Species::wolf, 500, nullptr, false},
      {"dragon", Species::dragon, 500, nullptr, false},
      {"the hero", Species::sheep, 500, [](World&, Animal& a) { a.hero = true; }, false},
      {"caught", Species::sheep, 500, [](World&, Animal& a) { a.stamina = 0; }, false},
      {"starved", Species::sheep, 500, [](World&, Animal& a) { a.food = 0; }, false},
      {"walking in", Species::sheep, 500, [](World&, Animal& a) { a.incoming = true; }, false},
      {"the heir", Species::sheep, 500,
       [](World& w, Animal& a) {
         // The heir is named by the id that spawn gave, which is why the setup receives the animal
         // as well as the world.
         w.legacy = Legacy{500, 24, a.id, 0};
       },
       false},
      {"beside a legacy without heir", Species::sheep, 500,
       [](World& w, Animal&) {
         // A legacy that names no heir protects nobody.
         w.legacy = Legacy{500, 24, std::nullopt, 0};
       },
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World world = bareWorld();
    Animal& animal = world.spawn(c.species, c.x, world.ground(), false);
    if (c.setup) c.setup(world, animal);
    EXPECT_EQ(isPrey(animal, world), c.prey);
  }
}

TEST(NestSite, TheNearestWideRockLedgeOffTheGround) {
  World world = bareWorld();
  addLedge(world, 100, 243.9, 300, true);  // too short
  addLedge(world, 100, 600, 200);          // grass
  // The ids are kept for the comparisons, as they still name the same ledges after more have been
  // added.
  const int32_t far = addLedge(world, 1000, 1200, 300, true).id;
  const int32_t near = addLedge(world, 300, 500, 300, true).id;
  const int32_t tie = addLedge(world, 500, 700, 100, true).id;
  struct Case {
    double x, y;
    int32_t site;
  };
  // The last point, (500, 200), lies 100 below the end of one ledge and 100 above the start of the
  // other. With equal distances the one added first is expected.
  for (const Case c : {Case{400, 300, near}, Case{1100, 24, far}, Case{500, 200, near}}) {
    SCOPED_TRACE(c.x);
    ASSERT_TRUE(world.nestSite(c.x, c.y));
    EXPECT_EQ(world.nestSite(c.x, c.y)->id, c.site);
  }
  // Moving the point to (600, 90) breaks the tie in favour of the later ledge, which shows that
  // distance decides before order.
  EXPECT_NE(world.nestSite(600, 90)->id, near);
  EXPECT_EQ(world.nestSite(600, 90)->id, tie);
  // The ground alone never serves as a site.
  EXPECT_FALSE(bareWorld().nestSite(500, 24));
}

// The nest needs the ledge to cover 354 to 446, to be rock, at least 144 long and within about
// 0.01 of its height. The rows that fail on reach are 145.9 long, so length cannot be the cause,
// and the one that is too short, with 143.9, does reach far enough on both sides.
TEST(NestLedge, AWideRockLedgeAtTheNestsHeightReaching46EitherSide) {
  struct Case {
    std::string name;
    double x, end, y;
    bool rock, found;
  };
  // The nest stands at x 400, y 300.
  const std::vector<Case> cases = {
      {"under it", 300, 500, 300, true, true},
      {"46 either side exactly", 354, 498, 300, true, true},
      {"short of 46 on the left", 354.1, 500, 300, true, false},
      {"short of 46 on the right", 300, 445.9, 300, true, false},
      {"a little lower", 300, 500, 299.991, true, true},
      {"too low", 300, 500, 299.989, true, false},
      {"grass", 300, 500, 300, false, false},
      {"too short", 340, 483.9, 300, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World world = bareWorld();
    const Ledge& ledge = addLedge(world, c.x, c.end, c.y, c.rock);
    // The nest carries the id of the ledge just added, so a refusal comes from the ledge's own
    // measures or kind and not from an unknown id.
    const Nest nest{400, 300, 4, 0, ledge.id};
    // Compares addresses, so the result has to be the very ledge in the world and not an equal
    // one.
    EXPECT_EQ(nest.ledge(world) == &ledge, c.found);
  }
}

}  // namespace
}  // namespace brisvale
