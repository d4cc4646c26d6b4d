/*
 * Tests both halves of migration by running single steps on small, prepared worlds. Timers of 1000
 * seconds or damaged outer cells shut the gates a test does not want, so one rule decides each
 * outcome. Many checks compare world.rng with a copy advanced by a known number of draws, which
 * also catches a draw added, dropped or made too early.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/world/world.h"
#include "core/world/world_fixture.h"

namespace brisvale {
namespace {

constexpr double dt = 1.0 / 60;

// Both ground gates shut for the emigration tests: timers far from running out.
World emigrationWorld(double width = 1920) {
  World world = bareWorld(width);
  world.ground().leftWait = world.ground().rightWait = 1000;
  // Half a step, so the first step takes the timer below zero and an exit is due.
  world.nextExit = dt / 2;
  return world;
}

TEST(Emigration, NeedsMoreThanFourCandidatesButAlwaysRedrawsTheTimer) {
  for (const int n : {4, 5}) {
    SCOPED_TRACE(n);
    World world = emigrationWorld();
    for (int i = 0; i < n; ++i) world.spawn(Species::sheep, 300 + 100 * i, world.ground(), false);
    const Stream before = world.rng;
    world.stepMigration(dt);
    // With five candidates one draw picks the leaver and another resets the timer; with four only
    // the timer is drawn.
    EXPECT_EQ(world.rng, advanced(before, n == 5 ? 2 : 1));
    EXPECT_GE(world.nextExit, 24);
    EXPECT_LT(world.nextExit, 44);
    int leaving = 0;
    for (const auto& animal : world.animals) leaving += animal->exiting;
    EXPECT_EQ(leaving, n == 5 ? 1 : 0);
  }
}

TEST(Emigration, OnlyOrdinaryAnimalsOnALedgeAtAScreenEdgeQualify) {
  World world = emigrationWorld();
  // These five rabbits would be enough for an exit, but their ledge touches neither edge.
  Ledge& middle = addLedge(world, 500, 900, 200);
  for (int i = 0; i < 5; ++i) world.spawn(Species::rabbit, 600 + 10 * i, middle, false);
  // Spawned as an ordinary animal and flagged afterwards, so the hero flag alone rules it out.
  Animal& hero = world.spawn(Species::dragon, 100, world.ground(), false);
  hero.hero = true;
  Animal& heir = world.spawn(Species::deer, 200, world.ground(), false);
  world.legacy = Legacy{200, 24, heir.id, 0};
  world.spawn(Species::deer, 300, world.ground(), false).incoming = true;
  Animal& flying = world.spawn(Species::fox, 400, world.ground(), false);
  // An animal in the air has no ledge and so cannot qualify.
  flying.landed.reset();
  world.spawn(Species::sheep, 500, world.ground(), false);
  world.spawn(Species::sheep, 600, world.ground(), false);
  const Stream before = world.rng;
  world.stepMigration(dt);
  EXPECT_EQ(world.rng, advanced(before, 1));  // two candidates: nobody leaves
  for (const auto& animal : world.animals) EXPECT_FALSE(animal->exiting);
}

TEST(Emigration, TheLeaverFacesItsWayOut) {
  struct Case {
    double x, end;  // the ledge (0..width is the ground)
    double at;
    double face;
  };
  // On the full-width ground 900 is left of the middle, while 960 is exactly the middle and goes
  // right. The other two ledges touch one edge each, which settles the direction.
  for (const Case c : {Case{0, 1920, 900, -1}, Case{0, 1920, 960, 1}, Case{0, 700, 600, -1},
                       Case{1200, 1920, 1300, 1}}) {
    SCOPED_TRACE(c.at);
    World world = emigrationWorld();
    const Ledge& ledge =
        c.end == 1920 && c.x == 0 ? world.ground() : addLedge(world, c.x, c.end, 200);
    for (int i = 0; i < 5; ++i) {
      Animal& animal = world.spawn(Species::sheep, c.at, ledge, false);
      // The wait and the opposite facing are set so that the checks below can see both being
      // changed.
      animal.wait = 3;
      animal.face = -c.face;
    }
    world.stepMigration(dt);
    int leaving = 0;
    for (const auto& animal : world.animals) {
      if (!animal->exiting) continue;
      ++leaving;
      EXPECT_EQ(animal->face, c.face);
      EXPECT_EQ(animal->wait, 0);
    }
    EXPECT_EQ(leaving, 1);
  }
}

TEST(Emigration, WaitsForItsTimer) {
  World world = emigrationWorld();
  world.nextExit = 2 * dt;
  for (int i = 0; i < 6; ++i) world.spawn(Species::sheep, 300 + 100 * i, world.ground(), false);
  const Stream before = world.rng;
  world.stepMigration(dt);
  EXPECT_EQ(world.rng, before);
  // The timer only drops from two steps to one, and the unchanged stream shows that nothing was
  // drawn.
  EXPECT_DOUBLE_EQ(world.nextExit, dt);
}

// A world whose only open gate is the left end of a raised grass ledge.
World gateWorld(double end, size_t residents, double residentX = 200) {
  World world = bareWorld();
  // A health of 0.2 in the outermost cells is below the 0.32 a gate needs.
  world.ground().health.front() = world.ground().health.back() = 0.2;  // ground gates closed
  world.nextExit = 1000;
  Ledge& ledge = addLedge(world, 0, end, 300);
  ledge.rightWait = 1000;
  for (size_t i = 0; i < residents; ++i) world.spawn(Species::rabbit, residentX, ledge, false);
  return world;
}

TEST(Immigration, ALedgeAdmitsUpToItsCap) {
  struct Case {
    double end;
    size_t cap;
  };
  // Dividing by 146 and cutting the fraction gives 0, 2 and 6; the first is raised to 1.
  for (const Case c : {Case{100, 1}, Case{300, 2}, Case{1000, 6}}) {
    for (const size_t residents : {c.cap - 1, c.cap}) {
      SCOPED_TRACE(testing::Message() << c.end << " with " << residents);
      World world = gateWorld(c.end, residents, c.end / 2 + 10);
      world.stepMigration(dt);
      EXPECT_EQ(world.migrations, residents < c.cap ? 1 : 0);
    }
  }
}

TEST(Immigration, TheGroundCapFollowsTheWidth) {
  struct Case {
    double width;
    size_t cap;
  };
  // 1920 / 145 gives 13, while 600 / 145 gives 4 and is raised to the minimum of 6. The residents
  // stand mid-screen, clear of the one gate left open, on the left.
  for (const Case c : {Case{1920, 13}, Case{600, 6}}) {
    for (const size_t residents : {c.cap - 1, c.cap}) {
      SCOPED_TRACE(testing::Message() << c.width << " with " << residents);
      World world = bareWorld(c.width);
      world.nextExit = 1000;
      world.ground().rightWait = 1000;
      for (size_t i = 0; i < residents; ++i)
        world.spawn(Species::sheep, c.width / 2, world.ground(), false);
      world.stepMigration(dt);
      EXPECT_EQ(world.migrations, residents < c.cap ? 1 : 0);
    }
  }
}

TEST(Immigration, AnAdmittedAnimalWalksInFromBeyondTheEdge) {
  World world = gateWorld(1000, 0);
  const Stream before = world.rng;
  world.stepMigration(dt);
  // Three of the six draws are the species, the food and the new timer; the other three happen
  // inside spawn.
  EXPECT_EQ(world.rng, advanced(before, 6));
  ASSERT_EQ(world.animals.size(), 1u);
  const Animal& animal = *world.animals[0];
  EXPECT_EQ(animal.x, -22);
  EXPECT_EQ(animal.y, 300);
  EXPECT_EQ(animal.face, 1);
  EXPECT_TRUE(animal.incoming);
  EXPECT_GE(animal.food, 0.55);
  // Food is 0.55 plus up to 0.38, so it stays below 0.93.
  EXPECT_LT(animal.food, 0.93);
  EXPECT_TRUE(isHerbivore(animal.species));
  EXPECT_EQ(world.migrations, 1);
  EXPECT_GE(world.ledges[1]->leftWait, 7);
  EXPECT_LT(world.ledges[1]->leftWait, 15);
}

TEST(Immigration, AResidentAtTheGateHoldsItOpenWithoutDraws) {
  World world = gateWorld(1000, 1, 40);
  const Stream before = world.rng;
  for (int i = 0; i < 3; ++i) world.stepMigration(dt);
  EXPECT_EQ(world.rng, before);
  EXPECT_EQ(world.migrations, 0);
  // The timer has run out and is not reset by the refusals, so the gate admits at the first step
  // after the resident moves.
  EXPECT_LE(world.ledges[1]->leftWait, 0);
  // Just past the clearance of 63 points.
  world.animals[0]->x = 64;
  world.stepMigration(dt);
  EXPECT_EQ(world.migrations, 1);
  EXPECT_EQ(world.animals.back()->x, -22);
}

TEST(Immigration, ThirtyAnimalsCloseEveryGate) {
  World world = bareWorld();
  world.nextExit = 1000;
  // Without a landing ledge these animals are nobody's residents, so only the limit of 30 for the
  // whole world can refuse.
  for (int i = 0; i < 30; ++i)
    world.spawn(Species::rabbit, 900, *world.ledges[0], false).landed.reset();
  world.stepMigration(dt);
  EXPECT_EQ(world.migrations, 0);
}

TEST(Immigration, PredatorsComeOnlyToABusyLedgeOfGrazers) {
  struct Case {
    size_t grazers;
    size_t hunters;
    int draws;
  };
  // A hunter is considered with more than three residents and fewer than two hunters among them.
  // That costs one extra draw whether or not a hunter comes: seven instead of six. The third case
  // fails on its two hunters, the last on having only three residents.
  for (const Case c : {Case{4, 0, 7}, Case{3, 1, 7}, Case{2, 2, 6}, Case{3, 0, 6}}) {
    SCOPED_TRACE(testing::Message() << c.grazers << " grazers, " << c.hunters << " hunters");
    World world = gateWorld(2000, 0);
    Ledge& ledge = *world.ledges[1];
    for (size_t i = 0; i < c.grazers; ++i) world.spawn(Species::deer, 900, ledge, false);
    for (size_t i = 0; i < c.hunters; ++i) world.spawn(Species::wolf, 900, ledge, false);
    const Stream before = world.rng;
    world.stepMigration(dt);
    EXPECT_EQ(world.rng, advanced(before, c.draws));
    EXPECT_EQ(world.migrations, 1);
  }
  // A first draw below 0.32 picks a hunter by the second.
  const uint64_t seed = seedWhere([](Stream s) { return s.nextUniform() < 0.32; });
  World world = gateWorld(2000, 4, 900);
  // Seeded after the residents are spawned, so the gate's draws start at the head of the stream.
  world.rng.seed = seed;
  // Replays the gate's first two draws on a separate stream to predict the species.
  Stream draws{seed};
  draws.nextUniform();
  const Species expected = draws.nextUniform() < 0.55 ? Species::fox : Species::wolf;
  world.stepMigration(dt);
  EXPECT_EQ(world.animals.back()->species, expected);
}

TEST(Immigration, BothGatesOfALedgeAdmitInOneStepRaisedLedgesFirst) {
  World world = bareWorld();
  world.nextExit = 1000;
  Ledge& ledge = addLedge(world, 0, 1920, 400);
  world.stepMigration(dt);
  // Two gates on the raised ledge and two on the ground admit one animal each, in that order, left
  // before right.
  ASSERT_EQ(world.animals.size(), 4u);
  EXPECT_EQ(world.animals[0]->landed, ledge.id);
  EXPECT_EQ(world.animals[0]->x, -22);
  EXPECT_EQ(world.animals[1]->landed, ledge.id);
  EXPECT_EQ(world.animals[1]->x, 1942);
  EXPECT_EQ(world.animals[1]->face, -1);
  EXPECT_EQ(world.animals[2]->landed, 0);
  EXPECT_EQ(world.migrations, 4);
}

TEST(Immigration, AClosedGateKeepsItsTimer) {
  World world = bareWorld();
  world.nextExit = 1000;
  Ledge& rock = addLedge(world, 0, 500, 300, true);
  rock.leftWait = 3;
  // Just below the 0.32 needed, so the left ground gate is shut while the right one goes on
  // counting.
  world.ground().health.front() = 0.31;
  world.ground().leftWait = 3;
  world.ground().rightWait = 3;
  world.stepMigration(dt);
  EXPECT_EQ(rock.leftWait, 3);
  EXPECT_EQ(world.ground().leftWait, 3);
  EXPECT_DOUBLE_EQ(world.ground().rightWait, 3 - dt);
}

TEST(Migration, AWorldWithoutSpawnsNeverMigrates) {
  World world = bareWorld();
  world.nextExit = dt / 2;
  for (int i = 0; i < 6; ++i) world.spawn(Species::sheep, 300 + 100 * i, world.ground(), false);
  // Ten seconds of full steps. Running the migration even once would have changed nextExit, which
  // is half a step from running out.
  for (int i = 0; i < 600; ++i) world.step(dt);
  EXPECT_EQ(world.nextExit, dt / 2);
  EXPECT_EQ(world.migrations, 0);
  for (const auto& animal : world.animals) EXPECT_FALSE(animal->exiting);
}

}  // namespace
}  // namespace brisvale
