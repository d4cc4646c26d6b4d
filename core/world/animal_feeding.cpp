/*
 * Decides when an animal looks for food, what a meal does to it, and which animals may be hunted.
 * For most species only hunger and the food level count. A hero dragon's meal also goes through
 * two stages: spaced growth meals until it is adult, then the brood's conditions for laying. Both
 * parts read the same world clock, growth count and brood, so their thresholds must fit together.
 */
#include <algorithm>

#include "core/support/checked.h"
#include "core/world/animal.h"
#include "core/world/world.h"

namespace brisvale {

namespace {

constexpr double hungry = 0.58;
constexpr double full = 0.9;
constexpr double growthMealInterval = 9;

// Two fans of rising shine on either side of the dragon, one row per stage reached.
void showGrowth(World& world, const Animal& dragon, int32_t stage) {
  for (int32_t r = 0; r < stage; ++r) {
    for (const double s : {-1.0, 1.0}) {
      for (int32_t j = 0; j <= 5; ++j) {
        const double k = j / 5.0;
        const double ttl = 0.65 + 0.24 * k + 0.15 * r;
        world.sparks.push_back(Spark{dragon.x + (9 + 15 * k) * s, dragon.y + 31 + 15 * r - 8 * k,
                                     (15 + 45 * k) * s, 155 + 15 * r - 46 * k, ttl, ttl,
                                     Spark::Style::shine});
      }
    }
  }
  world.emitSparks(Spark::Style::glint, dragon.x, dragon.y + 52, 5, 0.65);
}

}  // namespace

bool Animal::wantsFood(const World& world) const {
  // Hunger comes first and overrides the growth pause and all brood rules.
  if (food < hungry) return true;
  if (!isHeroDragon()) return false;
  if (world.growthStage() < 2) return world.now >= world.nextGrowthMeal.value_or(0);

  const auto& brood = world.brood;
  if (brood && (brood->egg || brood->laidGeneration == world.generation)) return false;
  if (!world.nestSite(x, y)) return false;
  // After the nest is done it eats until one meal can make it ready to lay.
  if (brood && brood->afterBuild)
    return !brood->layingReady && food <= std::min(*brood->afterBuild - 0.042, 0.83);
  if (brood && brood->firstMeal) return false;
  return food < full;
}

void Animal::eat(World& world, double amount) {
  // Written as a negation so that NaN is refused as well.
  if (!(amount > 0) || !isLiving()) return;
  const double before = food;
  food = std::min(food + amount, 1.0);
  world.meals = incremented(world.meals);
  if (!isHeroDragon()) return;

  const int32_t stage = world.growthStage();
  // Only a meal after the pause since the last growth meal makes the dragon grow.
  if (stage < 2 && world.now >= world.nextGrowthMeal.value_or(world.now)) {
    // The count is brought into 0 to 3 before adding, so -2 becomes 1 and 3 becomes 4.
    world.growthMeals = std::clamp(world.growthMeals.value_or(0), 0, 3) + 1;
    const int32_t grown = world.growthStage();
    if (grown < 2)
      world.nextGrowthMeal = world.now + growthMealInterval;
    else
      world.nextGrowthMeal.reset();
    if (grown != stage) showGrowth(world, *this, grown);
  }
  // Asks for the stage again, so the meal that completes the growth goes on to the brood.
  if (world.growthStage() < 2) return;

  Brood& brood = world.broodOrNew();
  if (food >= full) brood.firstMeal = true;
  const bool nestReady = brood.nest && brood.nest->pieces == 4 && !brood.egg &&
                         brood.laidGeneration != world.generation && brood.nest->ledge(world);
  if (!nestReady) return;
  if (!brood.afterBuild) {
    if (food >= full) brood.layingReady = true;
  } else if (before <= *brood.afterBuild - 0.04 && food >= full) {
    brood.layingReady = true;
  } else {
    brood.afterBuild = food;
  }
}

bool isPrey(const Animal& animal, const World& world) {
  return isHerbivore(animal.species) && !animal.hero && animal.isLiving() &&
         !world.isHeir(animal.id) && animal.x >= 0 && animal.x <= world.width && !animal.incoming;
}

}  // namespace brisvale
