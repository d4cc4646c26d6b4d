#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "core/world/world.h"
#include "core/world/world_fixture.h"

namespace brisvale {
namespace {

constexpr double dt = 1.0 / 60;

// The caps of the lists and the owner rule, after any step.
void expectTalentsSound(const World& world) {
  const auto& t = world.talents;
  if (!t) return;
  ASSERT_LE(t->burrows.size(), 4u);
  ASSERT_LE(t->flowers.size(), 14u);
  ASSERT_LE(t->caches.size(), 3u);
  ASSERT_LE(t->tufts.size(), 7u);
  ASSERT_LE(t->pack.size(), 3u);
  ASSERT_LE(t->echoes.size(), t->pack.size());
  ASSERT_TRUE(t->owner || t->hasMarks()) << "a record with neither owner nor marks";
  if (t->owner) {
    const Animal* hero = world.hero();
    ASSERT_TRUE(hero && hero->id == *t->owner) << "owned by an animal that is not the hero";
    ASSERT_TRUE(hero->isLiving());
    ASSERT_EQ(hero->species, t->species);
    ASSERT_NE(hero->species, Species::dragon);
  } else {
    ASSERT_FALSE(t->work) << "work without an owner";
    ASSERT_EQ(t->species, Species::dragon);
  }
  for (const auto* list : {&t->burrows, &t->flowers, &t->caches})
    for (const Talents::Site& site : *list)
      ASSERT_TRUE(std::isfinite(site.x) && std::isfinite(site.y));
  for (const Talents::Tuft& tuft : t->tufts) {
    ASSERT_GE(tuft.x, 0);
    ASSERT_LE(tuft.x, world.width);
    ASSERT_GE(tuft.y, 24);
  }
}

// Whether the species' talent took place in the step just made; before is the
// talents record as the step found it.
bool talentShown(const World& world, const std::optional<Talents>& before, int32_t woolBefore) {
  const auto& t = world.talents;
  const Animal* hero = world.hero();
  if (!t || !hero) return false;
  const auto bornNow = [&](const auto& list) {
    return std::any_of(list.begin(), list.end(),
                       [&](const Talents::Site& s) { return s.born == world.now; });
  };
  switch (hero->species) {
    case Species::rabbit:
      return bornNow(t->burrows);
    case Species::deer:
      return bornNow(t->flowers);
    case Species::sheep:
      return world.brood->nest->wool > woolBefore;
    case Species::fox:
      // The step that completed the uncovering with a meal.
      return before && before->work && before->work->kind == Talents::Activity::uncovering &&
             !t->work && hero->pose == Pose::eat && hero->wait == 1.55;
    case Species::wolf:
      // All chase the prey after the howl.
      return t->prey && !t->work && std::any_of(t->pack.begin(), t->pack.end(), [&](int32_t id) {
               const Animal* member = const_cast<World&>(world).animal(id);
               return member && member->target == t->prey;
             });
    case Species::dragon:
      break;
  }
  return false;
}

// Half an hour of game time with each animal hero in a world with ledges, a
// nest for the wool and meat now and then for the hunters to eat and hide (no
// carcasses are needed for that).
TEST(TalentsRun, EveryAnimalHeroShowsItsTalentForHalfAnHour) {
  for (const Species species :
       {Species::rabbit, Species::deer, Species::sheep, Species::fox, Species::wolf}) {
    SCOPED_TRACE(std::string(caseName(species)));
    World world = World::init(1920, 1040, 11);
    addLedge(world, 200, 700, 260);
    const Ledge& rock = addLedge(world, 1100, 1500, 420, true);
    addLedge(world, 1400, 1920, 150);
    Brood& brood = world.broodOrNew();
    brood.nest = Nest::init(rock);
    brood.nest->pieces = 4;
    Animal& hero = makeAnimalHero(world, species);
    if (species == Species::wolf) {
      // Hungry enough to hunt with the pack at its first howl.
      hero.food = 0.6;
      for (const double dx : {-90.0, 120.0, 200.0})
        world.spawn(Species::wolf, hero.x + dx, world.ground(), false);
    }
    const int32_t heroId = hero.id;

    int shown = 0;
    for (int i = 0; i < 30 * 60 * 60; ++i) {
      if ((species == Species::fox || species == Species::wolf) && i % (20 * 60) == 0) {
        const Animal* h = world.animal(heroId);
        if (const Ledge* ledge = h ? world.ledge(h->landed) : nullptr)
          addMeat(world, std::clamp(h->x + 90, ledge->x + 20, ledge->end - 20), ledge->y);
      }
      const std::optional<Talents> before = world.talents;
      const int32_t wool = world.brood->nest ? world.brood->nest->wool : 0;
      world.step(dt);
      if (talentShown(world, before, wool)) ++shown;
      // Once a game second keeps the sanitizer build quick.
      if (i % 60 == 0) expectTalentsSound(world);
      if (HasFatalFailure()) return;
    }
    EXPECT_GT(shown, 0) << "the talent never took place";
  }
}

}  // namespace
}  // namespace brisvale
