/*
 * Checks the world's operations outside its step: creation from a size and seed, spawning,
 * lookups, support, resizing and sparks, then the enumerations and the egg's place. Tests that
 * need a world build a fresh one with a fixed seed, so values repeat and nothing passes between
 * tests. Random use is checked by comparing world.rng with a stream advanced by the expected
 * number of draws, so an extra or lost draw fails even where the values look plausible.
 */
#include "core/world/world.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <vector>

#include "core/world/world_fixture.h"

namespace brisvale {
namespace {

// Widths 600 and 1000 both give five animals, 1920 and 2100 both give ten, and the longer list
// opens with the same five. The heights reach both branches of the hero's starting height.
TEST(WorldInit, StartingAnimalsAndHeroForEachWidth) {
  using S = Species;
  struct Case {
    double width, height;
    std::vector<Species> species;
  };
  const std::vector<Case> cases = {
      {600, 340, {S::rabbit, S::sheep, S::deer, S::rabbit, S::fox}},
      {1000, 700, {S::rabbit, S::sheep, S::deer, S::rabbit, S::fox}},
      {1920,
       1040,
       {S::rabbit, S::sheep, S::deer, S::rabbit, S::fox, S::sheep, S::deer, S::rabbit, S::wolf,
        S::rabbit}},
      {2100,
       300,
       {S::rabbit, S::sheep, S::deer, S::rabbit, S::fox, S::sheep, S::deer, S::rabbit, S::wolf,
        S::rabbit}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.width);
    const uint64_t seed = 0xC0FFEE;
    World world = World::init(c.width, c.height, seed);
    const int n = static_cast<int>(c.species.size());
    ASSERT_EQ(world.animals.size(), static_cast<size_t>(n + 1));

    // Counted for the draw check at the end: five animals with four herbivores cost 4 * 5 + 4 + 3
    // = 27 draws.
    int herbivores = 0;
    for (int i = 0; i < n; ++i) {
      const Animal& a = *world.animals[static_cast<size_t>(i)];
      EXPECT_EQ(a.id, i + 1);
      EXPECT_EQ(a.species, c.species[static_cast<size_t>(i)]);
      EXPECT_FALSE(a.hero);
      // Each animal stands between 40% and 70% of its own slot of width / n. At width 600 and n =
      // 5 a slot is 120 wide, so animal 0 lies in [48, 84) and animal 1 in [168, 204).
      EXPECT_GE(a.x, (i + 0.4) * c.width / n);
      EXPECT_LT(a.x, (i + 0.7) * c.width / n);
      EXPECT_EQ(a.aim, a.x);
      EXPECT_EQ(a.y, 24);
      EXPECT_EQ(a.landed, 0);
      EXPECT_TRUE(a.face == 1 || a.face == -1);
      EXPECT_GE(a.rest, 1);
      EXPECT_LT(a.rest, 3);
      if (isHerbivore(a.species)) {
        ++herbivores;
        EXPECT_GE(a.food, 0.42);
        EXPECT_LT(a.food, 0.76);
      } else {
        EXPECT_EQ(a.food, 0.94);
      }
      EXPECT_EQ(a.pose, i % 3 == 1 ? Pose::eat : Pose::idle) << i;
      EXPECT_EQ(a.wait, i % 3 == 1 ? 2.3 : 0) << i;
    }

    const Animal* hero = world.hero();
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero, world.animals.back().get());
    EXPECT_EQ(hero->id, n + 1);
    EXPECT_EQ(hero->species, Species::dragon);
    EXPECT_EQ(hero->x, 0.57 * c.width);
    EXPECT_EQ(hero->aim, 0.43 * c.width);
    // A low world keeps the hero 85 below its top: height 300 gives 215, while 340 would give 255
    // and is held to 228.
    EXPECT_EQ(hero->y, std::min(228.0, c.height - 85));
    EXPECT_EQ(hero->flight, 0);
    EXPECT_FALSE(hero->landed.has_value());
    EXPECT_EQ(hero->pose, Pose::fly);
    EXPECT_EQ(hero->food, 0.66);
    EXPECT_EQ(hero->face, -1);
    EXPECT_EQ(hero->wait, 0);

    EXPECT_EQ(world.count, n + 1);
    EXPECT_EQ(world.growthMeals, 0);
    EXPECT_EQ(world.growthStage(), 0);
    EXPECT_FALSE(world.nextGrowthMeal.has_value());
    EXPECT_EQ(world.newborn, 26);
    EXPECT_EQ(world.generation, 1);
    EXPECT_EQ(world.nextTrip, 6);
    EXPECT_EQ(world.nextExit, 28);
    EXPECT_TRUE(world.spawns);
    ASSERT_EQ(world.ledges.size(), 1u);
    EXPECT_EQ(world.ground().id, 0);
    EXPECT_EQ(world.ground().end, c.width);
    EXPECT_EQ(world.ground().y, 24);
    EXPECT_FALSE(world.ground().rock);
    // Four draws per starting animal, one more per herbivore, three for the hero.
    EXPECT_EQ(world.rng, advanced(Stream{seed}, 4 * n + herbivores + 3));
  }
}

// The count must advance with the id, or the next spawn would reuse it. The address check shows
// that the returned reference is the stored animal, not a copy.
TEST(WorldSpawn, TakesTheNextIdAndThreeDraws) {
  World world = World::init(600, 340, 9);
  const Stream before = world.rng;
  const int32_t count = world.count;
  const Animal& fox = world.spawn(Species::fox, 123, world.ground(), false);
  EXPECT_EQ(fox.id, count + 1);
  EXPECT_EQ(world.count, count + 1);
  EXPECT_EQ(world.rng, advanced(before, 3));
  EXPECT_EQ(world.animals.back().get(), &fox);
  EXPECT_EQ(fox.stamina, 1);
  EXPECT_EQ(fox.food, 0.8);
}

// EXPECT_DEATH runs its statement in a child process, so a fatal call leaves this world unchanged;
// the text must match the child's stderr.
TEST(WorldDeathTest, IdCounterOverflowAndMissingGroundAreFatal) {
  World world = World::init(600, 340, 9);
  world.count = std::numeric_limits<int32_t>::max();
  EXPECT_DEATH(world.nextId(), "overflow");
  world.ledges.clear();
  EXPECT_DEATH(world.ground(), "without ground");
  // The first world now has no ground and a count at its limit; in a new one only the negative
  // count can be fatal.
  World other = World::init(600, 340, 9);
  EXPECT_DEATH(other.emitSparks(Spark::Style::dust, 0, 0, -1, 1), "negative spark count");
}

// Ids are not positions: init numbers animals from 1, so id 2 sits at index 1, while the ground
// has ledge id 0. An empty optional and an unknown id both give null.
TEST(WorldLookups, ByIdAndAbsent) {
  World world = World::init(600, 340, 5);
  const Ledge* ledge = &addLedge(world, 100, 300, 120);
  EXPECT_EQ(world.ledge(ledge->id), ledge);
  EXPECT_EQ(world.ledge(0), &world.ground());
  EXPECT_EQ(world.ledge(std::nullopt), nullptr);
  EXPECT_EQ(world.ledge(999), nullptr);
  EXPECT_EQ(world.animal(2), world.animals[1].get());
  EXPECT_EQ(world.animal(std::nullopt), nullptr);
  EXPECT_EQ(world.animal(999), nullptr);
  // The dragon is still last in the list, so null shows that the flag alone makes a hero.
  world.animals.back()->hero = false;
  EXPECT_EQ(world.hero(), nullptr);
}

// A ledge qualifies when x lies within its ends, both included, and its top is at most a small
// tolerance above y: 0.005 passes, 0.02 does not. The highest one wins. With none found the ground
// answers, even for x outside the world.
TEST(WorldSupport, HighestLedgeAtOrJustBelowThePoint) {
  World world = World::init(600, 340, 5);
  // These pointers are read after later additions, so a ledge must keep its address while the list
  // grows.
  const Ledge* first = &addLedge(world, 100, 300, 120);
  const Ledge* twin = &addLedge(world, 150, 350, 120);  // same height, later in the list
  const Ledge* high = &addLedge(world, 200, 260, 200);
  struct Case {
    const char* name;
    double x, y;
    int32_t ledge;
  };
  // At x = 200 all three ledges span the point, but the high one's top of 200 is above y = 150 and
  // the others tie at 120, so the earlier is kept.
  const std::vector<Case> cases = {
      {"on top", 120, 120, first->id},
      {"0.005 below the top", 120, 119.995, first->id},
      {"0.02 below the top", 120, 119.98, 0},
      {"tie keeps the earlier", 200, 150, first->id},
      {"only the twin spans", 320, 150, twin->id},
      {"left end included", 100, 130, first->id},
      {"right end included", 350, 130, twin->id},
      {"beyond the right end", 350.001, 130, 0},
      {"highest wins", 230, 500, high->id},
      {"below the high one", 230, 199, first->id},
      {"left of the world", -10, 500, 0},
      {"right of the world", 700, 500, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(world.support(c.x, c.y).id, c.ledge) << c.name;
}

// Stages change at 2 and 4 meals. A missing count means stage 2, not 0, and a negative one gives
// 0; the 99 in the message only labels the missing case.
TEST(WorldGrowthStage, FromTheMealCount) {
  struct Case {
    std::optional<int32_t> meals;
    int32_t stage;
  };
  World world = World::init(600, 340, 5);
  for (const Case c :
       std::vector<Case>{{std::nullopt, 2}, {-1, 0}, {0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}}) {
    world.growthMeals = c.meals;
    EXPECT_EQ(world.growthStage(), c.stage) << c.meals.value_or(99);
  }
}

// The hero is alive and inside the width at 0.57 * 600 = 342, yet it must be left out.
TEST(WorldOnScreenAnimals, LivingNonHeroesInsideTheWidthInOrder) {
  World world = World::init(600, 340, 5);  // 5 animals and the hero
  auto& a = world.animals;
  a[0]->x = 0;        // edge included
  a[1]->x = 600;      // edge included
  a[2]->x = -0.5;     // off screen
  a[3]->stamina = 0;  // dead
  a[4]->food = 0;     // starved
  const auto visible = world.onScreenAnimals();
  ASSERT_EQ(visible.size(), 2u);
  EXPECT_EQ(visible[0], a[0].get());
  EXPECT_EQ(visible[1], a[1].get());
  a[2]->x = 600.5;
  EXPECT_EQ(world.onScreenAnimals().size(), 2u);
}

// A real change of size empties the sparks, so three survivors show that equal sizes skip that
// work.
TEST(WorldResize, SameSizeChangesNothing) {
  World world = World::init(600, 340, 5);
  world.emitSparks(Spark::Style::dust, 10, 30, 3, 1);
  const double heroX = world.hero()->x;
  world.resize(600, 340);
  EXPECT_EQ(world.sparks.size(), 3u);
  EXPECT_EQ(world.hero()->x, heroX);
}

// x scales by 1200 / 600 = 2. Heights scale about the ground line at 24, which stays put: y
// becomes (y - 24) * 2 + 24, so the hero goes from 124 to 224 and the meat from 44 to 64. Anything
// resize missed would keep its old coordinates and fail here.
TEST(WorldResize, MapsEveryPositionToTheNewSize) {
  World world = World::init(600, 340, 5);
  const Ledge* edge = &addLedge(world, 100, 600, 124);
  const Ledge* inner = &addLedge(world, 100, 300, 74, true);
  Animal& hero = *world.hero();
  hero.y = 124;
  world.meat.push_back(std::make_unique<Food>(Food{world.nextId(), 50, 44, 0, 52}));
  auto stone = std::make_unique<Stone>();
  stone->r = 20;
  stone->x = 30;
  stone->y = 224;
  world.stones.push_back(std::move(stone));
  world.legacy = Legacy{300, 124, std::nullopt, 1};
  world.brood.emplace();
  world.brood->nest = Nest::init(*inner);
  world.brood->nest->pieces = 2;
  world.brood->egg = std::make_shared<Egg>();
  world.brood->egg->x = 200;
  world.brood->egg->y = 80;  // any height: the egg is re-seated in the nest
  world.brood->fallingNest = Brood::NestFall{Nest{10, 124, 1, 0, 3}, -5};
  world.brood->brokenX = 60;
  world.brood->brokenY = 74;
  world.brood->digX = 90;
  world.emitSparks(Spark::Style::dust, 10, 30, 3, 1);
  const double heroX = hero.x;
  const double heroAim = hero.aim;

  // Twice as wide; heights above the ground stretch by (560 - 120) / (340 - 120) = 2.
  world.resize(1200, 560);

  EXPECT_EQ(world.width, 1200);
  EXPECT_EQ(world.height, 560);
  EXPECT_TRUE(world.sparks.empty());
  EXPECT_EQ(world.ground().y, 24);
  EXPECT_EQ(world.ground().end, 1200);
  EXPECT_EQ(edge->x, 200);
  EXPECT_EQ(edge->end, 1200);  // exactly the new width
  EXPECT_EQ(edge->y, 224);
  EXPECT_EQ(edge->cells(), 13);  // cells unchanged
  EXPECT_EQ(inner->end, 600);
  EXPECT_EQ(inner->y, 124);
  EXPECT_EQ(hero.x, heroX * 2);
  EXPECT_EQ(hero.aim, heroAim * 2);
  EXPECT_EQ(hero.y, 224);
  EXPECT_EQ(world.meat[0]->x, 100);
  EXPECT_EQ(world.meat[0]->y, 64);
  EXPECT_EQ(world.stones[0]->x, 60);
  EXPECT_EQ(world.stones[0]->y, 424);
  EXPECT_EQ(world.stones[0]->r, 20);
  EXPECT_EQ(world.legacy->x, 600);
  EXPECT_EQ(world.legacy->y, 224);
  const Brood& brood = *world.brood;
  EXPECT_EQ(brood.nest->x, 400);
  EXPECT_EQ(brood.nest->y, 124);
  EXPECT_EQ(brood.egg->x, 400);
  // Plain stretching would give (80 - 24) * 2 + 24 = 136; an egg in a nest follows the nest
  // instead, to 130.
  EXPECT_EQ(brood.egg->y, 124 + 6);  // the nest's seat
  EXPECT_EQ(brood.fallingNest->nest.x, 20);
  EXPECT_EQ(brood.fallingNest->nest.y, 224);
  EXPECT_EQ(brood.brokenX, 120);
  EXPECT_EQ(brood.brokenY, 124);
  EXPECT_EQ(brood.digX, 180);
}

TEST(WorldResize, GrowingALowWorldKeepsEveryHeightInsideTheNewOne) {
  // Heights above the ground stretch by (65536 - 120) / (160 - 120) = 1635.4:
  // the top band of the low world would end far above the new top.
  World world = World::init(200, 160, 5);
  auto stone = std::make_unique<Stone>();
  stone->r = 10;
  stone->x = 100;
  stone->y = 150;
  world.stones.push_back(std::move(stone));
  world.meat.push_back(std::make_unique<Food>(Food{world.nextId(), 50, 44, 0, 52}));
  world.meat.push_back(std::make_unique<Food>(Food{world.nextId(), 60, -5, 0, 52}));
  world.hero()->y = 100;
  world.resize(65536, 65536);
  // Unlimited, the stone would reach 126 * 1635.4 + 24 = 206084.4 and the hero 124314.4, so both
  // stop at the new height.
  EXPECT_EQ(world.stones[0]->y, 65536);
  EXPECT_EQ(world.hero()->y, 65536);
  EXPECT_DOUBLE_EQ(world.meat[0]->y, 20 * 1635.4 + 24);  // lower heights stretch as ever
  EXPECT_EQ(world.meat[1]->y, 0);  // below the ground the stretch would end under the world
}

// Re-seating needs both an egg placed in the nest and a nest to hold it; each case lacks one. The
// height then stretches as usual: 24 is the fixed point and stays, 124 becomes 224.
TEST(WorldResize, EggOutsideTheNestOnlyMoves) {
  struct Case {
    Egg::Place place;
    bool nest;
    double y;
  };
  for (const Case c : std::vector<Case>{{Egg::Place::ground, true, 24},
                                        {Egg::Place::perch, true, 224},
                                        {Egg::Place::nest, false, 224}}) {
    World world = World::init(600, 340, 5);
    world.brood.emplace();
    if (c.nest) world.brood->nest = Nest{300, 124, 4, 0, 9};
    world.brood->egg = std::make_shared<Egg>();
    world.brood->egg->place = c.place;
    world.brood->egg->y = c.place == Egg::Place::ground ? 24 : 124;
    world.resize(1200, 560);
    EXPECT_EQ(world.brood->egg->y, c.y) << static_cast<int>(c.place);
  }
}

// Only the burst trims, after adding its sparks; markers can pass 200, which is how 210 exist
// before the empty burst. A marker's x is its number, so 190 + 30 drops 20 and leaves x = 20 in
// front.
TEST(WorldSparks, BurstsTrimToTwoHundredMarkersDoNot) {
  struct Case {
    const char* name;
    int existing;
    int burst;
    size_t after;
  };
  for (const Case c : std::vector<Case>{{"below the cap", 10, 5, 15},
                                        {"30 into 190", 190, 30, 200},
                                        {"empty burst trims", 210, 0, 200},
                                        {"huge burst", 0, 250, 200}}) {
    World world = World::init(600, 340, 5);
    for (int i = 0; i < c.existing; ++i) world.emitMarker(Spark::Style::alert, i, 0);
    const Stream before = world.rng;
    world.emitSparks(Spark::Style::leaf, 1000, 50, c.burst, 1);
    // Sparks trimmed at once still cost their draws: 250 take 750 though 200 remain. The stream
    // thus does not depend on how full the list was.
    EXPECT_EQ(world.rng, advanced(before, 3 * c.burst)) << c.name;
    ASSERT_EQ(world.sparks.size(), c.after) << c.name;
    // The oldest went first: the survivors are the newest, in order.
    const int dropped = c.existing + c.burst - static_cast<int>(c.after);
    if (dropped < c.existing) {
      EXPECT_EQ(world.sparks.front().x, dropped) << c.name;
    }
    EXPECT_EQ(world.sparks.back().x, c.burst > 0 ? 1000 : c.existing - 1) << c.name;
  }
}

// Power multiplies the lifetime and both speeds but not the position: with power 2 and draws of
// 0.5, ttl is (0.32 + 0.175) * 2 = 0.99 and vy is 180.
TEST(WorldSparks, BurstValuesScaleWithPower) {
  World world = World::init(600, 340, 5);
  Stream copy = world.rng;
  world.emitSparks(Spark::Style::chip, 10, 20, 1, 2);
  // Declarators are evaluated left to right, so the three values match the order in which
  // emitSparks draws.
  const double u1 = copy.nextUniform(), u2 = copy.nextUniform(), u3 = copy.nextUniform();
  const Spark& s = world.sparks.back();
  EXPECT_EQ(s.style, Spark::Style::chip);
  EXPECT_EQ(s.x, 10);
  EXPECT_EQ(s.y, 20);
  EXPECT_DOUBLE_EQ(s.ttl, (0.32 + 0.35 * u1) * 2);
  EXPECT_EQ(s.total, s.ttl);
  EXPECT_DOUBLE_EQ(s.vx, (170 * u2 - 85) * 2);
  EXPECT_DOUBLE_EQ(s.vy, (104 * u3 + 38) * 2);
}

// Starting from 200 shows that a marker neither trims the list nor is refused at the limit.
TEST(WorldSparks, MarkerRisesWithoutADraw) {
  World world = World::init(600, 340, 5);
  for (int i = 0; i < 200; ++i) world.emitMarker(Spark::Style::alert, i, 0);
  const Stream before = world.rng;
  world.emitMarker(Spark::Style::heart, 5, 6);
  EXPECT_EQ(world.sparks.size(), 201u);
  EXPECT_EQ(world.rng, before);
  const Spark& m = world.sparks.back();
  EXPECT_EQ(m.vx, 0);
  EXPECT_EQ(m.vy, 23);
  EXPECT_EQ(m.ttl, 0.88);
  EXPECT_EQ(m.total, 0.88);
  EXPECT_EQ(m.style, Spark::Style::heart);
}

// The fixed numbers catch an enumerator inserted or moved ahead of these, which would still
// compile.
TEST(WorldEnumerations, NumbersAndNames) {
  EXPECT_EQ(displayName(Species::dragon), "小龙");
  EXPECT_EQ(displayName(Species::rabbit), "白兔");
  EXPECT_EQ(displayName(Species::deer), "花鹿");
  EXPECT_EQ(displayName(Species::sheep), "绵羊");
  EXPECT_EQ(displayName(Species::fox), "赤狐");
  EXPECT_EQ(displayName(Species::wolf), "灰狼");
  for (size_t i = 0; i < allSpecies.size(); ++i) EXPECT_EQ(static_cast<size_t>(allSpecies[i]), i);
  EXPECT_EQ(caseName(Pose::fall), "fall");
  EXPECT_EQ(static_cast<int>(Pose::fall), 8);
  EXPECT_EQ(caseName(Spark::Style::wool), "wool");
  EXPECT_EQ(static_cast<int>(Spark::Style::wool), 10);
  EXPECT_EQ(caseName(BroodAct::returnNest), "returnNest");
  EXPECT_EQ(static_cast<int>(BroodAct::mourn), 14);
  EXPECT_EQ(caseName(Egg::Place::perch), "perch");
  EXPECT_EQ(caseName(Talents::Activity::howling), "howling");
  EXPECT_TRUE(isNestBuilding(BroodAct::seek));
  EXPECT_TRUE(isNestBuilding(BroodAct::lay));
  EXPECT_FALSE(isNestBuilding(BroodAct::dive));
  EXPECT_FALSE(isEmotional(BroodAct::guardEgg));
  EXPECT_TRUE(isEmotional(BroodAct::shock));
}

// Setting the same place keeps the answer; a new place returns it to unset, which is distinct from
// false.
TEST(EggPlace, ANewPlaceForgetsGuarding) {
  Egg egg;
  egg.place = Egg::Place::ground;
  egg.guarded = true;
  egg.setPlace(Egg::Place::ground);
  EXPECT_EQ(egg.guarded, true);
  egg.setPlace(Egg::Place::falling);
  EXPECT_FALSE(egg.guarded.has_value());
}

}  // namespace
}  // namespace brisvale
