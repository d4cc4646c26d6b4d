#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <tuple>

#include "core/world/world.h"
#include "core/world/world_fixture.h"

namespace brisvale {
namespace {

constexpr double dt = 1.0 / 60;

// What must hold after every step, whatever the animals did.
void expectSound(World& world) {
  ASSERT_LE(world.animals.size(), 30u);  // immigration stops at 30
  ASSERT_LE(world.meat.size(), 2048u);
  ASSERT_LE(world.sparks.size(), 4096u);
  int heroes = 0;
  std::set<int32_t> ids;
  for (const auto& animal : world.animals) {
    ASSERT_TRUE(ids.insert(animal->id).second) << "id " << animal->id << " twice";
    ASSERT_LE(animal->id, world.count);
    ASSERT_TRUE(std::isfinite(animal->x) && std::isfinite(animal->y)) << "animal " << animal->id;
    ASSERT_LE(animal->food, 1);
    ASSERT_LE(animal->stamina, 1);
    ASSERT_GE(animal->y, 24) << "animal " << animal->id;
    ASSERT_LE(animal->y, world.height) << "animal " << animal->id;
    if (animal->hero) {
      ++heroes;
      if (animal->isLiving()) {
        ASSERT_GE(animal->x, 0);
        ASSERT_LE(animal->x, world.width);
      }
    }
    if (const Ledge* ledge = world.ledge(animal->landed); ledge && !animal->flight) {
      ASSERT_NEAR(animal->y, ledge->y, 0.01) << "animal " << animal->id << " off its ledge";
    }
  }
  ASSERT_EQ(heroes, world.legacy ? 0 : 1);
  if (!world.brood) return;
  const Brood& brood = *world.brood;
  for (const auto& nest :
       {brood.nest, brood.fallingNest ? std::optional(brood.fallingNest->nest) : std::nullopt}) {
    if (!nest) continue;
    ASSERT_GE(nest->pieces, 0);
    ASSERT_LE(nest->pieces, 4);
    ASSERT_GE(nest->wool, 0);
    ASSERT_LE(nest->wool, 12);
  }
  if (brood.act == BroodAct::dive) {
    ASSERT_TRUE(brood.egg && brood.egg->place == Egg::Place::falling)
        << "dive without a falling egg";
  }
  if (brood.egg) {
    ASSERT_TRUE(std::isfinite(brood.egg->x) && std::isfinite(brood.egg->y));
    ASSERT_GE(brood.egg->y, 24);
  }
}

// Counts the eggs that appear in each generation; a dragon lays at most one.
struct EggCount {
  bool had = false;
  std::map<int32_t, int> perGeneration;

  void see(const World& world) {
    const bool has = world.brood && world.brood->egg;
    if (has && !had) ++perGeneration[world.generation];
    had = has;
  }
  bool laid() const { return !perGeneration.empty(); }
};

TEST(WorldRun, HalfAnHourOfGameTimeStaysSound) {
  for (const uint64_t seed : {1ull, 2ull, 77ull, 20261231ull}) {
    SCOPED_TRACE(seed);
    World world = World::init(1920, 1040, seed);
    // Ledges from the second seed on, for trips, falls and a nest site.
    if (seed != 1) {
      for (const auto& [x, end, y, rock] :
           {std::tuple{200.0, 700.0, 260.0, false}, std::tuple{1100.0, 1500.0, 420.0, true},
            std::tuple{1400.0, 1920.0, 150.0, false}})
        addLedge(world, x, end, y, rock);
    }
    const auto others = std::count_if(world.animals.begin(), world.animals.end(),
                                      [](const auto& a) { return !a->hero; });
    for (int i = 0; i < 30 * 60 * 60; ++i) {
      world.step(dt);
      // Once a game second keeps the sanitizer build quick.
      if (i % 60 == 0) expectSound(world);
      if (HasFatalFailure()) return;
      if (i == 60 * 60) {
        ASSERT_GT(world.kills, 0) << "no catch in the first minute";
      }
    }
    EXPECT_NEAR(world.now, 30 * 60, 1e-6);
    // Only a living animal other than the hero is killed, and it dies once.
    EXPECT_LE(world.kills, others + world.migrations);
    // No lower bound on the living yet: without reaping and migration every animal may end dead.
  }
}

// Without hunters and with a grazing hero nobody needs meat, so the grass
// alone keeps everyone alive and the whole behaviour runs for the full time.
TEST(WorldRun, GrazersLiveOnTheGrassForHalfAnHour) {
  for (const uint64_t seed : {3ull, 4ull}) {
    SCOPED_TRACE(seed);
    World world = World::init(1920, 1040, seed);
    addLedge(world, 200, 700, 260);
    std::erase_if(world.animals,
                  [](const auto& a) { return !isHerbivore(a->species) && !a->hero; });
    world.hero()->species = Species::sheep;
    const size_t count = world.animals.size();
    for (int i = 0; i < 30 * 60 * 60; ++i) {
      world.step(dt);
      // Once a game second keeps the sanitizer build quick.
      if (i % 60 == 0) expectSound(world);
      if (HasFatalFailure()) return;
    }
    ASSERT_EQ(world.animals.size(), count);
    for (const auto& animal : world.animals) {
      EXPECT_TRUE(animal->isLiving()) << "animal " << animal->id;
      EXPECT_GE(animal->x, 0);
      EXPECT_LE(animal->x, world.width);
    }
  }
}

// A grown dragon with a nest site and meat now and then: the nest work, the
// laying and the egg care run for twenty minutes within their bounds.
TEST(WorldRun, AGrownDragonNestsAndLaysWithinBounds) {
  int layers = 0;
  for (const uint64_t seed : {2ull, 3ull, 5ull, 8ull, 13ull, 21ull}) {
    SCOPED_TRACE(seed);
    World world = World::init(1920, 1040, seed);
    world.growthMeals.reset();
    addLedge(world, 1100, 1500, 420, true);
    EggCount eggs;
    bool finished = false;
    std::set<BroodAct> seen;
    for (int i = 0; i < 20 * 60 * 60; ++i) {
      // A piece of meat every 15 s somewhere on the ground.
      if (i % (15 * 60) == 0) addMeat(world, 100 + std::fmod(137.0 * i / 900, 1700), 24);
      // At twelve minutes the rock ledge goes, as the editor would take it; on
      // odd seeds a stone has just stunned the dragon, so the egg breaks.
      if (i == 12 * 60 * 60) {
        std::erase_if(world.ledges, [](const auto& l) { return l->rock; });
        if (seed % 2 == 1) world.hero()->stun = 2;
      }
      world.step(dt);
      eggs.see(world);
      if (world.brood) seen.insert(world.brood->act);
      finished = finished || (world.brood && world.brood->nest && world.brood->nest->pieces == 4);
      if (i % 60 == 0) expectSound(world);
      if (HasFatalFailure()) return;
    }
    for (const auto& [generation, count] : eggs.perGeneration)
      EXPECT_LE(count, 1) << "generation " << generation;
    if (eggs.laid()) {
      EXPECT_TRUE(finished);
    }
    layers += eggs.laid();
    // An egg that broke was mourned.
    if (world.brood && world.brood->brokenGeneration) {
      EXPECT_TRUE(seen.contains(BroodAct::mourn));
    }
  }
  EXPECT_GT(layers, 0) << "no dragon laid";
}

TEST(WorldRun, TheSameSeedGivesTheSameWorld) {
  World a = World::init(1920, 1040, 5);
  World b = World::init(1920, 1040, 5);
  for (int i = 0; i < 5 * 60 * 60; ++i) {
    a.step(dt);
    b.step(dt);
  }
  EXPECT_EQ(a.rng, b.rng);
  ASSERT_EQ(a.animals.size(), b.animals.size());
  for (size_t i = 0; i < a.animals.size(); ++i) {
    EXPECT_EQ(a.animals[i]->x, b.animals[i]->x);
    EXPECT_EQ(a.animals[i]->food, b.animals[i]->food);
    EXPECT_EQ(a.animals[i]->pose, b.animals[i]->pose);
  }
  EXPECT_EQ(a.kills, b.kills);
}

}  // namespace
}  // namespace brisvale
