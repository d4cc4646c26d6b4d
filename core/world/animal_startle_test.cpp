/*
 * Checks how a fright changes an animal, and which animals ignore it. Each case fills in the state
 * that a fright should clear, calls startle once, and then looks at both the animal and the sparks
 * in the world, since the alert mark appears only there.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/world/animal.h"
#include "core/world/world.h"
#include "core/world/world_fixture.h"

namespace brisvale {
namespace {

TEST(AnimalStartle, PanicsAwayFromThePointWithAnAlertOnlyWhenFresh) {
  struct Case {
    std::string name;
    Species species;
    double panic, fromX, amount;
    double panicAfter, face;
    bool alert;
    double alertY;
  };
  // The mark sits 3 above the head: for a sheep, ground 24 + body height 29 + 3 = 56. Panic takes
  // the larger of the old and new amounts, so 3 outlasts a fright of 2, yet the rabbit still turns
  // away from the newer point.
  const std::vector<Case> cases = {
      {"calm sheep, from the right", Species::sheep, 0, 510, 2, 2, -1, true, 24 + 29 + 3},
      {"calm deer, from the left", Species::deer, 0, 490, 2, 2, 1, true, 24 + 41 + 3},
      {"from the same x flees right", Species::fox, 0, 500, 1, 1, 1, true, 24 + 29 + 3},
      {"already panicking keeps the longer panic", Species::rabbit, 3, 510, 2, 3, -1, false, 0},
      {"already panicking takes a longer one", Species::rabbit, 1, 490, 2, 2, 1, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World world = bareWorld();
    Animal& animal = world.spawn(c.species, 500, world.ground(), false);
    animal.panic = c.panic;
    animal.exiting = true;
    animal.target = 4;
    animal.wait = 2;
    // Faces the wrong way first, so a startle that did not turn the animal would be noticed.
    animal.face = -c.face;
    animal.startle(world, c.fromX, c.amount);
    EXPECT_EQ(animal.panic, c.panicAfter);
    EXPECT_EQ(animal.face, c.face);
    EXPECT_FALSE(animal.exiting);
    EXPECT_FALSE(animal.target);
    EXPECT_EQ(animal.wait, 0);
    ASSERT_EQ(world.sparks.size(), c.alert ? 1u : 0u);
    if (c.alert) {
      EXPECT_EQ(world.sparks[0].style, Spark::Style::alert);
      EXPECT_EQ(world.sparks[0].x, 500);
      EXPECT_EQ(world.sparks[0].y, c.alertY);
    }
  }
}

TEST(AnimalStartle, LeavesTheHeroTheDeadAndTheHeirAlone) {
  struct Case {
    std::string name;
    std::function<void(World&, Animal&)> setup;
  };
  // Each setup changes one thing on a sheep that could otherwise be startled, so each reason for
  // ignoring the fright is tested by itself. Food or stamina at 0 is enough alone.
  const std::vector<Case> cases = {
      {"hero", [](World&, Animal& a) { a.hero = true; }},
      {"starved", [](World&, Animal& a) { a.food = 0; }},
      {"spent", [](World&, Animal& a) { a.stamina = 0; }},
      {"heir",
       [](World& w, Animal& a) {
         w.legacy = Legacy{0, 0, a.id, 0};
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World world = bareWorld();
    Animal& animal = world.spawn(Species::sheep, 500, world.ground(), false);
    c.setup(world, animal);
    // Startle would clear this, so finding it still set shows that the call returned early.
    animal.exiting = true;
    animal.startle(world, 400, 2);
    EXPECT_EQ(animal.panic, 0);
    EXPECT_TRUE(animal.exiting);
    EXPECT_TRUE(world.sparks.empty());
  }
}

}  // namespace
}  // namespace brisvale
