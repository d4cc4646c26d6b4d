#include "core/world/world.h"

namespace brisvale {

bool World::broodStep(Animal&, double) { return false; }

bool World::heroIsUpset() const {
  if (legacy || !brood) return false;
  const Animal* h = hero();
  if (!h || h->stamina <= 0 || h->food <= 0) return false;
  if (brood->brokenGeneration) return *brood->brokenGeneration == generation;
  return isEmotional(brood->act) ||
         (brood->fragments > 0 && brood->laidGeneration == generation);
}

Brood& World::broodOrNew() {
  if (!brood) brood.emplace();
  return *brood;
}

}  // namespace brisvale
