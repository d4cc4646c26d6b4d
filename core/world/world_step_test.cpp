#include <gtest/gtest.h>

#include <cmath>

#include "core/world/world.h"
#include "core/world/world_fixture.h"

namespace brisvale {
namespace {

constexpr double dt = 1.0 / 60;

TEST(WorldStep, AdvancesTheClockAndTheNewbornGrace) {
  World world = World::init(600, 340, 5);
  world.newborn = 0.01;
  world.step(dt);
  EXPECT_DOUBLE_EQ(world.now, dt);
  EXPECT_EQ(world.newborn, 0);
  world.newborn = 1;
  world.step(dt);
  EXPECT_DOUBLE_EQ(world.newborn, 1 - dt);
}

TEST(WorldStep, QuietWorldTakesNoDrawAndKeepsItsEntities) {
  World world = bareWorld();
  // A sleeping sheep makes no decision and grazes nothing, so it draws nothing.
  Animal& sheep = world.spawn(Species::sheep, 300, world.ground(), false);
  sheep.pose = Pose::sleep;
  sheep.wait = 100;
  const Stream before = world.rng;
  for (int i = 0; i < 30; ++i) world.step(dt);
  EXPECT_EQ(world.rng, before);
  EXPECT_EQ(world.animals.size(), 1u);
  EXPECT_TRUE(world.sparks.empty());
  EXPECT_FALSE(world.brood || world.talents || world.legacy);
}

TEST(WorldStep, SparksMoveWithTheirOldSpeedAndMarkersKeepRising) {
  World world = bareWorld();
  world.sparks.push_back(Spark{10, 20, 30, 40, 1, 1, Spark::Style::dust});
  world.emitMarker(Spark::Style::heart, 50, 60);
  world.sparks.push_back(Spark{0, 0, 5, 5, dt, dt, Spark::Style::leaf});  // ttl reaches exactly 0
  world.sparks.push_back(Spark{0, 0, 5, 5, 2 * dt, 2 * dt, Spark::Style::wool});
  world.step(dt);

  ASSERT_EQ(world.sparks.size(), 3u);
  const Spark& moving = world.sparks[0];
  EXPECT_DOUBLE_EQ(moving.x, 10 + 30 * dt);
  EXPECT_DOUBLE_EQ(moving.y, 20 + 40 * dt);
  EXPECT_DOUBLE_EQ(moving.vy, 40 - 340 * dt);
  EXPECT_DOUBLE_EQ(moving.ttl, 1 - dt);
  const Spark& marker = world.sparks[1];
  EXPECT_EQ(marker.vy, 23);
  EXPECT_DOUBLE_EQ(marker.y, 60 + 23 * dt);
  EXPECT_EQ(world.sparks[2].style, Spark::Style::wool);
}

TEST(WorldStep, GrassHealsOnlyFiveSecondsAfterAHit) {
  struct Case {
    double lastHit;  // relative to the clock before the step
    bool heals;
  };
  // A step length exact in binary, so that the 5 s boundary is hit exactly.
  const double dt = 1.0 / 64;
  // The step's own clock is now + dt: a hit 5 s before that does not heal yet.
  const Case cases[] = {{-100, true}, {-5 + dt, false}, {-5 + 0.5 * dt, true}, {-1, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lastHit);
    World world = bareWorld();
    world.now = 10;
    Ledge& ground = world.ground();
    ground.lastHit = world.now + c.lastHit;
    ground.health[0] = 0.5;
    ground.growth[0] = 0.2;
    ground.health[1] = 1;
    ground.growth[1] = 0.9995;
    world.step(dt);
    const double health = c.heals ? 0.5 + 0.051 * dt : 0.5;
    EXPECT_DOUBLE_EQ(ground.health[0], health);
    EXPECT_DOUBLE_EQ(ground.growth[0], 0.2 + 0.063 * dt * health);
    // Growth never passes the cell's health.
    EXPECT_EQ(ground.growth[1], 1);
  }
}

TEST(WorldStep, GrowthStopsAtHealthAndRockNeverChanges) {
  World world = bareWorld();
  Ledge& rock = addLedge(world, 100, 300, 150, true);
  world.ground().health[3] = 0.4;
  world.ground().growth[3] = 0.4 - 0.0001;
  world.ground().lastHit = 0;
  world.step(dt);
  EXPECT_EQ(world.ground().growth[3], 0.4);
  for (size_t i = 0; i < rock.growth.size(); ++i) {
    EXPECT_EQ(rock.growth[i], 0);
    EXPECT_EQ(rock.health[i], 1);
  }
}

TEST(WorldStep, MeatFallsOntoTheLedgeBelowAndRestsOnlyOnceLanded) {
  World world = bareWorld();
  const Ledge& ledge = addLedge(world, 100, 300, 120);
  Food& piece = addMeat(world, 200, 150);
  Food& onGround = addMeat(world, 600, 24);
  Food& sunk = addMeat(world, 700, 10);  // below the ground: left where it is

  world.step(dt);
  EXPECT_DOUBLE_EQ(piece.vy, -970 * dt);
  EXPECT_DOUBLE_EQ(piece.y, 150 - 970 * dt * dt);
  EXPECT_EQ(onGround.vy, 0);
  EXPECT_EQ(onGround.y, 24);
  EXPECT_EQ(sunk.vy, 0);
  EXPECT_EQ(sunk.y, 10);

  int steps = 1;
  while (piece.y > ledge.y && steps < 200) {
    world.step(dt);
    ++steps;
  }
  EXPECT_EQ(piece.y, ledge.y);
  // The landing step keeps the falling speed; the next one stops it.
  EXPECT_LT(piece.vy, 0);
  world.step(dt);
  EXPECT_EQ(piece.vy, 0);
  EXPECT_EQ(piece.y, ledge.y);
}

TEST(WorldStep, SpentMeatIsRemovedInTheSameStepOthersKeepOrder) {
  World world = bareWorld();
  const int32_t first = addMeat(world, 100, 24, 1).id;
  addMeat(world, 200, 24, dt);  // life reaches exactly 0
  addMeat(world, 300, 24, 0.5 * dt);
  const int32_t last = addMeat(world, 400, 24, 1).id;
  world.step(dt);
  ASSERT_EQ(world.meat.size(), 2u);
  EXPECT_EQ(world.meat[0]->id, first);
  EXPECT_EQ(world.meat[1]->id, last);
}

TEST(WorldStep, MeatEatenByAnAnimalGoesInThatSameStep) {
  World world = bareWorld();
  Food& piece = addMeat(world, 510, 24);
  const int32_t eatenId = piece.id;
  const int32_t keptId = addMeat(world, 1500, 24).id;
  Animal& fox = world.spawn(Species::fox, 500, world.ground(), false);
  fox.food = 0.3;
  fox.pose = Pose::run;
  fox.wait = 5;
  fox.target = eatenId;
  world.step(dt);
  EXPECT_EQ(world.meals, 1);
  ASSERT_EQ(world.meat.size(), 1u);
  EXPECT_EQ(world.meat[0]->id, keptId);
  // The heart is born after the spark phase, so it has not risen yet.
  ASSERT_FALSE(world.sparks.empty());
  EXPECT_EQ(world.sparks.back().style, Spark::Style::heart);
  EXPECT_EQ(world.sparks.back().y, 24 + 32);
}

TEST(WorldStep, SparksBornInTheStonePhaseAreNotMovedThatStep) {
  World world = bareWorld();
  Stone& stone = addStone(world, 500, 24 + 10 + 0.5, 10);
  stone.vy = -300;
  world.step(dt);
  ASSERT_FALSE(world.sparks.empty());
  for (const Spark& spark : world.sparks) {
    EXPECT_EQ(spark.x, 500);
    EXPECT_EQ(spark.y, 26);
    EXPECT_EQ(spark.ttl, spark.total);
  }
}

TEST(WorldStep, StonesLandFadeAndGoInOrder) {
  World world = bareWorld();
  Stone& high = addStone(world, 300, 900, 20);
  Stone& low = addStone(world, 800, 24 + 20 + 0.1, 20);
  const int32_t highId = high.id;
  world.step(dt);
  EXPECT_EQ(low.fade, 0.32);
  EXPECT_EQ(high.fade, 0);
  // 0.32 s of fading; a few more steps so that the fade surely passes below 0.
  for (int i = 0; i < 20; ++i) world.step(dt);
  ASSERT_EQ(world.stones.size(), 1u);
  EXPECT_EQ(world.stones[0]->id, highId);
}

}  // namespace
}  // namespace brisvale
