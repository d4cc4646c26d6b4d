/*
 * Checks walking on one step at a time: walk, which moves by the animal's own facing and can carry
 * it off the screen, and walkTo, which picks the facing from a goal and stays on a ledge. Both
 * share the run threshold and the gait, so the expected pose depends on speed and the phase on the
 * distance covered.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/world/animal.h"
#include "core/world/world.h"
#include "core/world/world_fixture.h"

namespace brisvale {
namespace {

constexpr double dt = 1.0 / 60;

TEST(AnimalWalk, PoseByTheRunThresholdAndGaitByStride) {
  struct Case {
    bool hero;
    double speed;
    Pose pose;
    double gait;
  };
  // Running starts above 86, not at it.
  const Case cases[] = {{false, 86, Pose::walk, 0.208},
                        {false, 86.01, Pose::run, 0.208},
                        {true, 55, Pose::walk, 0.156},
                        {true, 142, Pose::run, 0.156}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.speed);
    World world = bareWorld();
    Animal& animal = world.spawn(Species::fox, 500, world.ground(), c.hero);
    animal.face = -1;
    animal.phase = 1;
    animal.walk(world, dt, c.speed);
    EXPECT_EQ(animal.pose, c.pose);
    EXPECT_DOUBLE_EQ(animal.x, 500 - c.speed * dt);
    EXPECT_DOUBLE_EQ(animal.phase, 1 + dt * c.speed * c.gait);
  }
}

TEST(AnimalWalk, OnlyWitnessesTurnBackAtTheScreenEdges) {
  struct Case {
    std::string name;
    Species species;
    double x, face;
    bool witness;
    double faceAfter;
  };
  const double w = 1920;
  // The edge is half a body from the side of the screen: 13 for the rabbit, 19 for the sheep. It
  // is tested before the move, so the rabbit at 13.01 steps to 12.21 without turning. The witness
  // at w - 5 is past the edge but already faces inward; turning it would send it out.
  const std::vector<Case> cases = {
      {"rabbit witness at the left edge", Species::rabbit, 13, -1, true, 1},
      {"rabbit witness just inside", Species::rabbit, 13.01, -1, true, -1},
      {"sheep witness at the right edge", Species::sheep, w - 19, 1, true, -1},
      {"witness walking inward", Species::sheep, w - 5, -1, true, -1},
      {"emigrant walks on out", Species::sheep, 5, -1, false, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World world = bareWorld(w);
    Animal& animal = world.spawn(c.species, c.x, world.ground(), false);
    animal.face = c.face;
    animal.exiting = true;
    // A brood exists in every case, so the emigrant is let out because it is not on the list, not
    // because there is no list.
    world.brood.emplace();
    if (c.witness) world.brood->witnesses = {animal.id};
    animal.walk(world, dt, 48);
    EXPECT_EQ(animal.face, c.faceAfter);
    EXPECT_EQ(animal.exiting, c.faceAfter == c.face);
    EXPECT_DOUBLE_EQ(animal.x, c.x + c.faceAfter * 48 * dt);
  }
}

TEST(AnimalWalkTo, StepsTowardTheGoalKeptInsideTheLedge) {
  struct Case {
    std::string name;
    bool hero;
    double ledgeX, ledgeEnd, x, goal, speed;
    bool moved;
    double aim, xAfter;
    Pose pose;
  };
  // Goals are clamped before the distance is measured. A sheep keeps 16 from the ends, so goal 100
  // becomes 116. The 40 long ledge keeps 0.38 x 40 = 15.2, giving 115.2. In the last case goal 0
  // becomes 116, only 0.5 away, which is under 0.8 and counts as reached.
  const std::vector<Case> cases = {
      {"0.5 away: already there", false, 100, 400, 200, 200.5, 29, false, 0, 200, Pose::idle},
      {"0.8 away: one short step", false, 100, 400, 200, 200.8, 60, true, 200.8, 200.8, Pose::walk},
      {"a full stride", false, 100, 400, 200, 300, 60, true, 300, 201, Pose::walk},
      {"running", false, 100, 400, 200, 100, 120, true, 116, 198, Pose::run},
      {"the hero keeps 30 from the ends", true, 100, 400, 200, 1000, 60, true, 370, 201,
       Pose::walk},
      {"a short ledge keeps 0.38 of its length", false, 100, 140, 130, 0, 600, true, 115.2, 120,
       Pose::run},
      {"a clamped goal already reached", false, 100, 400, 116.5, 0, 29, false, 0, 116.5,
       Pose::idle},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World world = bareWorld();
    const Ledge& ledge = addLedge(world, c.ledgeX, c.ledgeEnd, 100);
    Animal& animal = world.spawn(Species::sheep, c.x, ledge, c.hero);
    animal.aim = 0;
    animal.target = 42;
    animal.wait = 2;
    // Starts out facing away from the goal, so the check below fails unless walkTo turns the
    // animal.
    animal.face = c.goal > c.x ? -1 : 1;
    EXPECT_EQ(animal.walkTo(ledge, c.goal, c.speed, dt), c.moved);
    EXPECT_DOUBLE_EQ(animal.x, c.xAfter);
    EXPECT_EQ(animal.pose, c.pose);
    if (c.moved) {
      EXPECT_DOUBLE_EQ(animal.aim, c.aim);
      EXPECT_FALSE(animal.target);
      EXPECT_EQ(animal.wait, 0);
      EXPECT_EQ(animal.face, c.aim > c.x ? 1 : -1);
    } else {
      // A refused walk returns before touching anything, so the earlier target and wait survive.
      EXPECT_EQ(animal.aim, 0);
      EXPECT_EQ(animal.target, 42);
      EXPECT_EQ(animal.wait, 2);
    }
  }
}

}  // namespace
}  // namespace brisvale
