/*
 * Checks the rules in a fixed order, so a world that breaks several reports only the first.
 */
#include "core/world/world_invariants.h"

namespace brisvale {

namespace {

constexpr size_t animalLimit = 30;
constexpr double longestLegacy = 22;
constexpr double settlingTime = 5 * 60;
constexpr int leastOthers = 3;

}  // namespace

std::string brokenInvariant(const World& world) {
  if (world.animals.size() > animalLimit) return "more than 30 animals";
  int heroes = 0;
  int others = 0;
  for (const auto& animal : world.animals) {
    // Comes before the counting, so a dead hero is reported as a dead animal and not as a missing
    // hero.
    if (!animal->isLiving()) return "a dead animal after the step";
    if (animal->hero)
      ++heroes;
    else
      ++others;
  }
  if (world.legacy && heroes > 0) return "a hero and a succession at once";
  if (!world.legacy && heroes != 1)
    return heroes == 0 ? "neither a hero nor a succession" : "more than one hero";
  if (world.legacy && world.legacy->elapsed > longestLegacy) return "a succession older than 22 s";
  // During a succession the heir counts among the others, as it is not marked as hero yet.
  if (world.now >= settlingTime && others < leastOthers)
    return "fewer than 3 animals besides the hero";
  return {};
}

}  // namespace brisvale
