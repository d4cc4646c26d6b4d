/*
 * Plays a long game per seed, kills heroes on a schedule and follows how each succession ends.
 * Before a step the loop notes the hero, the egg and the generation; after it, the differences
 * tell whether an egg hatched at once or a legacy began. Deadlines and generation numbers are
 * checked at every step, the general invariants once a game second, and the tally is printed at
 * the end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <tuple>

#include "core/world/world.h"
#include "core/world/world_fixture.h"
#include "core/world/world_invariants.h"

namespace brisvale {
namespace {

constexpr double dt = 1.0 / 60;
constexpr int stepsPerSecond = 60;

enum class Succession { hatch, heir, newDragon };

struct Tally {
  // Starts far above the 30 animals the invariants allow, so the first sample replaces it.
  int least = 1000;
  int most = 0;
  int hatches = 0;
  int heirs = 0;
  int newDragons = 0;
};

int othersThanHero(const World& world) {
  return static_cast<int>(std::count_if(world.animals.begin(), world.animals.end(),
                                        [](const auto& a) { return !a->hero; }));
}

// Whether an animal that could be chosen as heir stands on screen.
bool anyHeirCandidate(const World& world) {
  return std::any_of(world.animals.begin(), world.animals.end(),
                     [&](const auto& a) { return !a->hero && a->x >= 0 && a->x <= world.width; });
}

class LineageRun : public testing::TestWithParam<uint64_t> {};

// Three hours of a populated world in which the test keeps killing heroes, so
// the line passes through every kind of succession while migration keeps the
// grassland alive.
TEST_P(LineageRun, TheLinePassesOnAndTheGrasslandStaysPopulated) {
  World world = World::init(1920, 1040, GetParam());
  // The rock ledge offers a nest site, without which no egg could be laid in a nest and hatch.
  for (const auto& [x, end, y, rock] :
       {std::tuple{1100.0, 1500.0, 420.0, true}, std::tuple{1400.0, 1920.0, 150.0, false}})
    addLedge(world, x, end, y, rock);

  Tally tally;
  double reignStart = 0;
  bool hatchling = false;
  std::optional<double> deathAt;
  // Zero means that no succession is waiting for its generation check; generations start at 1.
  int32_t generationAtDeath = 0;
  const int steps = 3 * 60 * 60 * stepsPerSecond;
  for (int i = 0; i < steps; ++i) {
    Animal* hero = world.hero();
    // Taken before the kill below, so a hero killed by the test still counts as having lived into
    // this step.
    const bool heroLived = hero && hero->isLiving() && !world.legacy;
    bool killed = false;
    if (hero && hero->isLiving() && !world.legacy) {
      const bool laid = world.brood && world.brood->egg && hero->isHeroDragon() &&
                        world.brood->laidGeneration == world.generation;
      const double reign = world.now - reignStart;
      // Three schedules steer the line: a dragon that has laid its own egg dies at once so that
      // the egg can hatch, a hatchling dies after 60 s, usually before it has an egg, and another
      // hero gets at most 20 minutes.
      if (laid || (hatchling && reign > 60) || (!hatchling && reign > 20 * 60)) {
        hero->stamina = 0;
        killed = true;
      }
    }
    // Read before the step, because hatching uses up the egg and raises the generation within it.
    const bool eggPresent = world.brood && world.brood->egg;
    const int32_t generation = world.generation;
    world.step(dt);

    // A succession begins: the hero died in this step.
    if (heroLived && (world.legacy || world.generation != generation)) {
      // A hatch leaves no legacy and shows only as a new generation; the other successions show as
      // a legacy.
      ASSERT_FALSE(deathAt) << "a second death during a succession";
      generationAtDeath = generation;
      if (!world.legacy) {
        ASSERT_TRUE(eggPresent) << "a hero appeared at once without an egg, at " << world.now;
        ++tally.hatches;
        hatchling = true;
      } else {
        // Demanded only when the test itself did the killing, not for every death with an egg
        // present.
        ASSERT_FALSE(killed && eggPresent) << "an egg was there but did not hatch";
        if (world.legacy->heir) {
          ++tally.heirs;
        } else {
          ASSERT_FALSE(anyHeirCandidate(world)) << "an heir was there but not chosen";
          ++tally.newDragons;
        }
        hatchling = false;
        deathAt = world.now;
      }
      if (!world.legacy) reignStart = world.now;
    }
    if (deathAt && !world.legacy) {
      // Allows two steps of slack on the 22 s, about 22.033 s in all.
      ASSERT_LE(world.now - *deathAt, 22 + 2 * dt);
      deathAt.reset();
      reignStart = world.now;
    }
    // Waits until the legacy is over; after a hatch that is already true in the same pass. The
    // line must then have advanced by exactly one generation and have a living hero.
    if (!world.legacy && world.generation != generationAtDeath && generationAtDeath != 0) {
      ASSERT_EQ(world.generation, generationAtDeath + 1);
      ASSERT_TRUE(world.hero() && world.hero()->isLiving());
      generationAtDeath = 0;
    }

    if (i % stepsPerSecond != 0) continue;
    ASSERT_EQ(brokenInvariant(world), "") << "at " << world.now;
    const int others = othersThanHero(world);
    tally.least = std::min(tally.least, others);
    tally.most = std::max(tally.most, others);
  }
  // Heirs and hatches must occur for each seed; new dragons are only counted, since they need a
  // screen without candidates.
  EXPECT_GT(tally.heirs, 0);
  EXPECT_GT(tally.hatches, 0);
  std::printf(
      "seed %llu: animals besides the hero %d to %d; successions: %d hatched, %d heirs, "
      "%d new dragons; %d migrations, %d departed\n",
      static_cast<unsigned long long>(GetParam()), tally.least, tally.most, tally.hatches,
      tally.heirs, tally.newDragons, world.migrations, world.departed);
}

INSTANTIATE_TEST_SUITE_P(Seeds, LineageRun, testing::Values(11u, 12u, 13u, 2026u));

}  // namespace
}  // namespace brisvale
