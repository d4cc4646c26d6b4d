/*
 * Checks picking up, moving and letting go of the hero, and what a grab does to the brood's work
 * and egg. A grab raises the dragging flag and moves the hero at once, drags act only while that
 * flag is up, and a drop clears it and either lands the hero or sends it flying to a support. The
 * last test steps the whole world to follow an egg that the grabbed dragon let go.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "core/world/world.h"
#include "core/world/world_fixture.h"

namespace brisvale {
namespace {

// A bare world with the hero standing on the ground at x.
Animal& standingHero(World& world, double x, Species species = Species::dragon) {
  return world.spawn(species, x, world.ground(), true);
}

TEST(HeroDrag, GrabLiftsTheHeroIntoTheDragPose) {
  World world = bareWorld(1000, 600);
  Animal& hero = standingHero(world, 400);
  // Flight holds the id of the support flown to, and 0 is the ground. It is therefore a set value,
  // and the check below asks for its presence, not its number.
  hero.flight = 0;
  hero.stun = 2;
  hero.vx = 30;
  hero.vy = -20;
  world.grabHero(410, 200);
  EXPECT_TRUE(world.dragging);
  EXPECT_FALSE(hero.landed || hero.flight);
  EXPECT_EQ(hero.stun, 0);
  EXPECT_EQ(hero.vx, 0);
  EXPECT_EQ(hero.vy, 0);
  EXPECT_EQ(hero.pose, Pose::drag);
  EXPECT_EQ(hero.x, 410);
  EXPECT_EQ(hero.y, 200);
  // The grab moves the hero from 400 to 410, more than 2 points to the right, so it turns right.
  EXPECT_EQ(hero.face, 1);
}

// The limit is strict: exactly 2 points leaves the face alone, 2.01 turns it. The starting faces
// are chosen so that an unwanted turn would show.
TEST(HeroDrag, FacingFollowsOnlyMovesOfMoreThanTwoPoints) {
  struct Case {
    double dx, startFace, face;
  };
  for (const Case c : {Case{2, -1, -1}, Case{-2, 1, 1}, Case{0, -1, -1}, Case{2.01, -1, 1},
                       Case{-2.01, 1, -1}, Case{300, 1, 1}}) {
    SCOPED_TRACE(c.dx);
    World world = bareWorld(1000, 600);
    Animal& hero = standingHero(world, 400);
    // Grabbed at its own x and given its face afterwards, the hero is turned by nothing but the
    // drag that follows.
    world.grabHero(400, 100);
    hero.face = c.startFace;
    world.dragHero(400 + c.dx, 100);
    EXPECT_EQ(hero.face, c.face);
    // The hero follows even the small moves that do not turn it.
    EXPECT_EQ(hero.x, 400 + c.dx);
  }
}

// In this world x stays within 32 and 1000 - 32 = 968, and y within the ground at 24 and 600 - 83
// = 517. The grab itself is limited, as it ends in a drag.
TEST(HeroDrag, HeldHeroStaysInsideTheWorld) {
  struct Case {
    double x, y, wantX, wantY;
  };
  for (const Case c : {Case{-50, -50, 32, 24}, Case{5000, 5000, 968, 517}, Case{31, 23, 32, 24},
                       Case{969, 518, 968, 517}, Case{500, 300, 500, 300}}) {
    SCOPED_TRACE(c.x);
    World world = bareWorld(1000, 600);
    Animal& hero = standingHero(world, 400);
    world.grabHero(c.x, c.y);
    EXPECT_EQ(hero.x, c.wantX);
    EXPECT_EQ(hero.y, c.wantY);
  }
}

TEST(HeroDrag, DragWithoutAGrabOrAHeroChangesNothing) {
  World world = bareWorld(1000, 600);
  Animal& hero = standingHero(world, 400);
  world.dragHero(600, 300);
  EXPECT_EQ(hero.x, 400);
  EXPECT_EQ(hero.y, 24);

  world.grabHero(500, 300);
  constexpr double nan = std::numeric_limits<double>::quiet_NaN();
  constexpr double inf = std::numeric_limits<double>::infinity();
  // A single coordinate that is not finite rejects the whole point, so the hero stays where the
  // grab put it.
  for (const auto& [x, y] : {std::pair{nan, 200.0}, std::pair{600.0, nan}, std::pair{inf, 200.0},
                             std::pair{600.0, -inf}}) {
    world.dragHero(x, y);
    EXPECT_EQ(hero.x, 500);
    EXPECT_EQ(hero.y, 300);
  }

  World empty = bareWorld(1000, 600);
  // Without a hero the grab must not raise the flag, as there is nothing to drag.
  empty.grabHero(300, 300);
  EXPECT_FALSE(empty.dragging);
  empty.dragging = true;
  empty.dragHero(300, 300);
  EXPECT_TRUE(empty.dragging);
}

// The support is looked up 12 above the feet, and a distance under 15 lands. At -10 the search
// starts at 302 and still finds the ledge at 300; at 16 above it finds the ledge too, but the hero
// has to fly down.
TEST(HeroDrag, DropLandsNearASurfaceAndFliesToItFromHigher) {
  // Heights relative to the ledge's surface at 300.
  struct Case {
    double offset;
    bool lands;
  };
  for (const Case c : {Case{-10, true}, Case{0, true}, Case{14, true}, Case{14.99, true},
                       Case{16, false}, Case{40, false}}) {
    SCOPED_TRACE(c.offset);
    World world = bareWorld(1000, 600);
    const Ledge& ledge = addLedge(world, 200, 700, 300);
    Animal& hero = standingHero(world, 400);
    world.now = 50;
    world.grabHero(450, 300 + c.offset);
    world.dropHero();
    EXPECT_FALSE(world.dragging);
    // The next trip is put off to 50 + 12 whether the hero lands or flies.
    EXPECT_EQ(world.nextTrip, 62);
    if (c.lands) {
      EXPECT_EQ(hero.y, 300);
      EXPECT_EQ(hero.landed, ledge.id);
      EXPECT_FALSE(hero.flight);
      EXPECT_EQ(hero.pose, Pose::idle);
      EXPECT_EQ(hero.wait, 1.6);
    } else {
      EXPECT_EQ(hero.y, 300 + c.offset);
      EXPECT_EQ(hero.flight, ledge.id);
      EXPECT_FALSE(hero.landed);
      // Taking off would give a hop, which the drop cancels; the aim is the hero's own x, so it
      // comes straight down.
      EXPECT_EQ(hero.vy, 0);
      EXPECT_EQ(hero.aim, 450);
      EXPECT_EQ(hero.pose, Pose::fly);
    }
  }
}

TEST(HeroDrag, DropFarBelowALedgeFliesToTheGround) {
  World world = bareWorld(1000, 600);
  addLedge(world, 200, 700, 300);
  Animal& hero = standingHero(world, 400);
  // The search starts at 270 + 12 = 282, below the ledge at 300, so it finds the ground, far out
  // of landing reach.
  world.grabHero(450, 270);
  world.dropHero();
  EXPECT_EQ(hero.flight, 0);
  EXPECT_EQ(hero.vy, 0);
}

TEST(HeroDrag, DropWithoutAHeroOnlyClearsTheFlag) {
  World world = bareWorld(1000, 600);
  world.dragging = true;
  // With no hero the drop returns before it schedules a trip, so this value must survive.
  world.nextTrip = 9;
  world.dropHero();
  EXPECT_FALSE(world.dragging);
  EXPECT_EQ(world.nextTrip, 9);
}

// The egg and the act are decided separately: a carried egg falls whatever the act is, and an act
// is interrupted unless it is emotional. Rage with a carried egg shows both at once. A hero that
// is not a dragon changes neither.
TEST(HeroDrag, GrabInterruptsTheFamilyWorkButNotItsGrief) {
  using A = BroodAct;
  struct Case {
    Species species;
    A act;
    Egg::Place place;
    A wantAct;
    Egg::Place wantPlace;
  };
  const std::vector<Case> cases = {
      {Species::dragon, A::carry, Egg::Place::carried, A::idle, Egg::Place::falling},
      {Species::dragon, A::dive, Egg::Place::falling, A::idle, Egg::Place::falling},
      {Species::dragon, A::seek, Egg::Place::ground, A::idle, Egg::Place::ground},
      {Species::dragon, A::lay, Egg::Place::nest, A::idle, Egg::Place::nest},
      {Species::dragon, A::guardEgg, Egg::Place::nest, A::idle, Egg::Place::nest},
      {Species::dragon, A::rage, Egg::Place::carried, A::rage, Egg::Place::falling},
      {Species::dragon, A::shock, Egg::Place::nest, A::shock, Egg::Place::nest},
      {Species::dragon, A::mourn, Egg::Place::nest, A::mourn, Egg::Place::nest},
      {Species::dragon, A::returnToShell, Egg::Place::perch, A::returnToShell, Egg::Place::perch},
      {Species::wolf, A::carry, Egg::Place::carried, A::carry, Egg::Place::carried},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.act));
    World world = bareWorld(1000, 600);
    standingHero(world, 400, c.species);
    Brood& brood = world.broodOrNew();
    brood.act = c.act;
    brood.elapsed = 3;
    brood.returning = true;
    // A speed of -30 and a guarded egg make it visible whether the grab let the egg go. One that
    // was already falling must keep both.
    brood.egg = std::make_shared<Egg>(Egg{420, 60, -30, true, c.place});
    world.grabHero(400, 200);
    EXPECT_EQ(brood.act, c.wantAct);
    EXPECT_EQ(brood.elapsed, c.wantAct == c.act ? 3 : 0);
    EXPECT_EQ(brood.egg->place, c.wantPlace);
    const bool dropped = c.place == Egg::Place::carried && c.wantPlace == Egg::Place::falling;
    EXPECT_EQ(brood.egg->vy, dropped ? 0 : -30);
    EXPECT_EQ(brood.egg->guarded.has_value(), !dropped);
    EXPECT_EQ(brood.returning, !dropped);
    EXPECT_TRUE(world.dragging);
  }
}

// The egg falls from 303 to the ledge at 150, which spans its x of 474.
TEST(HeroDrag, AnEggLetGoByTheHeldDragonBreaksOnTheFirstSupport) {
  World world = bareWorld(1000, 600);
  addLedge(world, 300, 600, 150);
  Animal& hero = standingHero(world, 450);
  hero.landed.reset();
  hero.y = 320;
  hero.pose = Pose::fly;
  Brood& brood = world.broodOrNew();
  brood.act = BroodAct::carry;
  brood.returning = true;
  brood.egg = std::make_shared<Egg>(Egg{474, 303, 0, std::nullopt, Egg::Place::carried});
  world.grabHero(450, 320);
  ASSERT_EQ(brood.egg->place, Egg::Place::falling);

  // At most three seconds of steps, ending as soon as the egg is gone. Meanwhile the held hero
  // must not be moved by the world's physics.
  for (int i = 0; i < 180 && brood.egg; ++i) {
    world.step(1.0 / 60);
    EXPECT_TRUE(world.dragging);
    EXPECT_EQ(hero.x, 450);
    EXPECT_EQ(hero.y, 320);
  }
  EXPECT_FALSE(brood.egg);
  EXPECT_EQ(brood.brokenGeneration, world.generation);
  // The break is recorded where the egg met the ledge: its own x and the height of the surface.
  EXPECT_EQ(brood.brokenX, 474);
  EXPECT_EQ(brood.brokenY, 150);
  EXPECT_GT(brood.fragments, 0);
}

}  // namespace
}  // namespace brisvale
