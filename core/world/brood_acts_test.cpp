/*
 * Checks how a hero dragon with a brood moves through its nest, egg and grief acts. The table
 * tests build a fresh world for each case, arrange it and then make a single call, usually
 * broodStep with one time step, whose result tells whether the brood took charge of the hero or
 * its ordinary behaviour may run. The longer cycle and grief tests run the whole world through
 * stepUntil and record the sequence of acts. Random behaviour is checked against a copied or
 * freshly seeded Stream, so the number and order of draws are pinned too; an added draw can break
 * a test whose visible result is unchanged.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/world/brood_fixture.h"

namespace brisvale {
namespace {

constexpr double dt = stepSeconds;

// The hero of a brood world, ready to start nest work on the rock ledge.
World nestReadyWorld() {
  // The braces give the ledge's left end, right end and height, so a nest on it is centred at x
  // 1300. Tests reach this ledge through id 1.
  World world = broodWorld({{1100, 1500, 420}});
  world.brood->firstMeal = true;
  return world;
}

// Each case after the first spoils exactly one condition of a world that would otherwise start a
// nest, so a failure points at the condition named in the trace.
TEST(BroodGate, OnlyAFreeHeroDragonWithABroodActs) {
  struct Case {
    std::string name;
    std::function<void(World&)> change;
    bool acts;
  };
  const std::vector<Case> cases = {
      {"a free hero dragon starts its nest", [](World&) {}, true},
      {"stunned", [](World& w) { w.hero()->stun = 0.1; }, false},
      {"not a dragon", [](World& w) { w.hero()->species = Species::fox; }, false},
      {"not the hero", [](World& w) { w.hero()->hero = false; }, false},
      {"no brood", [](World& w) { w.brood.reset(); }, false},
      {"the pointer holds the egg", [](World& w) { addEgg(w, 300, 200, Egg::Place::held); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World world = nestReadyWorld();
    // Taken from the animal list and not through hero(), because one case clears the hero flag and
    // the step must still be offered that same animal.
    Animal& hero = *world.animals.front();
    c.change(world);
    const double x = hero.x;
    EXPECT_EQ(world.broodStep(hero, dt), c.acts);
    // A refused step must leave no trace: the hero has not moved and no act has begun. The act can
    // only be read when the case has not removed the brood itself.
    if (!c.acts) {
      EXPECT_EQ(hero.x, x);
      if (world.brood) {
        EXPECT_EQ(world.brood->act, BroodAct::idle);
      }
    }
  }
}

// The step reports the dive as handled although it moves nothing here: the hero stays at 50 with
// the egg at 300. The true result is what keeps ordinary behaviour from running during the fall.
TEST(BroodGate, DiveIsAlwaysHandledWhileTheEggFalls) {
  World world = broodWorld();
  Animal& hero = *world.hero();
  world.brood->act = BroodAct::dive;
  addEgg(world, 300, 200, Egg::Place::falling);
  hero.x = 50;
  EXPECT_TRUE(world.broodStep(hero, dt));
  EXPECT_EQ(hero.x, 50);
  EXPECT_EQ(world.brood->act, BroodAct::dive);
}

// Acts a saved world may hold that would otherwise freeze the hero.
TEST(BroodGate, FrozenActsTurnIdleAndGoOn) {
  struct Case {
    std::string name;
    BroodAct act;
    std::function<void(World&)> arrange;
  };
  // The egg's height follows the nest: on a ledge at 420 it lies at 426 with two pieces and at 429
  // with three, and it stays 9 above the ledge with four.
  const auto completeNestWithEgg = [](World& w) {
    w.brood->nest = Nest::init(*w.ledge(1));
    w.brood->nest->pieces = 4;
    addEgg(w, 1300, 429, Egg::Place::nest);
  };
  // Each act is paired with a state in which it cannot finish: a dive or carry lacks an egg in the
  // place it needs, and laying is blocked by an egg already present, a nest not ready, or an egg
  // already laid in this generation.
  const std::vector<Case> cases = {
      {"dive without a falling egg", BroodAct::dive, [](World&) {}},
      {"dive with the egg in the nest", BroodAct::dive, completeNestWithEgg},
      {"carry without an egg", BroodAct::carry, [](World&) {}},
      {"lay with an egg present", BroodAct::lay,
       [&](World& w) {
         completeNestWithEgg(w);
         w.brood->layingReady = true;
       }},
      {"lay when not ready", BroodAct::lay,
       [](World& w) {
         w.brood->nest = Nest::init(*w.ledge(1));
         w.brood->nest->pieces = 4;
       }},
      {"lay when laid already", BroodAct::lay,
       [](World& w) {
         // Here everything else allows laying; only laidGeneration, equal to the world's starting
         // generation 1, forbids it.
         w.brood->nest = Nest::init(*w.ledge(1));
         w.brood->nest->pieces = 4;
         w.brood->layingReady = true;
         w.brood->laidGeneration = 1;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World world = broodWorld({{1100, 1500, 420}});
    c.arrange(world);
    world.brood->act = c.act;
    // A non-zero time makes the reset visible. Without it, the check for 0 below would also pass
    // if the act changed and its clock did not.
    world.brood->elapsed = 5;
    // Idle without a first meal and with nothing to do: the ordinary behaviour runs.
    EXPECT_FALSE(world.broodStep(*world.hero(), dt));
    EXPECT_EQ(world.brood->act, BroodAct::idle);
    EXPECT_EQ(world.brood->elapsed, 0);
  }
}

// Pins the order of draws in pickWitnesses: none for an empty list, otherwise one uniform for the
// chance, one to choose between two and three, then one for each animal picked.
TEST(BroodWitnesses, PicksTwoOrThreeDistinctAnimalsWithTheChance) {
  for (const size_t n : {0u, 1u, 2u, 5u}) {
    for (const double p : {0.0, 1.0}) {
      for (const uint64_t seed : {1u, 2u, 3u, 4u}) {
        SCOPED_TRACE(testing::Message() << n << " animals, p " << p << ", seed " << seed);
        World world = bareWorld();
        std::vector<Animal*> animals;
        for (size_t i = 0; i < n; ++i)
          animals.push_back(&addOnlooker(world, 100 + 100 * static_cast<double>(i)));
        world.rng = Stream{seed};
        // A copy that is advanced by hand alongside the expected draws, so that the world's stream
        // can be compared with it afterwards.
        Stream replay = world.rng;
        const std::vector<int32_t> ids = world.pickWitnesses(animals, p);
        if (n == 0) {
          EXPECT_TRUE(ids.empty());
          EXPECT_EQ(world.rng, Stream{seed});
          continue;
        }
        // The chance is drawn even when p is 0 or 1, so a certain outcome still moves the stream
        // by one.
        replay.nextUniform();
        if (p == 0) {
          EXPECT_TRUE(ids.empty());
          EXPECT_EQ(world.rng, replay);
          continue;
        }
        // The draw gives 2 or 3 and the list size caps it: one animal yields one witness, two
        // yield two whichever number came up, and five yield two or three. The draw is made even
        // when the cap decides.
        const size_t count = std::min<size_t>(2 + static_cast<size_t>(replay.next(2)), n);
        EXPECT_EQ(ids.size(), count);
        // One draw per pick and no more, so distinct witnesses must come without redrawing a
        // duplicate. The replay itself has to stay before the first pick, because the last check
        // draws that pick from it.
        EXPECT_EQ(world.rng, advanced(replay, static_cast<int>(count)));
        EXPECT_EQ(std::set<int32_t>(ids.begin(), ids.end()).size(), ids.size());
        for (const int32_t id : ids) EXPECT_TRUE(world.animal(id)) << id;
        // The first pick is by index among all animals.
        EXPECT_EQ(ids.front(),
                  animals[static_cast<size_t>(replay.next(static_cast<int32_t>(n)))]->id);
      }
    }
  }
}

// A break marked with the current generation upsets the hero. A mark from another generation
// overrides a grieving act, while grief with no mark counts. Shell pieces count only together with
// an egg laid in this generation. None of it applies without a living hero or while a succession
// runs.
TEST(BroodUpset, TruthTable) {
  struct Case {
    std::string name;
    std::function<void(World&)> arrange;
    bool upset;
  };
  const std::vector<Case> cases = {
      {"calm brood", [](World&) {}, false},
      {"broken this generation", [](World& w) { w.brood->brokenGeneration = 2; }, true},
      {"broken in another generation, grieving",
       [](World& w) {
         w.brood->brokenGeneration = 1;
         w.brood->act = BroodAct::mourn;
       },
       false},
      {"unmarked grief", [](World& w) { w.brood->act = BroodAct::shock; }, true},
      {"shell of this generation's egg",
       [](World& w) {
         w.brood->fragments = 3;
         w.brood->laidGeneration = 2;
       },
       true},
      {"shell of an older egg",
       [](World& w) {
         w.brood->fragments = 3;
         w.brood->laidGeneration = 1;
       },
       false},
      {"laid but the shell is gone", [](World& w) { w.brood->laidGeneration = 2; }, false},
      {"a hero of another species may be upset",
       [](World& w) {
         w.hero()->species = Species::wolf;
         w.brood->brokenGeneration = 2;
       },
       true},
      {"dead hero",
       [](World& w) {
         w.hero()->stamina = 0;
         w.brood->brokenGeneration = 2;
       },
       false},
      {"no hero",
       [](World& w) {
         w.hero()->hero = false;
         w.brood->brokenGeneration = 2;
       },
       false},
      {"a running succession",
       [](World& w) {
         w.legacy.emplace();
         w.brood->brokenGeneration = 2;
       },
       false},
      {"no brood", [](World& w) { w.brood.reset(); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World world = broodWorld();
    // Generation 2 leaves 1 free to stand for an older generation in the cases. It is set before
    // arrange, which writes its marks relative to it.
    world.generation = 2;
    c.arrange(world);
    EXPECT_EQ(world.heroIsUpset(), c.upset);
  }
}

TEST(BroodRageCheck, EveryThirtySecondsAfterABreak) {
  // u below 0.25 draws witnesses; at or above it does not.
  const uint64_t drawsWitnesses = seedWhere([](Stream s) { return s.nextUniform() < 0.25; });
  // Seeds are searched for by the value of their first draw, so the cases stay valid only as long
  // as the rage check's chance is the first thing drawn in the step.
  const uint64_t drawsNone = seedWhere([](Stream s) { return s.nextUniform() >= 0.25; });
  struct Case {
    std::string name;
    std::function<void(World&)> arrange;
    uint64_t seed;
    bool onlookers;
    std::optional<double> nextCheck;  // after the step; the clock is 100
    bool rage;
  };
  // With the clock at 100, a check that was carried out without a rage moves to 130. A busy hero
  // or a loose egg leaves it at 99, so it stays overdue and can run once the hero is free. A rage
  // clears the time, and the next one is set when the rage ends.
  const std::vector<Case> cases = {
      {"the first step schedules the check", [](World& w) { w.brood->nextRageCheck.reset(); },
       drawsWitnesses, true, 130, false},
      {"not due", [](World& w) { w.brood->nextRageCheck = 100.5; }, drawsWitnesses, true, 100.5,
       false},
      {"hunting", [](World& w) { w.hero()->target = 3; }, drawsWitnesses, true, 99, false},
      {"eating", [](World& w) { w.hero()->pose = Pose::eat; }, drawsWitnesses, true, 99, false},
      {"sleeping", [](World& w) { w.hero()->pose = Pose::sleep; }, drawsWitnesses, true, 99, false},
      {"falling", [](World& w) { w.hero()->pose = Pose::fall; }, drawsWitnesses, true, 99, false},
      {"an egg outside the nest", [](World& w) { addEgg(w, 1800, 24, Egg::Place::ground); },
       drawsWitnesses, true, 99, false},
      {"nobody on screen", [](World&) {}, drawsWitnesses, false, 130, false},
      {"the draw spares them", [](World&) {}, drawsNone, true, 130, false},
      {"the draw picks witnesses", [](World&) {}, drawsWitnesses, true, std::nullopt, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World world = broodWorld();
    world.now = 100;
    // The break must carry the world's starting generation, otherwise it would count as an older
    // one and the hero would not be upset.
    world.brood->brokenGeneration = 1;
    world.brood->nextRageCheck = 99;
    if (c.onlookers) {
      addOnlooker(world, 300);
      addOnlooker(world, 900);
    }
    c.arrange(world);
    // Seeded after all the set-up, so that the first draw of the step is the one the seed was
    // chosen for.
    world.rng = Stream{c.seed};
    const bool handled = world.broodStep(*world.hero(), dt);
    const Brood& b = *world.brood;
    EXPECT_EQ(b.nextRageCheck, c.nextCheck);
    EXPECT_EQ(b.act == BroodAct::flare, c.rage);
    // The field is optional, so comparing with true treats unset and false alike.
    EXPECT_EQ(b.recurringRage == true, c.rage);
    EXPECT_EQ(!b.witnesses.empty(), c.rage);
    if (c.rage) {
      EXPECT_TRUE(handled);
      EXPECT_EQ(world.hero()->pose, Pose::fly);
    }
    // With nobody on screen the check is rescheduled before anything is drawn, and the stream is
    // still at its seed.
    if (!c.onlookers) {
      EXPECT_EQ(world.rng, Stream{c.seed});
    }
  }
}

// Distances are measured after the move. At sixty steps a second the hero goes from 500 to about
// 505.1, so prey at 540 is 34.9 away and caught, while prey at 545 is 39.9 away and escapes for
// now. In a recurring rage, 74.9 is near enough to startle and 114.9 is not.
TEST(BroodRage, HuntsTheNearestOnScreenWitness) {
  struct Case {
    std::string name;
    double preyX;
    bool recurring;
    bool killed;
    bool startled;
  };
  const std::vector<Case> cases = {
      {"caught within 36 after the flight", 540, false, true, false},
      {"not yet caught", 545, false, false, false},
      {"a recurring rage startles a near witness", 580, true, false, true},
      {"but not a far one", 620, true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World world = broodWorld();
    Animal& hero = *world.hero();
    hero.liftOff();
    hero.x = 500;
    hero.y = 24;
    Animal& prey = addOnlooker(world, c.preyX);
    prey.incoming = true;
    Animal& other = addOnlooker(world, 900);
    world.brood->act = BroodAct::rage;
    // The farther witness comes first, so a hunt that simply took the front of the list would
    // fail, even though both lie in the same direction, because only the nearer one is caught or
    // startled.
    world.brood->witnesses = {other.id, prey.id};
    if (c.recurring) world.brood->recurringRage = true;
    const double phase = hero.phase;
    EXPECT_TRUE(world.broodStep(hero, dt));
    EXPECT_NEAR(hero.x, 500 + 305 * dt, 1e-9);  // toward the nearer witness
    EXPECT_EQ(hero.pose, Pose::run);
    EXPECT_NEAR(hero.phase, phase + 27 * dt, 1e-9);
    EXPECT_EQ(prey.stamina == 0, c.killed);
    EXPECT_EQ(world.kills, c.killed ? 1 : 0);
    EXPECT_EQ(prey.panic > 0, c.startled);
    // Startling a witness ends its walk in from the edge; a kill leaves the flag as it was.
    EXPECT_EQ(prey.incoming, !c.startled);
  }
}

// The first rage still has mourning ahead of it, so it returns to the shell and keeps its witness
// list. A recurring rage has no mourning: it clears its own state and sets up the rest period at
// once.
TEST(BroodRage, WithoutCandidatesTheRageEnds) {
  struct Case {
    std::string name;
    bool recurring;
    double heroY;
    BroodAct act;
  };
  const std::vector<Case> cases = {
      {"the first rage goes back to the shell", false, 200, BroodAct::returnToShell},
      {"a recurring rage lands low", true, 26, BroodAct::idle},
      {"a recurring rage flies down from high", true, 200, BroodAct::idle},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World world = broodWorld();
    world.now = 10;
    Animal& hero = *world.hero();
    hero.liftOff();
    hero.y = c.heroY;
    // One witness walked off the screen, one died.
    Animal& gone = addOnlooker(world, -5);
    Animal& dead = addOnlooker(world, 700);
    // Zero stamina marks an animal as dead throughout these tests, so this id still resolves to an
    // animal but is no candidate.
    dead.stamina = 0;
    world.brood->act = BroodAct::rage;
    world.brood->elapsed = 2;
    world.brood->witnesses = {gone.id, dead.id};
    if (c.recurring) world.brood->recurringRage = true;
    EXPECT_TRUE(world.broodStep(hero, dt));
    const Brood& b = *world.brood;
    EXPECT_EQ(b.act, c.act);
    EXPECT_EQ(b.elapsed, 0);
    if (!c.recurring) {
      EXPECT_EQ(b.witnesses.size(), 2u);
      continue;
    }
    EXPECT_TRUE(b.witnesses.empty());
    EXPECT_FALSE(b.recurringRage);
    // The clock stands at 10, so the next check comes 30 seconds later at 40 and the next trip 7
    // seconds later at 17.
    EXPECT_EQ(b.nextRageCheck, 40);
    EXPECT_EQ(hero.wait, 1.6);
    EXPECT_EQ(world.nextTrip, 17);
    // At 26 the hero is close enough to the ground to be set down at 24 in the same step. From 200
    // it gets support 0, the ground, as its flight goal and keeps flying.
    if (c.heroY < 28) {
      EXPECT_EQ(hero.landed, 0);
      EXPECT_EQ(hero.y, 24);
      EXPECT_EQ(hero.pose, Pose::idle);
    } else {
      EXPECT_EQ(hero.flight, 0);
      EXPECT_EQ(hero.pose, Pose::fly);
    }
  }
}

// Grieving and retrieving on a ledge too short for both of the goal's bounds.
TEST(BroodGoals, ATenPointLedgeTakesItsXPlusEight) {
  {
    World world = broodWorld({{500, 510, 200}});
    Animal& hero = *world.hero();
    hero.liftOff();
    // The hero already stands at the goal, 500 + 8, so a single step is enough to arrive. Any
    // other goal would make it fly on and the act would not change.
    hero.x = 508;
    hero.y = 200;
    world.brood->act = BroodAct::returnToShell;
    world.brood->brokenX = 505;
    world.brood->brokenY = 200;
    EXPECT_TRUE(world.broodStep(hero, dt));
    EXPECT_EQ(world.brood->act, BroodAct::mourn);
    EXPECT_EQ(hero.x, 508);
    EXPECT_EQ(hero.landed, 1);
    // The shell at 505 is to the left of 508, and the mourner looks toward it.
    EXPECT_EQ(hero.face, -1);
    EXPECT_EQ(hero.pose, Pose::idle);
  }
  {
    World world = broodWorld({{500, 510, 200}});
    Animal& hero = *world.hero();
    hero.liftOff();
    hero.x = 508;
    hero.y = 200;
    addEgg(world, 505, 200, Egg::Place::perch);
    EXPECT_TRUE(world.broodStep(hero, dt));
    EXPECT_EQ(world.brood->act, BroodAct::guardEgg);
    EXPECT_EQ(hero.x, 508);
    // The egg lies exactly at the ledge's middle, not left of it, so the dragon's side is the left
    // and it faces right. The facing follows that choice of side, even though the short ledge has
    // pushed the goal to 508, beyond the egg at 505.
    EXPECT_EQ(hero.face, 1);
    EXPECT_EQ(hero.pose, Pose::sleep);
  }
}

// Covers the choice between feeding, guarding and carrying. Time spent guarding decides when the
// egg may be left and when it may be lifted, and hunger, reachable food and a nest site decide
// between the two.
TEST(BroodRetrieval, GuardsLeavesToFeedOrPicksTheEggUp) {
  enum class Outcome { leaves, approaches, guards, picksUp };
  struct Case {
    std::string name;
    std::function<void(World&)> arrange;
    Egg::Place place;
    bool atEgg;
    BroodAct act;
    double elapsed;
    Outcome outcome;
  };
  // At 0.5 the hero is hungry but not starving, so it must first have guarded the egg. The
  // starving cases lower the food to 0.05 after calling this, since the call would overwrite it.
  const auto hungryWithMeat = [](World& w) {
    w.hero()->food = 0.5;
    addMeat(w, 1500, 24);
  };
  // The last argument makes the ledge rock, which can hold a nest. The perch ledge added below
  // passes false and so offers no site.
  const auto rockSite = [](World& w) { addLedge(w, 1100, 1500, 420, true); };
  // An egg counts as guarded from 0.9 seconds: 0.95 passes, while 0.85 plus one step is about
  // 0.867 and does not. Lifting needs 0.5 seconds: 0.5 passes, and 0.45 plus one step is about
  // 0.467 and does not. Starving overrides both the guard and a nest site when the egg is far
  // away.
  const std::vector<Case> cases = {
      {"guarded, hungry, meat: leaves", hungryWithMeat, Egg::Place::ground, true,
       BroodAct::guardEgg, 0.95, Outcome::leaves},
      {"guarded, hungry, no food: guards", [](World& w) { w.hero()->food = 0.5; },
       Egg::Place::ground, true, BroodAct::guardEgg, 0.95, Outcome::guards},
      {"guarded, prey walking in is no food",
       [](World& w) {
         w.hero()->food = 0.5;
         addOnlooker(w, 1500).incoming = true;
       },
       Egg::Place::ground, true, BroodAct::guardEgg, 0.95, Outcome::guards},
      {"guarded, prey in the air is no food",
       [](World& w) {
         w.hero()->food = 0.5;
         addOnlooker(w, 1500).landed.reset();
       },
       Egg::Place::ground, true, BroodAct::guardEgg, 0.95, Outcome::guards},
      {"guarded, hungry, standing prey: leaves",
       [](World& w) {
         w.hero()->food = 0.5;
         addOnlooker(w, 1500);
       },
       Egg::Place::ground, true, BroodAct::guardEgg, 0.95, Outcome::leaves},
      {"not yet guarded: stays", hungryWithMeat, Egg::Place::ground, true, BroodAct::guardEgg, 0.85,
       Outcome::guards},
      {"guarded, hunting: leaves", [](World& w) { w.hero()->target = 99; }, Egg::Place::ground,
       true, BroodAct::guardEgg, 0.95, Outcome::leaves},
      {"starving and far leaves at once",
       [&](World& w) {
         hungryWithMeat(w);
         w.hero()->food = 0.05;
       },
       Egg::Place::ground, false, BroodAct::idle, 0, Outcome::leaves},
      {"starving and far with a nest site still leaves",
       [&](World& w) {
         rockSite(w);
         hungryWithMeat(w);
         w.hero()->food = 0.05;
       },
       Egg::Place::ground, false, BroodAct::seek, 0, Outcome::leaves},
      {"hungry but far: flies to the egg", hungryWithMeat, Egg::Place::ground, false,
       BroodAct::idle, 0, Outcome::approaches},
      {"a perch is never left to feed", hungryWithMeat, Egg::Place::perch, true, BroodAct::guardEgg,
       0.95, Outcome::picksUp},
      {"with a nest site it picks the egg up", rockSite, Egg::Place::ground, true,
       BroodAct::guardEgg, 0.5, Outcome::picksUp},
      {"with a nest site, not before 0.5 s", rockSite, Egg::Place::ground, true, BroodAct::guardEgg,
       0.45, Outcome::guards},
      {"arriving starts the guard", rockSite, Egg::Place::ground, true, BroodAct::seek, 3,
       Outcome::guards},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World world = broodWorld();
    Animal& hero = *world.hero();
    // The egg lies left of its ledge's middle, so the dragon guards it from the right.
    const double eggY = c.place == Egg::Place::perch ? 300 : 24;
    hero.liftOff();
    // 24 to the right of the egg is the guarding spot, so these cases arrive without flying. From
    // 1000 the hero has to approach.
    hero.x = c.atEgg ? 424 : 1000;
    hero.y = eggY;
    c.arrange(world);
    if (c.place == Egg::Place::perch) addLedge(world, 300, 800, 300, false);
    Egg& egg = addEgg(world, 400, eggY, c.place);
    // The act and its elapsed time are set together, because the step adds its own time to elapsed
    // before the limits are reached.
    world.brood->act = c.act;
    world.brood->elapsed = c.elapsed;
    const bool handled = world.broodStep(hero, dt);
    const Brood& b = *world.brood;
    // Picking the egg up forgets that it was guarded.
    EXPECT_EQ(egg.guarded == true,
              c.act == BroodAct::guardEgg && c.elapsed >= 0.9 && c.outcome != Outcome::picksUp);
    switch (c.outcome) {
      case Outcome::leaves:
        EXPECT_FALSE(handled);
        EXPECT_EQ(b.act, BroodAct::idle);
        // A hero that was idle has no brood pose to drop, so the pose is checked only where an act
        // was broken off.
        if (c.act != BroodAct::idle) {
          EXPECT_EQ(hero.pose, Pose::idle);
        }
        break;
      case Outcome::approaches:
        EXPECT_TRUE(handled);
        EXPECT_EQ(b.act, BroodAct::seek);
        // One step of flight toward the egg at 181 per second, which takes the hero to the left.
        EXPECT_NEAR(hero.x, 1000 - 181 * dt, 1e-9);
        break;
      case Outcome::guards:
        EXPECT_TRUE(handled);
        EXPECT_EQ(b.act, BroodAct::guardEgg);
        EXPECT_EQ(hero.pose, Pose::sleep);
        EXPECT_EQ(hero.face, -1);
        EXPECT_EQ(hero.landed, world.support(400, eggY).id);
        EXPECT_EQ(egg.place, c.place);
        break;
      case Outcome::picksUp:
        EXPECT_TRUE(handled);
        EXPECT_EQ(b.act, BroodAct::carry);
        EXPECT_EQ(egg.place, Egg::Place::carried);
        EXPECT_FALSE(egg.guarded);
        // A carried egg hangs 17 below the dragon, so lifting it raises the hero by that much and
        // takes it off its support.
        EXPECT_EQ(hero.y, eggY + 17);
        EXPECT_FALSE(hero.landed);
        break;
    }
  }
}

// Runs each carry in two steps, one that chooses the target and one that arrives. Adults found a
// nest on a free site; young dragons use a nest only when it already has pieces and otherwise put
// the egg on the ground.
TEST(BroodCarrying, TakesTheEggToTheNestOrPutsItDownAhead) {
  struct Case {
    std::string name;
    int32_t growthMeals;  // 4 or more: adult
    std::optional<int32_t> pieces;
    double heroX, face;
    double targetX, targetY;
  };
  // Without a usable nest the target is 24 ahead, held inside the world's edges: 700 + 24 gives
  // 724, 40 - 24 = 16 becomes 60, and 1880 + 24 = 1904 becomes 1860. With a nest it is the ledge's
  // middle, (1100 + 1500) / 2 = 1300, at the height the pieces give.
  const std::vector<Case> cases = {
      {"a young dragon without a nest, near the left edge", 2, std::nullopt, 40, -1, 60, 24},
      {"a young dragon ahead of itself", 2, std::nullopt, 700, 1, 724, 24},
      {"a young dragon and an empty nest", 2, 0, 1880, 1, 1860, 24},
      {"a young dragon and a started nest", 2, 2, 700, 1, 1300, 426},
      {"an adult founds a nest on the site", 4, std::nullopt, 700, 1, 1300, 420},
      {"an adult and an empty nest", 4, 0, 700, 1, 1300, 420},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World world = broodWorld({{1100, 1500, 420}});
    world.growthMeals = c.growthMeals;
    if (c.pieces) {
      world.brood->nest = Nest::init(*world.ledge(1));
      world.brood->nest->pieces = *c.pieces;
    }
    Animal& hero = *world.hero();
    hero.liftOff();
    hero.x = c.heroX;
    hero.y = 30;  // lifted to 41 first
    hero.face = c.face;
    Egg& egg = addEgg(world, hero.x, 24, Egg::Place::carried);
    // A carried egg takes precedence over the stored act, so the step has to turn this stale guard
    // into a carry.
    world.brood->act = BroodAct::guardEgg;
    EXPECT_TRUE(world.broodStep(hero, dt));
    const Brood& b = *world.brood;
    EXPECT_EQ(b.act, BroodAct::carry);
    EXPECT_TRUE(b.returning);
    // While the egg is being carried, digX holds the place where it will be put down.
    EXPECT_EQ(b.digX, c.targetX);
    // A nest exists afterwards if there was one before or if the hero is an adult, who founds it
    // as the carry begins. The later checks read b.nest's world, so a mismatch ends the case here.
    ASSERT_EQ(b.nest.has_value(), c.pieces.has_value() || c.growthMeals >= 4);
    // On the way the egg hangs ahead and below.
    EXPECT_EQ(egg.x, hero.x + 24 * hero.face);
    // The egg hangs 17 below the hero but is never let below 24, the height of the ground.
    EXPECT_EQ(egg.y, std::max(hero.y - 17, 24.0));

    // Put the hero where it aims and let it arrive.
    const double side = c.targetX < world.width / 2 ? -1 : 1;
    // The approach depends on the half of the world the target is in. For a target at 60 the hero
    // stops at 84 facing left, and for 1300 at 1276 facing right, so the egg 24 ahead of it is
    // exactly on the target.
    hero.x = c.targetX - 24 * side;
    hero.y = c.targetY + 17;
    const Stream before = world.rng;
    EXPECT_TRUE(world.broodStep(hero, dt));
    EXPECT_EQ(b.act, BroodAct::idle);
    EXPECT_FALSE(b.returning);
    EXPECT_EQ(hero.face, side);
    EXPECT_EQ(hero.wait, 0);
    EXPECT_EQ(egg.x, c.targetX);
    EXPECT_EQ(egg.y, c.targetY);
    EXPECT_EQ(egg.place, c.targetY > 24 ? Egg::Place::nest : Egg::Place::ground);
    // Each spark takes three draws.
    EXPECT_EQ(world.rng, advanced(before, 12));  // 4 dust sparks
  }
}

// Steps the world until done answers true; false after the time limit.
bool stepUntil(
    World& world, double seconds, const std::function<bool()>& done,
    const std::function<void()>& each = [] {}) {
  // The time limit is counted at 60 steps a second. The world is stepped before the first test of
  // done, so a condition that already holds still costs one step, and each runs first so that a
  // recorder sees the final act.
  for (int i = 0; i < seconds * 60; ++i) {
    world.step(dt);
    each();
    if (done()) return true;
  }
  return false;
}

TEST(BroodNestCycle, FromTheFirstMealToOneEgg) {
  World world = broodWorld({{800, 1000, 300}});
  Animal& hero = *world.hero();
  hero.food = 0.8;
  // The food is lowered first so that the meal has room to count. This meal is what sets
  // firstMeal, without which no nest is begun.
  hero.eat(world, 0.2);
  Brood& b = *world.brood;
  ASSERT_TRUE(b.firstMeal);
  ASSERT_FALSE(b.nest);

  // Four rounds of seek, dig, haul and build, each dig site farther toward the middle.
  std::vector<BroodAct> acts;
  std::vector<double> digSites;
  double since = world.now;
  double food = hero.food;
  const std::map<BroodAct, double> timed = {
      {BroodAct::dig, 1.05}, {BroodAct::build, 0.71}, {BroodAct::lay, 1.65}};
  // Runs after each step and logs an act only when it changes. A timed act must last at least its
  // time and at most two steps more, which is what the shifted centre and the tolerance of one
  // step express.
  const auto record = [&] {
    if (acts.empty() || acts.back() != b.act) {
      if (!acts.empty()) {
        if (const auto it = timed.find(acts.back()); it != timed.end()) {
          EXPECT_NEAR(world.now - since, it->second + dt, dt + 1e-6) << caseName(acts.back());
        }
      }
      // Each dig costs the dragon some food besides its hunger.
      if (b.act == BroodAct::haul) {
        // The food value kept from the previous step is compared, so the difference is the price
        // of the dig, 0.015, plus a single step of ordinary hunger.
        EXPECT_NEAR(food - hero.food, 0.015 + dt / 138, 1e-9);
      }
      acts.push_back(b.act);
      since = world.now;
      if (b.act == BroodAct::dig) digSites.push_back(hero.x);
    }
    food = hero.food;
  };
  ASSERT_TRUE(stepUntil(
      world, 120, [&] { return b.nest && b.nest->pieces == 4 && b.act == BroodAct::idle; },
      record));
  const std::vector<BroodAct> round = {BroodAct::seek, BroodAct::dig, BroodAct::haul,
                                       BroodAct::build};
  std::vector<BroodAct> expected;
  for (int i = 0; i < 4; ++i) expected.insert(expected.end(), round.begin(), round.end());
  expected.push_back(BroodAct::idle);
  EXPECT_EQ(acts, expected);
  // The sites start 92 from the nest's centre and move 22 for each piece already built: 900 + 92 =
  // 992, then 1014, 1036 and 1058. They lie to the right because the nest is in the left half.
  EXPECT_EQ(digSites, (std::vector<double>{992, 1014, 1036, 1058}));
  EXPECT_EQ(b.nest->x, 900);
  // The food at completion is kept as the mark against which later meals are judged.
  EXPECT_EQ(b.afterBuild, hero.food);
  EXPECT_FALSE(b.layingReady);
  EXPECT_EQ(hero.wait, 0.65);
  EXPECT_DOUBLE_EQ(world.nextTrip, world.now + 3.5);
  EXPECT_LT(world.ground().health[static_cast<size_t>(world.ground().cellIndex(1014))], 1);

  // A meal well below the food at completion makes it ready; it flies back and lays.
  // From down on the ground, so the flight back is seen.
  world.nextTrip = 1e9;
  hero.x = 600;
  hero.y = 24;
  hero.landed = 0;
  // The food has to be below the mark when the meal begins. Eating from a value at or near it
  // would not show that the dragon had grown hungry since building.
  hero.food = *b.afterBuild - 0.05;
  hero.eat(world, 0.5);
  ASSERT_TRUE(b.layingReady);
  // With an empty log the recorder skips its timing check for the first act, whose start time
  // would be left over from the building phase.
  acts.clear();
  ASSERT_TRUE(stepUntil(
      world, 30, [&] { return b.egg != nullptr; }, record));
  EXPECT_EQ(acts, (std::vector<BroodAct>{BroodAct::returnNest, BroodAct::lay, BroodAct::idle}));
  EXPECT_EQ(b.egg->place, Egg::Place::nest);
  EXPECT_EQ(b.egg->x, 900);
  EXPECT_EQ(b.egg->y, 309);
  EXPECT_EQ(b.laidGeneration, 1);
  EXPECT_FALSE(b.afterBuild);
  EXPECT_FALSE(b.layingReady);
  EXPECT_EQ(hero.x, 854);
  EXPECT_EQ(hero.face, 1);
  EXPECT_EQ(hero.pose, Pose::idle);
  EXPECT_EQ(hero.wait, 2.2);
  EXPECT_DOUBLE_EQ(world.nextTrip, world.now + 5);

  // Once laid, never again in this generation, even when the egg is gone.
  b.egg.reset();
  // Readiness and the first meal are forced back on, so only the generation mark is left to
  // prevent a second egg. The far-off trip time keeps ordinary trips out of the way.
  b.layingReady = true;
  b.firstMeal = true;
  world.nextTrip = 1e9;
  EXPECT_FALSE(stepUntil(
      world, 30, [&] { return b.egg || b.act == BroodAct::returnNest || b.act == BroodAct::lay; }));
}

// Starting means both that the step is handled and that the act leaves idle at once. An egg lying
// in an unfinished nest is the exception among the refusals: building goes on without a first meal
// and after laying.
TEST(BroodNestCycle, WaitsForFoodAndForTheMeal) {
  struct Case {
    std::string name;
    std::function<void(World&)> arrange;
    bool starts;
  };
  // Complete but empty, so the laying decision depends on layingReady alone.
  const auto completeNest = [](World& w) {
    w.brood->nest = Nest::init(*w.ledge(1));
    w.brood->nest->pieces = 4;
  };
  const std::vector<Case> cases = {
      {"first meal, enough food", [](World&) {}, true},
      {"no first meal", [](World& w) { w.brood->firstMeal = false; }, false},
      {"too little food for a piece", [](World& w) { w.hero()->food = 0.53; }, false},
      {"an egg in an unfinished nest is built around",
       [](World& w) {
         w.brood->firstMeal = false;
         w.brood->laidGeneration = 1;
         w.brood->nest = Nest::init(*w.ledge(1));
         w.brood->nest->pieces = 2;
         addEgg(w, 1300, 426, Egg::Place::nest);
       },
       true},
      {"eating",
       [](World& w) {
         w.hero()->pose = Pose::eat;
         w.hero()->wait = 1;
       },
       false},
      {"laid already", [](World& w) { w.brood->laidGeneration = 1; }, false},
      {"a young dragon", [](World& w) { w.growthMeals = 2; }, false},
      {"complete but not ready", completeNest, false},
      {"complete and ready",
       [&](World& w) {
         completeNest(w);
         w.brood->layingReady = true;
       },
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World world = nestReadyWorld();
    c.arrange(world);
    EXPECT_EQ(world.broodStep(*world.hero(), dt), c.starts);
    EXPECT_EQ(world.brood->act != BroodAct::idle, c.starts);
  }
}

TEST(BroodNestCycle, BuildingRaisesAnEggInTheNest) {
  World world = nestReadyWorld();
  Brood& b = *world.brood;
  b.nest = Nest::init(*world.ledge(1));
  b.nest->pieces = 2;
  Egg& egg = addEgg(world, 1300, 426, Egg::Place::nest);
  Animal& hero = *world.hero();
  hero.y = 420;
  hero.landed = 1;
  hero.x = 1273;
  b.act = BroodAct::build;
  // The time building takes has already passed, so the next step places the third piece.
  b.elapsed = 0.71;
  const Stream before = world.rng;
  EXPECT_TRUE(world.broodStep(hero, dt));
  EXPECT_EQ(b.nest->pieces, 3);
  EXPECT_EQ(egg.y, 429);
  EXPECT_EQ(egg.x, 1300);
  // 5 dust sparks, then off for the next piece toward the middle.
  EXPECT_EQ(world.rng, advanced(before, 15));
  EXPECT_EQ(b.act, BroodAct::seek);
  // With three pieces the next site is 92 + 3 * 22 = 158 from the nest, at 1142. It is to the left
  // because 1300 lies in the right half.
  EXPECT_EQ(b.digX, 1300 - 92 - 66);
  EXPECT_EQ(hero.pose, Pose::fly);
}

// Breaks an egg next to two sleeping sheep, far from the hero, and follows the
// dragon's grief back to rest.
std::vector<BroodAct> grieve(bool witnesses, World& world) {
  world = broodWorld();
  Animal& hero = *world.hero();
  // Too far to reach the egg before it breaks, so the dive is certain to end in shock.
  hero.x = 1500;
  addOnlooker(world, 250);
  addOnlooker(world, 350);
  addEgg(world, 300, 30, Egg::Place::falling);
  // The witness chance is the draw that follows 75 others from this seed, and a value below 0.35
  // brings a rage. More or fewer draws earlier in the fall or the break would make the seed pick
  // the wrong branch.
  world.rng = Stream{seedWhere(
      [witnesses](Stream s) { return (advanced(s, 75).nextUniform() < 0.35) == witnesses; })};
  const Brood& b = *world.brood;
  std::vector<BroodAct> acts;
  double since = 0;
  // The size test keeps an idle act logged at the very start from counting as rest. Only an idle
  // that follows another act ends the run.
  const bool rested = stepUntil(
      world, 60, [&] { return acts.size() > 1 && b.act == BroodAct::idle; },
      [&] {
        if (!acts.empty() && acts.back() == b.act) return;
        // How long the timed acts lasted, in whole steps past their time.
        const double lasted = world.now - since;
        const BroodAct ended = acts.empty() ? BroodAct::idle : acts.back();
        const std::map<BroodAct, double> timed = {
            {BroodAct::shock, 0.46}, {BroodAct::flare, 0.68}, {BroodAct::mourn, 4}};
        if (const auto it = timed.find(ended); it != timed.end()) {
          EXPECT_NEAR(lasted, it->second + dt, dt + 1e-6) << caseName(ended);
        }
        acts.push_back(b.act);
        since = world.now;
      });
  // A non-fatal check, because a fatal gtest assertion needs a function that returns void.
  EXPECT_TRUE(rested);
  return acts;
}

TEST(BroodGrief, ShockRageAndMourningEndInRest) {
  for (const bool witnesses : {true, false}) {
    SCOPED_TRACE(witnesses ? "with witnesses" : "without witnesses");
    World world;
    const std::vector<BroodAct> acts = grieve(witnesses, world);
    // It dives after the egg until the egg breaks.
    std::vector<BroodAct> expected = {BroodAct::dive, BroodAct::shock};
    // Both branches share the dive, the shock and the mourning; witnesses only insert the flare
    // and the rage between them.
    if (witnesses) expected.insert(expected.end(), {BroodAct::flare, BroodAct::rage});
    expected.insert(expected.end(), {BroodAct::returnToShell, BroodAct::mourn, BroodAct::idle});
    EXPECT_EQ(acts, expected);
    const Brood& b = *world.brood;
    const Animal& hero = *world.hero();
    EXPECT_DOUBLE_EQ(*b.nextRageCheck, world.now + 30);
    EXPECT_DOUBLE_EQ(world.nextTrip, world.now + 7);
    EXPECT_EQ(hero.wait, 1.6);
    EXPECT_EQ(hero.pose, Pose::idle);
    EXPECT_TRUE(b.witnesses.empty());
    EXPECT_EQ(b.brokenGeneration, 1);
    // It mourned beside the shell, facing it.
    EXPECT_EQ(hero.x, 331);
    EXPECT_EQ(hero.face, -1);
    EXPECT_EQ(hero.landed, 0);
    // Only two sheep are on screen, so the pick of two or three is capped at both of them, and the
    // rage ends once both are dead.
    EXPECT_EQ(world.kills, witnesses ? 2 : 0);
    // The shell stayed while it grieved.
    EXPECT_GT(b.fragments, 0);
  }
}

}  // namespace
}  // namespace brisvale
