#include <algorithm>

#include "core/support/checked.h"
#include "core/world/world.h"

namespace brisvale {

namespace {

constexpr double heirHandOver = 3.6;
constexpr double newDragonHandOver = 22;
constexpr double heroMargin = 34;

}  // namespace

void World::stepLegacy(double dt) {
  Legacy& event = *legacy;
  Animal* heir = animal(event.heir);
  if (heir) {
    if (17 * dt > rng.nextUniform()) {
      const double u = rng.nextUniform();
      emitSparks(Spark::Style::shine, heir->x + 46 * u - 23, heir->y + 15, 1, 0.66);
    }
  } else {
    // The heir is gone: the event waits for a new dragon on the ledge below.
    event.heir.reset();
    event.y = support(event.x, event.y).y;
  }
  event.elapsed += dt;
  if (event.elapsed / (heir ? heirHandOver : newDragonHandOver) < 1) return;

  if (talents) talents->tufts.clear();
  Animal& next = heir ? *heir : spawn(Species::dragon, event.x, support(event.x, event.y), false);
  next.hero = true;
  next.rest = 0;
  next.wait = 1.2;
  next.food = 1;
  next.stamina = 1;
  next.pose = Pose::idle;
  next.x = next.aim = std::max(heroMargin, std::min(next.x, width - heroMargin));
  next.landed = support(next.x, next.y).id;
  generation = incremented(generation);
  legacy.reset();
  nextGrowthMeal.reset();
  // An heir counts as fully grown; a new dragon starts as a baby.
  if (heir) {
    growthMeals.reset();
  } else {
    growthMeals = 0;
  }
  newborn = heir ? 6 : 26;
  emitSparks(Spark::Style::shine, next.x, next.y + 28, 26, 1.4);
  emitMarker(Spark::Style::heart, next.x, next.y + 78);
}

}  // namespace brisvale
