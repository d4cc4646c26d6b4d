/*
 * Checks Animal::step() in small worlds built by bareWorld() and peopled through quiet() and
 * deciding(). Tests with several cases run them from a table: each case gets a fresh world, a
 * setup puts the animal on one side of a threshold, one step is taken, and the result is compared
 * with values worked out in the test. Draws are checked through a copy of world.rng taken before
 * the step: the stream must then be unchanged, advanced by a known count, or equal to a replay.
 * Where a case needs certain draws, seedWhere() picks a seed that gives them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/world/animal.h"
#include "core/world/world.h"
#include "core/world/world_fixture.h"

namespace brisvale {
namespace {

// Sixty steps to one unit of time. Expected values are written with dt to follow the arithmetic of
// the step: at speed 48 an animal moves 48 * dt, that is 0.8.
constexpr double dt = 1.0 / 60;

// An animal standing on a ledge at x that neither decides nor checks for
// crowding in the next step: asleep with long countdowns. A hero's trip is
// put off.
Animal& quiet(World& world, Species species, double x, bool hero = false,
              const Ledge* ledge = nullptr) {
  // The world holds its animals by pointer, so the returned reference stays good when more animals
  // are spawned later.
  Animal& animal = world.spawn(species, x, ledge ? *ledge : world.ground(), hero);
  animal.pose = Pose::sleep;
  // Ten is far more than one dt, so neither countdown can run out in a single step. Tests that
  // need one to be due overwrite it.
  animal.wait = 10;
  animal.rest = 10;
  if (hero) world.nextTrip = 1e9;
  return animal;
}

// The same animal, about to decide in the next step.
Animal& deciding(World& world, Species species, double x, bool hero = false,
                 const Ledge* ledge = nullptr) {
  Animal& animal = quiet(world, species, x, hero, ledge);
  // Only the decision is made due: rest keeps its 10, so the crowding check stays out of the way.
  animal.pose = Pose::idle;
  animal.wait = 0;
  return animal;
}

// Sets every grass cell of the ledge to the growth.
void mow(Ledge& ledge, double growth) {
  // The number of cells stays as it was, so single cells can be set by index afterwards.
  std::fill(ledge.growth.begin(), ledge.growth.end(), growth);
}

// Follows a sleeping animal through the part of the step that comes before any behaviour. The
// expected food and the two flags tell how far step() got: the heir returns before all countdowns,
// the dragged hero after flash, stun and panic but before hunger.
TEST(AnimalStep, CountdownsAndHunger) {
  struct Case {
    std::string name;
    Species species;
    bool hero;
    std::function<void(World&, Animal&)> setup;  // null: nothing more
    double food;                                 // after the step, from 0.8
    bool counts;                                 // flash, stun and panic count down
    bool waits;                                  // wait and rest count down
  };
  const auto heir = [](World& w, Animal& a) {
    // The legacy names this animal's id, which makes it the heir; it is not the hero at the same
    // time.
    a.hero = false;
    w.legacy = Legacy{500, 24, a.id, 0};
  };
  // Hunger per unit of time is 1/160 for rabbit, deer and sheep, 1/185 for fox, wolf and an
  // ordinary dragon, and 1/138 for a hero, dragon or sheep. From 0.8 a rabbit thus loses 1/9600 in
  // one step.
  const std::vector<Case> cases = {
      {"rabbit", Species::rabbit, false, nullptr, 0.8 - dt / 160, true, true},
      {"deer", Species::deer, false, nullptr, 0.8 - dt / 160, true, true},
      {"sheep", Species::sheep, false, nullptr, 0.8 - dt / 160, true, true},
      {"fox", Species::fox, false, nullptr, 0.8 - dt / 185, true, true},
      {"wolf", Species::wolf, false, nullptr, 0.8 - dt / 185, true, true},
      {"a dragon that is no hero", Species::dragon, false, nullptr, 0.8 - dt / 185, true, true},
      {"the hero dragon", Species::dragon, true, nullptr, 0.8 - dt / 138, true, true},
      {"a sheep hero", Species::sheep, true, nullptr, 0.8 - dt / 138, true, true},
      {"a newborn hero keeps its food", Species::dragon, true,
       [](World& w, Animal&) { w.newborn = 1; }, 0.8, true, true},
      {"a dragged hero", Species::dragon, true, [](World& w, Animal&) { w.dragging = true; }, 0.8,
       true, false},
      {"a dragged flag does not stop others", Species::fox, false,
       [](World& w, Animal&) { w.dragging = true; }, 0.8 - dt / 185, true, true},
      {"the heir keeps everything", Species::sheep, true, heir, 0.8, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World world = bareWorld();
    Animal& animal = quiet(world, c.species, 500, c.hero);
    animal.flash = 1;
    // Smaller than dt, so stun and panic run out within the step and must stop at 0 instead of
    // turning negative. A longer one would change the pose or the place, which are both checked
    // below.
    animal.stun = 0.005;
    animal.panic = 0.005;
    if (c.setup) c.setup(world, animal);
    // The stream is copied by value, so finding it equal after the step shows that no random
    // number was drawn.
    const Stream before = world.rng;
    animal.step(world, dt);
    EXPECT_DOUBLE_EQ(animal.food, c.food);
    EXPECT_DOUBLE_EQ(animal.flash, c.counts ? 1 - dt : 1);
    EXPECT_EQ(animal.stun, c.counts ? 0 : 0.005);
    EXPECT_EQ(animal.panic, c.counts ? 0 : 0.005);
    EXPECT_DOUBLE_EQ(animal.wait, c.waits ? 10 - dt : 10);
    EXPECT_DOUBLE_EQ(animal.rest, c.waits ? 10 - dt : 10);
    EXPECT_EQ(animal.pose, Pose::sleep);
    EXPECT_EQ(animal.x, 500);
    EXPECT_EQ(world.rng, before);
  }
}

// Food is compared with the limit after this step's hunger has been taken off. Leaves and heart
// belong to the one step in which a hero's stamina gets to 1.
TEST(AnimalStep, StaminaRecoversWhileWellFedAndTheHeroShowsItsFullStrength) {
  struct Case {
    std::string name;
    bool hero;
    double food, stamina, newborn;
    double staminaAfter;
    size_t sparks;
  };
  // At 0.44 + dt / 185 the fox's hunger brings food down to 0.44, which is not above the limit, so
  // nothing is regained. From 0.99999 one step would add 0.00015, so the result is cut to exactly
  // 1.
  const std::vector<Case> cases = {
      {"well fed", false, 0.45, 0.5, 0, 0.5 + 0.009 * dt, 0},
      {"not fed enough", false, 0.44 + dt / 185, 0.5, 0, 0.5, 0},
      {"already full", false, 0.9, 1, 0, 1, 0},
      {"an ordinary animal shows nothing", false, 0.9, 0.99999, 0, 1, 0},
      {"the hero shows it", true, 0.9, 0.99999, 0, 1, 8},
      {"a newborn hero recovers too", true, 0.9, 0.5, 5, 0.5 + 0.009 * dt, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World world = bareWorld();
    world.newborn = c.newborn;
    Animal& animal = quiet(world, Species::fox, 500, c.hero);
    animal.food = c.food;
    animal.stamina = c.stamina;
    const Stream before = world.rng;
    animal.step(world, dt);
    EXPECT_DOUBLE_EQ(animal.stamina, c.staminaAfter);
    ASSERT_EQ(world.sparks.size(), c.sparks);
    if (c.sparks == 0) continue;
    // Seven leaves take three draws each, 21 in all; the heart is a marker and takes none.
    EXPECT_EQ(world.rng, advanced(before, 21));
    for (size_t i = 0; i < 7; ++i) {
      EXPECT_EQ(world.sparks[i].style, Spark::Style::leaf);
      EXPECT_EQ(world.sparks[i].y, 24 + 20);
    }
    // The heart is emitted after the leaves, so it is the last of the eight sparks.
    const Spark& heart = world.sparks.back();
    EXPECT_EQ(heart.style, Spark::Style::heart);
    EXPECT_EQ(heart.x, 500);
    EXPECT_EQ(heart.y, 24 + 72);
  }
}

TEST(AnimalStep, AnAnimalThatStarvesInTheStepDoesNothingMore) {
  World world = bareWorld();
  Animal& fox = quiet(world, Species::fox, 500);
  // One step costs a fox dt / 185, more than the dt / 200 it has, so food falls below zero.
  fox.food = dt / 200;
  fox.step(world, dt);
  EXPECT_LE(fox.food, 0);
  // wait is counted down after the check for life, so an unchanged 10 shows that the step ended
  // there.
  EXPECT_EQ(fox.wait, 10);
}

// Tests standsOn() through what the step makes of it. The fox sleeps, so with footing inside the
// screen it does not move; with footing beyond an edge it walks on; without footing it falls.
TEST(AnimalStep, FootingOnTheLedgeAndBeyondTheScreenEdges) {
  enum Outcome { stays, walksOut, falls };
  struct Case {
    std::string name;
    double x, y, face;
    std::function<std::optional<int32_t>(World&)> ledge;  // the landed id
    Outcome outcome;
  };
  const auto ground = [](World&) -> std::optional<int32_t> { return 0; };
  // Gives a setup that adds a ledge at height 200 and returns its id for the fox to stand on.
  const auto raised = [](double x, double end) {
    return [x, end](World& w) -> std::optional<int32_t> { return addLedge(w, x, end, 200).id; };
  };
  // Cases sit on both sides of each limit: x 500 and 500.1 at a ledge's end, 200.009 and 200.011
  // for the height, 1920 and 1919.99 for a ledge that must reach the screen's edge exactly. The
  // last two find no ledge, one for want of an id, the other because no ledge has the id 99.
  const std::vector<Case> cases = {
      {"on the ground", 500, 24, 1, ground, stays},
      {"at a ledge's left end", 100, 200, 1, raised(100, 500), stays},
      {"at a ledge's right end", 500, 200, 1, raised(100, 500), stays},
      {"just past a ledge's end", 500.1, 200, 1, raised(100, 500), falls},
      {"a little above the top", 300, 200.009, 1, raised(100, 500), stays},
      {"too far above the top", 300, 200.011, 1, raised(100, 500), falls},
      {"left of the screen on the ground", -5, 24, -1, ground, walksOut},
      {"left of the screen on a ledge from 0", -5, 200, -1, raised(0, 500), walksOut},
      {"left of the screen on a ledge from 1", -5, 200, -1, raised(1, 500), falls},
      {"right of the screen on the ground", 1925, 24, 1, ground, walksOut},
      {"right of the screen on a ledge to the edge", 1925, 200, 1, raised(1000, 1920), walksOut},
      {"right of the screen on a ledge short of it", 1925, 200, 1, raised(1000, 1919.99), falls},
      {"standing on nothing", 500, 24, 1, [](World&) { return std::nullopt; }, falls},
      {"on a ledge that is gone", 500, 24, 1, [](World&) { return 99; }, falls},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World world = bareWorld();
    Animal& fox = quiet(world, Species::fox, c.x);
    // The fox was spawned on the ground. Ledge, height and facing are overwritten so that a case
    // can pair them freely, also where they do not match.
    fox.landed = c.ledge(world);
    fox.y = c.y;
    fox.face = c.face;
    fox.step(world, dt);
    switch (c.outcome) {
      case stays:
        EXPECT_EQ(fox.pose, Pose::sleep);
        EXPECT_EQ(fox.x, c.x);
        // A gap of 0.009 is left as it is: standing does not pull the animal to the ledge's exact
        // height.
        EXPECT_EQ(fox.y, c.y);
        break;
      case walksOut:
        EXPECT_EQ(fox.pose, Pose::walk);
        // 48 is the speed for walking out: facing left, the fox gets from -5 to -5.8.
        EXPECT_DOUBLE_EQ(fox.x, c.x + c.face * 48 * dt);
        break;
      case falls:
        EXPECT_EQ(fox.pose, Pose::fall);
        break;
    }
  }
}

TEST(AnimalStep, AStunnedAnimalOnlyShowsIt) {
  World world = bareWorld();
  // A decision is due, yet the stun ends the step before Behaviour runs, so nothing is drawn and
  // the fox stays in place.
  Animal& fox = deciding(world, Species::fox, 500);
  fox.stun = 1;
  const Stream before = world.rng;
  fox.step(world, dt);
  EXPECT_EQ(fox.pose, Pose::stun);
  EXPECT_DOUBLE_EQ(fox.stun, 1 - dt);
  EXPECT_EQ(fox.x, 500);
  EXPECT_EQ(world.rng, before);
}

TEST(AnimalStep, HeroFlightTakesTheStepUntilItsLedgeIsGone) {
  World world = bareWorld();
  Animal& hero = quiet(world, Species::dragon, 500, true);
  // The hero is in the air: it has no ledge underfoot, and its flight leads to the ground. The id
  // 0 is a real destination here, not an absence, so only an empty flight means none.
  hero.landed.reset();
  hero.y = 200;
  hero.flight = 0;
  hero.aim = 900;
  hero.step(world, dt);
  EXPECT_EQ(hero.pose, Pose::fly);
  EXPECT_EQ(hero.flight, 0);
  EXPECT_GT(hero.x, 500);
  EXPECT_NE(hero.y, 200);

  World other = bareWorld();
  Animal& stranded = quiet(other, Species::dragon, 500, true);
  stranded.flight = 7;  // no such ledge: it just stands
  Animal& fox = quiet(other, Species::fox, 700);
  fox.flight = 0;  // only the hero flies
  stranded.step(other, dt);
  fox.step(other, dt);
  // Both flights are cleared, and as the two animals still have their footing they simply sleep
  // on.
  EXPECT_FALSE(stranded.flight || fox.flight);
  EXPECT_EQ(stranded.pose, Pose::sleep);
  EXPECT_EQ(fox.pose, Pose::sleep);
  EXPECT_EQ(fox.x, 700);
}

// Arrival depends on x, facing and the length of the ledge. The fright given to the fox tells the
// outcomes apart: until it has arrived the fright is ignored, and on arrival it takes over in the
// same step.
TEST(AnimalStep, WalkingInFromAScreenEdge) {
  struct Case {
    std::string name;
    double ledgeEnd;  // a ledge at y 24 from 0; the ground when 1920
    double x, face;
    bool arrives;
  };
  // On the ground the mark lies 38 inside the screen: at x 38 from the left and at 1920 - 38 =
  // 1882 from the right. The ledge from 0 to 60 is shorter than twice 38, so half its length, 30,
  // is the mark.
  const std::vector<Case> cases = {
      {"beyond the left edge", 1920, -22, 1, false},
      {"not yet 38 in", 1920, 37.9, 1, false},
      {"38 in from the left", 1920, 38, 1, true},
      {"beyond the right edge", 1920, 1942, -1, false},
      {"38 in from the right", 1920, 1882, -1, true},
      // Only the side it faces counts, so facing out it is in at once.
      {"facing out", 1920, -22, -1, true},
      {"a short ledge: half its length", 60, 30, 1, true},
      {"a short ledge: not yet half", 60, 29.9, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World world = bareWorld();
    const Ledge* ledge = c.ledgeEnd == 1920 ? &world.ground() : &addLedge(world, 0, 60, 200);
    Animal& fox = deciding(world, Species::fox, c.x, false, ledge);
    fox.food = 0.9;
    fox.incoming = true;
    fox.face = c.face;
    fox.panic = 2;  // an immigrant walks in even when frightened
    const Stream before = world.rng;
    fox.step(world, dt);
    EXPECT_EQ(fox.incoming, !c.arrives);
    if (c.arrives) {
      // Now on its ledge it flees from its fright at once.
      EXPECT_DOUBLE_EQ(fox.x, c.x + c.face * 142 * dt);
      // The countdown had already taken wait to -dt, so exactly 0 shows the reset made on arrival.
      EXPECT_EQ(fox.wait, 0);
    } else {
      EXPECT_DOUBLE_EQ(fox.x, c.x + c.face * 55 * dt);
      EXPECT_EQ(fox.pose, Pose::walk);
    }
    // wait had run out, but neither walking in nor fleeing gets as far as a decision.
    EXPECT_EQ(world.rng, before);
  }
}

// Fright and leaving both move the animal through walk(), each with its own speed, and both end
// the step before Behaviour, so the decision that is due draws nothing.
TEST(AnimalStep, FleeingAndLeaving) {
  struct Case {
    std::string name;
    Species species;
    bool hero;
    double x, face, panic;
    bool exiting;
    double speed;
  };
  // The fleeing speed goes with the species: 106 for a sheep, hero or not, and 142 for rabbit,
  // wolf and fox. The emigrant that is also frightened runs at 142, since panic is looked at
  // first; without fright it walks out at 48.
  const std::vector<Case> cases = {
      {"a frightened sheep", Species::sheep, false, 500, -1, 1, false, 106},
      {"a frightened rabbit", Species::rabbit, false, 500, 1, 1, false, 142},
      {"a frightened wolf", Species::wolf, false, 500, 1, 1, false, 142},
      {"a frightened sheep hero flees as a sheep", Species::sheep, true, 500, 1, 1, false, 106},
      {"fright before leaving", Species::fox, false, 500, 1, 1, true, 142},
      {"an emigrant", Species::fox, false, 500, -1, 0, true, 48},
      {"left of the screen", Species::fox, false, -1, 1, 0, false, 48},
      {"right of the screen", Species::fox, false, 1921, 1, 0, false, 48},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World world = bareWorld();
    Animal& animal = deciding(world, c.species, c.x, c.hero);
    animal.face = c.face;
    animal.panic = c.panic;
    animal.exiting = c.exiting;
    const Stream before = world.rng;
    animal.step(world, dt);
    // The facing is kept, so the fox at -1 that faces right walks back towards the screen.
    EXPECT_DOUBLE_EQ(animal.x, c.x + c.face * c.speed * dt);
    EXPECT_EQ(animal.pose, c.speed > 86 ? Pose::run : Pose::walk);
    EXPECT_EQ(world.rng, before);
  }
}

// Most cases change one condition around a rabbit at 500 that is ready to step away. The number of
// draws tells how far it got: none when the check was skipped, one when it was made, three when a
// decision followed it.
TEST(AnimalStep, AWellFedAnimalStepsAwayFromACrowdedNeighbour) {
  struct Case {
    std::string name;
    double x;
    std::function<void(World&, Animal&)> setup;  // adds the neighbour
    int draws;                                   // 0: no check at all
    std::optional<double> goal;                  // absent: no step away
  };
  // The neighbour is spawned after the animal under test and is not stepped itself, so it stays
  // where the case puts it.
  const auto neighbourAt = [](double x, Species species = Species::rabbit) {
    return [x, species](World& w, Animal&) { quiet(w, species, x); };
  };
  // Moves the animal onto a ledge from 400 to end, with a neighbour at 510.
  const auto onLedgeTo = [](double end) {
    // The ledge starts at 400, so an end of 512 gives a length of exactly 112, which does not pass
    // the check, and 512.01 one just above it.
    return [end](World& w, Animal& a) {
      const Ledge& ledge = addLedge(w, 400, end, 200);
      a.landed = ledge.id;
      a.y = ledge.y;
      quiet(w, Species::rabbit, 510, false, &ledge);
    };
  };
  // Adds the neighbour at 510 first and applies the change afterwards, so that a change can reach
  // the neighbour as the last of the world's animals.
  const auto with = [neighbourAt](std::function<void(World&, Animal&)> change) {
    return [neighbourAt, change](World& w, Animal& a) {
      neighbourAt(510)(w, a);
      change(w, a);
    };
  };
  // Two rabbits bump at less than 35 apart, so 534.9 counts and 535 does not; a sheep is wider and
  // still counts at 540.9. A step is 56 long, from 500 to 444 or 556. Near the left end it is held
  // to 18: from 22 that leaves 4 and no step, from 26 it leaves 8 and a step.
  const std::vector<Case> cases = {
      {"neighbour on the right", 500, neighbourAt(510), 1, 444},
      {"neighbour on the left", 500, neighbourAt(490), 1, 556},
      {"same x, the smaller id steps left", 500, neighbourAt(500), 1, 444},
      {"same x, the larger id steps right", 500,
       [](World& w, Animal& a) {
         // The neighbour comes second and gets the larger id, so the ids are swapped to give the
         // animal under test the larger one.
         Animal& earlier = quiet(w, Species::rabbit, 500);
         std::swap(earlier.id, a.id);
       },
       1, 556},
      {"just within reach", 500, neighbourAt(534.9), 1, 444},
      {"out of reach", 500, neighbourAt(535), 1, std::nullopt},
      {"a sheep reaches further", 500, neighbourAt(540.9, Species::sheep), 1, 444},
      {"kept 18 from the end, within 7", 22, neighbourAt(40), 1, std::nullopt},
      {"kept 18 from the end, more than 7", 26, neighbourAt(40), 1, 18},
      {"walking checks too", 500, with([](World&, Animal& a) { a.pose = Pose::walk; }), 1, 444},
      {"not rested", 500, with([](World&, Animal& a) { a.rest = 0.02; }), 0, std::nullopt},
      {"not fed enough", 500, with([](World&, Animal& a) { a.food = 0.48 + dt / 160; }), 0,
       std::nullopt},
      {"asleep", 500, with([](World&, Animal& a) { a.pose = Pose::sleep; }), 0, std::nullopt},
      {"with a target", 500, with([](World&, Animal& a) { a.target = 99; }), 0, std::nullopt},
      {"an incoming neighbour", 500,
       with([](World& w, Animal&) { w.animals.back()->incoming = true; }), 1, std::nullopt},
      {"a dead neighbour", 500, with([](World& w, Animal&) { w.animals.back()->stamina = 0; }), 1,
       std::nullopt},
      {"a neighbour on another ledge", 500,
       with([](World& w, Animal&) { w.animals.back()->landed = addLedge(w, 0, 900, 24).id; }), 1,
       std::nullopt},
      {"only the first neighbour counts", 500,
       [](World& w, Animal&) {
         // The neighbour at 520 comes first in the list and sends the rabbit left, even though the
         // one at 480 is on that side.
         quiet(w, Species::rabbit, 520);
         quiet(w, Species::rabbit, 480);
       },
       1, 444},
      {"a ledge of 112 is too short", 500, onLedgeTo(512), 0, std::nullopt},
      {"a ledge just over 112", 500, onLedgeTo(512.01), 1, 444},
      {"the hero never checks", 500, with([](World& w, Animal& a) {
         a.hero = true;
         w.nextTrip = 1e9;
       }),
       0, std::nullopt},
      // With no one near, the check is followed by the decision it was due.
      {"then idles, as decided", 500,
       [](World& w, Animal& a) {
         a.wait = 0;
         // The first draw goes to the new rest, so the one that picks idling is the second. From
         // 0.075 up to 0.47 it gives idling; below that this well-fed rabbit would sleep, and
         // above it would walk.
         w.rng.seed = seedWhere([](Stream s) {
           s.nextUniform();
           const double u1 = s.nextUniform();
           return u1 >= 0.075 && u1 < 0.47;
         });
       },
       3, std::nullopt},
      {"stepping away puts the decision off", 500, with([](World&, Animal& a) { a.wait = 0; }), 1,
       444},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World world = bareWorld();
    Animal& rabbit = quiet(world, Species::rabbit, c.x);
    rabbit.pose = Pose::idle;
    // The step's countdown takes rest below zero, which makes the check due. The case that starts
    // from 0.02 still has about 0.003 left after one dt and is not checked.
    rabbit.rest = 0;
    rabbit.food = 0.8;
    c.setup(world, rabbit);
    const double restBefore = rabbit.rest;
    // Taken after the setup, because a setup may choose its own seed.
    const Stream before = world.rng;
    rabbit.step(world, dt);
    EXPECT_EQ(world.rng, advanced(before, c.draws));
    if (c.goal) {
      EXPECT_EQ(rabbit.aim, *c.goal);
      EXPECT_EQ(rabbit.rest, 1.4);
      EXPECT_EQ(rabbit.wait, 1.4);
      EXPECT_EQ(rabbit.pose, Pose::walk);
      // The rabbit sets out in the same step, at its walking speed of 29.
      EXPECT_DOUBLE_EQ(rabbit.x, c.x + (*c.goal < c.x ? -29 : 29) * dt);
    } else {
      EXPECT_EQ(rabbit.x, c.x);
      Stream replay = before;
      // When the check was made without a step away, rest holds the newly drawn pause, worked out
      // here from a copy of the stream. When it was skipped, rest has merely counted down.
      const double rest = c.draws ? 0.45 + 0.35 * replay.nextUniform() : restBefore - dt;
      EXPECT_DOUBLE_EQ(rabbit.rest, rest);
    }
  }
}

// Each case gives its own account of a trip: expect() takes draws from a copy of the stream in the
// order makeTrip() uses them and works out the destination, the landing place and the time of the
// next trip.
TEST(AnimalStep, TheHerosTrips) {
  struct Case {
    std::string name;
    bool onRaised;    // standing on a raised ledge rather than the ground
    int otherLedges;  // further ledges besides the ground (and the raised one)
    double x;
    std::function<bool(Stream)> draws;  // picks the seed
    // The expected flight destination (index into the ledge list), landing x
    // and next trip from a copy of the stream; no destination: put off.
    std::function<void(const World&, Stream&, std::optional<size_t>&, double&, double&)> expect;
    int count;
  };
  const auto u = [](Stream& s) { return s.nextUniform(); };
  // Landings fall between 24% and 76% of a ledge: 396 to 604 on the one from 300 to 700, 460.8 to
  // 1459.2 on the ground. The number of draws depends on the way there: the chance of going home
  // is drawn on a raised ledge but not on the ground, and picking from the list takes a draw of
  // its own.
  const std::vector<Case> cases = {
      {"the only ledge, put off", false, 0, 900, [u](Stream s) { return u(s) >= 0.62; },
       [u](const World& w, Stream& s, std::optional<size_t>& to, double&, double& next) {
         // The chance of a flight along the only ledge is drawn even when it fails, and then
         // nothing else is.
         u(s);
         to.reset();
         next = w.now + 10;
       },
       1},
      {"the only ledge, a flight along it", false, 0, 900, [u](Stream s) { return u(s) < 0.62; },
       [u](const World& w, Stream& s, std::optional<size_t>& to, double& x, double& next) {
         u(s);
         to = 0;
         x = 900 + 840 * u(s) - 420;
         next = w.now + 23 + 11 * u(s);
       },
       3},
      {"the only ledge, kept 45 from the side", false, 0, 100,
       [u](Stream s) { return u(s) < 0.62 && u(s) < 0.3; },
       [u](const World& w, Stream& s, std::optional<size_t>& to, double& x, double& next) {
         u(s);
         u(s);
         to = 0;
         // The second draw is below 0.3, so the flight would end left of 100 + 840 * 0.3 - 420 =
         // -68 and is held to 45.
         x = 45;
         next = w.now + 23 + 11 * u(s);
       },
       3},
      {"from the ground to the one raised ledge", false, 1, 900, [](Stream) { return true; },
       [u](const World& w, Stream& s, std::optional<size_t>& to, double& x, double& next) {
         // Picking from the list takes a draw even with a single candidate.
         u(s);
         to = 1;
         x = 300 + (0.24 + 0.52 * u(s)) * 400;
         next = w.now + 15 + 9 * u(s);
       },
       3},
      {"from a raised ledge, mostly home to the ground", true, 1, 500,
       [u](Stream s) { return u(s) < 0.7; },
       [u](const World& w, Stream& s, std::optional<size_t>& to, double& x, double& next) {
         u(s);
         to = 0;
         x = (0.24 + 0.52 * u(s)) * 1920;
         next = w.now + 15 + 9 * u(s);
       },
       3},
      {"from a raised ledge, to any other", true, 1, 500, [u](Stream s) { return u(s) >= 0.7; },
       [u](const World& w, Stream& s, std::optional<size_t>& to, double& x, double& next) {
         // The chance of going home, which this seed makes fail. The pick, the landing and the
         // next trip follow, four draws in all.
         u(s);
         // The candidates are the ground and the second raised ledge.
         to = s.next(2) == 0 ? 0 : 2;
         const Ledge& t = *w.ledges[*to];
         x = t.x + (0.24 + 0.52 * u(s)) * (t.end - t.x);
         next = w.now + 15 + 9 * u(s);
       },
       4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World world = bareWorld();
    world.now = 50;
    const Ledge* raised = nullptr;
    // The ground is entry 0 of the ledge list, this ledge entry 1 and the one below entry 2; the
    // cases name their destinations by these numbers.
    if (c.onRaised || c.otherLedges > 0) raised = &addLedge(world, 300, 700, 300);
    if (c.onRaised && c.otherLedges > 0) addLedge(world, 1000, 1600, 500);
    // wait stays at 10, so a trip that is put off is not followed by a decision with draws of its
    // own.
    Animal& hero = quiet(world, Species::dragon, c.x, true, c.onRaised ? raised : nullptr);
    hero.pose = Pose::idle;
    // Due at exactly now, which is enough; quiet() had put it far off.
    world.nextTrip = 50;
    world.rng.seed = seedWhere(c.draws);
    const Stream before = world.rng;
    hero.step(world, dt);

    Stream replay = before;
    std::optional<size_t> to;
    double x = 0;
    double next = 0;
    c.expect(world, replay, to, x, next);
    // The replay shows that the draws were used as expect() describes, and the count below holds
    // both the step and the replay to a fixed number.
    EXPECT_EQ(world.rng, replay);
    EXPECT_EQ(world.rng, advanced(before, c.count));
    EXPECT_DOUBLE_EQ(world.nextTrip, next);
    if (to) {
      EXPECT_EQ(hero.flight, world.ledges[*to]->id);
      EXPECT_DOUBLE_EQ(hero.aim, x);
      EXPECT_EQ(hero.pose, Pose::fly);
      EXPECT_FALSE(hero.landed);
    } else {
      EXPECT_FALSE(hero.flight);
      EXPECT_EQ(hero.pose, Pose::idle);
    }
  }
}

TEST(AnimalStep, NoTripUntilItIsDueAndTheHeroIsFreeForIt) {
  struct Case {
    std::string name;
    std::function<void(World&, Animal&)> setup;
  };
  // Each case breaks one of the conditions in tripDue(). Food of 0.26 + dt / 138 is brought down
  // to the limit of 0.26 by the hero's own hunger. The target 99 names nothing, but an idle hero
  // does not look it up in this step, so it stays set and holds the trip back.
  const std::vector<Case> cases = {
      {"not yet due", [](World& w, Animal&) { w.nextTrip = w.now + 0.001; }},
      {"too hungry", [](World&, Animal& a) { a.food = 0.26 + dt / 138; }},
      {"eating", [](World&, Animal& a) { a.pose = Pose::eat; }},
      {"going for something", [](World&, Animal& a) { a.target = 99; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World world = bareWorld();
    world.now = 50;
    Animal& hero = quiet(world, Species::dragon, 900, true);
    hero.pose = Pose::idle;
    world.nextTrip = 50;
    c.setup(world, hero);
    const double nextTrip = world.nextTrip;
    const Stream before = world.rng;
    hero.step(world, dt);
    // Not even the draw that may put a trip off was taken, and the time of the next trip stays as
    // it was.
    EXPECT_EQ(world.rng, before);
    EXPECT_EQ(world.nextTrip, nextTrip);
    EXPECT_FALSE(hero.flight);
  }
}

// A decision and the first act on it fall in the same step, so each outcome shows the new pose
// together with a first bite, a first stretch of walking or a take-off.
TEST(AnimalStep, GrazingWhereItStandsOrHeadingForTheNearestGrass) {
  enum Outcome { eats, walks, fliesOff, goesOn };
  struct Case {
    std::string name;
    Species species;
    bool hero;
    double food;
    std::function<const Ledge*(World&)> setup;  // the ledge to stand on, null: the ground
    Outcome outcome;
    double aim;  // for walks and fliesOff
  };
  // The sheep stands at x 500: ground cell 12 (480 to 520).
  const auto ground = [](std::function<void(Ledge&)> grass) {
    return [grass](World& w) -> const Ledge* {
      // All grass goes first, so the cells that the case sets are the only ones to be found.
      mow(w.ground(), 0);
      grass(w.ground());
      return nullptr;
    };
  };
  // The grass is on another ledge than the animal, where the hero looks for it and an ordinary
  // sheep does not.
  const auto raisedGrass = [](World& w) -> const Ledge* {
    mow(w.ground(), 0);
    addLedge(w, 100, 900, 200);  // 20 cells, centres 120, 160, ...
    return nullptr;
  };
  // Cells are 40 wide, so cell 5 has its centre at 220 and cell 14 at 580. Cell 5 is 280 from the
  // sheep and wins over the fuller cell 30, which is 720 away. Cells 10 and 14 are both 80 away,
  // and the first one found is kept. On the raised ledge the centres 480 and 520 are equally near,
  // and 480 comes first.
  const std::vector<Case> cases = {
      {"full grass", Species::sheep, false, 0.7, nullptr, eats, 0},
      {"a rabbit grazes", Species::rabbit, false, 0.7, nullptr, eats, 0},
      {"a deer grazes", Species::deer, false, 0.7, nullptr, eats, 0},
      {"not hungry enough", Species::sheep, false, 0.751, nullptr, goesOn, 0},
      {"a fox does not graze", Species::fox, false, 0.5, nullptr, goesOn, 0},
      {"the nearest good cell", Species::sheep, false, 0.7, ground([](Ledge& l) {
         l.growth[12] = 0.24;
         l.growth[5] = 0.29;
         l.growth[30] = 1;
       }),
       walks, 220},
      {"the first of two as near", Species::sheep, false, 0.7, ground([](Ledge& l) {
         l.growth[10] = 1;
         l.growth[14] = 1;
       }),
       walks, 420},
      {"0.28 is not enough", Species::sheep, false, 0.7,
       ground([](Ledge& l) { l.growth[14] = 0.28; }), goesOn, 0},
      {"only its own ledge", Species::sheep, false, 0.7, raisedGrass, goesOn, 0},
      {"the hero flies to grass elsewhere", Species::sheep, true, 0.7, raisedGrass, fliesOff, 480},
      {"the hero walks to grass on its ledge", Species::sheep, true, 0.7,
       ground([](Ledge& l) { l.growth[40] = 1; }), walks, 1620},
      {"nothing on rock", Species::sheep, false, 0.7,
       [](World& w) -> const Ledge* { return &addLedge(w, 100, 900, 200, true); }, goesOn, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World world = bareWorld();
    const Ledge* ledge = c.setup ? c.setup(world) : nullptr;
    Animal& animal = deciding(world, c.species, 500, c.hero, ledge);
    animal.food = c.food;
    // Hunger is taken off before the animal eats, so the first bite is added to this value.
    const double foodBefore = animal.food - dt / (c.hero ? 138 : 160);
    const Stream before = world.rng;
    animal.step(world, dt);
    const Ledge& on = ledge ? *ledge : world.ground();
    switch (c.outcome) {
      case eats: {
        EXPECT_EQ(animal.pose, Pose::eat);
        // The draws come in this order: the length of the meal, the chance of a leaf, and three
        // more for the leaf if there is one.
        Stream replay = before;
        EXPECT_DOUBLE_EQ(animal.wait, 1.4 + 1.2 * replay.nextUniform());
        const bool leaf = 5 * dt > replay.nextUniform();
        EXPECT_EQ(world.rng, advanced(replay, leaf ? 3 : 0));
        EXPECT_DOUBLE_EQ(animal.food, foodBefore + 0.92 * 0.23 * dt);
        EXPECT_DOUBLE_EQ(on.growth[12], 1 - 0.23 * dt);
        break;
      }
      case walks:
        EXPECT_EQ(animal.pose, Pose::walk);
        EXPECT_EQ(animal.aim, c.aim);
        EXPECT_EQ(animal.wait, 3);
        // A sheep walks at 20, a hero at 55. Both set out in the step that made the decision.
        EXPECT_DOUBLE_EQ(animal.x, 500 + (c.aim < 500 ? -1 : 1) * (c.hero ? 55 : 20) * dt);
        EXPECT_EQ(world.rng, before);
        break;
      case fliesOff:
        EXPECT_EQ(animal.pose, Pose::fly);
        EXPECT_EQ(animal.flight, world.ledges.back()->id);
        EXPECT_EQ(animal.aim, c.aim);
        // Taking off ends the step, so the hero has not moved yet.
        EXPECT_EQ(animal.x, 500);
        EXPECT_EQ(world.rng, before);
        break;
      case goesOn:
        // It wanders or rests instead, which takes draws.
        EXPECT_NE(animal.pose, Pose::eat);
        EXPECT_NE(world.rng, before);
        break;
    }
  }
}

TEST(AnimalStep, GrazingBitesTheCellUnderItAndSometimesDropsALeaf) {
  struct Case {
    std::string name;
    Species species;
    double growth;
    bool leaf;  // the draw falls below 5 dt
    double bite;
  };
  // A full bite is 0.23 * dt, about 0.0038, and 0.92 of it becomes food. With 0.001 left the bite
  // is just that; with nothing left wait drops to 0. A leaf has a chance of 5 * dt, about 0.083,
  // and can fall even over an empty cell, since its draw does not depend on the bite.
  const std::vector<Case> cases = {
      {"a full bite", Species::sheep, 1, false, 0.23 * dt},
      {"a full bite with a leaf", Species::sheep, 1, true, 0.23 * dt},
      {"the last of the grass", Species::rabbit, 0.001, false, 0.001},
      {"nothing left: decide again", Species::deer, 0, true, 0},
      {"nothing left, no leaf", Species::deer, 0, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World world = bareWorld();
    Animal& animal = quiet(world, c.species, 500);
    animal.pose = Pose::eat;
    // Keeps the animal grazing without a new decision, so the draws below belong to the leaf
    // alone.
    animal.wait = 5;
    animal.face = -1;
    world.ground().growth[12] = c.growth;
    world.rng.seed = seedWhere([&c](Stream s) { return (5 * dt > s.nextUniform()) == c.leaf; });
    const Stream before = world.rng;
    const double food = animal.food - dt / 160;
    animal.step(world, dt);
    EXPECT_DOUBLE_EQ(animal.food, food + 0.92 * c.bite);
    EXPECT_DOUBLE_EQ(world.ground().growth[12], c.growth - c.bite);
    EXPECT_DOUBLE_EQ(animal.wait, c.bite == 0 ? 0 : 5 - dt);
    // One draw for the chance, and three more when a leaf is emitted.
    EXPECT_EQ(world.rng, advanced(before, c.leaf ? 4 : 1));
    ASSERT_EQ(world.sparks.size(), c.leaf ? 1u : 0u);
    if (c.leaf) {
      EXPECT_EQ(world.sparks[0].style, Spark::Style::leaf);
      // The animal faces left, so the leaf appears at its left side.
      EXPECT_EQ(world.sparks[0].x, 500 - animal.bodyHalfWidth());
      EXPECT_EQ(world.sparks[0].y, 24 + 5);
    }
  }

  // A fox in the eating pose, which it also takes after a meal of meat, neither bites the grass
  // nor draws for a leaf.
  World world = bareWorld();
  Animal& fox = quiet(world, Species::fox, 500);
  fox.pose = Pose::eat;
  const Stream before = world.rng;
  fox.step(world, dt);
  EXPECT_EQ(world.rng, before);
  EXPECT_EQ(world.ground().growth[12], 1);
}

// The setup fills the world before the hunter is added and returns the id that the hunter is to
// choose, or 0 where there is nothing for it.
TEST(AnimalStep, HuntersGoForMeatFirstThenPrey) {
  enum Outcome { runs, fliesOff, goesOn };
  struct Case {
    std::string name;
    Species species;
    bool hero;
    double food;
    std::function<int32_t(World&)> setup;  // returns the id to go for
    Outcome outcome;
    double aim;
    double speed;  // for runs
  };
  const auto rabbitAt = [](World& w, double x, const Ledge* on = nullptr) -> Animal& {
    return quiet(w, Species::rabbit, x, false, on);
  };
  // Meat wins over nearer prey: 600 is chosen although a rabbit sits at 520. Of the pieces at 700,
  // 400 and 610 the one 100 away beats the one 110 away, and of two rabbits 60 away the first is
  // kept. On its own ledge the hero runs to prey 355 away and flies to prey 355.1 away; to another
  // ledge it flies even when the prey is nearer than that.
  const std::vector<Case> cases = {
      {"meat before prey", Species::fox, false, 0.5,
       [rabbitAt](World& w) {
         rabbitAt(w, 520);
         return addMeat(w, 600, 24).id;
       },
       runs, 600, 68},
      {"the nearer meat", Species::wolf, false, 0.5,
       [](World& w) {
         addMeat(w, 700, 24);
         const int32_t id = addMeat(w, 400, 24).id;
         addMeat(w, 610, 24);
         return id;
       },
       runs, 400, 68},
      {"the nearest prey", Species::fox, false, 0.5,
       [rabbitAt](World& w) {
         rabbitAt(w, 560);
         return rabbitAt(w, 450).id;
       },
       runs, 450, 161},
      {"the first of two as near", Species::fox, false, 0.5,
       [rabbitAt](World& w) {
         const int32_t id = rabbitAt(w, 440).id;
         rabbitAt(w, 560);
         return id;
       },
       runs, 440, 161},
      {"a wolf runs faster", Species::wolf, false, 0.5,
       [rabbitAt](World& w) { return rabbitAt(w, 600).id; }, runs, 600, 174},
      {"meat on another ledge is not sought", Species::fox, false, 0.5,
       [](World& w) {
         addLedge(w, 300, 700, 200);
         addMeat(w, 600, 200);
         return 0;
       },
       goesOn, 0, 0},
      {"eaten meat is not sought", Species::fox, false, 0.5,
       [](World& w) {
         addMeat(w, 600, 24, 0);
         return 0;
       },
       goesOn, 0, 0},
      {"prey on another ledge is not sought", Species::fox, false, 0.5,
       [rabbitAt](World& w) {
         rabbitAt(w, 600, &addLedge(w, 300, 700, 200));
         return 0;
       },
       goesOn, 0, 0},
      {"an immigrant is no prey", Species::fox, false, 0.5,
       [rabbitAt](World& w) {
         rabbitAt(w, 600).incoming = true;
         return 0;
       },
       goesOn, 0, 0},
      {"not hungry", Species::fox, false, 0.6,
       [rabbitAt](World& w) {
         rabbitAt(w, 600);
         return 0;
       },
       goesOn, 0, 0},
      {"the hero flies to prey elsewhere", Species::dragon, true, 0.5,
       [rabbitAt](World& w) { return rabbitAt(w, 650, &addLedge(w, 300, 700, 200)).id; }, fliesOff,
       650, 0},
      {"the hero flies to meat elsewhere", Species::dragon, true, 0.5,
       [](World& w) {
         addLedge(w, 300, 700, 200);
         return addMeat(w, 350, 200).id;
       },
       fliesOff, 350, 0},
      {"the hero flies to far prey", Species::dragon, true, 0.5,
       [rabbitAt](World& w) { return rabbitAt(w, 855.1).id; }, fliesOff, 855.1, 0},
      {"the hero runs to near prey", Species::dragon, true, 0.5,
       [rabbitAt](World& w) { return rabbitAt(w, 855).id; }, runs, 855, 186},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World world = bareWorld();
    world.growthMeals = 4;
    const int32_t id = c.setup(world);
    Animal& hunter = deciding(world, c.species, 500, c.hero);
    hunter.food = c.food;
    const Stream before = world.rng;
    hunter.step(world, dt);
    switch (c.outcome) {
      case runs:
        EXPECT_EQ(hunter.target, id);
        EXPECT_EQ(hunter.aim, c.aim);
        EXPECT_EQ(hunter.wait, 4.5);
        // The hunter sets out in the step that made the choice: at 68 towards meat, and towards
        // prey at 161 for the fox, 174 for the wolf and 186 for the hero.
        EXPECT_DOUBLE_EQ(hunter.x, 500 + (c.aim > 500 ? 1 : -1) * c.speed * dt);
        // The decision sets the running pose, but the pose then follows the speed, so going for
        // meat at 68 shows as a walk.
        EXPECT_EQ(hunter.pose, c.speed > 86 ? Pose::run : Pose::walk);
        // Some of these rabbits are closer than 83 and are startled on the way; that takes no
        // draws either.
        EXPECT_EQ(world.rng, before);
        break;
      case fliesOff:
        EXPECT_EQ(hunter.pose, Pose::fly);
        // Looked up from a height of 1000, which in these cases gives the raised ledge where there
        // is one at that x, and otherwise the ground.
        EXPECT_EQ(hunter.flight, world.support(c.aim, 1000).id);
        EXPECT_DOUBLE_EQ(hunter.aim, c.aim);
        EXPECT_EQ(world.rng, before);
        break;
      case goesOn:
        EXPECT_FALSE(hunter.target);
        // With nothing to go for, the animal wanders or rests, and that takes draws.
        EXPECT_NE(world.rng, before);
        break;
    }
  }
}

// The helpers walk and rest replay the draws of wanderOrRest() on a copy of the stream and work
// out facing, aim and wait from them, so the step is held to both the values and the order of its
// draws.
TEST(AnimalStep, WanderingAndResting) {
  struct Case {
    std::string name;
    double ledgeX, ledgeEnd;  // a ledge at y 200
    bool hero;
    double x, face, food;
    std::function<bool(double u1, double u2)> draws;
    Pose pose;
    std::function<void(Stream&, double&, double&, double&)> expect;  // face, aim, wait
  };
  const auto u = [](Stream& s) { return s.nextUniform(); };
  const auto walk = [u](double x, double lo, double hi) {
    return [u, x, lo, hi](Stream& s, double& face, double& aim, double& wait) {
      // Uses up u1, which the case's condition has already fixed. Three more draws follow: the
      // turn, the distance and the wait. Turning back at an end comes after the random turn and
      // overrules it.
      u(s);
      if (u(s) < 0.35) face = -face;
      if (x < lo + 13) face = 1;
      if (x > hi - 13) face = -1;
      aim = std::clamp(x + face * (36 + 122 * u(s)), lo, hi);
      wait = 2.1 + 3.6 * u(s);
    };
  };
  const auto rest = [u](double base, double spread) {
    return [u, base, spread](Stream& s, double&, double& aim, double& wait) {
      u(s);
      // A filler that is not compared, since resting leaves the aim alone.
      aim = 0;
      wait = base + spread * u(s);
    };
  };
  const auto wanders = [](double u1, double u2) { return u1 >= 0.47 && u2 >= 0.35; };
  const auto turns = [](double u1, double u2) { return u1 >= 0.47 && u2 < 0.35; };
  // An ordinary animal keeps 17 from the ends and turns back within 13 more: 29.9 is below 30 and
  // turns right, 1890.1 is above 1890 and turns left. The hero keeps 35, so it turns at 47.9. On
  // the ledge from 100 to 144 the margin is 0.38 * 44 = 16.72; at 122 both end checks hold, the
  // later one faces the fox left, and the aim is held to 116.72. At a length of 43.9 the fox idles
  // although the draw was for a walk.
  const std::vector<Case> cases = {
      {"wanders on", 0, 1920, false, 900, 1, 0.9, wanders, Pose::walk, walk(900, 17, 1903)},
      {"turns and wanders", 0, 1920, false, 900, 1, 0.9, turns, Pose::walk, walk(900, 17, 1903)},
      {"turned back from the left end", 0, 1920, false, 29.9, -1, 0.9, wanders, Pose::walk,
       walk(29.9, 17, 1903)},
      {"turned back from the right end", 0, 1920, false, 1890.1, 1, 0.9, turns, Pose::walk,
       walk(1890.1, 17, 1903)},
      {"the hero keeps further from the ends", 0, 1920, true, 47.9, -1, 0.9, wanders, Pose::walk,
       walk(47.9, 35, 1885)},
      {"a short ledge: the margin is 0.38 of it", 100, 144, false, 122, 1, 0.9, wanders, Pose::walk,
       walk(122, 100 + 0.38 * 44, 144 - 0.38 * 44)},
      {"a ledge under 44 is no place to wander", 100, 143.9, false, 120, 1, 0.9, wanders,
       Pose::idle, rest(0.8, 2.9)},
      {"sleeps", 0, 1920, false, 900, 1, 0.9, [](double u1, double) { return u1 < 0.075; },
       Pose::sleep, rest(4, 5)},
      {"too hungry to sleep", 0, 1920, false, 900, 1, 0.6 + dt / 185,
       [](double u1, double) { return u1 < 0.075; }, Pose::idle, rest(0.8, 2.9)},
      {"idles", 0, 1920, false, 900, 1, 0.9,
       [](double u1, double) { return u1 >= 0.075 && u1 < 0.47; }, Pose::idle, rest(0.8, 2.9)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World world = bareWorld();
    const Ledge& ledge = addLedge(world, c.ledgeX, c.ledgeEnd, 200);
    Animal& fox = deciding(world, Species::fox, c.x, c.hero, &ledge);
    fox.face = c.face;
    // At 0.9 the fox is too well fed to hunt. At 0.6 + dt / 185 it is down to 0.6 after this
    // step's hunger, which is no longer above the limit for sleep.
    fox.food = c.food;
    world.rng.seed = seedWhere([&c](Stream s) {
      // Drawn on a line of its own to fix the order: the language does not say in which order
      // function arguments are evaluated, so two draws inside the call could be swapped.
      const double u1 = s.nextUniform();
      return c.draws(u1, s.nextUniform());
    });
    const Stream before = world.rng;
    fox.step(world, dt);

    Stream replay = before;
    double face = c.face;
    double aim = 0;
    double wait = 0;
    c.expect(replay, face, aim, wait);
    EXPECT_EQ(world.rng, replay);
    EXPECT_EQ(fox.pose, c.pose);
    EXPECT_DOUBLE_EQ(fox.wait, wait);
    if (c.pose != Pose::walk) continue;
    EXPECT_DOUBLE_EQ(fox.aim, aim);
    // The final facing comes from moveToAim(), which turns the animal towards its aim.
    EXPECT_EQ(fox.face, aim > c.x ? 1 : -1);
    // An aim nearer than 2 counts as reached, and then no step is taken.
    if (std::abs(aim - c.x) >= 2) {
      EXPECT_DOUBLE_EQ(fox.x, c.x + fox.face * (c.hero ? 55 : 29) * dt);
    }
  }
}

// The hunter is already after its prey, so the step goes straight to the chase. The gap between
// the two decides whether it ends in a catch, a startle or a plain run.
TEST(AnimalStep, TheCatch) {
  struct Case {
    std::string name;
    Species hunter, prey;
    bool hero;
    // Handed to the world as it is. Without a value the hero dragon is treated as grown and its
    // food is capped; with 1 or 2 it is still growing and keeps what it has.
    std::optional<int32_t> growthMeals;
    double gap, preyPanic;
    bool caught;
    double food;  // the hunter's after a catch
    bool startled;
  };
  // The reach is the hunter's half width plus a length that depends on the prey. For a fox and a
  // rabbit it lies between 27.05 and 27.07, for a wolf and a sheep between 30.77 and 30.79, and
  // for the heroes here it covers at least 42.77. Startling needs a gap below 83, so 82.9 alarms
  // the rabbit and 83 does not.
  const std::vector<Case> cases = {
      {"a fox catches a rabbit", Species::fox, Species::rabbit, false, 0, 27.05, 0, true, 0.51,
       false},
      {"just out of reach of a rabbit", Species::fox, Species::rabbit, false, 0, 27.07, 0, false, 0,
       true},
      {"a sheep is reached further", Species::wolf, Species::sheep, false, 0, 30.77, 0, true, 0.51,
       false},
      {"just out of reach of a sheep", Species::wolf, Species::sheep, false, 0, 30.79, 0, false, 0,
       true},
      {"to the left as well", Species::fox, Species::deer, false, 0, -30.77, 0, true, 0.51, false},
      {"an adult hero dragon", Species::dragon, Species::sheep, true, std::nullopt, 42.77, 0, true,
       0.51, false},
      {"a baby hero dragon keeps its food", Species::dragon, Species::sheep, true, 1, 42.77, 0,
       true, 0.9, false},
      {"a young hero dragon keeps its food", Species::dragon, Species::sheep, true, 2, 42.77, 0,
       true, 0.9, false},
      {"a wolf hero does not", Species::wolf, Species::sheep, true, 1, 42.77, 0, true, 0.51, false},
      {"near enough to startle", Species::fox, Species::rabbit, false, 0, 82.9, 0, false, 0, true},
      {"too far to startle", Species::fox, Species::rabbit, false, 0, 83, 0, false, 0, false},
      {"already fleeing", Species::fox, Species::rabbit, false, 0, 50, 0.5, false, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World world = bareWorld();
    world.growthMeals = c.growthMeals;
    Animal& prey = quiet(world, c.prey, 500 + c.gap);
    prey.panic = c.preyPanic;
    Animal& hunter = quiet(world, c.hunter, 500, c.hero);
    // This step's hunger is added beforehand, so food is 0.9 when the catch is made. It is then
    // cut to 0.51, or kept by a growing dragon.
    hunter.food = 0.9 + dt / 138;
    if (!c.hero) hunter.food = 0.9 + dt / 185;
    hunter.pose = Pose::run;
    hunter.wait = 5;
    hunter.target = prey.id;
    const Stream before = world.rng;
    hunter.step(world, dt);
    if (c.caught) {
      EXPECT_EQ(prey.stamina, 0);
      EXPECT_EQ(world.kills, 1);
      EXPECT_FALSE(hunter.target);
      EXPECT_EQ(hunter.pose, Pose::idle);
      EXPECT_EQ(hunter.wait, 0.21);
      EXPECT_DOUBLE_EQ(hunter.food, c.food);
      // A catch ends the step before any movement.
      EXPECT_EQ(hunter.x, 500);
      // The prey was startled just before: its alert, then the dust.
      ASSERT_EQ(world.sparks.size(), 7u);
      EXPECT_EQ(world.sparks[0].style, Spark::Style::alert);
      EXPECT_EQ(world.sparks[1].style, Spark::Style::dust);
      EXPECT_EQ(world.sparks[1].x, prey.x);
      EXPECT_EQ(world.sparks[1].y, prey.y);
      // Six dust sparks take three draws each, 18 in all; the alert takes none.
      EXPECT_EQ(world.rng, advanced(before, 18));
      continue;
    }
    EXPECT_EQ(prey.stamina, 1);
    EXPECT_EQ(world.kills, 0);
    EXPECT_EQ(hunter.target, prey.id);
    EXPECT_EQ(hunter.aim, prey.x);
    const double chase = c.hero ? 186 : c.hunter == Species::wolf ? 174 : 161;
    EXPECT_DOUBLE_EQ(hunter.x, 500 + (c.gap > 0 ? 1 : -1) * chase * dt);
    EXPECT_EQ(hunter.pose, Pose::run);
    // The prey itself is not stepped, so its panic is either the 1.3 set by the startle or what
    // the case gave it.
    EXPECT_EQ(prey.panic, c.startled ? 1.3 : c.preyPanic);
    if (c.startled) {
      // Startled prey turns away from the hunter: to the right when the hunter is on its left.
      EXPECT_EQ(prey.face, c.gap > 0 ? 1 : -1);
    }
    EXPECT_EQ(world.rng, before);
  }
}

// The fox still holds an id, but it no longer leads to prey on the fox's ledge or to meat with
// life left. The fox drops it and stays where it is, and its wait of 0 makes the next step decide.
TEST(AnimalStep, ATargetThatIsNoLongerThereIsDropped) {
  struct Case {
    std::string name;
    std::function<int32_t(World&)> target;
  };
  const std::vector<Case> cases = {
      {"prey that left the ledge",
       [](World& w) {
         Animal& rabbit = quiet(w, Species::rabbit, 520);
         // The new ledge has the height and the extent of the ground, so the rabbit is still 20
         // away; what differs is the id of the ledge it stands on.
         rabbit.landed = addLedge(w, 0, 1920, 24).id;
         return rabbit.id;
       }},
      {"prey caught by another",
       [](World& w) {
         Animal& rabbit = quiet(w, Species::rabbit, 520);
         rabbit.stamina = 0;
         return rabbit.id;
       }},
      {"prey walking off the screen", [](World& w) { return quiet(w, Species::rabbit, -3).id; }},
      {"meat eaten by another", [](World& w) { return addMeat(w, 520, 24, 0).id; }},
      {"nothing with that id", [](World&) { return 99; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World world = bareWorld();
    const int32_t id = c.target(world);
    Animal& fox = quiet(world, Species::fox, 500);
    fox.pose = Pose::run;
    // Long enough that the zero checked below comes from dropping the target and not from the
    // countdown.
    fox.wait = 5;
    fox.food = 0.9;
    fox.target = id;
    const Stream before = world.rng;
    fox.step(world, dt);
    EXPECT_FALSE(fox.target);
    EXPECT_EQ(fox.wait, 0);
    EXPECT_EQ(fox.x, 500);
    EXPECT_EQ(world.rng, before);
  }
}

TEST(AnimalStep, EatingMeat) {
  struct Case {
    std::string name;
    Species species;
    bool hero;
    double meatX, meatY;
    bool eats;
    double marker;  // height of the heart above the feet
  };
  // Fox and wolf reach meat less than 24 to the side, the hero dragon less than 36. It must also
  // lie less than 5 from the height of the feet, so over the ground at 24 a height of 28.9 counts
  // and 29 does not. The heart appears 3 above the body: at 32 for a body height of 29, at 66 for
  // one of 63.
  const std::vector<Case> cases = {
      {"a fox within reach", Species::fox, false, 523.9, 24, true, 32},
      {"a fox just out of reach", Species::fox, false, 524, 24, false, 0},
      {"a wolf to the left", Species::wolf, false, 476.1, 24, true, 32},
      {"meat a little above the feet", Species::fox, false, 510, 28.9, true, 32},
      {"meat too far above the feet", Species::fox, false, 510, 29, false, 0},
      {"the hero reaches further", Species::dragon, true, 535.9, 24, true, 66},
      {"the hero's reach ends at 36", Species::dragon, true, 536, 24, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World world = bareWorld();
    Food& piece = addMeat(world, c.meatX, c.meatY);
    Animal& hunter = quiet(world, c.species, 500, c.hero);
    hunter.pose = Pose::run;
    hunter.wait = 5;
    hunter.food = 0.3;
    hunter.target = piece.id;
    // Hunger comes off before the meal is added. From 0.3 the sum stays below 1, so a limit at 1
    // cannot affect it.
    const double food = hunter.food - dt / (c.hero ? 138 : 185);
    hunter.step(world, dt);
    // The aim is set to the piece before the reach is tested, so this holds for eaten and uneaten
    // meat alike.
    EXPECT_EQ(hunter.aim, c.meatX);
    if (c.eats) {
      EXPECT_EQ(piece.life, 0);
      EXPECT_DOUBLE_EQ(hunter.food, food + 0.62);
      EXPECT_EQ(world.meals, 1);
      EXPECT_FALSE(hunter.target);
      EXPECT_EQ(hunter.wait, 1.72);
      EXPECT_EQ(hunter.pose, Pose::eat);
      EXPECT_EQ(hunter.x, 500);
      ASSERT_FALSE(world.sparks.empty());
      const Spark& heart = world.sparks.back();
      EXPECT_EQ(heart.style, Spark::Style::heart);
      EXPECT_EQ(heart.x, 500);
      EXPECT_EQ(heart.y, 24 + c.marker);
    } else {
      // addMeat() gives a piece a life of 52 unless told otherwise, so this one is untouched.
      EXPECT_EQ(piece.life, 52);
      EXPECT_EQ(hunter.target, piece.id);
      // The piece at 510 that lies too high is also still walked towards, and it stays the target.
      EXPECT_DOUBLE_EQ(hunter.x, 500 + (c.meatX > 500 ? 68 : -68) * dt);
      EXPECT_EQ(hunter.pose, Pose::walk);
    }
  }
}

TEST(AnimalStep, ReachingTheAimAndTheHeroKeptOnScreen) {
  struct Case {
    std::string name;
    bool hero;
    double x, aim;
    Pose pose;
    double xAfter, wait;
  };
  // Exactly 2 from the aim is still walked, 1.9 is not. The hero covers 55 * dt, about 0.92, in
  // one step: from 29.5 it would get to 28.58 and is held at 29, and from 1890.5 it would pass
  // 1891 and is held there. An ordinary fox is not held and walks on to about 29.02.
  const std::vector<Case> cases = {
      {"within 2 of the aim", false, 500, 501.9, Pose::idle, 500, 0},
      {"2 from the aim", false, 500, 502, Pose::walk, 500 + 29 * dt, 5 - dt},
      {"the hero at the left", true, 29.5, 0, Pose::walk, 29, 5 - dt},
      {"the hero at the right", true, 1890.5, 1920, Pose::walk, 1891, 5 - dt},
      {"others may walk on", false, 29.5, 0, Pose::walk, 29.5 - 29 * dt, 5 - dt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World world = bareWorld();
    Animal& fox = quiet(world, Species::fox, c.x, c.hero);
    fox.pose = Pose::walk;
    fox.wait = 5;
    fox.aim = c.aim;
    fox.step(world, dt);
    EXPECT_EQ(fox.pose, c.pose);
    EXPECT_DOUBLE_EQ(fox.x, c.xAfter);
    EXPECT_DOUBLE_EQ(fox.wait, c.wait);
  }
}

// A pose left over from a flight, a drag, a stun or a fall moves on like a walk.
TEST(AnimalStep, LeftoverPosesMoveOnAtTheWalkingSpeed) {
  struct Case {
    std::string name;
    Pose pose;
    Species species;
    bool hero;
    double aim;
    bool meat;  // going for a piece of meat at the aim
    Pose poseAfter;
    double speed, wait;
  };
  // The speed goes with the animal and what it is after, not with the leftover pose: 29 for fox
  // and rabbit, 20 for the sheep, 55 for the hero, 68 towards meat. The poses for drag and stun
  // come without a dragging flag or any stun time left, so step() does not stop early because of
  // them.
  const std::vector<Case> cases = {
      {"fly", Pose::fly, Species::fox, false, 600, false, Pose::walk, 29, 5 - dt},
      {"drag, the hero", Pose::drag, Species::sheep, true, 400, false, Pose::walk, 55, 5 - dt},
      {"stun", Pose::stun, Species::sheep, false, 600, false, Pose::walk, 20, 5 - dt},
      {"fall", Pose::fall, Species::rabbit, false, 400, false, Pose::walk, 29, 5 - dt},
      {"fall, at the aim", Pose::fall, Species::fox, false, 501.9, false, Pose::idle, 0, 0},
      {"stun, going for meat", Pose::stun, Species::fox, false, 600, true, Pose::walk, 68, 5 - dt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World world = bareWorld();
    // The meat lies at the case's aim, so the animal heads the same way with or without it.
    // Without meat the target stays empty.
    const std::optional<int32_t> meat =
        c.meat ? std::optional(addMeat(world, c.aim, 24).id) : std::nullopt;
    Animal& animal = quiet(world, c.species, 500, c.hero);
    animal.pose = c.pose;
    // No new decision falls due, so act() has to deal with the pose as it finds it.
    animal.wait = 5;
    animal.aim = c.aim;
    animal.target = meat;
    const Stream before = world.rng;
    animal.step(world, dt);
    EXPECT_EQ(animal.pose, c.poseAfter);
    EXPECT_DOUBLE_EQ(animal.x, 500 + (c.aim > 500 ? 1 : -1) * c.speed * dt);
    EXPECT_DOUBLE_EQ(animal.wait, c.wait);
    // The meat is 100 away and out of reach, so it is kept as the target.
    EXPECT_EQ(animal.target, meat);
    EXPECT_EQ(world.rng, before);
  }
}

}  // namespace
}  // namespace brisvale
