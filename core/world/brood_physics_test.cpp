/*
 * Checks settling, falling, catching, breaking and hatching on small worlds from broodWorld,
 * mostly by setting fields directly and running a single call or a loop of steps. Many tests copy
 * the random stream before a step and compare it afterwards with the copy advanced by a known
 * count, which pins both the number of sparks and the absence of other draws. A spark takes three
 * draws, so a change to any spark count in the physics needs a matching change here. Tables of
 * cases share one body, and SCOPED_TRACE names the case that failed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "core/world/brood_fixture.h"

namespace brisvale {
namespace {

constexpr double dt = stepSeconds;

int countStyle(const World& world, Spark::Style style) {
  return static_cast<int>(std::count_if(world.sparks.begin(), world.sparks.end(),
                                        [style](const Spark& s) { return s.style == style; }));
}

// Takes the ledge away without telling the brood, so the next settling has to discover the loss
// itself.
void eraseLedge(World& world, int32_t id) {
  std::erase_if(world.ledges, [id](const auto& ledge) { return ledge->id == id; });
}

// Each case starts with ledge 1 at y 420, from x 1100 to 1500. It arranges the brood, changes the
// world, settles once and checks the result; change is empty where the arranged state alone
// decides the outcome.
TEST(BroodSettling, WhatLostItsLedgeFallsOrGoes) {
  struct Case {
    std::string name;
    std::function<void(World&)> arrange;
    std::function<void(World&)> change;
    std::function<void(const World&)> check;
  };
  // Builds an arrange step that puts a nest on ledge 1. afterBuild and layingReady are filled so
  // that a lost nest can be seen to clear them.
  const auto withNest = [](int32_t pieces) {
    return [pieces](World& w) {
      w.brood->nest = Nest::init(*w.ledge(1));
      w.brood->nest->pieces = pieces;
      w.brood->afterBuild = 0.8;
      w.brood->layingReady = true;
    };
  };
  const std::vector<Case> cases = {
      {"a perch within 0.02 of its ledge keeps the egg",
       [](World& w) { addEgg(w, 1200, 420.015, Egg::Place::perch); }, [](World&) {},
       [](const World& w) {
         // The gap is 0.015, inside the tolerance, so neither the egg nor the act may change.
         EXPECT_EQ(w.brood->egg->place, Egg::Place::perch);
         EXPECT_EQ(w.brood->act, BroodAct::idle);
       }},
      {"a perch farther than 0.02 drops the egg and the dragon dives",
       [](World& w) { addEgg(w, 1200, 420.03, Egg::Place::perch); }, [](World&) {},
       [](const World& w) {
         EXPECT_EQ(w.brood->egg->place, Egg::Place::falling);
         EXPECT_EQ(w.brood->act, BroodAct::dive);
       }},
      {"an erased perch drops the egg", [](World& w) { addEgg(w, 1200, 420, Egg::Place::perch); },
       [](World& w) { eraseLedge(w, 1); },
       [](const World& w) { EXPECT_EQ(w.brood->egg->place, Egg::Place::falling); }},
      {"an empty nest vanishes without a fall", withNest(0), [](World& w) { eraseLedge(w, 1); },
       [](const World& w) {
         // With no pieces there is nothing to fall, yet the plans tied to the nest must still be
         // cleared.
         EXPECT_FALSE(w.brood->nest);
         EXPECT_FALSE(w.brood->fallingNest);
         EXPECT_FALSE(w.brood->afterBuild);
         EXPECT_FALSE(w.brood->layingReady);
       }},
      {"a nest with pieces falls and stops the nest work",
       [&](World& w) {
         withNest(2)(w);
         // haul counts as nest building, so losing the nest has to end it. An act outside that
         // group would be left alone.
         w.brood->act = BroodAct::haul;
       },
       [](World& w) { eraseLedge(w, 1); },
       [](const World& w) {
         EXPECT_FALSE(w.brood->nest);
         ASSERT_TRUE(w.brood->fallingNest);
         EXPECT_EQ(w.brood->fallingNest->nest.pieces, 2);
         EXPECT_EQ(w.brood->fallingNest->vy, 0);
         EXPECT_EQ(w.brood->act, BroodAct::idle);
         EXPECT_EQ(w.hero()->pose, Pose::fly);
         EXPECT_FALSE(w.hero()->landed);
       }},
      {"an egg in a lost nest falls and the dragon dives",
       [&](World& w) {
         withNest(4)(w);
         // The egg lies 9 above the ledge, but its place is what ties it to the nest, not its
         // height.
         addEgg(w, 1300, 429, Egg::Place::nest);
         w.brood->act = BroodAct::lay;
       },
       [](World& w) { eraseLedge(w, 1); },
       [](const World& w) {
         EXPECT_EQ(w.brood->egg->place, Egg::Place::falling);
         // lay must give way to the dive, not to idle, because dropping the egg takes the first
         // branch in settleBrood.
         EXPECT_EQ(w.brood->act, BroodAct::dive);
       }},
      {"a nest on a moved ledge is lost", withNest(1), [](World& w) { w.ledge(1)->y = 430; },
       [](const World& w) { EXPECT_TRUE(w.brood->fallingNest); }},
      {"a found nest takes its ledge's id",
       [&](World& w) {
         withNest(1)(w);
         // 99 matches no ledge here. The nest is still found, so the lookup cannot depend on this
         // id, and settling writes the right one back.
         w.brood->nest->support = 99;
       },
       [](World&) {}, [](const World& w) { EXPECT_EQ(w.brood->nest->support, 1); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World world = broodWorld({{1100, 1500, 420}});
    c.arrange(world);
    c.change(world);
    // Settling must leave the random stream untouched in every case, even when something starts to
    // fall.
    const Stream before = world.rng;
    world.settleBrood();
    c.check(world);
    EXPECT_EQ(world.rng, before);
  }
}

// Three blocks cover the early return for a held egg, the full drop with a dragon as hero, and the
// drop with another species, where the egg falls but the hero's state is kept.
TEST(BroodSettling, DropEggSparesTheHeldEggAndSendsOnlyADragon) {
  {
    World world = broodWorld();
    Egg& egg = addEgg(world, 300, 200, Egg::Place::held);
    world.dropEgg(*world.brood, egg);
    EXPECT_EQ(egg.place, Egg::Place::held);
  }
  {
    // Even a dead dragon is lifted off, and a drag ends.
    World world = broodWorld();
    world.hero()->food = 0;
    world.dragging = true;
    Egg& egg = addEgg(world, 300, 200, Egg::Place::ground);
    // guarded, vy and returning start with values the drop has to clear, so a forgotten reset
    // would show.
    egg.guarded = true;
    egg.vy = 5;
    world.brood->returning = true;
    world.dropEgg(*world.brood, egg);
    EXPECT_EQ(egg.place, Egg::Place::falling);
    EXPECT_FALSE(egg.guarded);
    EXPECT_EQ(egg.vy, 0);
    EXPECT_FALSE(world.brood->returning);
    EXPECT_FALSE(world.dragging);
    EXPECT_EQ(world.hero()->pose, Pose::fly);
    EXPECT_EQ(world.brood->act, BroodAct::dive);
  }
  {
    World world = broodWorld();
    // With a sheep as hero the drag and the mourning must both survive, since that part of dropEgg
    // is for dragons.
    world.hero()->species = Species::sheep;
    world.dragging = true;
    world.brood->act = BroodAct::mourn;
    Egg& egg = addEgg(world, 300, 200, Egg::Place::nest);
    world.dropEgg(*world.brood, egg);
    EXPECT_EQ(egg.place, Egg::Place::falling);
    EXPECT_TRUE(world.dragging);
    EXPECT_EQ(world.brood->act, BroodAct::mourn);
  }
}

// The step's fall is added to y at once: y + (vy dt - 485 dt^2) is one bit
// away from (y + vy dt) - 485 dt^2 here.
TEST(BroodPhysics, FallingNestAddsTheStepsFallAtOnce) {
  // The numbers are those of a nest 25 steps into a fall from rest at 420: 970 * 25 / 60 is about
  // 404.17. The step adds about -6.736 - 0.135 = -6.871, giving 328.928. The comparisons are exact
  // on purpose, since a regrouped sum would differ in the last bit.
  World world = broodWorld({{1000, 1600, 200, false}});
  world.brood->fallingNest =
      Brood::NestFall{Nest{1300, 335.79861111111143, 2, 3, 1}, -404.1666666666668};
  world.stepBroodPhysics(1.0 / 60);
  ASSERT_TRUE(world.brood->fallingNest);
  EXPECT_EQ(world.brood->fallingNest->nest.y, 328.92777777777809);
  EXPECT_EQ(world.brood->fallingNest->vy, -404.1666666666668 - 970.0 / 60);
}

// The nest starts at 420, where ledge 1 was, and has to land on ledge 2 at 200.
TEST(BroodPhysics, FallingNestBreaksApartOnTheLedgeBelow) {
  World world = broodWorld({{1100, 1500, 420}, {1000, 1600, 200, false}});
  world.brood->fallingNest = Brood::NestFall{Nest{1300, 420, 2, 3, 1}, 0};
  eraseLedge(world, 1);
  int steps = 0;
  Stream before = world.rng;
  while (world.brood->fallingNest) {
    // Copied again before each step, so after the loop it holds the stream just before the landing
    // step, the one that emits sparks.
    before = world.rng;
    world.stepBroodPhysics(dt);
    ASSERT_LT(++steps, 200);
  }
  // 6 dust, 4 clods and 3 wool sparks of three draws each.
  EXPECT_EQ(world.rng, advanced(before, 39));
  EXPECT_EQ(countStyle(world, Spark::Style::dust), 6);
  EXPECT_EQ(countStyle(world, Spark::Style::clod), 4);
  EXPECT_EQ(countStyle(world, Spark::Style::wool), 3);
  // Sparks stay in emission order: 0 to 5 are dust, 6 to 9 clods and 10 to 12 wool. Two pieces put
  // the first clod at (0 - 2 + 0.5) * 9 from the centre.
  EXPECT_EQ(world.sparks[6].x, 1300 - 1.5 * 9);  // the first clod
  EXPECT_EQ(world.sparks[6].y, 207);
  // Three tufts spread over 72 points, so the first lies at (0.5 / 3 - 0.5) * 72 = -24.
  EXPECT_EQ(world.sparks[10].x, 1300 - 24);  // the first tuft
  EXPECT_EQ(world.sparks[10].y, 214);
  EXPECT_FALSE(world.brood->nest);
  // Free fall of 220 points takes about 0.67 s.
  EXPECT_NEAR(steps * dt, std::sqrt(2 * 220 / 970.0), 2 * dt);
}

// Neither hero can catch: one is dead, the other is not a dragon. The break must then end in idle
// without choosing witnesses.
TEST(BroodPhysics, EggWithoutACatcherBreaksOnTheFirstSupport) {
  struct Case {
    std::string name;
    std::function<void(World&)> hero;
  };
  const std::vector<Case> cases = {
      {"dead dragon", [](World& w) { w.hero()->food = 0; }},
      {"hero not a dragon", [](World& w) { w.hero()->species = Species::sheep; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World world = broodWorld();
    c.hero(world);
    world.talents.emplace();
    world.talents->tufts.resize(2);
    // The egg breaks at x 300, so this onlooker is 150 away and inside the range of 230, while the
    // one at 800 is 500 away.
    Animal& near = addOnlooker(world, 450);
    Animal& far = addOnlooker(world, 800);
    near.incoming = true;
    addEgg(world, 300, 124, Egg::Place::falling);
    world.brood->giftID = Uuid{};
    int steps = 0;
    Stream before = world.rng;
    while (world.brood->egg) {
      before = world.rng;
      world.stepBroodPhysics(dt);
      ++steps;
      ASSERT_LT(steps, 100);
    }
    // The fall is 100 points, from 124 to the ground at 24, which takes about 0.454 s or 27.2
    // steps; the break comes in the 28th.
    EXPECT_EQ(steps, 28);
    // 17 chips and 8 feathers; no witness draw.
    EXPECT_EQ(world.rng, advanced(before, 75));
    const Brood& b = *world.brood;
    EXPECT_EQ(b.act, BroodAct::idle);
    EXPECT_TRUE(b.witnesses.empty());
    EXPECT_EQ(b.brokenGeneration, 1);
    EXPECT_EQ(b.brokenX, 300);
    EXPECT_EQ(b.brokenY, 24);
    EXPECT_EQ(b.fragments, 24);
    EXPECT_FALSE(b.giftID);
    EXPECT_TRUE(world.talents->tufts.empty());
    // Onlookers within 230 of the break flee from it.
    EXPECT_GT(near.panic, 2);
    EXPECT_FALSE(near.incoming);
    // It stands to the right of the break, so facing 1 means it turns away from the egg.
    EXPECT_EQ(near.face, 1);
    EXPECT_EQ(far.panic, 0);
  }
}

// Being dragged or stunned stops the dive but not the grief, because breakEgg asks just for a
// living dragon. The last case has a free dragon that is too far off to reach the egg.
TEST(BroodPhysics, BreakWithALivingDragonShocksItEvenWhenDraggedOrStunned) {
  struct Case {
    std::string name;
    std::function<void(World&)> arrange;
    bool onlookers;
  };
  const std::vector<Case> cases = {
      {"dragged", [](World& w) { w.dragging = true; }, true},
      {"stunned", [](World& w) { w.hero()->stun = 1; }, true},
      {"free but far, nobody on screen", [](World& w) { w.hero()->x = 1800; }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World world = broodWorld();
    std::vector<int32_t> ids;
    // The onlooker at 700 is 400 from the break, too far to be startled, but it remains a
    // candidate witness.
    if (c.onlookers)
      for (const double x : {250.0, 320.0, 700.0}) ids.push_back(addOnlooker(world, x).id);
    c.arrange(world);
    // Starting exactly at its floor, the egg breaks in this very step.
    addEgg(world, 300, 24, Egg::Place::falling);
    const Stream before = world.rng;
    world.stepBroodPhysics(dt);
    ASSERT_FALSE(world.brood->egg);
    const Brood& b = *world.brood;
    EXPECT_EQ(b.act, BroodAct::shock);
    EXPECT_EQ(b.elapsed, 0);
    EXPECT_EQ(world.hero()->pose, Pose::fly);
    if (!c.onlookers) {
      // With no onlookers, the 25 break sparks account for the whole draw and the witness choice
      // adds nothing.
      EXPECT_EQ(world.rng, advanced(before, 75));
      EXPECT_TRUE(b.witnesses.empty());
      continue;
    }
    // The witnesses are what the stream chooses from all three onlookers.
    World replay = broodWorld();
    replay.rng = advanced(before, 75);
    std::vector<Animal*> onlookers;
    for (const auto& a : world.animals)
      if (!a->hero) onlookers.push_back(a.get());
    EXPECT_EQ(b.witnesses, replay.pickWitnesses(onlookers, 0.35));
    EXPECT_EQ(world.rng, replay.rng);
  }
}

// The egg starts 300 above the hero and 40 to its right. The loop checks each step against the
// values saved before it, so it tests the motion as well as the final catch.
TEST(BroodPhysics, DiveCatchesTheEggAndHangsItFromTheClaws) {
  World world = broodWorld();
  Animal& hero = *world.hero();
  hero.x = 560;
  hero.y = 300;
  world.brood->act = BroodAct::seek;
  Egg& egg = addEgg(world, 600, 600, Egg::Place::falling);
  bool caught = false;
  // The limit of 200 steps keeps a missed catch from looping on; ASSERT_TRUE below then reports
  // it.
  for (int i = 0; i < 200 && !caught; ++i) {
    const double x = hero.x, y = hero.y;
    const Stream before = world.rng;
    const double eggY = egg.y, eggVy = egg.vy;
    world.stepBroodPhysics(dt);
    caught = egg.place == Egg::Place::carried;
    if (!caught) {
      // The egg falls freely; the hero flies at most 217.2 points a second toward it.
      ASSERT_EQ(world.brood->act, BroodAct::dive);
      // 485 is half of the gravity of 970. This holds while the egg is clear of the floor, since
      // the fall is cut short there.
      EXPECT_NEAR(egg.y, eggY + eggVy * dt - 485 * dt * dt, 1e-9);
      // At 60 steps a second the limit is 3.62 points; the 1e-9 allows for rounding.
      EXPECT_LE(std::hypot(hero.x - x, hero.y - y), 217.2 * dt + 1e-9);
      EXPECT_EQ(hero.pose, Pose::fly);
      EXPECT_EQ(world.rng, before);
    } else {
      EXPECT_EQ(world.rng, advanced(before, 21));  // 7 feathers
    }
  }
  ASSERT_TRUE(caught);
  EXPECT_EQ(world.brood->act, BroodAct::carry);
  EXPECT_EQ(egg.vy, 0);
  // The hero is left of the egg, so it faces 1 and the egg hangs 24 to the right.
  EXPECT_EQ(egg.x, hero.x + 24);
  EXPECT_EQ(egg.y, hero.y - 17);
  EXPECT_GE(hero.y, 41);
}

// The catch point starts at (483 + 17, 500 + 12) = (500, 512), and the egg's centre goes from 562
// to 462. Both ends are more than 33 away, so a test at the end of the step alone would miss the
// catch.
TEST(BroodPhysics, SweptCatchSeesAFastEggPassTheClaws) {
  World world = broodWorld();
  Animal& hero = *world.hero();
  hero.liftOff();
  hero.x = 483;  // the catch point sits right under the egg's line
  hero.y = 500;
  world.brood->act = BroodAct::dive;
  // The egg's centre starts 50 above the catch point and moves 100 down in the step.
  Egg& egg = addEgg(world, 500, 500 + 12 + 50 - 25, Egg::Place::falling);
  // The extra 485 * dt cancels the gravity term, so the step moves the egg down by 100, give or
  // take rounding.
  egg.vy = -100 / dt + 485 * dt;
  const double startCentre = egg.y + 25;
  world.stepBroodPhysics(dt);
  ASSERT_EQ(egg.place, Egg::Place::carried);
  // Neither end of the step was within reach on its own.
  EXPECT_GT(std::abs(startCentre - (500 + 12)), 33);
  EXPECT_GT(std::abs(startCentre - 100 - (hero.y + 12)), 33);
}

// The hero starts on the ground at 24, with its catch point at (500, 36). The egg's centre starts
// at 55, only 19 away, so the first step catches it. The hero is raised to 41 so that the egg
// hanging 17 lower rests at ground level.
TEST(BroodPhysics, ACatchNearTheGroundLiftsTheHero) {
  World world = broodWorld();
  Animal& hero = *world.hero();
  hero.x = 483;
  Egg& egg = addEgg(world, 500, 30, Egg::Place::falling);
  world.stepBroodPhysics(dt);
  ASSERT_EQ(egg.place, Egg::Place::carried);
  EXPECT_EQ(hero.y, 41);
  EXPECT_EQ(hero.face, 1);
  EXPECT_EQ(egg.x, hero.x + 24);
  EXPECT_EQ(egg.y, 24);
}

// The act passes from build to idle and then to dive within one step, as the stun first ends the
// building and then releases the egg.
TEST(BroodPhysics, StunnedHeroDropsWhatItCarriesAndStopsBuilding) {
  World world = broodWorld();
  world.hero()->stun = 0.5;
  world.brood->act = BroodAct::build;
  world.brood->returning = true;
  Egg& egg = addEgg(world, 600, 200, Egg::Place::carried);
  egg.guarded = true;
  world.stepBroodPhysics(dt);
  EXPECT_EQ(world.brood->act, BroodAct::dive);
  EXPECT_FALSE(world.brood->returning);
  EXPECT_FALSE(egg.guarded);
  // The stunned dragon does not dive, so the egg simply falls.
  EXPECT_EQ(egg.place, Egg::Place::falling);
  // The egg is released before the falling part of the step runs, so it already moves in this
  // step, by about 0.13.
  EXPECT_LT(egg.y, 200);
  // Nothing in this step counts the stun down.
  EXPECT_EQ(world.hero()->stun, 0.5);
}

// elapsed and fragments both start at 1, so each expected value shows whether its clock ran, stood
// still or was held.
TEST(BroodPhysics, ClocksAndTheShellTimer) {
  struct Case {
    std::string name;
    BroodAct act;
    bool dragging;
    std::optional<bool> recurring;
    double elapsed;    // after the step, from 1
    double fragments;  // after the step, from 1
  };
  const std::vector<Case> cases = {
      {"idle keeps its clock", BroodAct::idle, false, std::nullopt, 1, 1 - dt},
      {"an act runs its clock", BroodAct::dig, false, std::nullopt, 1 + dt, 1 - dt},
      {"a drag stops the act clock only", BroodAct::dig, true, std::nullopt, 1, 1 - dt},
      {"grief holds the shell", BroodAct::mourn, false, std::nullopt, 1 + dt, 2},
      {"a recurring rage does not", BroodAct::rage, false, true, 1 + dt, 1 - dt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World world = broodWorld({{100, 400, 300}});
    Brood& b = *world.brood;
    b.act = c.act;
    b.elapsed = 1;
    b.fragments = 1;
    // An unset value counts as not recurring, which is why mourning without one still holds the
    // shell.
    b.recurringRage = c.recurring;
    b.brokenX = 200;
    b.brokenY = 320;  // the shell lies on the ledge below it
    world.dragging = c.dragging;
    const Stream before = world.rng;
    world.stepBroodPhysics(dt);
    EXPECT_DOUBLE_EQ(b.elapsed, c.elapsed);
    EXPECT_DOUBLE_EQ(b.fragments, c.fragments);
    // A value of 2 marks the grief case, the one where the shell is laid back on its ledge at 300;
    // elsewhere brokenY keeps its old 320.
    EXPECT_EQ(b.brokenY, c.fragments == 2 ? 300 : 320);
    EXPECT_EQ(world.rng, before);
    EXPECT_FALSE(b.nest || b.egg || b.fallingNest);
  }
  // Fragments never go below 0.
  World world = broodWorld();
  // Half a step is left, so a plain subtraction would end below zero.
  world.brood->fragments = dt / 2;
  world.stepBroodPhysics(dt);
  EXPECT_EQ(world.brood->fragments, 0);
}

TEST(BroodPhysics, AnUpsetHeroMarksTheGenerationBroken) {
  World world = broodWorld();
  world.generation = 3;
  // Mourning is enough to count as upset, so the current generation is marked without an egg
  // breaking in this step.
  world.brood->act = BroodAct::mourn;
  world.stepBroodPhysics(dt);
  EXPECT_EQ(world.brood->brokenGeneration, 3);

  World calm = broodWorld();
  calm.brood->fragments = 5;
  // The shell belongs to generation 2 while the world is in 1, so it must not mark the current
  // one.
  calm.brood->laidGeneration = 2;  // an older egg's shell
  calm.stepBroodPhysics(dt);
  EXPECT_FALSE(calm.brood->brokenGeneration);
}

// The cases cover both edge clamps, a hatch in the air and a hatch on a ledge. Each fills the
// brood with leftovers first, to show what hatching clears and what it keeps.
TEST(BroodHatching, TheEggBecomesTheNextHeroDragon) {
  struct Case {
    std::string name;
    double x, y;
    Egg::Place place;
    double hatchX;
    bool flying;
  };
  const std::vector<Case> cases = {
      {"near the left edge", 10, 24, Egg::Place::ground, 35, false},
      {"near the right edge", 1915, 24, Egg::Place::ground, 1885, false},
      {"held high above the ground", 700, 124, Egg::Place::held, 700, true},
      {"in the nest", 1300, 429, Egg::Place::nest, 1300, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World world = broodWorld({{1100, 1500, 420}});
    world.now = 50;
    world.generation = 4;
    world.growthMeals.reset();
    world.nextGrowthMeal = 3;
    Brood& b = *world.brood;
    addEgg(world, c.x, c.y, c.place);
    b.giftID = Uuid{};
    b.firstMeal = b.layingReady = b.returning = true;
    b.act = BroodAct::guardEgg;
    b.laidGeneration = 4;
    const Stream before = world.rng;
    ASSERT_TRUE(world.hatchEgg());
    // The 24 shine and 10 chip sparks take 102 draws, leaving three for the rest of the hatch.
    EXPECT_EQ(world.rng, advanced(before, 105));
    EXPECT_FALSE(b.egg || b.giftID);
    EXPECT_FALSE(b.firstMeal || b.layingReady || b.returning);
    EXPECT_EQ(b.act, BroodAct::idle);
    // laidGeneration has to survive the reset while the flags and the act do not.
    EXPECT_EQ(b.laidGeneration, 4);
    const Animal& baby = *world.animals.back();
    EXPECT_TRUE(baby.hero);
    EXPECT_EQ(baby.species, Species::dragon);
    EXPECT_EQ(baby.x, c.hatchX);
    EXPECT_EQ(baby.aim, c.hatchX);
    EXPECT_EQ(baby.food, 1);
    EXPECT_EQ(baby.wait, 1.7);
    // The held egg is 100 above the ground, past the limit of 16; the nest egg is 9 above its
    // ledge, so that hatchling stands at once.
    EXPECT_EQ(baby.landed.has_value(), !c.flying);
    EXPECT_EQ(baby.y, c.flying ? c.y : world.support(c.hatchX, c.y).y);
    if (c.flying) {
      EXPECT_EQ(baby.pose, Pose::fly);
      // The ground has id 0 here, as the ledges added by the fixture count from 1.
      EXPECT_EQ(baby.flight, 0);
    }
    EXPECT_EQ(world.generation, 5);
    EXPECT_EQ(world.newborn, 26);
    EXPECT_EQ(world.growthMeals, 0);
    EXPECT_FALSE(world.nextGrowthMeal);
    EXPECT_EQ(world.nextTrip, 56);
    EXPECT_EQ(countStyle(world, Spark::Style::shine), 24);
    EXPECT_EQ(countStyle(world, Spark::Style::chip), 10);
  }
}

// Covers a world without a brood and a brood without an egg. Both must return false, and the
// second also checks that no animal was added and the generation did not move.
TEST(BroodHatching, NothingToHatch) {
  World none = bareWorld();
  EXPECT_FALSE(none.hatchEgg());
  World empty = broodWorld();
  const size_t animals = empty.animals.size();
  EXPECT_FALSE(empty.hatchEgg());
  EXPECT_EQ(empty.animals.size(), animals);
  EXPECT_EQ(empty.generation, 1);
}

}  // namespace
}  // namespace brisvale
