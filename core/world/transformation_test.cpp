/*
 * Checks World::heroBecomesDragon from two sides: what an accepted change rewrites and keeps, and
 * that a refused one leaves the world as it was. The starting states hold telling values, so that
 * a field that was cleared, kept or wrongly touched can be told apart. The change works on the
 * hero in place and reaches into its growth, its brood and its talents.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "core/world/world.h"
#include "core/world/world_fixture.h"

namespace brisvale {
namespace {

// A world whose hero is a living wolf standing on a rock ledge, with a rabbit beside it.
World wolfHeroWorld() {
  World world = bareWorld(1000, 600);
  world.generation = 5;
  const Ledge& rock = addLedge(world, 200, 700, 300, true);
  world.spawn(Species::rabbit, 100, world.ground(), false);
  Animal& hero = world.spawn(Species::wolf, 420, rock, true);
  hero.food = 0.61;
  hero.stamina = 0.8;
  // One meal is growth stage 0, as 1 / 2 rounds down, so the jump to 4 meals and stage 2 is
  // visible.
  world.growthMeals = 1;
  world.nextGrowthMeal = 80;
  world.newborn = 3;
  return world;
}

TEST(Transformation, AnUpsetWolfWithANestAndAnEggBecomesAnAdultDragon) {
  World world = wolfHeroWorld();
  Animal& hero = *world.hero();
  hero.rest = 2;
  hero.target = 1;
  hero.wait = 1.5;
  hero.pose = Pose::walk;
  hero.face = -1;
  const int32_t id = hero.id;

  Brood& brood = world.broodOrNew();
  brood.nest = Nest::init(*world.ledge(hero.landed));
  brood.nest->pieces = 4;
  brood.egg = std::make_shared<Egg>(Egg{450, brood.nest->seatY(), 0, true, Egg::Place::nest});
  brood.act = BroodAct::rage;
  brood.witnesses = {1};
  brood.recurringRage = true;
  brood.nextRageCheck = 90;
  brood.returning = true;
  brood.afterBuild = 0.5;
  brood.firstMeal = true;
  brood.layingReady = true;
  // Guards the setup: the grief is recorded only if the hero is upset beforehand, which
  // heroBecomesDragon reads before it resets the brood.
  ASSERT_TRUE(world.heroIsUpset());

  Talents& talents = world.talents.emplace();
  talents.owner = id;
  talents.species = Species::wolf;
  // The burrow is a mark and outlives the ownership, while echoes, pack and work go with the
  // owner. Without the burrow the record itself would vanish.
  talents.burrows.push_back({400, 300, 1, 0});
  talents.echoes.push_back({400, 300, 1, 0});
  talents.pack = {1};
  talents.work = Talents::Work{Talents::Activity::howling, 420, 300, 0, 4, std::nullopt};

  ASSERT_TRUE(world.heroBecomesDragon(id));
  // The same object is changed, not replaced, so references to the hero stay good.
  EXPECT_EQ(world.hero(), &hero);
  EXPECT_EQ(hero.id, id);
  EXPECT_EQ(hero.species, Species::dragon);
  EXPECT_EQ(hero.x, 420);
  EXPECT_EQ(hero.y, 300);
  EXPECT_EQ(hero.face, -1);
  EXPECT_EQ(hero.food, 0.61);
  EXPECT_EQ(hero.stamina, 0.8);
  EXPECT_EQ(hero.rest, 0);
  EXPECT_FALSE(hero.target);
  EXPECT_EQ(hero.wait, 0);
  EXPECT_EQ(hero.pose, Pose::idle);
  EXPECT_EQ(world.newborn, 0);
  EXPECT_FALSE(world.nextGrowthMeal);
  EXPECT_EQ(world.growthMeals, 4);
  EXPECT_EQ(world.growthStage(), 2);
  EXPECT_EQ(world.generation, 5);

  EXPECT_EQ(brood.brokenGeneration, 5);
  EXPECT_EQ(brood.act, BroodAct::idle);
  EXPECT_TRUE(brood.witnesses.empty());
  EXPECT_FALSE(brood.recurringRage || brood.nextRageCheck || brood.afterBuild);
  EXPECT_FALSE(brood.returning || brood.firstMeal || brood.layingReady);
  // Resetting the brood ends its moods and plans but leaves what is built and laid.
  ASSERT_TRUE(brood.nest && brood.egg);
  EXPECT_EQ(brood.nest->pieces, 4);
  EXPECT_EQ(brood.egg->place, Egg::Place::nest);
  EXPECT_EQ(brood.egg->x, 450);
  // The act is idle by now; the grief lives on in brokenGeneration, which equals the current
  // generation 5.
  EXPECT_TRUE(world.heroIsUpset());

  // The talents are released to no one but stay for the burrow they left.
  ASSERT_TRUE(world.talents);
  EXPECT_FALSE(world.talents->owner);
  EXPECT_FALSE(world.talents->work);
  EXPECT_EQ(world.talents->species, Species::dragon);
  EXPECT_EQ(world.talents->burrows.size(), 1u);
  EXPECT_TRUE(world.talents->pack.empty());
}

// The pose is set anew only on a ledge: stun while stun time is left, otherwise idle, so a stun
// pose with no time left is dropped. Off a ledge the pose stays, even with stun time left.
TEST(Transformation, PoseOnALedgeShowsAStun) {
  struct Case {
    bool landed;
    double stun;
    Pose before, after;
  };
  for (const Case c :
       {Case{true, 1, Pose::walk, Pose::stun}, Case{true, 0, Pose::stun, Pose::idle},
        Case{false, 1, Pose::fall, Pose::fall}, Case{false, 0, Pose::fly, Pose::fly}}) {
    SCOPED_TRACE(c.stun);
    World world = wolfHeroWorld();
    Animal& hero = *world.hero();
    if (!c.landed) hero.landed.reset();
    hero.stun = c.stun;
    hero.pose = c.before;
    ASSERT_TRUE(world.heroBecomesDragon(hero.id));
    EXPECT_EQ(hero.pose, c.after);
    EXPECT_EQ(hero.stun, c.stun);
  }
}

TEST(Transformation, WithoutGriefTheBrokenGenerationStays) {
  World world = wolfHeroWorld();
  Brood& brood = world.broodOrNew();
  brood.brokenGeneration = 2;
  // Building is no grief, so the 2 must not become generation 5, though the brood is reset all the
  // same.
  brood.act = BroodAct::build;
  ASSERT_TRUE(world.heroBecomesDragon(world.hero()->id));
  EXPECT_EQ(brood.brokenGeneration, 2);
  EXPECT_EQ(brood.act, BroodAct::idle);

  // Without a brood the change must not create one.
  World alone = wolfHeroWorld();
  ASSERT_TRUE(alone.heroBecomesDragon(alone.hero()->id));
  EXPECT_FALSE(alone.brood);
}

TEST(Transformation, RefusedCasesChangeNothing) {
  struct Case {
    const char* name;
    Species species;
    int idOffset;
    double food, stamina;
    bool dragging, legacy, hero;
  };
  // Each case breaks one condition while the others would pass. Offset -1 gives the id of the
  // rabbit spawned just before, and 1 an id that no animal has.
  const std::vector<Case> cases = {
      {"already a dragon", Species::dragon, 0, 0.5, 1, false, false, true},
      {"another id", Species::fox, 1, 0.5, 1, false, false, true},
      {"a former hero's id", Species::fox, -1, 0.5, 1, false, false, true},
      {"starved", Species::fox, 0, 0, 1, false, false, true},
      {"exhausted", Species::fox, 0, 0.5, 0, false, false, true},
      {"dragged", Species::fox, 0, 0.5, 1, true, false, true},
      {"legacy", Species::fox, 0, 0.5, 1, false, true, true},
      {"no hero", Species::fox, 0, 0.5, 1, false, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    World world = bareWorld(1000, 600);
    world.spawn(Species::rabbit, 100, world.ground(), false);
    Animal& animal = world.spawn(c.species, 400, world.ground(), c.hero);
    animal.food = c.food;
    animal.stamina = c.stamina;
    // Wait, growth, brood and talents get values that a change would overwrite, so a refusal that
    // comes too late shows up.
    animal.wait = 2;
    world.dragging = c.dragging;
    if (c.legacy) world.legacy.emplace();
    world.growthMeals = 1;
    world.newborn = 3;
    world.broodOrNew().act = BroodAct::mourn;
    world.talents.emplace().owner = animal.id;
    EXPECT_FALSE(world.heroBecomesDragon(animal.id + c.idOffset));
    EXPECT_EQ(animal.species, c.species);
    EXPECT_EQ(animal.wait, 2);
    EXPECT_EQ(world.growthMeals, 1);
    EXPECT_EQ(world.newborn, 3);
    EXPECT_EQ(world.brood->act, BroodAct::mourn);
    EXPECT_FALSE(world.brood->brokenGeneration);
    ASSERT_TRUE(world.talents);
    EXPECT_EQ(world.talents->owner, animal.id);
  }
}

}  // namespace
}  // namespace brisvale
