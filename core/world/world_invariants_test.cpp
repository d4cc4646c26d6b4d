/*
 * Applies one change at a time to a small sound world and compares the returned text; cases with
 * an empty text mark what must still pass.
 */
#include "core/world/world_invariants.h"

#include <gtest/gtest.h>

#include <functional>

#include "core/world/world_fixture.h"

namespace brisvale {
namespace {

TEST(WorldInvariants, NamesTheFirstOneBroken) {
  struct Case {
    const char* broken;
    std::function<void(World&)> change;
  };
  const std::vector<Case> cases = {
      {"", [](World&) {}},
      {"more than 30 animals",
       [](World& w) {
         while (w.animals.size() <= 30) w.spawn(Species::rabbit, 100, w.ground(), false);
       }},
      {"a dead animal after the step", [](World& w) { w.animals[1]->food = 0; }},
      {"neither a hero nor a succession", [](World& w) { w.hero()->hero = false; }},
      {"more than one hero", [](World& w) { w.animals[1]->hero = true; }},
      {"a hero and a succession at once", [](World& w) { w.legacy = Legacy{}; }},
      {"",
       [](World& w) {
         // Without this the hero beside the succession would be reported before its age is looked
         // at.
         w.hero()->hero = false;
         // Exactly 22 s still passes, as only a greater age breaks the rule.
         w.legacy = Legacy{0, 24, std::nullopt, 22};
       }},
      {"a succession older than 22 s",
       [](World& w) {
         w.hero()->hero = false;
         w.legacy = Legacy{0, 24, std::nullopt, 22.01};
       }},
      {"",
       [](World& w) {
         w.now = 299;
         // Keeps the dragon and one sheep, which is allowed one second before the 300 s mark.
         w.animals.resize(2);
       }},
      {"fewer than 3 animals besides the hero",
       [](World& w) {
         w.now = 300;
         // Keeps the dragon and two sheep, one too few from exactly 300 s on.
         w.animals.resize(3);
       }},
  };
  for (const Case& c : cases) {
    World world = bareWorld();
    world.spawn(Species::dragon, 500, world.ground(), true);
    // The dragon is animals[0] and the sheep follow; the cases that index or shorten the list rely
    // on this order.
    for (int i = 0; i < 3; ++i) world.spawn(Species::sheep, 600, world.ground(), false);
    c.change(world);
    EXPECT_EQ(brokenInvariant(world), c.broken);
  }
}

}  // namespace
}  // namespace brisvale
