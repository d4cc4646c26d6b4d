/*
 * Checks what one call of World::reapAnimals does to animals that have died or strayed sideways.
 * Each test builds a bare world, sets stamina or position by hand, makes the call and compares the
 * animals, drops and legacy left behind. The random stream is part of the contract: several tests
 * copy it beforehand and compare the result with that copy advanced by the expected draws, so an
 * extra or missing draw fails too.
 */
#include <gtest/gtest.h>

#include "core/world/world.h"
#include "core/world/world_fixture.h"

namespace brisvale {
namespace {

void kill(Animal& animal) { animal.stamina = 0; }

// The living hero keeps the sheep's death an ordinary one: no succession starts, and one animal is
// left at the end. The x values lie at and just outside the screen's edges, 0 and 1920, and the
// edges themselves still yield meat.
TEST(Reaping, TheDeadBecomeMeatOnScreenAndFeathersEverywhere) {
  struct Case {
    double x;
    bool meat;
  };
  for (const Case c : {Case{1925, false}, Case{1920, true}, Case{0, true}, Case{-0.5, false}}) {
    SCOPED_TRACE(c.x);
    World world = bareWorld();
    world.spawn(Species::dragon, 500, world.ground(), true);
    Animal& dead = world.spawn(Species::sheep, c.x, world.ground(), false);
    dead.y = 30;
    kill(dead);
    const Stream before = world.rng;
    const int32_t count = world.count;
    world.reapAnimals();

    // Seven feathers at three draws each make 21; the piece of meat draws nothing.
    EXPECT_EQ(world.rng, advanced(before, 21));
    ASSERT_EQ(world.sparks.size(), 7u);
    for (const Spark& spark : world.sparks) {
      EXPECT_EQ(spark.style, Spark::Style::feather);
      EXPECT_EQ(spark.x, c.x);
      EXPECT_EQ(spark.y, 40);
    }
    EXPECT_EQ(world.animals.size(), 1u);
    EXPECT_EQ(world.departed, 0);
    ASSERT_EQ(world.meat.size(), c.meat ? 1u : 0u);
    if (c.meat) {
      const Food& piece = *world.meat[0];
      EXPECT_EQ(piece.id, count + 1);
      EXPECT_EQ(piece.x, c.x);
      EXPECT_EQ(piece.y, 30);
      EXPECT_EQ(piece.vy, 0);
      EXPECT_EQ(piece.life, 52);
    }
  }
}

TEST(Reaping, TheLivingGoOnlyBeyondTheMarginAndAreCounted) {
  struct Case {
    double x;
    bool living;
    bool removed;
    int32_t departed;
  };
  // A living animal may stand 32 beyond either edge, so -32 and 1952 stay and half a point more
  // removes it. The dead go without adding to departed and, being off screen here, leave no meat.
  for (const Case c :
       {Case{-32, true, false, 0}, Case{-32.5, true, true, 1}, Case{1952, true, false, 0},
        Case{1952.5, true, true, 1}, Case{-40, false, true, 0}, Case{2000, false, true, 0}}) {
    SCOPED_TRACE(c.x);
    World world = bareWorld();
    world.spawn(Species::dragon, 500, world.ground(), true);
    Animal& animal = world.spawn(Species::deer, c.x, world.ground(), false);
    if (!c.living) kill(animal);
    world.reapAnimals();
    EXPECT_EQ(world.animals.size(), c.removed ? 1u : 2u);
    EXPECT_EQ(world.departed, c.departed);
    EXPECT_TRUE(world.meat.empty());
  }
}

TEST(Reaping, ALivingHeroBeyondTheMarginIsBroughtBack) {
  // The hero returns to 34 inside the edge it crossed: 34 on the left, 1920 - 34 = 1886 on the
  // right.
  for (const auto& [x, back] : {std::pair{-40.0, 34.0}, std::pair{1960.0, 1886.0}}) {
    World world = bareWorld();
    Ledge& ledge = addLedge(world, 0, 300, 200);
    Animal& hero = world.spawn(Species::dragon, x, world.ground(), true);
    hero.y = 210;
    world.reapAnimals();
    ASSERT_EQ(world.animals.size(), 1u);
    EXPECT_EQ(hero.x, back);
    EXPECT_EQ(hero.aim, back);
    // From y 210 the hero is set on the ledge at 200 if its new x lies within 0 to 300; at 1886
    // there is just the ground, id 0.
    EXPECT_EQ(hero.landed, back < 300 ? ledge.id : 0);
    EXPECT_EQ(world.departed, 0);
    EXPECT_FALSE(world.legacy);
  }
}

TEST(Reaping, ADeadHeroWithNobodyOnScreenLeavesALegacyWithoutHeir) {
  World world = bareWorld();
  Ledge& ledge = addLedge(world, 0, 200, 150);
  Animal& hero = world.spawn(Species::dragon, 10, ledge, true);
  hero.y = 180;  // dies in the air above the ledge
  kill(hero);
  world.spawn(Species::rabbit, -20, world.ground(), false);  // off screen: no heir
  world.dragging = true;
  world.talents.emplace();
  world.talents->tufts.push_back({});
  world.talents->burrows.push_back({});
  world.broodOrNew().act = BroodAct::build;
  world.brood->firstMeal = true;
  const Stream before = world.rng;
  world.reapAnimals();

  EXPECT_EQ(world.rng, advanced(before, 21 + 60));  // feathers and the shine, no heir draw
  ASSERT_TRUE(world.legacy);
  // The place is kept 25 from the edge, so x 10 becomes 25; without an heir y drops from the
  // hero's 180 to the ledge at 150.
  EXPECT_EQ(world.legacy->x, 25);
  EXPECT_EQ(world.legacy->y, 150);
  EXPECT_FALSE(world.legacy->heir);
  EXPECT_EQ(world.legacy->elapsed, 0);
  EXPECT_FALSE(world.dragging);
  ASSERT_TRUE(world.talents);
  EXPECT_TRUE(world.talents->tufts.empty());
  EXPECT_EQ(world.brood->act, BroodAct::idle);
  EXPECT_FALSE(world.brood->firstMeal);
  EXPECT_EQ(world.animals.size(), 1u);
  EXPECT_EQ(world.sparks.size(), 7u + 20u);
  EXPECT_EQ(world.sparks.back().style, Spark::Style::shine);
  EXPECT_EQ(world.sparks.back().x, 25);
  EXPECT_EQ(world.sparks.back().y, 180);
}

TEST(Reaping, ADeadHeroWithAnimalsOnScreenChoosesAndCalmsAnHeir) {
  World world = bareWorld();
  Animal& hero = world.spawn(Species::dragon, 1910, world.ground(), true);
  hero.y = 60;
  kill(hero);
  world.spawn(Species::sheep, 300, world.ground(), false);
  world.spawn(Species::sheep, 900, world.ground(), false);
  const Stream before = world.rng;
  Stream pick = before;
  // The feathers take their 21 draws before the heir is picked, so a copy moved on by 21 foretells
  // the choice.
  for (int i = 0; i < 21; ++i) pick.nextUniform();
  const size_t chosen = static_cast<size_t>(pick.next(2));
  for (auto& animal : world.animals) {
    animal->incoming = animal->exiting = true;
    animal->target = 1;
    animal->pose = Pose::run;
    animal->wait = animal->panic = animal->stun = animal->vx = animal->vy = 2;
  }
  world.reapAnimals();

  EXPECT_EQ(world.rng, advanced(before, 21 + 1 + 60));
  ASSERT_TRUE(world.legacy);
  EXPECT_EQ(world.legacy->x, 1895);
  EXPECT_EQ(world.legacy->y, 60);  // with an heir the place keeps the hero's height
  // The hero was spawned first and is gone by now, so the two sheep have moved to indices 0 and 1.
  const Animal& heir = *world.animals[chosen];
  EXPECT_EQ(world.legacy->heir, heir.id);
  EXPECT_FALSE(heir.incoming || heir.exiting || heir.target);
  EXPECT_EQ(heir.pose, Pose::idle);
  EXPECT_EQ(heir.wait + heir.panic + heir.stun + heir.vx + heir.vy, 0);
  EXPECT_EQ(world.animals[1 - chosen]->pose, Pose::run);
}

TEST(Reaping, AHeroDyingDuringALegacyStartsNoSecondSuccession) {
  World world = bareWorld();
  Animal& hero = world.spawn(Species::dragon, 400, world.ground(), true);
  kill(hero);
  world.legacy = Legacy{100, 24, std::nullopt, 5};
  const Stream before = world.rng;
  world.reapAnimals();
  // The feathers account for all the draws: no heir is picked and no shine is emitted.
  EXPECT_EQ(world.rng, advanced(before, 21));
  EXPECT_EQ(world.legacy->x, 100);
  EXPECT_EQ(world.legacy->elapsed, 5);
}

}  // namespace
}  // namespace brisvale
