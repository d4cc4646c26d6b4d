/*
 * Checks how an egg is taken, given, hit, grabbed, dragged and released, mostly through tables of
 * cases run on a fresh world each. The fixtures put a hero, a brood, an egg and sometimes a nest
 * into a bare world, and a case then overwrites single fields before the call under test. Fields
 * that a call should clear are first set to something else, so a call that does nothing cannot
 * pass. A grab has to come before a drag or a release, since those two act only on a held egg.
 * Many expected numbers are worked out from the world's size and the catch distances in the egg
 * code, so a change there has to be followed here.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/world/world.h"
#include "core/world/world_fixture.h"

namespace brisvale {
namespace {

using Place = Egg::Place;
using A = BroodAct;

// A 1000 x 600 world with a living hero on the ground at x 500 and a brood
// whose guarded egg lies at (600, 24) in the place.
World familyWorld(Place place, Species species = Species::dragon) {
  // The ground of a bare world lies at 24, which is why the egg's y is 24.
  World world = bareWorld(1000, 600);
  // The rabbit is not the hero, so a world with several animals still has to find the right one.
  world.spawn(Species::rabbit, 200, world.ground(), false);
  world.spawn(species, 500, world.ground(), true);
  // The egg starts out guarded so that a test can see a change of place forget it.
  world.broodOrNew().egg = std::make_shared<Egg>(Egg{600, 24, 0, true, place});
  return world;
}

// A rock ledge wide enough for a nest at height y, with a nest of the pieces on it.
Nest& addNest(World& world, double y, int32_t pieces) {
  // The ledge runs from 200 to 500, so the nest sits at its middle, x 350.
  const Ledge& rock = addLedge(world, 200, 500, y, true);
  Brood& brood = world.broodOrNew();
  brood.nest = Nest::init(rock);
  brood.nest->pieces = pieces;
  return *brood.nest;
}

// The three resting places allow taking; falling, carried and held do not. The hero's species does
// not matter, but it must be living, and food or stamina at 0 is enough to fail that.
TEST(EggTaking, OnlyARestingEggWithALivingHeroAndNoLegacy) {
  struct Case {
    const char* name;
    Place place;
    Species species;
    double food, stamina;
    bool legacy;
    bool can;
  };
  const std::vector<Case> cases = {
      {"nest", Place::nest, Species::dragon, 0.5, 1, false, true},
      {"ground", Place::ground, Species::dragon, 0.5, 1, false, true},
      {"perch", Place::perch, Species::dragon, 0.5, 1, false, true},
      {"perch, hero a sheep", Place::perch, Species::sheep, 0.5, 1, false, true},
      {"falling", Place::falling, Species::dragon, 0.5, 1, false, false},
      {"carried", Place::carried, Species::dragon, 0.5, 1, false, false},
      {"held", Place::held, Species::dragon, 0.5, 1, false, false},
      {"legacy", Place::nest, Species::dragon, 0.5, 1, true, false},
      {"hero starved", Place::nest, Species::dragon, 0, 1, false, false},
      {"hero exhausted", Place::ground, Species::dragon, 0.5, 0, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    World world = familyWorld(c.place, c.species);
    world.hero()->food = c.food;
    world.hero()->stamina = c.stamina;
    if (c.legacy) world.legacy.emplace();
    EXPECT_EQ(world.canTakeEgg(), c.can);
    // The point is 23 above the egg's bottom, on its middle line and its axis, so the outline
    // surely contains it and only the permission to take the egg decides the result.
    EXPECT_EQ(world.hitEgg(600, 24 + 23), c.can);
    // Copying the brood copies only the shared pointer to the egg, so the egg itself is copied by
    // value on the next line; otherwise the comparison after the grab would look at the same
    // object twice.
    const Brood before = *world.brood;
    const Egg egg = *before.egg;
    EXPECT_EQ(world.grabEgg(), c.can);
    if (!c.can) {
      EXPECT_EQ(world.brood->egg->place, egg.place);
      EXPECT_EQ(world.brood->egg->guarded, egg.guarded);
    }
  }
  // First no brood at all, then a brood without an egg. Both must be refused before the egg is
  // dereferenced.
  World noEgg = bareWorld();
  noEgg.spawn(Species::dragon, 500, noEgg.ground(), true);
  EXPECT_FALSE(noEgg.canTakeEgg());
  noEgg.broodOrNew();
  EXPECT_FALSE(noEgg.canTakeEgg());
  EXPECT_FALSE(noEgg.hitEgg(0, 0));
  EXPECT_FALSE(noEgg.grabEgg());
}

// An act such as building or diving still counts as calm; the five emotional acts, an egg, a
// legacy or the lack of a living hero do not. A missing brood is calm as long as the hero lives.
TEST(EggTaking, CalmWithoutAnEggOrGrief) {
  struct Case {
    const char* name;
    bool hero, brood, egg, legacy;
    double food;
    A act;
    bool calm;
  };
  const std::vector<Case> cases = {
      {"no brood", true, false, false, false, 0.5, A::idle, true},
      {"idle brood", true, true, false, false, 0.5, A::idle, true},
      {"building", true, true, false, false, 0.5, A::build, true},
      {"diving", true, true, false, false, 0.5, A::dive, true},
      {"egg present", true, true, true, false, 0.5, A::idle, false},
      {"shock", true, true, false, false, 0.5, A::shock, false},
      {"flare", true, true, false, false, 0.5, A::flare, false},
      {"rage", true, true, false, false, 0.5, A::rage, false},
      {"return to the shell", true, true, false, false, 0.5, A::returnToShell, false},
      {"mourn", true, true, false, false, 0.5, A::mourn, false},
      {"no hero", false, false, false, false, 0.5, A::idle, false},
      {"dead hero", true, false, false, false, 0, A::idle, false},
      {"legacy", true, false, false, true, 0.5, A::idle, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    World world = bareWorld(1000, 600);
    if (c.hero) world.spawn(Species::dragon, 500, world.ground(), true).food = c.food;
    if (c.brood) world.broodOrNew().act = c.act;
    if (c.egg) world.brood->egg = std::make_shared<Egg>();
    if (c.legacy) world.legacy.emplace();
    EXPECT_EQ(world.broodIsCalm(), c.calm);
    const bool hadBrood = world.brood.has_value();
    // Placing an egg changes the brood, so calmness and the brood's presence are read first.
    EXPECT_EQ(world.placeEgg(), c.calm);
    if (!c.calm) {
      // A refusal must come before the brood is created, or a world without one would gain an
      // empty brood from a failed gift.
      EXPECT_EQ(world.brood.has_value(), hadBrood);
    }
  }
}

// Laying restarts when the egg was not laid in the current generation and the nest has 4 pieces.
// With generation 3, an unset value and 2 both differ from it and count as foreign, while 3 is the
// dragon's own egg.
TEST(EggGifts, TakingAnEggRestartsLayingOnlyForAForeignEggInACompleteNest) {
  struct Case {
    const char* name;
    std::optional<int32_t> laid;
    int32_t pieces;
    A act, wantAct;
    bool restarts;
  };
  const std::vector<Case> cases = {
      {"foreign egg, never laid", std::nullopt, 4, A::idle, A::idle, true},
      {"foreign egg, laid in an earlier generation", 2, 4, A::guardEgg, A::idle, true},
      {"own egg", 3, 4, A::guardEgg, A::idle, false},
      {"foreign egg, nest not complete", std::nullopt, 3, A::seek, A::idle, false},
      {"foreign egg while building", std::nullopt, 2, A::build, A::build, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    World world = familyWorld(Place::nest);
    world.generation = 3;
    addNest(world, 300, c.pieces);
    Brood& brood = *world.brood;
    // Set in each case, because the gift identifier must go with the egg even when laying does not
    // restart.
    brood.giftID = Uuid{};
    brood.laidGeneration = c.laid;
    brood.act = c.act;
    brood.elapsed = 5;
    brood.firstMeal = true;
    brood.layingReady = true;
    brood.afterBuild = 0.7;
    EXPECT_TRUE(world.takeEgg());
    EXPECT_FALSE(brood.egg);
    EXPECT_FALSE(brood.giftID);
    EXPECT_EQ(brood.firstMeal, !c.restarts);
    EXPECT_EQ(brood.layingReady, !c.restarts);
    EXPECT_EQ(brood.afterBuild.has_value(), !c.restarts);
    EXPECT_EQ(brood.act, c.wantAct);
    // Only seeking and guarding are turned to idle, which restarts the act's clock. Idle and build
    // are left untouched, so their 5 seconds stay.
    EXPECT_EQ(brood.elapsed, c.act == c.wantAct ? 5 : 0);
    EXPECT_FALSE(world.takeEgg());
  }
  // A falling egg is not resting, so neither it nor its gift identifier may be lost.
  World falling = familyWorld(Place::falling);
  falling.brood->giftID = Uuid{};
  EXPECT_FALSE(falling.takeEgg());
  EXPECT_TRUE(falling.brood->egg && falling.brood->giftID);
}

// Beside the hero means 75 to the right, kept 60 from the sides: a hero at 900 gives 975, cut to
// 940, and one at -30 gives 45, raised to 60. In the world of width 100 the right limit is 40,
// below the left one, and the left limit wins because it is applied last.
TEST(EggGifts, AGiftEggArrivesInTheCompleteNestElseBesideTheHero) {
  struct Case {
    const char* name;
    double width, heroX;
    int32_t pieces;  // -1: no nest
    bool ledgeGone;
    Place place;
    double x, y;
  };
  const std::vector<Case> cases = {
      {"complete nest", 1000, 500, 4, false, Place::nest, 350, 309},
      {"nest without its ledge", 1000, 500, 4, true, Place::ground, 575, 24},
      {"nest not complete", 1000, 500, 3, false, Place::ground, 575, 24},
      {"no nest", 1000, 500, -1, false, Place::ground, 575, 24},
      {"hero near the right side", 1000, 900, -1, false, Place::ground, 940, 24},
      {"hero near the left side", 1000, -30, -1, false, Place::ground, 60, 24},
      {"narrow world", 100, 50, -1, false, Place::ground, 60, 24},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    World world = bareWorld(c.width, 600);
    world.spawn(Species::dragon, 0, world.ground(), true).x = c.heroX;
    if (c.pieces >= 0) {
      addNest(world, 300, c.pieces);
      // The nest's rock was added last. Without it the nest remains complete but has nothing to
      // stand on, so the egg must go to the ground.
      if (c.ledgeGone) world.ledges.pop_back();
    }
    if (world.brood) {
      world.brood->act = A::build;
      world.brood->firstMeal = true;
      world.brood->layingReady = true;
      world.brood->afterBuild = 0.5;
    }
    ASSERT_TRUE(world.placeEgg());
    const Brood& brood = *world.brood;
    ASSERT_TRUE(brood.egg);
    EXPECT_EQ(brood.egg->place, c.place);
    EXPECT_EQ(brood.egg->x, c.x);
    EXPECT_EQ(brood.egg->y, c.y);
    EXPECT_EQ(brood.egg->vy, 0);
    EXPECT_FALSE(brood.egg->guarded);
    EXPECT_EQ(brood.act, A::idle);
    EXPECT_FALSE(brood.afterBuild);
    EXPECT_FALSE(brood.layingReady);
    // Placing a gift leaves this flag alone: it stays true where the case set it, and is false in
    // a brood just made for the egg.
    EXPECT_EQ(brood.firstMeal, c.pieces >= 0);
    // The egg just placed ends the calm, so a second gift is refused and cannot replace it.
    EXPECT_FALSE(world.placeEgg());
  }
}

// Offsets are from the egg's bottom centre. At dy 23 the half width is 22.5 - 0.11 * 2 = 22.28, so
// 22.27 hits and 22.5 misses. At dy 20 it is 22.5, scaled by sqrt(1 - (3/23)^2) to about 22.308,
// which separates 22.3 from 22.32. The bottom and top points give exactly 1 and still count as
// hits.
TEST(EggOutline, FollowsTheTwoHalfEllipses) {
  struct Case {
    double dx, dy;
    bool hit;
  };
  const std::vector<Case> cases = {
      {0, 0, true},
      {0, 23, true},
      {0, 55, true},
      {0, -0.5, false},
      {0, 55.5, false},
      {22.5, 23, false},
      {-22.5, 23, false},
      {22.27, 23, true},
      {22.3, 20, true},
      {22.32, 20, false},
      {23.9, 23, false},
      {-24, 21, false},
      // The corner samples of the 48 x 55 mask grid, and those at the middle
      // of its top and bottom rows.
      {-23.5, 54.5, false},
      {23.5, 54.5, false},
      {-23.5, 0.5, false},
      {23.5, 0.5, false},
      {-0.5, 54.5, true},
      {0.5, 54.5, true},
      {-0.5, 0.5, true},
      {0.5, 0.5, true},
  };
  World world = familyWorld(Place::ground);
  const Egg& egg = *world.brood->egg;
  for (const Case c : cases)
    EXPECT_EQ(world.hitEgg(egg.x + c.dx, egg.y + c.dy), c.hit) << c.dx << ", " << c.dy;
}

// A grab interrupts only an act other than idle, so the idle dragon keeps its wait and pose. The
// wait is cleared for a dragon alone, while the pose changes for a landed hero of either species
// that is not stunned; a stun of -1 counts as over.
TEST(EggGrab, TakesTheEggAndInterruptsTheDragon) {
  struct Case {
    const char* name;
    Species species;
    A act;
    bool landed;
    double stun;
    double wantWait;
    Pose wantPose;
  };
  const std::vector<Case> cases = {
      {"idle dragon", Species::dragon, A::idle, true, 0, 3, Pose::eat},
      {"guarding dragon", Species::dragon, A::guardEgg, true, 0, 0, Pose::idle},
      {"stunned guarding dragon", Species::dragon, A::guardEgg, true, 1, 0, Pose::eat},
      {"flying dragon", Species::dragon, A::seek, false, 0, 0, Pose::eat},
      {"mourning dragon", Species::dragon, A::mourn, true, -1, 0, Pose::idle},
      {"wolf hero", Species::wolf, A::guardEgg, true, 0, 3, Pose::idle},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    World world = familyWorld(Place::nest, c.species);
    Animal& hero = *world.hero();
    hero.wait = 3;
    hero.pose = Pose::eat;
    hero.stun = c.stun;
    if (!c.landed) hero.landed.reset();
    Brood& brood = *world.brood;
    brood.act = c.act;
    brood.elapsed = 4;
    brood.returning = true;
    brood.witnesses = {1};
    // A speed left over from an earlier fall must not survive the grab.
    brood.egg->vy = 8;
    ASSERT_TRUE(world.grabEgg());
    EXPECT_TRUE(world.eggIsHeld());
    EXPECT_EQ(brood.egg->place, Place::held);
    EXPECT_FALSE(brood.egg->guarded);
    EXPECT_EQ(brood.egg->vy, 0);
    EXPECT_EQ(brood.act, A::idle);
    // Zero for the idle case too: the grab sets idle whatever the act was, and that restarts the
    // clock even when the act stays the same.
    EXPECT_EQ(brood.elapsed, 0);
    EXPECT_FALSE(brood.returning);
    // Witnesses belong to grief, so they go when an emotional act ends and stay when another act
    // is interrupted.
    EXPECT_EQ(brood.witnesses.empty(), isEmotional(c.act));
    EXPECT_EQ(hero.wait, c.wantWait);
    EXPECT_EQ(hero.pose, c.wantPose);
    EXPECT_FALSE(world.grabEgg());
  }
  // The pointer can hold one thing at a time: while the hero is being dragged the egg stays where
  // it is.
  World dragged = familyWorld(Place::ground);
  dragged.dragging = true;
  EXPECT_FALSE(dragged.grabEgg());
  EXPECT_EQ(dragged.brood->egg->place, Place::ground);
}

// In this world x is kept within 24 and 1000 - 24 = 976, and y within 24 and 600 - 58 = 542.
TEST(EggGrab, DragKeepsTheHeldEggInsideTheWorld) {
  struct Case {
    double x, y, wantX, wantY;
  };
  const std::vector<Case> cases = {
      {300, 200, 300, 200}, {-5, -5, 24, 24},       {23, 23, 24, 24},
      {977, 543, 976, 542}, {5000, 5000, 976, 542},
  };
  for (const Case c : cases) {
    World world = familyWorld(Place::ground);
    ASSERT_TRUE(world.grabEgg());
    world.dragEgg(c.x, c.y);
    EXPECT_EQ(world.brood->egg->x, c.wantX) << c.x;
    EXPECT_EQ(world.brood->egg->y, c.wantY) << c.y;
  }
  // Without a grab the egg is not held, and a drag must leave it at 600.
  World world = familyWorld(Place::ground);
  world.dragEgg(300, 200);
  EXPECT_EQ(world.brood->egg->x, 600);
  ASSERT_TRUE(world.grabEgg());
  world.dragEgg(300, 200);
  constexpr double nan = std::numeric_limits<double>::quiet_NaN();
  // One bad coordinate rejects the whole move, so the good one beside it is not applied either.
  world.dragEgg(nan, 100);
  world.dragEgg(100, std::numeric_limits<double>::infinity());
  EXPECT_EQ(world.brood->egg->x, 300);
  EXPECT_EQ(world.brood->egg->y, 200);
}

// The nest is tried first, and its limits of 37 sideways and 26 up or down are inclusive. Past
// them the support found from 13 above the egg takes it within 14. At 187 the search starts at 200
// and finds the ledge, while at 186 it starts at 199, misses it and finds the distant ground. At
// 388 the nest is missed, but its rock is only 9 below, so the egg perches there and keeps its x.
TEST(EggRelease, LandsInTheNestOnALedgeOrFalls) {
  // A nest at x 350 on a rock ledge at 300 (seat 300 + min(3 pieces, 9)) and
  // a plain ledge at 200 from 600 to 900.
  struct Case {
    const char* name;
    int32_t pieces;
    double x, y;
    EggLanding::Kind kind;
    Place place;
    double wantX, wantY;
  };
  using K = EggLanding::Kind;
  const std::vector<Case> cases = {
      {"into a one-piece nest", 1, 350, 303, K::nest, Place::nest, 350, 303},
      {"37 to the side of the seat", 4, 387, 309, K::nest, Place::nest, 350, 309},
      {"26 above the seat", 4, 313, 335, K::nest, Place::nest, 350, 309},
      {"26 below the seat", 4, 350, 283, K::nest, Place::nest, 350, 309},
      {"38 to the side of the seat", 4, 388, 309, K::ledge, Place::perch, 388, 300},
      {"empty nest", 0, 350, 310, K::ledge, Place::perch, 350, 300},
      {"13 below a ledge's top", 0, 700, 187, K::ledge, Place::perch, 700, 200},
      {"14 above a ledge's top", 0, 700, 214, K::ledge, Place::perch, 700, 200},
      {"15 above a ledge's top", 0, 700, 215, K::none, Place::falling, 700, 215},
      {"14 below a ledge's top", 0, 700, 186, K::none, Place::falling, 700, 186},
      {"on the ground", 0, 100, 30, K::ledge, Place::ground, 100, 24},
      {"high over empty space", 0, 100, 400, K::none, Place::falling, 100, 400},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    World world = familyWorld(Place::ground);
    addNest(world, 300, c.pieces);
    addLedge(world, 600, 900, 200);
    Brood& brood = *world.brood;
    brood.act = A::guardEgg;
    ASSERT_TRUE(world.grabEgg());
    world.dragEgg(c.x, c.y);
    // Set after the grab and the drag, because the grab itself clears both fields and would hide
    // whether the release does.
    brood.returning = true;
    brood.egg->vy = 7;

    // Asking where the egg would land must be free of effects: no random draws, no sparks, and no
    // change to the egg or the act. These copies are compared before the release.
    const Stream rng = world.rng;
    const Brood before = brood;
    const Egg egg = *brood.egg;
    const EggLanding landing = world.eggLanding(*brood.egg);
    EXPECT_EQ(landing.kind, c.kind);
    EXPECT_EQ(landing.nest != nullptr, c.kind == K::nest);
    EXPECT_EQ(landing.ledge != nullptr, c.kind == K::ledge);
    if (landing.nest) {
      // The landing points at the world's own nest, not a copy, so it is valid only while that
      // nest stays in place.
      EXPECT_EQ(landing.nest, &*brood.nest);
    }
    EXPECT_EQ(world.rng, rng);
    EXPECT_EQ(brood.egg->x, egg.x);
    EXPECT_EQ(brood.egg->vy, egg.vy);
    EXPECT_TRUE(world.sparks.empty());
    EXPECT_EQ(brood.act, before.act);

    world.releaseEgg();
    EXPECT_EQ(brood.egg->place, c.place);
    EXPECT_EQ(brood.egg->x, c.wantX);
    EXPECT_EQ(brood.egg->y, c.wantY);
    EXPECT_EQ(brood.egg->vy, 0);
    EXPECT_FALSE(brood.returning);
    // With nothing to catch it the egg falls at once, and the dragon takes off after it within the
    // same call. No dust is thrown, so the random stream stays put.
    if (c.kind == K::none) {
      EXPECT_EQ(world.rng, rng);
      EXPECT_TRUE(world.sparks.empty());
      EXPECT_EQ(brood.act, A::dive);
      EXPECT_EQ(world.hero()->pose, Pose::fly);
      EXPECT_FALSE(world.hero()->landed);
    } else {
      // The three dust sparks move the random stream on by nine, a count that matters to whatever
      // draws from it next.
      EXPECT_EQ(world.rng, advanced(rng, 9));
      ASSERT_EQ(world.sparks.size(), 3u);
      EXPECT_EQ(world.sparks[0].style, Spark::Style::dust);
      EXPECT_EQ(brood.act, A::idle);
    }
  }
}

TEST(EggRelease, NothingUnlessTheEggIsHeld) {
  World world = familyWorld(Place::ground);
  world.brood->act = A::guardEgg;
  // The egg hangs in the air but is marked as lying on the ground; the place decides, not the
  // height, so the release does nothing.
  world.brood->egg->y = 300;
  const Stream rng = world.rng;
  world.releaseEgg();
  EXPECT_EQ(world.brood->egg->place, Place::ground);
  EXPECT_EQ(world.brood->egg->y, 300);
  EXPECT_EQ(world.brood->act, A::guardEgg);
  EXPECT_EQ(world.rng, rng);

  // Neither call may create a brood as a side effect.
  World empty = bareWorld();
  empty.releaseEgg();
  empty.dragEgg(10, 10);
  EXPECT_FALSE(empty.brood);
}

// The lineage is used for a dragon hero only, with a default when unset; a wolf ignores it. A hero
// with no food left still gives its name, since being alive is not asked.
TEST(HeroName, LineageForADragonSpeciesForOthers) {
  struct Case {
    const char* name;
    std::optional<Species> species;
    std::optional<std::string> lineage;
    double food;
    std::string want;
  };
  const std::vector<Case> cases = {
      {"no hero", std::nullopt, "焰心", 0.5, "龙蛋"},
      {"dragon, default name", Species::dragon, std::nullopt, 0.5, "小龙"},
      {"named dragon", Species::dragon, "焰心", 0.5, "焰心"},
      {"dead dragon not yet reaped", Species::dragon, "焰心", 0, "焰心"},
      {"wolf", Species::wolf, "焰心", 0.5, "灰狼"},
      {"sheep", Species::sheep, std::nullopt, 0.5, "绵羊"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    World world = bareWorld();
    // The fox is not the hero, so its name must not appear when there is none.
    world.spawn(Species::fox, 300, world.ground(), false);
    if (c.species) world.spawn(*c.species, 500, world.ground(), true).food = c.food;
    world.lineage = c.lineage;
    EXPECT_EQ(world.heroName(), c.want);
  }
}

}  // namespace
}  // namespace brisvale
